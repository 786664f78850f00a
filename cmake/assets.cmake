# Renders the sources in assets/ into the folder that the game reads, beside its executable.
set(ASSET_SOURCES ${PROJECT_SOURCE_DIR}/assets)
set(ASSET_OUTPUT ${PROJECT_BINARY_DIR}/assets)
set(asset_files "")

# Settings, language tables and catalogues are looked up by their bare names.
file(GLOB texts CONFIGURE_DEPENDS
    ${ASSET_SOURCES}/settings.json ${ASSET_SOURCES}/languages/*.json ${ASSET_SOURCES}/catalogue/*.json)
foreach(source ${texts})
    cmake_path(GET source FILENAME name)
    add_custom_command(OUTPUT ${ASSET_OUTPUT}/${name} DEPENDS ${source}
        COMMAND ${CMAKE_COMMAND} -E copy ${source} ${ASSET_OUTPUT}/${name})
    list(APPEND asset_files ${ASSET_OUTPUT}/${name})
endforeach()

# One SVG unit is one canvas unit; three pixels to the unit keep it sharp on a 4K screen.
set(SPRITE_DENSITY 3)
find_program(RSVG_CONVERT rsvg-convert REQUIRED)
file(GLOB_RECURSE sprites CONFIGURE_DEPENDS RELATIVE ${ASSET_SOURCES} ${ASSET_SOURCES}/sprites/*.svg)
foreach(sprite ${sprites})
    cmake_path(REPLACE_EXTENSION sprite .png OUTPUT_VARIABLE picture)
    add_custom_command(OUTPUT ${ASSET_OUTPUT}/${picture} DEPENDS ${ASSET_SOURCES}/${sprite}
        COMMAND ${RSVG_CONVERT} --zoom ${SPRITE_DENSITY} --output ${ASSET_OUTPUT}/${picture} ${ASSET_SOURCES}/${sprite})
    list(APPEND asset_files ${ASSET_OUTPUT}/${picture})
endforeach()

add_custom_target(assets ALL DEPENDS ${asset_files})
