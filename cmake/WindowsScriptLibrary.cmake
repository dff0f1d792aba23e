# Tcl's and Tk's script libraries go into the folder lib beside Tovrin.exe,
# in the build tree as in the installed system; both programs find them
# there (the update checker one folder up). Tk's demos, sample images and
# example main program are left out.
set(tovrin_script_library_dirs
  ${TOVRIN_WINDOWS_PREFIX}/lib/tcl8.6
  ${TOVRIN_WINDOWS_PREFIX}/lib/tk8.6
  ${TOVRIN_WINDOWS_PREFIX}/lib/tcl8)
set(tovrin_script_library_stamp ${PROJECT_BINARY_DIR}/script_library.stamp)
add_custom_command(OUTPUT ${tovrin_script_library_stamp}
  COMMAND ${CMAKE_COMMAND} -E rm -rf ${TOVRIN_OUTPUT_DIR}/lib
  COMMAND ${CMAKE_COMMAND} -E make_directory ${TOVRIN_OUTPUT_DIR}/lib
  COMMAND ${CMAKE_COMMAND} -E copy_directory ${TOVRIN_WINDOWS_PREFIX}/lib/tcl8.6 ${TOVRIN_OUTPUT_DIR}/lib/tcl8.6
  COMMAND ${CMAKE_COMMAND} -E copy_directory ${TOVRIN_WINDOWS_PREFIX}/lib/tk8.6 ${TOVRIN_OUTPUT_DIR}/lib/tk8.6
  COMMAND ${CMAKE_COMMAND} -E copy_directory ${TOVRIN_WINDOWS_PREFIX}/lib/tcl8 ${TOVRIN_OUTPUT_DIR}/lib/tcl8
  COMMAND ${CMAKE_COMMAND} -E rm -rf ${TOVRIN_OUTPUT_DIR}/lib/tk8.6/demos ${TOVRIN_OUTPUT_DIR}/lib/tk8.6/images
          ${TOVRIN_OUTPUT_DIR}/lib/tk8.6/tkAppInit.c
  COMMAND ${CMAKE_COMMAND} -E touch ${tovrin_script_library_stamp}
  DEPENDS ${TOVRIN_WINDOWS_PREFIX}/.complete
  COMMENT "Copying the Tcl and Tk script libraries")
add_custom_target(tovrin_script_library ALL DEPENDS ${tovrin_script_library_stamp})

install(DIRECTORY ${tovrin_script_library_dirs} DESTINATION lib
  PATTERN demos EXCLUDE
  PATTERN images EXCLUDE
  PATTERN tkAppInit.c EXCLUDE)
