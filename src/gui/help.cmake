# The help: French pages of res/help compiled by qhelpgenerator into tressil.qch and the
# collection tressil.qhc, beside the program. The pages show the program's icons, so the
# pages and res/icons are staged together first.
find_program(QHELPGENERATOR_EXECUTABLE NAMES qhelpgenerator qhelpgenerator6
  HINTS /usr/lib/qt6/libexec /usr/lib/x86_64-linux-gnu/qt6/libexec
        /usr/lib/qt6/bin "${QT6_INSTALL_PREFIX}/${QT6_INSTALL_LIBEXECS}")

if(NOT QHELPGENERATOR_EXECUTABLE)
  message(WARNING "qhelpgenerator not found (package qt6-documentation-tools): the help is not built "
                  "and the two help commands stay disabled")
  return()
endif()

set(TRESSIL_HELP_SOURCE ${CMAKE_SOURCE_DIR}/res/help)
set(TRESSIL_HELP_STAGE ${CMAKE_BINARY_DIR}/help)
set(TRESSIL_HELP_DIR ${CMAKE_BINARY_DIR}/src)
file(GLOB TRESSIL_HELP_PAGES CONFIGURE_DEPENDS
  ${TRESSIL_HELP_SOURCE}/*.html ${TRESSIL_HELP_SOURCE}/*.css ${TRESSIL_HELP_SOURCE}/tressil.qhp)
file(GLOB TRESSIL_HELP_ICONS CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/res/icons/*.svg)
set(TRESSIL_QCH ${TRESSIL_HELP_DIR}/tressil.qch)
set(TRESSIL_QHC ${TRESSIL_HELP_DIR}/tressil.qhc)

add_custom_command(OUTPUT ${TRESSIL_QCH} ${TRESSIL_QHC}
  COMMAND ${CMAKE_COMMAND} -E rm -rf ${TRESSIL_HELP_STAGE}
  COMMAND ${CMAKE_COMMAND} -E make_directory ${TRESSIL_HELP_STAGE}/icons ${TRESSIL_HELP_DIR}
  COMMAND ${CMAKE_COMMAND} -E copy ${TRESSIL_HELP_PAGES} ${TRESSIL_HELP_STAGE}
  COMMAND ${CMAKE_COMMAND} -E copy ${TRESSIL_HELP_ICONS} ${TRESSIL_HELP_STAGE}/icons
  COMMAND ${CMAKE_COMMAND} -E copy ${TRESSIL_HELP_SOURCE}/tressil.qhcp ${TRESSIL_HELP_STAGE}
  COMMAND ${QHELPGENERATOR_EXECUTABLE} -s ${TRESSIL_HELP_STAGE}/tressil.qhp -o ${TRESSIL_HELP_STAGE}/tressil.qch
  # The collection records the documentation by a path relative to itself: both are made
  # side by side, then copied beside the program.
  COMMAND ${QHELPGENERATOR_EXECUTABLE} -s ${TRESSIL_HELP_STAGE}/tressil.qhcp -o ${TRESSIL_HELP_STAGE}/tressil.qhc
  COMMAND ${CMAKE_COMMAND} -E copy ${TRESSIL_HELP_STAGE}/tressil.qch ${TRESSIL_HELP_STAGE}/tressil.qhc ${TRESSIL_HELP_DIR}
  DEPENDS ${TRESSIL_HELP_PAGES} ${TRESSIL_HELP_ICONS} ${TRESSIL_HELP_SOURCE}/tressil.qhcp
  COMMENT "Compiling the help"
  VERBATIM)
add_custom_target(tressil_help ALL DEPENDS ${TRESSIL_QCH} ${TRESSIL_QHC})

install(FILES ${TRESSIL_QCH} ${TRESSIL_QHC} DESTINATION ${TRESSIL_INSTALL_PROGRAM_DIR})
