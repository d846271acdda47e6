# Debian's own build flags, as dpkg-buildpackage would pass them with every hardening
# feature (DEB_BUILD_MAINT_OPTIONS=hardening=+all), put before the build type's: so
# the build the tests run is the build that is packaged. Their -ffile-prefix-map is
# taken from the source folder, as a package build from it would.
find_program(DPKG_BUILDFLAGS dpkg-buildflags)
if(NOT DPKG_BUILDFLAGS)
  message(FATAL_ERROR "VELORIM_DEBIAN_BUILDFLAGS needs dpkg-buildflags (Debian package dpkg-dev)")
endif()
function(velorim_dpkg_buildflags out)
  set(flags)
  foreach(kind IN LISTS ARGN)
    execute_process(
      COMMAND ${CMAKE_COMMAND} -E env DEB_BUILD_MAINT_OPTIONS=hardening=+all
              ${DPKG_BUILDFLAGS} --get ${kind}
      WORKING_DIRECTORY ${PROJECT_SOURCE_DIR}
      OUTPUT_VARIABLE value OUTPUT_STRIP_TRAILING_WHITESPACE
      RESULT_VARIABLE status)
    if(NOT status EQUAL 0)
      message(FATAL_ERROR "dpkg-buildflags --get ${kind} failed (${status})")
    endif()
    string(APPEND flags " ${value}")
  endforeach()
  string(STRIP "${flags}" flags)
  set(${out} "${flags}" PARENT_SCOPE)
endfunction()
velorim_dpkg_buildflags(velorim_deb_cxxflags CPPFLAGS CXXFLAGS)
# Without Debian's -g: the package is stripped (packaging/cpack.cmake) and has no debug
# symbols package to keep it in, so it would be made and thrown away, a quarter of the
# compile time. -g changes no code; Debug and RelWithDebInfo add their own.
string(REGEX REPLACE "(^| )-g( |$)" " " velorim_deb_cxxflags "${velorim_deb_cxxflags}")
velorim_dpkg_buildflags(velorim_deb_ldflags LDFLAGS)
# Without them, for what is never packaged (tests/, bench/: velorim_plain_build_flags()).
set(VELORIM_PLAIN_CXX_FLAGS "${CMAKE_CXX_FLAGS}")
set(VELORIM_PLAIN_EXE_LINKER_FLAGS "${CMAKE_EXE_LINKER_FLAGS}")
string(PREPEND CMAKE_CXX_FLAGS "${velorim_deb_cxxflags} ")
string(PREPEND CMAKE_EXE_LINKER_FLAGS "${velorim_deb_ldflags} ")
message(STATUS "Debian build flags: ${velorim_deb_cxxflags} | ${velorim_deb_ldflags}")
