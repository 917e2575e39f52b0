# The planning sent by mail to a real SMTP server (aiosmtpd), read back with Python's
# standard email parser.
add_executable(mail_send_tool ${CMAKE_CURRENT_LIST_DIR}/mail_send_tool.cpp)
target_link_libraries(mail_send_tool PRIVATE tressil_core)

add_test(NAME integration.mail
         COMMAND ${TRESSIL_SYSTEM_PYTHON} ${CMAKE_CURRENT_LIST_DIR}/mail_peer.py
                 $<TARGET_FILE:mail_send_tool>)
set_tests_properties(integration.mail PROPERTIES LABELS integration TIMEOUT 120)
