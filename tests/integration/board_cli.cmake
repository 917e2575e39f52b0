# tressil-cli board --serve as run by hand: the IPv6 address it prints, and its day file
# deleted and put back under it.
if(TARGET tressil-cli)
  add_test(NAME integration.board_cli
           COMMAND ${TRESSIL_SYSTEM_PYTHON} ${CMAKE_CURRENT_LIST_DIR}/board_cli.py
                   $<TARGET_FILE:tressil-cli> ${CMAKE_SOURCE_DIR}/res/demo/PLD-TSL.pgx)
  set_tests_properties(integration.board_cli PROPERTIES LABELS integration TIMEOUT 60
                       SKIP_REGULAR_EXPRESSION "skipped '")
endif()
