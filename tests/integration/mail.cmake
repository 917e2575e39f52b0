# The planning sent by mail to a real SMTP server (aiosmtpd), read back with Python's
# standard email parser.
add_executable(mail_send_tool ${CMAKE_CURRENT_LIST_DIR}/mail_send_tool.cpp)
target_link_libraries(mail_send_tool PRIVATE tressil_core)

# Debian's own interpreter first: python3-aiosmtpd is installed for it, not for another
# python3 that may come first on the PATH.
find_program(TRESSIL_SYSTEM_PYTHON NAMES python3 PATHS /usr/bin NO_DEFAULT_PATH)
if(NOT TRESSIL_SYSTEM_PYTHON)
  find_program(TRESSIL_SYSTEM_PYTHON NAMES python3 REQUIRED)
endif()

add_test(NAME integration.mail
         COMMAND ${TRESSIL_SYSTEM_PYTHON} ${CMAKE_CURRENT_LIST_DIR}/mail_peer.py
                 $<TARGET_FILE:mail_send_tool>)
set_tests_properties(integration.mail PROPERTIES LABELS integration TIMEOUT 120)
