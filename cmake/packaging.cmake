# What `cmake --install` and `cpack` deliver. The game looks for its assets in ../share/velvet-kite from where it is.
install(TARGETS velvet-kite RUNTIME DESTINATION bin)
foreach(file ${asset_files})
    cmake_path(GET file PARENT_PATH folder)
    cmake_path(RELATIVE_PATH folder BASE_DIRECTORY ${PROJECT_BINARY_DIR})
    install(FILES ${file} DESTINATION share/velvet-kite/${folder})
endforeach()
install(FILES packaging/velvet-kite.desktop DESTINATION share/applications)
install(FILES assets/sprites/app_icon.svg DESTINATION share/icons/hicolor/scalable/apps RENAME velvet-kite.svg)
install(FILES README.md DESTINATION share/doc/velvet-kite)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME velvet-kite)
set(CPACK_PACKAGE_CONTACT "The Velvet Kite maintainers")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "one-tap rhythm game")
set(CPACK_PACKAGE_DESCRIPTION "A kite runs along a road generated from a song, and every turn falls on a note.
Sixteen songs are included, and any MP3 of your own becomes a level.")
set(CPACK_PACKAGE_DIRECTORY ${PROJECT_BINARY_DIR})
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
# The linked libraries are found from the executable; these are loaded or looked up while it runs.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS
    "libgl1, libgl1-mesa-dri, fonts-inter, fonts-noto-cjk, fonts-material-design-icons-iconfont, ca-certificates")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "zenity, xdg-utils")
include(CPack)
