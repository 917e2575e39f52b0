# The start benchmark's yardstick: a bare Qt window built beside the program (start_time.py).
add_executable(bench_bare_window ${CMAKE_CURRENT_LIST_DIR}/bare_window.cpp)
target_link_libraries(bench_bare_window PRIVATE Qt6::Widgets)
set_target_properties(bench_bare_window PROPERTIES
                      RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/bench)
# Its stopwatch: the X server's events tell when the window shows, without asking again and
# again from processes that take the cores being measured.
find_package(PkgConfig REQUIRED)
pkg_check_modules(XCB IMPORTED_TARGET xcb)
if(XCB_FOUND)
  add_executable(bench_window_watch ${CMAKE_CURRENT_LIST_DIR}/window_watch.cpp)
  target_link_libraries(bench_window_watch PRIVATE PkgConfig::XCB)
  set_target_properties(bench_window_watch PROPERTIES
                        RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/bench)
endif()
