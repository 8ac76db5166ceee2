# Bakes content/ into the resource folder beside the programs. The bake itself knows what has changed.
#   content         everything that needs none of our own programs
#   tool_content    then the tool families, such as the course models
#   contact_sheets  pictures of it all for people to look at, in content/sheets of the build folder

set(DOZOMAT_RESOURCES ${PROJECT_BINARY_DIR}/share/dozomat)
find_program(SYSTEM_PYTHON python3 PATHS /usr/bin NO_DEFAULT_PATH REQUIRED)
set(bake ${SYSTEM_PYTHON} ${PROJECT_SOURCE_DIR}/content/bake.py
         --out ${DOZOMAT_RESOURCES} --work ${PROJECT_BINARY_DIR}/content)

add_custom_target(content ALL COMMAND ${bake} COMMENT "Baking content")

add_custom_target(tool_content ALL
    COMMAND ${bake} --tools ${CMAKE_RUNTIME_OUTPUT_DIRECTORY}
    COMMENT "Baking content with our own tools")
add_dependencies(tool_content content bake_vehicle check_levels)

# The loose files stay beside the archive: the bake's own tools read them.
if(DOZOMAT_ARCHIVED)
    add_custom_target(archive ALL
        COMMAND pack_archive ${DOZOMAT_RESOURCES}
        COMMENT "Packing data.bin")
    add_dependencies(archive tool_content pack_archive)
endif()

add_custom_target(contact_sheets COMMAND ${bake} --sheets COMMENT "Drawing contact sheets")
add_dependencies(contact_sheets tool_content)
