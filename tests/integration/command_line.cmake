# --help, --version and wrong options of tressil-cli and tressil, run as a shell would.
if(TARGET tressil-cli)
  set(_gui "")
  if(NOT TRESSIL_CORE_ONLY)  # the program's target comes after this folder
    set(_gui $<TARGET_FILE:tressil>)
  endif()
  add_test(NAME integration.command_line
           COMMAND ${TRESSIL_SYSTEM_PYTHON} ${CMAKE_CURRENT_LIST_DIR}/command_line.py
                   $<TARGET_FILE:tressil-cli> ${_gui})
  set_tests_properties(integration.command_line PROPERTIES LABELS integration TIMEOUT 60)
endif()
