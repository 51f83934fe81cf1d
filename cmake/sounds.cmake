# The game's sound effects: kestrov_wavgen synthesises the thirteen wave files
# into the executable's folder at build time.
add_executable(kestrov_wavgen ${CMAKE_SOURCE_DIR}/tools/wavgen/wavgen.cpp)
target_compile_options(kestrov_wavgen PRIVATE ${KESTROV_WARNINGS})
set_target_properties(kestrov_wavgen PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tools)

set(KESTROV_SOUND_FILES
  0000_000.WAV 0000_001.WAV 0000_002.WAV 0000_003.WAV
  0000_004.WAV 0000_005.WAV 0000_006.WAV 0000_007.WAV
  COIN2.WAV SLOTPULL.WAV SLOTROLL.WAV SLOTLOCK.WAV SLOTWIN.WAV)
list(TRANSFORM KESTROV_SOUND_FILES PREPEND ${KESTROV_BIN_DIR}/ OUTPUT_VARIABLE KESTROV_SOUND_PATHS)

add_custom_command(
  OUTPUT ${KESTROV_SOUND_PATHS}
  COMMAND ${CMAKE_COMMAND} -E make_directory ${KESTROV_BIN_DIR}
  COMMAND kestrov_wavgen ${KESTROV_BIN_DIR}
  DEPENDS kestrov_wavgen
  COMMENT "Synthesising the sound effects"
  VERBATIM)
add_custom_target(kestrov_sounds ALL DEPENDS ${KESTROV_SOUND_PATHS})
add_dependencies(kestrov kestrov_sounds)
