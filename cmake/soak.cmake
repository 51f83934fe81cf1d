# The soak (tools/soak): a headless game with scripted random input, the
# world's invariants checked after every tick. scripts/soak.sh runs a long
# one in the sanitizer build; the test suite runs a short one.
add_executable(kestrov_soak ${CMAKE_SOURCE_DIR}/tools/soak/soak.cpp)
target_link_libraries(kestrov_soak PRIVATE kestrov_rules)
target_compile_options(kestrov_soak PRIVATE ${KESTROV_WARNINGS})
if(KESTROV_BUILD_TESTS)
  add_test(NAME Soak.ShortRun COMMAND kestrov_soak 4000 7 WORKING_DIRECTORY ${KESTROV_BIN_DIR})
  set_tests_properties(Soak.ShortRun PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen;SDL_AUDIODRIVER=dummy" COST 15)
endif()
