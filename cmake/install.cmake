# `cmake --install build/release [--prefix DIR]`. The program finds its resources in share/dozomat beside its bin.

install(TARGETS dozomat RUNTIME DESTINATION bin)
if(DOZOMAT_ARCHIVED)
    # Pictures and data are in the archive.
    set(packed REGEX "\\.(png|jpg|json)$" EXCLUDE)
endif()
install(DIRECTORY ${DOZOMAT_RESOURCES} DESTINATION share ${packed})
install(FILES ${DOZOMAT_RESOURCES}/assets/images/logo/icon.png DESTINATION share/pixmaps RENAME dozomat.png)

# The desktop entry names the program and its icon by their full paths, which are known only once the prefix is: so
# an install into any folder can be started from the desktop, whether or not its bin is on the PATH.
install(CODE "set(desktop_entry \"${PROJECT_SOURCE_DIR}/packaging/dozomat.desktop.in\")")
install(CODE [[
    set(DOZOMAT_INSTALLED_PROGRAM "${CMAKE_INSTALL_PREFIX}/bin/dozomat")
    set(DOZOMAT_INSTALLED_ICON "${CMAKE_INSTALL_PREFIX}/share/pixmaps/dozomat.png")
    set(installed "$ENV{DESTDIR}${CMAKE_INSTALL_PREFIX}/share/applications/dozomat.desktop")
    message(STATUS "Installing: ${installed}")
    configure_file("${desktop_entry}" "${installed}" @ONLY)
]])
