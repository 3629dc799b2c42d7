# The tutorial's table of battles, gathered from the packed assets/records/tutorial/battle<number>.json.
set(tutorial_battles)
foreach(number RANGE 1 7)
    list(APPEND tutorial_battles "${CMAKE_BINARY_DIR}/generated/tutorial/battle${number}.json")
endforeach()
set(tutorial_table "${CMAKE_BINARY_DIR}/generated/tutorial/battles.json")
set(tutorial_script "${CMAKE_SOURCE_DIR}/cmake/write_tutorial_table.cmake")
add_custom_command(OUTPUT "${tutorial_table}"
    COMMAND "${CMAKE_COMMAND}" "-DBATTLES=${tutorial_battles}" "-DTABLE=${tutorial_table}" -P "${tutorial_script}"
    DEPENDS ${tutorial_battles} "${tutorial_script}"
    COMMENT "Gathering the tutorial's battles"
    VERBATIM)
add_custom_target(tutorial_table DEPENDS "${tutorial_table}")
add_dependencies(tutorial_table records)
add_dependencies(content tutorial_table)
