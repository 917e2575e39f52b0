# tressil-cli send: the demo day mailed to a real SMTP server (aiosmtpd), read back with
# Python's standard email parser and compared with tressil-cli export.
if(TARGET tressil-cli)
  add_test(NAME integration.mail_cli
           COMMAND ${TRESSIL_SYSTEM_PYTHON} ${CMAKE_CURRENT_LIST_DIR}/mail_cli.py
                   $<TARGET_FILE:tressil-cli> ${CMAKE_SOURCE_DIR}/res/demo/PLD-TSL.pgx)
  set_tests_properties(integration.mail_cli PROPERTIES LABELS integration TIMEOUT 180)
endif()
