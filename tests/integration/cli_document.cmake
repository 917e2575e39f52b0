# tressil-cli dump, import and export on real files; the JSON is read back with Python's
# json module and the exported file with its XML parser.
if(TARGET tressil-cli)
  add_test(NAME integration.cli_document
           COMMAND ${TRESSIL_SYSTEM_PYTHON} ${CMAKE_CURRENT_LIST_DIR}/cli_document.py
                   $<TARGET_FILE:tressil-cli> ${CMAKE_SOURCE_DIR}/tests/fixtures/document)
  set_tests_properties(integration.cli_document PROPERTIES LABELS integration TIMEOUT 120)
endif()
