# The fuzz targets of saved games (libFuzzer), only with
# -DKESTROV_BUILD_FUZZ=ON and clang; the test command never builds them:
# load_fuzzer checks the loader; play_fuzzer plays what it loads (a game day,
# a change of ship, the world check after every tick) and saves it, and its
# mutator puts numbers at their bounds into the records that hold numbers.
#   CC=clang CXX=clang++ cmake -S . -B build-fuzz -G Ninja -DKESTROV_BUILD_FUZZ=ON
#   cmake --build build-fuzz --target load_fuzzer play_fuzzer
#   cp -r fuzz/corpus /tmp/corpus   # libFuzzer adds what it finds to the first folder
#   build-fuzz/bin/load_fuzzer /tmp/corpus -max_total_time=60 -rss_limit_mb=4096
#   build-fuzz/bin/play_fuzzer /tmp/corpus -max_total_time=60 -rss_limit_mb=4096
# The normal test suite replays fuzz/corpus: copy a file the run finds there
# to keep it a test.
# Whole files are large and slow to mutate; -max_len=80000 keeps the run to
# the packed seeds (see fuzz/load_fuzzer.cpp) and the small ones.
if(NOT KESTROV_BUILD_FUZZ)
  return()
endif()
if(NOT CMAKE_CXX_COMPILER_ID MATCHES "Clang")
  message(FATAL_ERROR "KESTROV_BUILD_FUZZ needs clang: configure with CXX=clang++")
endif()

# The rules are instrumented for coverage and checked by the sanitizers;
# whatever links them gets the sanitizer runtime.
set(KESTROV_FUZZ_SANITIZERS -fsanitize=address,undefined -fno-sanitize-recover=undefined)
target_compile_options(kestrov_rules PRIVATE -fsanitize=fuzzer-no-link ${KESTROV_FUZZ_SANITIZERS})
target_link_options(kestrov_rules INTERFACE ${KESTROV_FUZZ_SANITIZERS})

add_executable(load_fuzzer ${CMAKE_SOURCE_DIR}/fuzz/load_fuzzer.cpp)
target_compile_options(load_fuzzer PRIVATE -fsanitize=fuzzer ${KESTROV_FUZZ_SANITIZERS} ${KESTROV_WARNINGS})
target_link_options(load_fuzzer PRIVATE -fsanitize=fuzzer)
target_include_directories(load_fuzzer PRIVATE ${CMAKE_SOURCE_DIR}/tests)
target_link_libraries(load_fuzzer PRIVATE kestrov_rules)

add_executable(play_fuzzer ${CMAKE_SOURCE_DIR}/fuzz/play_fuzzer.cpp)
target_compile_options(play_fuzzer PRIVATE -fsanitize=fuzzer ${KESTROV_FUZZ_SANITIZERS} ${KESTROV_WARNINGS})
target_link_options(play_fuzzer PRIVATE -fsanitize=fuzzer)
target_include_directories(play_fuzzer PRIVATE ${CMAKE_SOURCE_DIR}/tests)
target_link_libraries(play_fuzzer PRIVATE kestrov_rules)
