# SPDX-License-Identifier: GPL-3.0-or-later
# vantilo_add_test(NAME SOURCES src... LIBS lib... [LABELS label...])
# One GoogleTest executable, its cases discovered when ctest runs, each run with a
# fixed locale and time zone and Qt's offscreen platform so no display is needed.
find_package(GTest REQUIRED)
include(GoogleTest)

function(vantilo_add_test name)
    cmake_parse_arguments(T "" "" "SOURCES;LIBS;LABELS" ${ARGN})
    add_executable(${name} ${T_SOURCES})
    target_link_libraries(${name} PRIVATE ${T_LIBS} GTest::gtest GTest::gmock GTest::gtest_main)
    vantilo_warnings(${name})
    set(labels unit)
    if(T_LABELS)
        set(labels ${T_LABELS})
    endif()
    # The environment goes on the command line through env: a list given to the discovered
    # tests' ENVIRONMENT property keeps only its first entry.
    set_target_properties(${name} PROPERTIES CROSSCOMPILING_EMULATOR
        "env;QT_QPA_PLATFORM=offscreen;LANG=C.UTF-8;LC_ALL=C.UTF-8;TZ=Europe/Berlin;ASAN_OPTIONS=detect_leaks=1")
    gtest_discover_tests(${name}
        DISCOVERY_MODE PRE_TEST
        DISCOVERY_TIMEOUT 60
        PROPERTIES LABELS "${labels}")
endfunction()
