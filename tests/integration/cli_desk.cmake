# tressil-cli desk and check on an imported day; the results read back through dump with
# Python's json module and through export with its XML parser.
if(TARGET tressil-cli)
  add_test(NAME integration.cli_desk
           COMMAND ${TRESSIL_SYSTEM_PYTHON} ${CMAKE_CURRENT_LIST_DIR}/cli_desk.py
                   $<TARGET_FILE:tressil-cli> ${CMAKE_SOURCE_DIR}/tests/fixtures/document)
  set_tests_properties(integration.cli_desk PROPERTIES LABELS integration TIMEOUT 120)
endif()
