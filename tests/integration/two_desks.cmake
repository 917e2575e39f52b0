# Two desks on one day, both the program itself (offscreen), and the command line beside them.
if(TARGET tressil-cli AND NOT TRESSIL_CORE_ONLY)  # the program's target comes after this folder
  add_test(NAME integration.two_desks
           COMMAND ${TRESSIL_SYSTEM_PYTHON} ${CMAKE_CURRENT_LIST_DIR}/two_desks.py
                   $<TARGET_FILE:tressil> $<TARGET_FILE:tressil-cli>
                   ${CMAKE_SOURCE_DIR}/tests/fixtures/document/day.pgx)
  set_tests_properties(integration.two_desks PROPERTIES LABELS integration TIMEOUT 120)
endif()
