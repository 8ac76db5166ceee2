# `cmake --install build/release [--prefix DIR]`. The program finds its resources in share/dozomat beside its bin.

install(TARGETS dozomat RUNTIME DESTINATION bin)
if(DOZOMAT_ARCHIVED)
    # Pictures and data are in the archive.
    set(packed REGEX "\\.(png|jpg|json)$" EXCLUDE)
endif()
install(DIRECTORY ${DOZOMAT_RESOURCES} DESTINATION share ${packed})
install(FILES packaging/dozomat.desktop DESTINATION share/applications)
install(FILES ${DOZOMAT_RESOURCES}/assets/images/logo/icon.png DESTINATION share/pixmaps RENAME dozomat.png)
