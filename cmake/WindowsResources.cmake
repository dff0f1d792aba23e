# Windows resources of the programs: the application icon, the manifest, the
# version block, and the cursors and bitmaps a static Tk needs.
#   tovrin_add_windows_resources(<target> <product name>)
set(TOVRIN_ICON_PYTHON /usr/bin/python3 CACHE FILEPATH "Python with PIL, to make the Windows icon")
set(TOVRIN_COMPANY_NAME "Tovrin Project")

# One icon for every program, made once.
set(TOVRIN_ICON ${PROJECT_BINARY_DIR}/windows/tovrin.ico)
add_custom_command(OUTPUT ${TOVRIN_ICON}
  COMMAND ${TOVRIN_ICON_PYTHON} ${PROJECT_SOURCE_DIR}/scripts/windows/make_icon.py
          ${PROJECT_SOURCE_DIR}/assets/frame0/icon.png ${TOVRIN_ICON}
  DEPENDS ${PROJECT_SOURCE_DIR}/scripts/windows/make_icon.py ${PROJECT_SOURCE_DIR}/assets/frame0/icon.png
  COMMENT "Making the Windows icon")
add_custom_target(tovrin_icon DEPENDS ${TOVRIN_ICON})

function(tovrin_add_windows_resources target product_name)
  set(TOVRIN_RC_PRODUCT ${product_name})
  set(TOVRIN_RC_COMPANY ${TOVRIN_COMPANY_NAME})
  set(TOVRIN_RC_VERSION ${PROJECT_VERSION_MAJOR}.${PROJECT_VERSION_MINOR}.${PROJECT_VERSION_PATCH}.0)
  set(TOVRIN_RC_VERSION_COMMAS ${PROJECT_VERSION_MAJOR},${PROJECT_VERSION_MINOR},${PROJECT_VERSION_PATCH},0)
  set(TOVRIN_RC_ICON ${TOVRIN_ICON})
  set(TOVRIN_RC_MANIFEST ${CMAKE_CURRENT_BINARY_DIR}/${target}.manifest)
  set(rc ${CMAKE_CURRENT_BINARY_DIR}/${target}.rc)
  configure_file(${PROJECT_SOURCE_DIR}/cmake/windows/program.manifest.in ${TOVRIN_RC_MANIFEST} @ONLY)
  configure_file(${PROJECT_SOURCE_DIR}/cmake/windows/resources.rc.in ${rc} @ONLY)

  target_sources(${target} PRIVATE ${rc})
  # windres reports no dependencies of its own.
  set_source_files_properties(${rc} PROPERTIES
    OBJECT_DEPENDS "${TOVRIN_ICON};${TOVRIN_RC_MANIFEST}"
    INCLUDE_DIRECTORIES "${TOVRIN_TK_RESOURCES};${TOVRIN_WINDOWS_PREFIX}/include"
    COMPILE_DEFINITIONS STATIC_BUILD)
  add_dependencies(${target} tovrin_icon)
endfunction()
