# SPDX-License-Identifier: GPL-3.0-or-later
# The Debian package: `cpack -G DEB` in the build folder makes vantilo_<version>_<arch>.deb of
# everything `cmake --install` installs, installed under /usr, with the run-time dependencies
# that dpkg-shlibdeps reads from the binaries.
set(VANTILO_MAINTAINER "Vantilo-Team <vantilo@example.org>" CACHE STRING
    "Maintainer of the Debian package (name <address>)")

# Debian's changelog and copyright file, in the package's documentation folder. The package
# is native (we are upstream), so the changelog is changelog.gz.
set(debian_dir ${CMAKE_CURRENT_SOURCE_DIR}/packaging/debian)
set(changelog ${CMAKE_CURRENT_BINARY_DIR}/packaging/changelog)
configure_file(${debian_dir}/changelog ${changelog} COPYONLY)
find_program(GZIP_PROGRAM gzip REQUIRED)
add_custom_command(OUTPUT ${changelog}.gz
    COMMAND ${GZIP_PROGRAM} -9nkf ${changelog}
    DEPENDS ${changelog} VERBATIM)
add_custom_target(debian_changelog ALL DEPENDS ${changelog}.gz)
install(FILES ${changelog}.gz ${debian_dir}/copyright DESTINATION ${CMAKE_INSTALL_DOCDIR})

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME vantilo)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "Vantilo-Team")
set(CPACK_PACKAGE_CONTACT "${VANTILO_MAINTAINER}")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
    OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "desktop clock with chimes, alarm, countdown and stopwatch")

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${VANTILO_MAINTAINER}")
set(CPACK_DEBIAN_PACKAGE_SECTION utils)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Loaded by Qt at run time rather than linked: the SVG icon's plugins.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "libqt6svg6")
set(CPACK_DEBIAN_PACKAGE_CONTROL_EXTRA ${debian_dir}/postrm)
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
# Opening the manuals and the web page goes through xdg-open.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "xdg-utils")
# The synopsis is the summary above; this is the extended description.
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION
    "Vantilo shows the time and date in large type and sounds an hourly and a
quarter-hour chime. It offers an interval beeper, a daily alarm, a countdown,
a stopwatch and a one-line formula calculator, and a clock that floats above
all other windows. The interface is German or English.
.
The package also holds vantilo-calc, the calculator on the command line, the
manual pages and a user manual in German and in English as PDF.")

include(CPack)
