# The Debian package (cpack -G DEB), included from the top level once every install
# rule is known. It packages the game, so only a build with the game includes it.
if(NOT CPACK_PACKAGE_NAME)
  set(CPACK_PACKAGE_NAME velorim)
  set(CPACK_PACKAGE_VENDOR "Equipe Velorim")
  set(CPACK_PACKAGE_CONTACT "${VELORIM_MAINTAINER}")
  set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Escape pod re-entry game (Brazilian Portuguese)")
  set(CPACK_PACKAGE_DESCRIPTION [=[
Velorim is a real-time, single-player game in Brazilian Portuguese. You sit
in an escape pod docked to the doomed station Z-1 in Earth orbit. Eject,
brake out of orbit and steer the pod to a centred re-entry below 30000 km/h
with its thermal shields intact.

Energy runs down, the cabin air runs out, the heat builds up, solar radiation
rises, micrometeorites cross the radar and the pod's systems fail at random,
all shown on an instrument panel of lamps, gauges, a radar, an external
camera, a message line and a log.

The package also holds velorim-sim, which plays the game from scenario
scripts, headless and in virtual time, for tests and experiments.]=])
  set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "${VELORIM_LINK_WEB}")
  set(CPACK_GENERATOR DEB)
  set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
  set(CPACK_DEBIAN_PACKAGE_SECTION games)
  set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
  set(CPACK_STRIP_FILES ON)
  # What the game loads at run time beyond its linked libraries: the platform
  # plugins, the fonts its named faces map to and Qt's own Portuguese words.
  set(CPACK_DEBIAN_PACKAGE_DEPENDS
      "libqt6core6 (>= 6.4), libqt6gui6 (>= 6.4), libqt6widgets6 (>= 6.4), libqt6charts6 (>= 6.4), qt6-qpa-plugins (>= 6.4), qt6-translations-l10n, libsdl2-2.0-0, fonts-dejavu-core, fonts-liberation")
  set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "xdg-utils, qt6-wayland")  # Wayland without XWayland
  # A package installs under /usr, so the build must have been configured for it
  # (the game then goes to /usr/games): cpack refuses any other build.
  configure_file(${CMAKE_CURRENT_LIST_DIR}/cpack_options.cmake.in
                 ${PROJECT_BINARY_DIR}/cpack_options.cmake @ONLY)
  set(CPACK_PROJECT_CONFIG_FILE ${PROJECT_BINARY_DIR}/cpack_options.cmake)
  include(CPack)
endif()
