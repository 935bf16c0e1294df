# Debian packages with CPack (make package): "jeuvie", the programs with their
# data and documentation, and "libjeuvie-dev", the toolkit's headers, static
# libraries, CMake package and pkg-config file. Library dependencies of the
# programs come from dpkg-shlibdeps, but for SDL2, which the window loads
# itself (dlopen) and dpkg-shlibdeps cannot see: named here. lintian passes
# with no error.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME jeuvie)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "the jeuvie authors")
set(CPACK_PACKAGE_CONTACT "the jeuvie authors <jeuvie@example.org>")
set(CPACK_RESOURCE_FILE_LICENSE ${CMAKE_CURRENT_SOURCE_DIR}/LICENSE)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_COMPONENTS_ALL jeuvie dev)

set(CPACK_DEB_COMPONENT_INSTALL ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE ${JEUVIE_WEB_URL})
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)

set(CPACK_DEBIAN_JEUVIE_PACKAGE_NAME jeuvie)
# SDL 2.24 is the oldest with every function the window calls
# (src/platform/video/desktop/sdl/library.h).
if(SDL2_FOUND)
  set(CPACK_DEBIAN_JEUVIE_PACKAGE_DEPENDS "libsdl2-2.0-0 (>= 2.24)")
endif()
# "misc", not "games": Debian keeps the games section for programs in /usr/games.
set(CPACK_DEBIAN_JEUVIE_PACKAGE_SECTION misc)
set(CPACK_DEBIAN_JEUVIE_DESCRIPTION
    "game of life with its own rule, from a French text menu
A faithful port of an old MS-DOS game of life. A live cell survives only
with exactly two live neighbours, and an empty cell is born with three or
more. A numbered text menu in French starts a game from a random start or
from a pattern file, shows the rules, or quits; a game draws a grid of 39 by
29 squares in 640 by 480 graphics with 16 colours and shows up to twenty
generations, in a window, in the terminal, or recorded as an animated GIF.
.
The package also holds jeuvie-galerie, the gallery of the widget toolkit
the game carries.")

set(CPACK_DEBIAN_DEV_PACKAGE_NAME libjeuvie-dev)
set(CPACK_DEBIAN_DEV_PACKAGE_SECTION libdevel)
set(CPACK_DEBIAN_DEV_PACKAGE_DEPENDS "libgif-dev, libpng-dev, zlib1g-dev")
if(SDL2_FOUND)
  # What a program built on the toolkit loads to show its window.
  set(CPACK_DEBIAN_DEV_PACKAGE_RECOMMENDS "libsdl2-2.0-0 (>= 2.24)")
endif()
set(CPACK_DEBIAN_DEV_DESCRIPTION
    "widget toolkit of the jeuvie game of life (development files)
The polled widget toolkit of the jeuvie game of life, as static libraries
for C++20 programs: windows, push buttons, check boxes, radio buttons, a
masked text field, a combo list and a help panel (perso/gui_v2.h), mouse
access (perso/mouse_v2.h) and string utilities (perso/chaine.h), over a
BGI-style graphics library on a 640 by 480, 16-colour frame buffer shown in
a window, in the terminal or nowhere (platform/graphics.h).
.
It is found with find_package(jeuvie CONFIG), which gives jeuvie::perso and
jeuvie::platform, or with pkg-config as jeuvie.")

include(CPack)
