# The court board in a real browser (chromium headless through selenium), served by
# tressil-cli board --serve and changed by tressil-cli desk; screenshots stay in this folder.
if(TARGET tressil-cli)
  add_test(NAME integration.board_browser
           COMMAND ${TRESSIL_SYSTEM_PYTHON} ${CMAKE_CURRENT_LIST_DIR}/board_browser.py
                   $<TARGET_FILE:tressil-cli> ${CMAKE_SOURCE_DIR}/res/demo/PLD-TSL.pgx
                   ${CMAKE_CURRENT_BINARY_DIR})
  set_tests_properties(integration.board_browser PROPERTIES LABELS integration TIMEOUT 180
                       SKIP_REGULAR_EXPRESSION "skipped '")
endif()
