# Each readable battle assets/records/<folder>/<name>.json becomes the record generated/<folder>/<name>.json.
# The packer takes only the record format from the game, so that content does not wait for the whole of it.
add_executable(duskwend-pack-record
    tools/pack_record/main.cpp tools/pack_record/record_source.cpp src/battle/session/record_bytes.cpp src/battle/session/record_format.cpp
    src/data/card_id.cpp)
target_link_libraries(duskwend-pack-record PRIVATE platform_core)

set(assets "${CMAKE_SOURCE_DIR}/assets")
file(GLOB_RECURSE record_sources CONFIGURE_DEPENDS RELATIVE "${assets}/records" "${assets}/records/*.json")
file(GLOB_RECURSE record_routes CONFIGURE_DEPENDS "${assets}/templates/map?.json" "${assets}/templates/trader.json")
set(records)
foreach(source IN LISTS record_sources)
    set(record "${CMAKE_BINARY_DIR}/generated/${source}")
    add_custom_command(OUTPUT "${record}"
        COMMAND duskwend-pack-record "${assets}" "records/${source}" "${record}"
        DEPENDS duskwend-pack-record "${assets}/records/${source}" ${record_routes}
        COMMENT "Packing the record ${source}"
        VERBATIM)
    list(APPEND records "${record}")
endforeach()
add_custom_target(records DEPENDS ${records})
add_dependencies(content records)
