# The target "art": every SVG of resources/art baked to PNG, and the fonts copied beside them.
find_program(RSVG_CONVERT rsvg-convert REQUIRED)
set(bake ${CMAKE_CURRENT_LIST_DIR}/bake-picture)

file(GLOB_RECURSE pictures CONFIGURE_DEPENDS RELATIVE ${PROJECT_SOURCE_DIR}/resources resources/art/*.svg)
foreach(picture ${pictures})
  set(source ${PROJECT_SOURCE_DIR}/resources/${picture})
  string(REGEX REPLACE "\\.svg$" "" output ${BUMPY_BAKED_RESOURCES}/${picture})
  add_custom_command(OUTPUT ${output}.png ${output}.large.png COMMAND ${bake} ${source} ${output}
                     DEPENDS ${source} ${bake} COMMENT "Baking ${picture}" VERBATIM)
  list(APPEND baked ${output}.png)
endforeach()
add_custom_target(art DEPENDS ${baked})

function(add_font name file)
  find_file(FONT_${name} ${file} REQUIRED PATHS /usr/share/fonts /usr/local/share/fonts
            PATH_SUFFIXES truetype/comfortaa truetype/liberation truetype/liberation2 comfortaa liberation TTF)
  configure_file(${FONT_${name}} ${BUMPY_BAKED_RESOURCES}/fonts/${name}.ttf COPYONLY)
endfunction()
add_font(game Comfortaa-Bold.ttf)
add_font(built-in LiberationSans-Regular.ttf)
add_font(built-in-bold LiberationSans-Bold.ttf)
