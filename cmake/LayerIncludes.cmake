# Includes run downward only. quillmark_check_layer(TARGET LAYER REGEX) fails the build of
# TARGET when one of its sources has an include matching REGEX.
function(quillmark_check_layer target layer forbidden)
    get_target_property(sources ${target} SOURCES)
    list(FILTER sources INCLUDE REGEX "\\.(h|cpp)$")
    string(REPLACE ";" "|" source_list "${sources}")
    set(stamp ${CMAKE_CURRENT_BINARY_DIR}/${target}_layer.stamp)
    add_custom_command(
        OUTPUT ${stamp}
        COMMAND ${CMAKE_COMMAND} -DSTAMP=${stamp} "-DFILES=${source_list}" "-DLAYER=${layer}"
                "-DFORBIDDEN=${forbidden}" -P ${PROJECT_SOURCE_DIR}/cmake/CheckLayerIncludes.cmake
        DEPENDS ${sources} ${PROJECT_SOURCE_DIR}/cmake/CheckLayerIncludes.cmake
        WORKING_DIRECTORY ${CMAKE_CURRENT_SOURCE_DIR}
        COMMENT "Checking the includes of ${layer}"
        VERBATIM)
    add_custom_target(${target}_layer DEPENDS ${stamp})
    add_dependencies(${target} ${target}_layer)
endfunction()

set(QUILLMARK_INCLUDE "#[ \t]*include[ \t]*[<\"]")
