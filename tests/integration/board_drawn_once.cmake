# The board's page drawn by its script and drawn by the server for a browser without one, in
# a real browser (chromium headless through selenium): the same text for each of five boards.
if(TARGET tressil-cli)
  add_executable(board_page_tool ${CMAKE_CURRENT_LIST_DIR}/board_page_tool.cpp)
  target_link_libraries(board_page_tool PRIVATE tressil_board)
  add_test(NAME integration.board_drawn_once
           COMMAND ${TRESSIL_SYSTEM_PYTHON} ${CMAKE_CURRENT_LIST_DIR}/board_drawn_once.py
                   $<TARGET_FILE:tressil-cli> $<TARGET_FILE:board_page_tool>
                   ${CMAKE_SOURCE_DIR}/res/demo/PLD-TSL.pgx)
  set_tests_properties(integration.board_drawn_once PROPERTIES LABELS integration TIMEOUT 180
                       SKIP_REGULAR_EXPRESSION "skipped '")
endif()
