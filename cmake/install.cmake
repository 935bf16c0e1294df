# Installing: the programs in bin/, their desktop entries, icons, AppStream
# metainfo and man pages under share/, the documentation with the licence, and
# the toolkit (headers under include/jeuvie, static libraries, CMake package
# and pkg-config file) for programs built on it.
#
# Components: "jeuvie" is what a player needs, "dev" what a programmer needs.
include(CMakePackageConfigHelpers)

set(JEUVIE_DATA ${CMAKE_CURRENT_SOURCE_DIR}/data)
set(JEUVIE_GENERATED ${CMAKE_CURRENT_BINARY_DIR}/generated)
set(JEUVIE_ICON_SIZES 16 24 32 48 64 128 256)
set(CMAKE_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
    OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)

# --- generated at build time: the icons (our own drawing), the compressed man pages
add_executable(icone ${CMAKE_CURRENT_SOURCE_DIR}/tools/icone.cpp)
target_link_libraries(icone PRIVATE platform)
target_compile_options(icone PRIVATE ${JEUVIE_WARNINGS})

set(JEUVIE_ICONS)
foreach(size ${JEUVIE_ICON_SIZES})
  set(icon ${JEUVIE_GENERATED}/icons/${size}x${size}/jeuvie.png)
  add_custom_command(OUTPUT ${icon}
                     COMMAND ${CMAKE_COMMAND} -E make_directory ${JEUVIE_GENERATED}/icons/${size}x${size}
                     COMMAND icone ${size} ${icon}
                     DEPENDS icone VERBATIM)
  list(APPEND JEUVIE_ICONS ${icon})
endforeach()

# Debian wants man pages and changelogs compressed with gzip -n (no name, no
# time stamp), so that two builds give the same bytes.
find_program(JEUVIE_GZIP gzip REQUIRED)
# The programs installed, by their installed names, and their man pages
# (a game's in section 6, a tool's in section 1).
set(JEUVIE_PROGRAMS jeuvie)
set(JEUVIE_MAN_PAGES jeuvie.6)
if(TARGET jeuvie-galerie)
  list(APPEND JEUVIE_PROGRAMS jeuvie-galerie)
  list(APPEND JEUVIE_MAN_PAGES jeuvie-galerie.6)
endif()
if(TARGET editeur)
  list(APPEND JEUVIE_PROGRAMS jeuvie-editeur)
  list(APPEND JEUVIE_MAN_PAGES jeuvie-editeur.6)
endif()
if(TARGET jeuvie-motif)
  list(APPEND JEUVIE_PROGRAMS jeuvie-motif)
  list(APPEND JEUVIE_MAN_PAGES jeuvie-motif.1)
endif()
if(TARGET jeuvie-recensement)
  list(APPEND JEUVIE_PROGRAMS jeuvie-recensement)
  list(APPEND JEUVIE_MAN_PAGES jeuvie-recensement.1)
endif()
if(TARGET jeuvie-recherche)
  list(APPEND JEUVIE_PROGRAMS jeuvie-recherche)
  list(APPEND JEUVIE_MAN_PAGES jeuvie-recherche.1)
endif()
set(JEUVIE_COMPRESSED)
macro(jeuvie_compress input output)
  add_custom_command(OUTPUT ${output}
                     COMMAND ${JEUVIE_GZIP} -9n -c ${input} > ${output}
                     DEPENDS ${input})
  list(APPEND JEUVIE_COMPRESSED ${output})
endmacro()
jeuvie_compress(${CMAKE_CURRENT_SOURCE_DIR}/packaging/changelog ${JEUVIE_GENERATED}/changelog.gz)
# Each page has one source a language: docs/man/en/ the English one, installed
# where man looks by default, docs/man/fr/ the French one, under fr/ where man
# looks under a French locale.
set(JEUVIE_MAN_LANGUAGES en fr)
foreach(language ${JEUVIE_MAN_LANGUAGES})
  foreach(page ${JEUVIE_MAN_PAGES})
    set(input ${JEUVIE_GENERATED}/man/${language}/${page})
    configure_file(${CMAKE_CURRENT_SOURCE_DIR}/docs/man/${language}/${page}.in ${input} @ONLY)
    jeuvie_compress(${input} ${input}.gz)
  endforeach()
