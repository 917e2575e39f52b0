# The planning read by a real screen reader client: AT-SPI under Xvfb in a private D-Bus
# session (python3-pyatspi, at-spi2-core, dbus, xvfb).
# The program's target is defined after this folder: its path is resolved at generation.
if(NOT TRESSIL_CORE_ONLY)
  add_test(NAME integration.atspi_view
           COMMAND ${TRESSIL_SYSTEM_PYTHON} ${CMAKE_CURRENT_LIST_DIR}/atspi_view.py
                   $<TARGET_FILE:tressil>)
  set_tests_properties(integration.atspi_view PROPERTIES LABELS integration TIMEOUT 120
                       SKIP_REGULAR_EXPRESSION "skipped '" RESOURCE_LOCK atspi)
endif()
# Every control of the main window and of the dialogs named, through AT-SPI.
if(NOT TRESSIL_CORE_ONLY)
  add_test(NAME integration.atspi_names
           COMMAND ${TRESSIL_SYSTEM_PYTHON} ${CMAKE_CURRENT_LIST_DIR}/atspi_names.py
                   $<TARGET_FILE:tressil>)
  # One Xvfb and accessibility bus at a time: two side by side starve each other.
  set_tests_properties(integration.atspi_names PROPERTIES LABELS integration TIMEOUT 180
                       SKIP_REGULAR_EXPRESSION "skipped '" RESOURCE_LOCK atspi)
endif()
