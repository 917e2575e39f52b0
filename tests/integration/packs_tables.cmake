# The language tables' scripts: a French changed since its translation is named, and another
# branch's old-format tables are brought into the current format.
add_test(NAME integration.packs_tables
         COMMAND ${TRESSIL_SYSTEM_PYTHON} ${CMAKE_CURRENT_LIST_DIR}/packs_tables.py
                 ${CMAKE_SOURCE_DIR})
set_tests_properties(integration.packs_tables PROPERTIES LABELS integration TIMEOUT 60)
