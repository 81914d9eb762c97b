# Files delivered next to the program: the initial password file and the manual, both made
# at build time by the program's own code.

set(ROTAVIA_BIN_DIR ${CMAKE_BINARY_DIR}/bin)

# The initial "unins000.dll". The generator leaves an existing file alone, so a password
# changed while running from the build folder survives a rebuild.
add_executable(make_password_file ${CMAKE_SOURCE_DIR}/tools/make_password_file.cpp)
target_link_libraries(make_password_file PRIVATE rotavia_core)
add_custom_target(rotavia_password_file ALL
  COMMAND make_password_file ${ROTAVIA_BIN_DIR}/unins000.dll
  COMMENT "Initial password file"
  VERBATIM)
add_dependencies(rotavia rotavia_password_file)

install(CODE "
  set(_dest \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/unins000.dll\")
  if(NOT EXISTS \"\${_dest}\")
    file(INSTALL \"${ROTAVIA_BIN_DIR}/unins000.dll\" DESTINATION \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}\")
  else()
    message(STATUS \"Kept: \${_dest}\")
  endif()
")

# The manual "Guida.pdf", laid out from the help topics, its own chapters and pictures of the
# program's windows drawn off screen; rebuilt when any of them changes.
add_executable(make_manual
  ${CMAKE_SOURCE_DIR}/tools/make_manual.cpp
  ${CMAKE_SOURCE_DIR}/tools/ManualChapters.cpp ${CMAKE_SOURCE_DIR}/tools/ManualChapters.h
  ${CMAKE_SOURCE_DIR}/tools/ManualPictures.cpp ${CMAKE_SOURCE_DIR}/tools/ManualPictures.h
  ${CMAKE_SOURCE_DIR}/tools/QuietDoors.h)
target_link_libraries(make_manual PRIVATE rotavia_core)
add_custom_command(
  OUTPUT ${ROTAVIA_BIN_DIR}/Guida.pdf
  COMMAND ${CMAKE_COMMAND} -E env QT_QPA_PLATFORM=offscreen ASAN_OPTIONS=detect_leaks=0
          $<TARGET_FILE:make_manual> ${ROTAVIA_BIN_DIR}/Guida.pdf
  DEPENDS make_manual
  COMMENT "Manual Guida.pdf"
  VERBATIM)
add_custom_target(rotavia_manual ALL DEPENDS ${ROTAVIA_BIN_DIR}/Guida.pdf)
add_dependencies(rotavia rotavia_manual)
install(FILES ${ROTAVIA_BIN_DIR}/Guida.pdf DESTINATION .)
