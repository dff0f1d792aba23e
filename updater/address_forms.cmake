# The forms of the built-in addresses: the version page is an HTTPS address
# whose path is one segment followed by "/"; the release-download base is an
# HTTPS address whose path ends with "/releases/download/". Neither has a
# query or a fragment.
#
# Sets `result` to a one-line description of what is wrong, or to the empty
# text when both addresses have their forms.
function(tovrin_address_form_error result version_page download_base)
  set(host "https://[^/?#]+")
  if(NOT version_page MATCHES "^${host}/[^/?#]+/$")
    set(${result} "TOVRIN_VERSION_PAGE must be https://<host>/<one path segment>/: ${version_page}" PARENT_SCOPE)
  elseif(NOT download_base MATCHES "^${host}/([^?#]*/)?releases/download/$")
    set(${result} "TOVRIN_RELEASE_DOWNLOAD_BASE must be https://<host>/.../releases/download/: ${download_base}"
        PARENT_SCOPE)
  else()
    set(${result} "" PARENT_SCOPE)
  endif()
endfunction()
