# The target "art": every SVG of resources/art baked to PNG, and the fonts copied beside them.
find_program(RSVG_CONVERT rsvg-convert REQUIRED)
set(bake ${CMAKE_CURRENT_LIST_DIR}/bake-picture)

file(GLOB_RECURSE pictures CONFIGURE_DEPENDS RELATIVE ${PROJECT_SOURCE_DIR}/resources resources/art/*.svg)
foreach(picture ${pictures})
  set(source ${PROJECT_SOURCE_DIR}/resources/${picture})
  string(REGEX REPLACE "\\.svg$" "" output ${BUMPY_BAKED_RESOURCES}/${picture})
  # Characters, the interface and effects are made in the frame that first shows them, often in the middle of a
  # scene, so with a zoom they have a third size, for their closest shot at 720p, which costs a quarter of the
  # 1440p one to read: the outputs follow what the source says.
  set(outputs ${output}.png ${output}.large.png)
  set(close "")
  if(picture MATCHES "^art/(cast|ui|effects)/")
    set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${source})
    file(STRINGS ${source} zoomed REGEX "data-zoom=\"" LIMIT_COUNT 1)
    if(zoomed AND NOT zoomed MATCHES "data-zoom=\"1\"")
      list(APPEND outputs ${output}.close.png)
      set(close --close)
    endif()
  endif()
  add_custom_command(OUTPUT ${outputs} COMMAND ${bake} ${source} ${output} ${close}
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
