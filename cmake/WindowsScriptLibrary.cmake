# Tcl's and Tk's script libraries go into the folder lib beside Tovrin.exe,
# in the build tree as in the installed system; both programs find them
# there (the update checker one folder up).
#
# Only what the programs need at run time: Tcl's and Tk's scripts with their
# encodings, message catalogues and time zones, and of Tcl's modules only
# msgcat, which Tk and clock use. Left out: Tk's demos, sample images and
# example main program, Tcl's HTTP clients (the update checker has libcurl),
# its test framework and its platform-naming module.
file(GLOB tovrin_msgcat_module ${TOVRIN_WINDOWS_PREFIX}/lib/tcl8/8.5/msgcat-*.tm)
list(LENGTH tovrin_msgcat_module tovrin_msgcat_modules)
if(NOT tovrin_msgcat_modules EQUAL 1)
  message(FATAL_ERROR "expected one msgcat module in ${TOVRIN_WINDOWS_PREFIX}/lib/tcl8/8.5")
endif()

set(tovrin_script_library_dir ${TOVRIN_OUTPUT_DIR}/lib)
set(tovrin_script_library_stamp ${PROJECT_BINARY_DIR}/script_library.stamp)
add_custom_command(OUTPUT ${tovrin_script_library_stamp}
  COMMAND ${CMAKE_COMMAND} -E rm -rf ${tovrin_script_library_dir}
  COMMAND ${CMAKE_COMMAND} -E copy_directory ${TOVRIN_WINDOWS_PREFIX}/lib/tcl8.6 ${tovrin_script_library_dir}/tcl8.6
  COMMAND ${CMAKE_COMMAND} -E copy_directory ${TOVRIN_WINDOWS_PREFIX}/lib/tk8.6 ${tovrin_script_library_dir}/tk8.6
  COMMAND ${CMAKE_COMMAND} -E make_directory ${tovrin_script_library_dir}/tcl8/8.5
  COMMAND ${CMAKE_COMMAND} -E copy ${tovrin_msgcat_module} ${tovrin_script_library_dir}/tcl8/8.5/
  COMMAND ${CMAKE_COMMAND} -E rm -rf ${tovrin_script_library_dir}/tcl8.6/http1.0
          ${tovrin_script_library_dir}/tk8.6/demos ${tovrin_script_library_dir}/tk8.6/images
          ${tovrin_script_library_dir}/tk8.6/tkAppInit.c
  COMMAND ${CMAKE_COMMAND} -E touch ${tovrin_script_library_stamp}
  DEPENDS ${TOVRIN_WINDOWS_PREFIX}/.complete
  COMMENT "Copying the Tcl and Tk script libraries")
add_custom_target(tovrin_script_library ALL DEPENDS ${tovrin_script_library_stamp})

# Installed as built, so that the two cannot differ.
install(DIRECTORY ${tovrin_script_library_dir}/ DESTINATION lib)
