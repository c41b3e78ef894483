# The build's configuration. Each value is a cache variable: set it with -DNAME=value, and it stays across rebuilds.

function(spelltide_setting name default pattern length rule)
  set(${name} "${default}" CACHE STRING "${rule}")
  string(LENGTH "${${name}}" actual_length)
  if(NOT "${${name}}" MATCHES "^${pattern}$" OR (length AND NOT actual_length EQUAL length))
    message(FATAL_ERROR "${name} is malformed: it must be ${rule}.")
  endif()
endfunction()

# Save files can be read only by a build with the pass phrase that wrote them. This default is for development.
spelltide_setting(SPELLTIDE_SAVE_PASSPHRASE "lastlantern0development0phrase" "[a-z0-9]+" 30
  "exactly 30 lowercase letters and digits")
spelltide_setting(SPELLTIDE_SAVE_MARKER "LANTERN" "[A-Z]+" 7 "exactly 7 capital letters")

set(identifier "[A-Za-z0-9_./~-]+")
set(identifier_rule "an identifier of letters, digits and _ . / ~ -")
foreach(area RANGE 1 8)
  spelltide_setting(SPELLTIDE_LEADERBOARD_${area} "spelltide.area${area}" "${identifier}" 0 "${identifier_rule}")
endforeach()
foreach(placement APP INTERSTITIAL REWARD SECOND_REWARD THIRD_APP)
  string(TOLOWER "spelltide.ads.${placement}" default)
  spelltide_setting(SPELLTIDE_AD_${placement} "${default}" "${identifier}" 0 "${identifier_rule}")
endforeach()

configure_file(${CMAKE_CURRENT_LIST_DIR}/src/config.h.in ${CMAKE_BINARY_DIR}/generated/config.h @ONLY)
