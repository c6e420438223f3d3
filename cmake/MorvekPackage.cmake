# Installation into /usr and the Debian package that `make package` builds with CPack: the
# viewer and every command-line program, the sample portal, the desktop entry with its icons,
# the AppStream metainfo, the man pages, the copyright file and the Debian changelog.
# Everything the installed viewer needs is compiled in; nothing refers to the build folder.

include(GNUInstallDirs)

install(TARGETS morvek morvek-check morvek-convert morvek-report morvek-query morvek-search
    morvek-stats RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})

install(DIRECTORY sample/ DESTINATION ${CMAKE_INSTALL_DATADIR}/morvek/sample)

install(FILES packaging/morvek.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES packaging/morvek.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
foreach(size 16 24)
    install(FILES res/icons/morvek_${size}.png
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps
        RENAME morvek.png)
endforeach()
install(FILES res/icons/morvek.png DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/32x32/apps)

# Debian wants the man pages and the changelog compressed, without a time stamp.
find_program(MORVEK_GZIP gzip REQUIRED)
file(GLOB man_pages CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/doc/man/*.1)
set(packaging_dir ${CMAKE_BINARY_DIR}/packaging)
# The packaging's own revision: the package is not native, its changelog is changelog.Debian.
set(MORVEK_PACKAGE_RELEASE 1)
configure_file(packaging/changelog.Debian.in ${packaging_dir}/changelog.Debian @ONLY)
set(compressed_files ${packaging_dir}/changelog.Debian.gz)
add_custom_command(OUTPUT ${packaging_dir}/changelog.Debian.gz
    COMMAND ${MORVEK_GZIP} -9nc ${packaging_dir}/changelog.Debian > changelog.Debian.gz
    DEPENDS ${packaging_dir}/changelog.Debian
    WORKING_DIRECTORY ${packaging_dir})
foreach(page ${man_pages})
    get_filename_component(name ${page} NAME)
    add_custom_command(OUTPUT ${packaging_dir}/${name}.gz
        COMMAND ${MORVEK_GZIP} -9nc ${page} > ${name}.gz
        DEPENDS ${page}
        WORKING_DIRECTORY ${packaging_dir})
    list(APPEND compressed_files ${packaging_dir}/${name}.gz)
    install(FILES ${packaging_dir}/${name}.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
endforeach()
add_custom_target(morvek_packaging_files ALL DEPENDS ${compressed_files})
install(FILES ${packaging_dir}/changelog.Debian.gz packaging/copyright
    DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/morvek)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME morvek)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_DEBIAN_PACKAGE_RELEASE ${MORVEK_PACKAGE_RELEASE})
set(CPACK_PACKAGE_VENDOR "Morvek developers")
set(CPACK_PACKAGE_CONTACT "Morvek developers <morvek@example.org>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "viewer for document portals written in XML files")
set(CPACK_PACKAGE_DESCRIPTION
    "Morvek shows a document portal: a start file lists the areas, each area has
a navigation tree, and every tree entry names a page file that the viewer
converts into HTML and shows in an embedded browser. Command-line tools check
a portal, search it, convert its pages and export its statistics and tables.
A sample portal is installed under /usr/share/morvek/sample.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION misc)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# The ODBC drivers are loaded by name at run time; the sample portal's database needs SQLite's.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "libsqliteodbc, xdg-utils")
set(CPACK_DEBIAN_COMPRESSION_TYPE xz)
include(CPack)
