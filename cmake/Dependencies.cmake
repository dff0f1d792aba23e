# Imported targets for the libraries both programs use:
#   tovrin::tk    Tcl and Tk
#   tovrin::curl  libcurl
# and TOVRIN_TK_LINKED_IN: whether Tk is linked into the programs (ON) or a
# shared library that Tcl loads when it is asked for (OFF).
if(WIN32)
  include(${CMAKE_CURRENT_LIST_DIR}/WindowsDependencies.cmake)
else()
  find_package(PkgConfig REQUIRED)
  pkg_check_modules(TK REQUIRED IMPORTED_TARGET GLOBAL tk)
  pkg_check_modules(CURL REQUIRED IMPORTED_TARGET GLOBAL libcurl)
  add_library(tovrin::tk ALIAS PkgConfig::TK)
  add_library(tovrin::curl ALIAS PkgConfig::CURL)
  set(TOVRIN_TK_LINKED_IN OFF)
endif()
