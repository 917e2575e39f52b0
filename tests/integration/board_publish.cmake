# The court board published by tressil-cli board --publish to the real nginx with nchan,
# run from docs/deploy/'s site on loopback by scripts/board-server-local.sh.
if(TARGET tressil-cli)
  add_test(NAME integration.board_publish
           COMMAND ${TRESSIL_SYSTEM_PYTHON} ${CMAKE_CURRENT_LIST_DIR}/board_publish.py
                   $<TARGET_FILE:tressil-cli> ${CMAKE_SOURCE_DIR}/res/demo/PLD-TSL.pgx
                   ${CMAKE_SOURCE_DIR}/scripts/board-server-local.sh)
  set_tests_properties(integration.board_publish PROPERTIES LABELS integration TIMEOUT 180
                       SKIP_REGULAR_EXPRESSION "skipped '")
endif()
