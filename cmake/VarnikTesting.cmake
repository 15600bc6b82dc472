# Environment every test runs in: no screen, no leak reports for Qt's own
# allocations, and the program databases of this build tree.
set(VARNIK_TEST_ENV
    "QT_QPA_PLATFORM=offscreen"
    "ASAN_OPTIONS=detect_leaks=0"
    "UBSAN_OPTIONS=print_stacktrace=1"
    "VARNIK_RESOURCE_DIR=${CMAKE_BINARY_DIR}")

# varnik_add_test(<folder.topic> <sources...> LINK <targets...>)
# One Qt Test executable per topic, registered with CTest under its dotted name.
function(varnik_add_test test_name)
    cmake_parse_arguments(ARG "" "" "LINK" ${ARGN})
    string(REPLACE "." "_" target "test_${test_name}")
    add_executable(${target} ${ARG_UNPARSED_ARGUMENTS})
    set_target_properties(${target} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tests)
    target_link_libraries(${target} PRIVATE varnik_options Qt6::Test ${ARG_LINK})
    add_test(NAME ${test_name} COMMAND ${target})
    set_tests_properties(${test_name} PROPERTIES ENVIRONMENT "${VARNIK_TEST_ENV}" TIMEOUT 300)
endfunction()
