# tressil-cli report on the demo day played through tressil-cli desk: its JSON read back by
# Python's json module, its PDF by poppler-utils (pdftotext for the courts' names, pdftoppm
# for the chart's bars).
if(TARGET tressil-cli AND NOT TRESSIL_CORE_ONLY)
  add_test(NAME integration.report_pdf
           COMMAND ${TRESSIL_SYSTEM_PYTHON} ${CMAKE_CURRENT_LIST_DIR}/report_pdf.py
                   $<TARGET_FILE:tressil-cli> ${CMAKE_SOURCE_DIR}/res/demo/PLD-TSL.pgx)
  set_tests_properties(integration.report_pdf PROPERTIES LABELS integration TIMEOUT 180
                       ENVIRONMENT "QT_QPA_PLATFORM=offscreen")
endif()
