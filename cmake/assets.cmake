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
    # An avatar's layers are cut from its whole picture.
    string(REGEX REPLACE "^(sprites/avatars/.*)_(body|part)" "\\1" whole ${sprite})
    add_custom_command(OUTPUT ${ASSET_OUTPUT}/${picture} DEPENDS ${ASSET_SOURCES}/${sprite} ${ASSET_SOURCES}/${whole}
        COMMAND ${RSVG_CONVERT} --zoom ${SPRITE_DENSITY} --output ${ASSET_OUTPUT}/${picture} ${ASSET_SOURCES}/${sprite})
    list(APPEND asset_files ${ASSET_OUTPUT}/${picture})
endforeach()

find_file(SOUND_FONT MuseScore_General_Lite.sf3 PATHS /usr/share/sounds/sf3 /usr/share/soundfonts REQUIRED)
set(AUDIO_TOOLS ${PROJECT_SOURCE_DIR}/tools/assets)

# Renders a song, a loop or a sound into the given files. The presets share one cache, beside their build folders.
function(render_audio kind source)
    list(TRANSFORM ARGN PREPEND ${ASSET_OUTPUT}/ OUTPUT_VARIABLE outputs)
    add_custom_command(OUTPUT ${outputs} DEPENDS ${source} ${AUDIO_TOOLS}/render.sh ${AUDIO_TOOLS}/arrange.awk
        COMMAND ${CMAKE_COMMAND} -E env SOUND_FONT=${SOUND_FONT} DEFAULT_CACHE=${PROJECT_SOURCE_DIR}/build/asset-cache
            ${AUDIO_TOOLS}/render.sh ${kind} ${source} ${outputs})
    set(asset_files ${asset_files} ${outputs} PARENT_SCOPE)
endfunction()

file(GLOB songs CONFIGURE_DEPENDS ${ASSET_SOURCES}/songs/*.abc)
foreach(song ${songs})
    cmake_path(GET song STEM id)
    if(id STREQUAL menu)
        render_audio(loop ${song} music/menu.mp3)
    else()
        render_audio(song ${song} tracks/${id}.mp3 tracks/${id}.mid)
    endif()
endforeach()

file(GLOB sounds CONFIGURE_DEPENDS ${ASSET_SOURCES}/sounds/*.abc ${ASSET_SOURCES}/sounds/*.sox)
foreach(sound ${sounds})
    cmake_path(GET sound STEM name)
    render_audio(sound ${sound} Sounds/${name}.mp3)
endforeach()

add_custom_target(assets ALL DEPENDS ${asset_files})
