# Bakes content/ into the resource folder beside the programs. The bake itself knows what has changed.

set(DOZOMAT_RESOURCES ${PROJECT_BINARY_DIR}/share/dozomat)
find_program(SYSTEM_PYTHON python3 PATHS /usr/bin NO_DEFAULT_PATH REQUIRED)

if(EXISTS ${PROJECT_SOURCE_DIR}/content/bake.py)
    add_custom_target(content ALL
        COMMAND ${SYSTEM_PYTHON} ${PROJECT_SOURCE_DIR}/content/bake.py
                --out ${DOZOMAT_RESOURCES} --tools ${CMAKE_RUNTIME_OUTPUT_DIRECTORY}
        COMMENT "Baking content")
endif()

# The loose files stay beside the archive: the bake's own tools read them.
if(DOZOMAT_ARCHIVED)
    add_custom_target(archive ALL
        COMMAND pack_archive ${DOZOMAT_RESOURCES}
        COMMENT "Packing data.bin")
    add_dependencies(archive content pack_archive)
endif()
