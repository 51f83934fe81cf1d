# The playground (tools/playground): the game with a situation set up at each
# game start (a ship beside the flown one, missiles, cash) for trying combat
# and trade by hand.
add_executable(kestrov_playground ${CMAKE_SOURCE_DIR}/tools/playground/playground.cpp)
target_link_libraries(kestrov_playground PRIVATE kestrov_screens)
target_compile_options(kestrov_playground PRIVATE ${KESTROV_WARNINGS})
