# The release of this version, written once: VELORIM_RELEASE_DATE (YYYY-MM-DD),
# set beside project(), dates the AppStream release, the package's changelog and
# the manual pages. From it:
#   VELORIM_RELEASE_EPOCH          noon UTC of that day, in seconds (SOURCE_DATE_EPOCH)
#   VELORIM_RELEASE_DATE_RFC2822   "Sun, 13 Dec 2026 12:00:00 +0000", as Debian changelogs write it
if(NOT VELORIM_RELEASE_DATE MATCHES "^([0-9][0-9][0-9][0-9])-([0-9][0-9])-([0-9][0-9])$")
  message(FATAL_ERROR "VELORIM_RELEASE_DATE is '${VELORIM_RELEASE_DATE}', not YYYY-MM-DD")
endif()
# Days since 1970-01-01 of a civil date (proleptic Gregorian calendar).
set(_year "${CMAKE_MATCH_1}")
set(_month "${CMAKE_MATCH_2}")
set(_day "${CMAKE_MATCH_3}")
string(REGEX REPLACE "^0" "" _month "${_month}")
string(REGEX REPLACE "^0" "" _day "${_day}")
if(_month LESS_EQUAL 2)
  math(EXPR _year "${_year} - 1")
  math(EXPR _shifted "${_month} + 9")
else()
  math(EXPR _shifted "${_month} - 3")
endif()
math(EXPR _era "${_year} / 400")
math(EXPR _yoe "${_year} - ${_era} * 400")
math(EXPR _doy "(153 * ${_shifted} + 2) / 5 + ${_day} - 1")
math(EXPR _doe "${_yoe} * 365 + ${_yoe} / 4 - ${_yoe} / 100 + ${_doy}")
math(EXPR VELORIM_RELEASE_EPOCH "(${_era} * 146097 + ${_doe} - 719468) * 86400 + 43200")

# string(TIMESTAMP) reads SOURCE_DATE_EPOCH: the release's own day, in English.
set(_saved_epoch "$ENV{SOURCE_DATE_EPOCH}")
set(ENV{SOURCE_DATE_EPOCH} ${VELORIM_RELEASE_EPOCH})
string(TIMESTAMP VELORIM_RELEASE_DATE_RFC2822 "%a, %d %b %Y %H:%M:%S +0000" UTC)
string(TIMESTAMP _check "%Y-%m-%d" UTC)
set(ENV{SOURCE_DATE_EPOCH} "${_saved_epoch}")
if(NOT _check STREQUAL VELORIM_RELEASE_DATE)
  message(FATAL_ERROR "VELORIM_RELEASE_DATE ${VELORIM_RELEASE_DATE} is not a real day")
endif()
