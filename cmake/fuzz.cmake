# Coverage-guided fuzz targets, one program for each reader of outside input: tests/fuzz/<target>.cpp. scripts/fuzz
# builds them, gives each a corpus of real input from duskwend-fuzz-seeds, and runs them.
duskwend_library(fuzz_support
    FOLDERS tests/fuzz/support
    FILES tests/support/game_test.cpp tests/support/scripted_http.cpp tests/support/match_puppet.cpp
          tests/support/services_test.cpp tests/support/test_battle.cpp
          tests/support/client_request_calls.cpp
          tests/faults/test_master.cpp
    PUBLIC game master_core GTest::gmock GTest::gtest)
target_include_directories(fuzz_support PUBLIC tests)

file(GLOB fuzz_sources CONFIGURE_DEPENDS "${CMAKE_SOURCE_DIR}/tests/fuzz/*.cpp")
list(REMOVE_ITEM fuzz_sources "${CMAKE_SOURCE_DIR}/tests/fuzz/seeds.cpp")
add_custom_target(fuzz_targets)
foreach(source IN LISTS fuzz_sources)
    get_filename_component(name "${source}" NAME_WE)
    add_executable(fuzz_${name} "${source}")
    target_link_libraries(fuzz_${name} PRIVATE fuzz_support)
    target_link_options(fuzz_${name} PRIVATE -fsanitize=fuzzer)
    duskwend_precompile(fuzz_${name})
    add_dependencies(fuzz_${name} content)
    add_dependencies(fuzz_targets fuzz_${name})
endforeach()

# Plays the game's own code against itself and keeps what passes by: the first corpus of every target.
add_executable(duskwend-fuzz-seeds tests/fuzz/seeds.cpp)
target_link_libraries(duskwend-fuzz-seeds PRIVATE fuzz_support)
target_link_options(duskwend-fuzz-seeds PRIVATE -fsanitize=fuzzer-no-link)
add_dependencies(duskwend-fuzz-seeds content)
add_dependencies(fuzz_targets duskwend-fuzz-seeds)
