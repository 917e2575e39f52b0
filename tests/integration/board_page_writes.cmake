# The board page's players' side in a real browser (chromium headless through selenium):
# following a player, "Je suis arrivé" and "Notre score", against a desk without a screen
# (board_desk_tool) that serves the day with the writes on; screenshots stay in this folder.
if(TARGET tressil-cli)
  add_executable(board_desk_tool ${CMAKE_CURRENT_LIST_DIR}/board_desk_tool.cpp)
  find_package(nlohmann_json 3 REQUIRED)
  target_link_libraries(board_desk_tool PRIVATE tressil_board nlohmann_json::nlohmann_json)
  add_test(NAME integration.board_page_writes
           COMMAND ${TRESSIL_SYSTEM_PYTHON} ${CMAKE_CURRENT_LIST_DIR}/board_page_writes.py
                   $<TARGET_FILE:tressil-cli> $<TARGET_FILE:board_desk_tool>
                   $<TARGET_FILE:board_page_tool>
                   ${CMAKE_SOURCE_DIR}/res/demo/PLD-TSL.pgx ${CMAKE_CURRENT_BINARY_DIR})
  set_tests_properties(integration.board_page_writes PROPERTIES LABELS integration TIMEOUT 240
                       SKIP_REGULAR_EXPRESSION "skipped '")
endif()
