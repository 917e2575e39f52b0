# The desk's pieces (printing, sounds, help, the court board) are shared libraries built in
# src/gui and opened on first use.
# A program that opens the pieces: the whole desk is in it and exported to them, and they are
# found along its run path.
function(tressil_piece_host target)
  set_target_properties(${target} PROPERTIES ENABLE_EXPORTS ON)
  target_link_options(${target} PRIVATE "LINKER:--whole-archive" $<TARGET_FILE:tressil_gui>
                      $<TARGET_FILE:tressil_core> "LINKER:--no-whole-archive")
  target_link_libraries(${target} PRIVATE tressil_gui)
  add_dependencies(${target} tressil_print_piece tressil_board_piece tressil_sound_piece
                  tressil_speech_piece tressil_help_piece)
  if(ARGN)
    set_target_properties(${target} PROPERTIES BUILD_WITH_INSTALL_RPATH ON
                          INSTALL_RPATH "${ARGN}")
  else()
    set_target_properties(${target} PROPERTIES BUILD_RPATH ${CMAKE_BINARY_DIR}/src)
  endif()
endfunction()

