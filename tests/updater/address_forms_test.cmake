# Which built-in addresses the build accepts. Run with
#   cmake -DFORMS=<updater/address_forms.cmake> -P address_forms_test.cmake
include(${FORMS})

set(base "https://h.example/tovrin/releases/download/")
set(page "https://h.example/tovrin/")
# page | base | accepted
set(cases
  "${page}|${base}|yes"
  "https://localhost:8443/tovrin/|https://localhost:8443/releases/download/|yes"
  "https://h.example/a/b/|${base}|no"
  "https://h.example//|${base}|no"
  "https://h.example/|${base}|no"
  "https://h.example/tovrin|${base}|no"
  "http://h.example/tovrin/|${base}|no"
  "https://h.example/tovrin/?x/|${base}|no"
  "${page}|https://h.example/xreleases/download/|no"
  "${page}|https://h.example/releases/download|no"
  "${page}|http://h.example/releases/download/|no"
  "${page}|https://h.example/a#/releases/download/|no")

set(failures 0)
foreach(case IN LISTS cases)
  string(REPLACE "|" ";" fields "${case}")
  list(GET fields 0 version_page)
  list(GET fields 1 download_base)
  list(GET fields 2 expected)
  tovrin_address_form_error(error "${version_page}" "${download_base}")
  if(error)
    set(accepted no)
  else()
    set(accepted yes)
  endif()
  if(NOT accepted STREQUAL expected)
    message(SEND_ERROR "page ${version_page}, base ${download_base}: accepted ${accepted}, expected ${expected}")
    math(EXPR failures "${failures} + 1")
  endif()
endforeach()
if(failures)
  message(FATAL_ERROR "${failures} address form cases wrong")
endif()
