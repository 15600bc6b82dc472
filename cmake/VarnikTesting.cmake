# Environment every test runs in: no screen, no leak reports for Qt's own
# allocations, and the program databases of this build tree.
set(VARNIK_TEST_ENV
    "QT_QPA_PLATFORM=offscreen"
    "ASAN_OPTIONS=detect_leaks=0"
    "UBSAN_OPTIONS=print_stacktrace=1"
    "VARNIK_RESOURCE_DIR=${CMAKE_BINARY_DIR}")

# varnik_test_target(<out-var> <folder.topic>)
# The executable that holds a topic: one per folder, test_<folder>.
function(varnik_test_target out test_name)
    string(REGEX REPLACE "\\..*$" "" folder "${test_name}")
    set(${out} "test_${folder}" PARENT_SCOPE)
endfunction()

# varnik_add_test(<folder.topic> <source> LINK <targets...>)
# Adds a Qt Test topic to its folder's executable (linking a test executable
# costs more than compiling a topic, so a folder shares one) and registers
# it with CTest under its dotted name; each topic still runs in a process of
# its own. The source registers its class with VARNIK_TEST_MAIN and friends
# (support/test_main.h), and the topic is its file's base name.
function(varnik_add_test test_name source)
    cmake_parse_arguments(ARG "" "" "LINK" ${ARGN})
    varnik_test_target(target ${test_name})
    if(NOT TARGET ${target})
        add_executable(${target} ${PROJECT_SOURCE_DIR}/tests/support/test_main.cpp)
        set_target_properties(${target} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tests)
        target_include_directories(${target} PRIVATE ${PROJECT_SOURCE_DIR}/tests)
        target_link_libraries(${target} PRIVATE varnik_options Qt6::Test)
        varnik_use_pch(${target})
        # Fixtures read the program databases of the build tree.
        add_dependencies(${target} program_databases)
    endif()
    target_sources(${target} PRIVATE ${source})
    target_link_libraries(${target} PRIVATE ${ARG_LINK})
    get_filename_component(topic ${source} NAME_WE)
    add_test(NAME ${test_name} COMMAND ${target} ${topic})
    set_tests_properties(${test_name} PROPERTIES ENVIRONMENT "${VARNIK_TEST_ENV}" TIMEOUT 300)
endfunction()
