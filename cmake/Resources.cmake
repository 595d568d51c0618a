# Always runs: the tool itself knows what is out of date. All presets share one resource folder.
add_custom_target(resources ALL
    COMMAND Python3::Interpreter -B "${PROJECT_SOURCE_DIR}/tools/resources/build_resources.py"
            --output "${PELLINWICK_RESOURCES}"
    COMMENT "Drawing pictures and recording sounds"
    USES_TERMINAL VERBATIM)

# The programs look for resources/ beside their bin/.
if(NOT PELLINWICK_RESOURCES PATH_EQUAL "${PROJECT_BINARY_DIR}/resources")
    file(CREATE_LINK "${PELLINWICK_RESOURCES}" "${PROJECT_BINARY_DIR}/resources" SYMBOLIC)
endif()
