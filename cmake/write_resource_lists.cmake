# Writes into LISTS what the catalogue can load from ASSETS. An asset's short name is its file stem.
cmake_minimum_required(VERSION 3.25)

# One line for each file below a folder. In `line`, <name>, <path> and <folder> stand for those of the file.
function(write_list list top_folder line)
    file(GLOB_RECURSE paths RELATIVE "${ASSETS}" "${ASSETS}/${top_folder}/*")
    set(lines "")
    foreach(path IN LISTS paths)
        cmake_path(GET path STEM name)
        cmake_path(GET path PARENT_PATH folder)
        set(entry "${line}")
        foreach(part name path folder)
            string(REPLACE "<${part}>" "${${part}}" entry "${entry}")
        endforeach()
        string(APPEND lines "${entry}\n")
    endforeach()
    file(CONFIGURE OUTPUT "${LISTS}/${list}.txt" CONTENT "@lines@" @ONLY)
endfunction()

write_list(animation animation "<name>:<path>")
write_list(sounds sounds "<name>:<path>")
write_list(templates templates "<name>:<path>")
write_list(textures sprites "<name>:<path>")
# A folder of sprites is an atlas.
write_list(sprites sprites "<folder>:<name>")
