# The check-in sheet read back from its PDF with poppler-utils (pdftotext, pdfinfo,
# pdftoppm), and the fax and print commands against a private CUPS scheduler started by
# the test (cupsd, lpadmin, lpstat).
if(TARGET tressil-cli AND NOT TRESSIL_CORE_ONLY)
  add_executable(print_tool ${CMAKE_CURRENT_LIST_DIR}/print_tool.cpp)
  tressil_piece_host(print_tool)
  target_link_libraries(print_tool PRIVATE tressil_print_piece)

  add_test(NAME integration.print_pdf
           COMMAND ${TRESSIL_SYSTEM_PYTHON} ${CMAKE_CURRENT_LIST_DIR}/print_pdf.py
                   $<TARGET_FILE:tressil-cli> $<TARGET_FILE:print_tool>)
  add_test(NAME integration.print_cups
           COMMAND ${TRESSIL_SYSTEM_PYTHON} ${CMAKE_CURRENT_LIST_DIR}/print_cups.py
                   $<TARGET_FILE:tressil-cli> $<TARGET_FILE:print_tool>)
  set_tests_properties(integration.print_pdf integration.print_cups PROPERTIES
                       LABELS integration TIMEOUT 180 ENVIRONMENT "QT_QPA_PLATFORM=offscreen")
endif()
