# Writes LISTS/<folder>.txt for each folder of ASSETS that the catalogue loads from. An asset's short name is its file
# stem. A line is "name:path", or for a sprite "atlas:name", its atlas being the folder it lies in.
cmake_minimum_required(VERSION 3.25)

foreach(folder animation sounds sprites templates textures)
    file(GLOB_RECURSE paths RELATIVE "${ASSETS}" "${ASSETS}/${folder}/*")
    set(lines "")
    foreach(path IN LISTS paths)
        cmake_path(GET path STEM name)
        cmake_path(GET path PARENT_PATH atlas)
        if(folder STREQUAL "sprites")
            string(APPEND lines "${atlas}:${name}\n")
        else()
            string(APPEND lines "${name}:${path}\n")
        endif()
    endforeach()
    file(CONFIGURE OUTPUT "${LISTS}/${folder}.txt" CONTENT "${lines}" @ONLY)
endforeach()
