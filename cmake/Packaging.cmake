# A Debian package of what `cmake --install` puts in place:
#
#   cmake -S . -B build-pkg -G Ninja -DCMAKE_BUILD_TYPE=Release \
#         -DTALLYGLASS_BUILD_TESTS=OFF -DCMAKE_INSTALL_PREFIX=/usr
#   cmake --build build-pkg && cpack --config build-pkg/CPackConfig.cmake -B build-pkg/package
#
# (scripts/package.sh does this.) Depends comes from the libraries the programs
# link (dpkg-shlibdeps), plus what is loaded at run time rather than linked:
# the QML modules the views import, the Qt platform plugins (X11's and
# Wayland's: a Wayland-only desktop has no X server to fall back on), the SVG
# image and icon plugins, the Secret Service client library that
# QtKeychain opens when it needs it, and libcrypto, which the updater opens
# when it verifies a release; and Qt's HTTP server, which the exporter
# is built on, named here too.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME tallyglass)
set(CPACK_PACKAGE_VENDOR "Tallyglass developers")
set(CPACK_PACKAGE_CONTACT "Tallyglass developers <dev@tallyglass.dev>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Cloudflare Workers usage against your plan's limits")
set(CPACK_PACKAGE_DESCRIPTION
    "Shows at a glance how close a Cloudflare account is to its Workers plan's\n"
    "limits today and this month, and what usage past the included amounts will\n"
    "cost: a system-tray app with a drop-down panel, desktop widgets, alerts as\n"
    "desktop notifications, and a command line.")
string(JOIN "" CPACK_PACKAGE_DESCRIPTION ${CPACK_PACKAGE_DESCRIPTION})
set(CPACK_STRIP_FILES ON)
set(CPACK_PACKAGING_INSTALL_PREFIX ${CMAKE_INSTALL_PREFIX})

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION utils)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Our own private library is no dependency.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS_PRIVATE_DIRS ${CMAKE_BINARY_DIR}/${CMAKE_INSTALL_LIBDIR}/tallyglass)
set(CPACK_DEBIAN_PACKAGE_GENERATE_SHLIBS OFF)
set(tallyglass_runtime_depends
    qml6-module-qtqml
    qml6-module-qtqml-workerscript
    qml6-module-qtquick
    qml6-module-qtquick-controls
    qml6-module-qtquick-layouts
    qml6-module-qtquick-templates
    qml6-module-qtquick-window
    qt6-qpa-plugins
    qt6-wayland
    libqt6svg6
    libsecret-1-0
    libqt6httpserver6
    xdg-utils)
# Debian 13 keeps Qt's SVG image plug-in (the icons) in a package of its own.
execute_process(COMMAND dpkg-query -W -f=\${Status} qt6-svg-plugins
    OUTPUT_VARIABLE tallyglass_svg_plugins ERROR_QUIET)
if(tallyglass_svg_plugins MATCHES " installed$")
    list(APPEND tallyglass_runtime_depends qt6-svg-plugins)
endif()
# libcrypto's package: libssl3t64 on Debian 13, libssl3 before.
execute_process(COMMAND dpkg-query -W -f=\${Status} libssl3t64
    OUTPUT_VARIABLE tallyglass_ssl_t64 ERROR_QUIET)
if(tallyglass_ssl_t64 MATCHES " installed$")
    list(APPEND tallyglass_runtime_depends libssl3t64)
else()
    list(APPEND tallyglass_runtime_depends libssl3)
endif()
string(JOIN ", " CPACK_DEBIAN_PACKAGE_DEPENDS ${tallyglass_runtime_depends})
# A Secret Service for keyring mode; the tokens can live in a private file
# without one.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "gnome-keyring | keepassxc")

include(CPack)
