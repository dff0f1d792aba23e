# Tcl, Tk and libcurl for Windows: static libraries from the prefix that
# scripts/windows/build-prefix.sh builds from Debian's source packages.
set(TOVRIN_WINDOWS_PREFIX "" CACHE PATH "Prefix holding the static Tcl, Tk and libcurl for Windows")
if(NOT EXISTS "${TOVRIN_WINDOWS_PREFIX}/include/tcl.h" OR NOT EXISTS "${TOVRIN_WINDOWS_PREFIX}/lib/libcurl.a")
  message(FATAL_ERROR "TOVRIN_WINDOWS_PREFIX must name the prefix made by scripts/windows/build-prefix.sh")
endif()
set(prefix ${TOVRIN_WINDOWS_PREFIX})

add_library(tovrin_windows_tk INTERFACE)
target_include_directories(tovrin_windows_tk SYSTEM INTERFACE ${prefix}/include)
target_compile_definitions(tovrin_windows_tk INTERFACE STATIC_BUILD)
# The stub libraries are needed even in a static build.
target_link_libraries(tovrin_windows_tk INTERFACE
  ${prefix}/lib/libtk86.a ${prefix}/lib/libtkstub86.a
  ${prefix}/lib/libtcl86.a ${prefix}/lib/libtclstub86.a
  gdi32 comdlg32 imm32 comctl32 shell32 uuid ole32 oleaut32 advapi32 netapi32 userenv ws2_32)
add_library(tovrin::tk ALIAS tovrin_windows_tk)
set(TOVRIN_TK_LINKED_IN ON)

add_library(tovrin_windows_curl INTERFACE)
target_include_directories(tovrin_windows_curl SYSTEM INTERFACE ${prefix}/include)
target_compile_definitions(tovrin_windows_curl INTERFACE CURL_STATICLIB)
target_link_libraries(tovrin_windows_curl INTERFACE ${prefix}/lib/libcurl.a bcrypt crypt32 secur32 ws2_32)
add_library(tovrin::curl ALIAS tovrin_windows_curl)

# Where Tk's own cursors and bitmaps are, for the programs' resource files.
set(TOVRIN_TK_RESOURCES ${prefix}/share/tk-rc)
