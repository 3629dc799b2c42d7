include(GoogleTest)

duskwend_library(test_support FOLDERS tests/support PUBLIC client_core GTest::gmock GTest::gtest PRIVATE SQLite::SQLite3)
target_include_directories(test_support PUBLIC tests)

# One test program for each folder of tests/.
function(duskwend_tests area)
    duskwend_sources(sources tests/${area})
    if(NOT sources)
        return()
    endif()
    add_executable(${area}_tests ${sources})
    target_include_directories(${area}_tests PRIVATE tests)
    target_link_libraries(${area}_tests PRIVATE ${ARGN} GTest::gmock_main)
    add_dependencies(${area}_tests content)
    duskwend_precompile(${area}_tests <gmock/gmock.h> <gtest/gtest.h>)
    set(environment)
    if(DUSKWEND_SANITIZE AND area MATCHES "^(device|journeys)$")
        # With the graphics driver loaded, as it is for the pictures that these programs take, the leak checker can
        # meet a broken thread-local record at exit and crash after every test has passed; whether it does depends on
        # where the checkout lies. The address and undefined-behaviour checks stay on, and the game's own objects are
        # leak-checked in the other programs.
        set(environment ENVIRONMENT ASAN_OPTIONS=detect_leaks=0)
    endif()
    gtest_discover_tests(${area}_tests DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60 NO_PRETTY_VALUES
        PROPERTIES TIMEOUT 900 LABELS ${area} ${environment})
endfunction()

duskwend_tests(platform platform PkgConfig::HTTPLIB)
duskwend_tests(master master_core PkgConfig::HTTPLIB)
foreach(area device shell data battle net ui tutorial content)
    duskwend_tests(${area} test_support)
endforeach()
duskwend_tests(journeys test_support PkgConfig::HTTPLIB)
duskwend_tests(faults test_support master_core)

duskwend_program(duskwend-bench FOLDERS bench LINKS test_support master_core benchmark::benchmark)
duskwend_program(duskwend-record-bots FOLDERS tools/record_bots FILES tools/pack_record/record_source.cpp LINKS test_support)
if(TARGET duskwend-record-bots)
    target_include_directories(duskwend-record-bots PRIVATE tools)
endif()

# These start the other programs.
foreach(user journeys_tests faults_tests duskwend-bench)
    foreach(program duskwend duskwend-master duskwend-room)
        if(TARGET ${user} AND TARGET ${program})
            add_dependencies(${user} ${program})
        endif()
    endforeach()
endforeach()
