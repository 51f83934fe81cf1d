# The game's help document, shipped beside the executable.
set(KESTROV_HELP_SOURCE ${CMAKE_SOURCE_DIR}/docs/help/kestrov-help.html)
set(KESTROV_HELP_FILE ${KESTROV_BIN_DIR}/kestrov-help.html)
add_custom_command(
  OUTPUT ${KESTROV_HELP_FILE}
  COMMAND ${CMAKE_COMMAND} -E copy ${KESTROV_HELP_SOURCE} ${KESTROV_HELP_FILE}
  DEPENDS ${KESTROV_HELP_SOURCE}
  COMMENT "Copying the help document"
  VERBATIM)
add_custom_target(kestrov_help ALL DEPENDS ${KESTROV_HELP_FILE})
add_dependencies(kestrov kestrov_help)