endforeach()
add_custom_target(jeuvie_install_data ALL DEPENDS ${JEUVIE_ICONS} ${JEUVIE_COMPRESSED})

# --- for players -------------------------------------------------------------------
foreach(program jeuvie jeuvie-galerie editeur jeuvie-motif jeuvie-recensement jeuvie-recherche)
  if(TARGET ${program})
    install(TARGETS ${program} RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR} COMPONENT jeuvie)
  endif()
endforeach()

# The catalogue of the rule's patterns, where the game looks for it: beside
# bin/, in share/jeuvie/motifs.
install(DIRECTORY ${JEUVIE_CATALOGUE}/ DESTINATION ${JEUVIE_CATALOGUE_INSTALLE}
        COMPONENT jeuvie FILES_MATCHING PATTERN "*.rle")

# The console is drawn in the window, so the desktop needs no terminal.
set(JEUVIE_DESKTOP_TERMINAL false)
set(JEUVIE_DESKTOP_ENTRIES jeuvie jeuvie-galerie)
if(TARGET editeur)
  list(APPEND JEUVIE_DESKTOP_ENTRIES jeuvie-editeur)
endif()
foreach(entry ${JEUVIE_DESKTOP_ENTRIES})
  configure_file(${JEUVIE_DATA}/${entry}.desktop.in ${JEUVIE_GENERATED}/${entry}.desktop @ONLY)
  install(FILES ${JEUVIE_GENERATED}/${entry}.desktop
          DESTINATION ${CMAKE_INSTALL_DATADIR}/applications COMPONENT jeuvie)
endforeach()

foreach(size ${JEUVIE_ICON_SIZES})
  install(FILES ${JEUVIE_GENERATED}/icons/${size}x${size}/jeuvie.png
          DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps COMPONENT jeuvie)
endforeach()

# AppStream wants a reverse-DNS identifier and screenshots on the web: both
# come from where the project is published, set them there.
set(JEUVIE_WEB_URL "https://jeuvie.example.org" CACHE STRING
    "Where jeuvie is published; the metainfo's screenshots are its docs/ pictures")
set(JEUVIE_APP_ID "org.example.jeuvie" CACHE STRING
    "AppStream identifier: the web address reversed, then jeuvie")
set(JEUVIE_METAINFO ${JEUVIE_GENERATED}/${JEUVIE_APP_ID}.metainfo.xml)
set(JEUVIE_METAINFO_BINARIES)
foreach(program ${JEUVIE_PROGRAMS})
  string(APPEND JEUVIE_METAINFO_BINARIES "\n    <binary>${program}</binary>")
endforeach()
configure_file(${JEUVIE_DATA}/jeuvie.metainfo.xml.in ${JEUVIE_METAINFO} @ONLY)
install(FILES ${JEUVIE_METAINFO} DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo COMPONENT jeuvie)

foreach(language ${JEUVIE_MAN_LANGUAGES})
  if(language STREQUAL "en")
    set(folder ${CMAKE_INSTALL_MANDIR})
  else()
    set(folder ${CMAKE_INSTALL_MANDIR}/${language})
  endif()
  foreach(page ${JEUVIE_MAN_PAGES})
    string(REGEX REPLACE "^.*\\." "" section ${page})
    install(FILES ${JEUVIE_GENERATED}/man/${language}/${page}.gz DESTINATION ${folder}/man${section}
            COMPONENT jeuvie)
  endforeach()
endforeach()

