# The lists from which the resource catalogue knows its assets. They are made on every build, so that a new file is
# listed without configuring again.
add_custom_target(resource_lists
    COMMAND "${CMAKE_COMMAND}" "-DASSETS=${CMAKE_SOURCE_DIR}/assets" "-DLISTS=${CMAKE_BINARY_DIR}/generated/lists"
            -P "${CMAKE_SOURCE_DIR}/cmake/write_resource_lists.cmake"
    COMMENT "Listing the assets"
    VERBATIM)
add_dependencies(content resource_lists)
