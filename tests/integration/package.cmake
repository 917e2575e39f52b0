# The Debian package built by CPack, unpacked into a temporary root and run from there; its
# desktop entry and metainfo checked by the validators when they are installed.
# The program itself is defined later (src/gui): only the build kind can tell here.
if(TARGET tressil-cli AND NOT TRESSIL_CORE_ONLY)
  add_test(NAME integration.package
           COMMAND ${TRESSIL_SYSTEM_PYTHON} ${CMAKE_CURRENT_LIST_DIR}/package.py
                   ${CMAKE_BINARY_DIR} ${CMAKE_SOURCE_DIR}/tests/fixtures/document/day.pgx)
  set_tests_properties(integration.package PROPERTIES LABELS integration TIMEOUT 300)
endif()