# Each package's documentation folder holds its copyright and changelog.
foreach(component jeuvie dev)
  if(component STREQUAL "jeuvie")
    set(doc ${CMAKE_INSTALL_DATADIR}/doc/jeuvie)
    install(FILES README.md LICENSE LICENSE.font DESTINATION ${doc} COMPONENT ${component})
    # The README's pages and their pictures, where its links find them.
    file(GLOB JEUVIE_DOC_PAGES CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/docs/*.md
                                                 ${CMAKE_CURRENT_SOURCE_DIR}/docs/*.png)
    install(FILES ${JEUVIE_DOC_PAGES} DESTINATION ${doc}/docs COMPONENT ${component})
    install(DIRECTORY docs/atlas/ DESTINATION ${doc}/docs/atlas COMPONENT ${component}
            FILES_MATCHING PATTERN "*.gif")
    install(DIRECTORY docs/toolkit/ DESTINATION ${doc}/docs/toolkit COMPONENT ${component}
            FILES_MATCHING PATTERN "*.png")
  else()
    set(doc ${CMAKE_INSTALL_DATADIR}/doc/libjeuvie-dev)
    # The toolkit's guide with its pictures and the settings it links, and
    # the examples, a project of their own.
    install(FILES docs/toolkit.md docs/settings.md DESTINATION ${doc} COMPONENT ${component})
    install(DIRECTORY docs/toolkit/ DESTINATION ${doc}/toolkit COMPONENT ${component}
            FILES_MATCHING PATTERN "*.png")
    install(DIRECTORY examples/ DESTINATION ${doc}/examples COMPONENT ${component})
  endif()
  install(FILES packaging/copyright ${JEUVIE_GENERATED}/changelog.gz DESTINATION ${doc}
          COMPONENT ${component})
endforeach()

# --- for programmers: the toolkit ----------------------------------------------------
set(JEUVIE_INCLUDE ${CMAKE_INSTALL_INCLUDEDIR}/jeuvie)
install(FILES src/platform/graphics.h src/platform/console.h src/platform/dos.h
              src/platform/system.h src/platform/testing.h
        DESTINATION ${JEUVIE_INCLUDE}/platform COMPONENT dev)
# The toolkit's headers by name: those it keeps for itself (the mouse's
# register pack, the combo list's saved area, the bounded copy) stay out, so
# that their names are never a program's concern.
install(FILES src/perso/gui_v2.h src/perso/mouse_v2.h src/perso/chaine.h
        DESTINATION ${JEUVIE_INCLUDE}/perso COMPONENT dev)
set(JEUVIE_GUI_V2_HEADERS graph objet button fenetre aide checkbox radio text combolist)
list(TRANSFORM JEUVIE_GUI_V2_HEADERS PREPEND src/perso/gui_v2/)
list(TRANSFORM JEUVIE_GUI_V2_HEADERS APPEND .h)
install(FILES ${JEUVIE_GUI_V2_HEADERS} DESTINATION ${JEUVIE_INCLUDE}/perso/gui_v2 COMPONENT dev)

set(JEUVIE_CMAKE_DIR ${CMAKE_INSTALL_LIBDIR}/cmake/jeuvie)
install(TARGETS platform perso langue EXPORT jeuvie_targets
        ARCHIVE DESTINATION ${CMAKE_INSTALL_LIBDIR} COMPONENT dev)
install(EXPORT jeuvie_targets NAMESPACE jeuvie:: FILE jeuvie-targets.cmake
        DESTINATION ${JEUVIE_CMAKE_DIR} COMPONENT dev)
configure_package_config_file(cmake/jeuvie-config.cmake.in
                              ${JEUVIE_GENERATED}/jeuvie-config.cmake
                              INSTALL_DESTINATION ${JEUVIE_CMAKE_DIR})
write_basic_package_version_file(${JEUVIE_GENERATED}/jeuvie-config-version.cmake
                                 COMPATIBILITY SameMajorVersion)
install(FILES ${JEUVIE_GENERATED}/jeuvie-config.cmake
              ${JEUVIE_GENERATED}/jeuvie-config-version.cmake
        DESTINATION ${JEUVIE_CMAKE_DIR} COMPONENT dev)

# pkg-config: the prefix is found from the file's own place, so the tree works
# wherever it is put (a DESTDIR, a copied folder).
set(JEUVIE_PC_DIR ${CMAKE_INSTALL_LIBDIR}/pkgconfig)
file(RELATIVE_PATH JEUVIE_PC_TO_PREFIX ${CMAKE_INSTALL_PREFIX}/${JEUVIE_PC_DIR}
     ${CMAKE_INSTALL_PREFIX})
set(JEUVIE_PC_REQUIRES "libpng libgif zlib")
# The window loads SDL2 when it opens one (dlopen): a program built on the
# toolkit links the loader, never SDL2.
set(JEUVIE_PC_LIBS "-lpthread")
foreach(library ${CMAKE_DL_LIBS})
  string(APPEND JEUVIE_PC_LIBS " -l${library}")
endforeach()
configure_file(cmake/jeuvie.pc.in ${JEUVIE_GENERATED}/jeuvie.pc @ONLY)
install(FILES ${JEUVIE_GENERATED}/jeuvie.pc DESTINATION ${JEUVIE_PC_DIR} COMPONENT dev)
