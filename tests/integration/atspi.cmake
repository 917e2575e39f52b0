# The planning read by a real screen reader client, and every control of the main window and
# of the dialogs named: AT-SPI under Xvfb in a private D-Bus session (python3-pyatspi,
# at-spi2-core, dbus, xvfb).
# The program's target is defined after this folder: its path is resolved at generation.
if(NOT TRESSIL_CORE_ONLY)
  foreach(test view names)
    add_test(NAME integration.atspi_${test}
             COMMAND ${TRESSIL_SYSTEM_PYTHON} ${CMAKE_CURRENT_LIST_DIR}/atspi_${test}.py
                     $<TARGET_FILE:tressil>)
    # One Xvfb and accessibility bus at a time: two side by side starve each other.
    set_tests_properties(integration.atspi_${test} PROPERTIES LABELS integration TIMEOUT 180
                         SKIP_REGULAR_EXPRESSION "skipped '" RESOURCE_LOCK atspi)
  endforeach()
endif()
