# Environment every test runs in: no screen, no leak reports for Qt's own
# allocations, and the program databases of this build tree.
set(VARNIK_TEST_ENV
    "QT_QPA_PLATFORM=offscreen"
    "ASAN_OPTIONS=detect_leaks=0"
    "UBSAN_OPTIONS=print_stacktrace=1"
    "VARNIK_RESOURCE_DIR=${CMAKE_BINARY_DIR}")

# The Qt modules every test executable links, whatever its topics need: Qt
# Test's headers read which of them are linked, so one precompiled header
# serves all the test executables only when they link the same ones.
set(VARNIK_TEST_QT Qt6::Test Qt6::Widgets Qt6::Gui Qt6::Network)
# Qt Test would give each executable the paths of its own folders, which no
# test reads (nothing uses QFINDTESTDATA), and those differing defines would
# keep the test executables from sharing the precompiled header.
set_property(TARGET Qt6::Test PROPERTY INTERFACE_COMPILE_DEFINITIONS QT_TESTLIB_LIB)
# Topics compile several to a unit (VARNIK_UNITY_TESTS): each topic's body
# sits in a namespace named after its file, so helpers of one topic never meet
# another's. The test class then counts as defined in an included file, and
# GCC would warn of every member whose type is local to the topic.
add_library(varnik_test_options INTERFACE)
target_link_libraries(varnik_test_options INTERFACE varnik_options ${VARNIK_TEST_QT})
target_compile_options(varnik_test_options INTERFACE
    $<$<CXX_COMPILER_ID:GNU>:-Wno-subobject-linkage>)
# The test code itself compiles unoptimised in the sanitized build: its Qt Test
# and fixture templates took two thirds of a fresh build at -O1, and the
# program it drives keeps -O1. The suite takes about a seventh longer, a
# fresh build on two cores about seven minutes less. A test executable whose
# own code does the heavy work (VARNIK_OPTIMISED_TEST) keeps -O1.
if(VARNIK_SANITIZE AND NOT CMAKE_BUILD_TYPE)
    target_compile_options(varnik_test_options INTERFACE
        $<$<NOT:$<BOOL:$<TARGET_PROPERTY:VARNIK_OPTIMISED_TEST>>>:-O0>)
endif()
if(VARNIK_PCH AND VARNIK_BUILD_TESTS)
    add_library(varnik_test_pch STATIC ${PROJECT_SOURCE_DIR}/cmake/varnik_pch.cpp)
    target_link_libraries(varnik_test_pch PUBLIC varnik_test_options)
    target_precompile_headers(varnik_test_pch PRIVATE ${PROJECT_SOURCE_DIR}/cmake/varnik_test_pch.h)
endif()

# A fresh checkout has no timings of earlier runs: CTest starts these longest
# topics first, so that a run on two cores does not end on one running alone.
set(VARNIK_LONG_TESTS transfer.transfer_run files.bad_files conversion.engine
    transfer.block_upload files.version_up)

# varnik_test_target(<out-var> <folder.topic>)
# The executable that holds a topic: one per folder, test_<folder>.
function(varnik_test_target out test_name)
    string(REGEX REPLACE "\\..*$" "" folder "${test_name}")
    set(${out} "test_${folder}" PARENT_SCOPE)
endfunction()

# varnik_moc_topic(<target> <source> <topic>)
# The meta-object code of a topic's test class, <topic>.moc, which the source
# includes at its end. moc reads the source alone: given the include paths,
# it would preprocess all of Qt Test and Qt Widgets for every topic, seconds
# each, to write the same code.
function(varnik_moc_topic target source topic)
    get_filename_component(input ${source} ABSOLUTE)
    set(output ${CMAKE_BINARY_DIR}/tests/${target}_moc/${topic}.moc)
    add_custom_command(OUTPUT ${output}
        COMMAND Qt6::moc ${input} -o ${output}
        DEPENDS ${input} Qt6::moc
        COMMENT "moc ${topic}"
        VERBATIM)
    target_sources(${target} PRIVATE ${output})
    set_source_files_properties(${output} PROPERTIES HEADER_FILE_ONLY ON)
endfunction()

# varnik_add_test(<folder.topic> <source> [EXECUTABLE <name> [OPTIMISED]]
#                 LINK <targets...>)
# Adds a Qt Test topic to its folder's executable (linking a test executable
# costs more than compiling a topic, so a folder shares one), or to the one
# EXECUTABLE names, and registers it with CTest under its dotted name; each
# topic still runs in a process of its own. The source registers its class
# with VARNIK_TEST_MAIN and friends (support/test_main.h), and the topic is
# its file's base name. An OPTIMISED executable compiles its topics as the
# program is compiled (see VARNIK_OPTIMISED_TEST above).
function(varnik_add_test test_name source)
    cmake_parse_arguments(ARG "OPTIMISED" "EXECUTABLE" "LINK" ${ARGN})
    varnik_test_target(target ${test_name})
    if(ARG_EXECUTABLE)
        set(target ${ARG_EXECUTABLE})
    endif()
    if(NOT TARGET ${target})
        add_executable(${target} ${PROJECT_SOURCE_DIR}/tests/support/test_main.cpp)
        # Each topic's moc runs on its own file (varnik_moc_topic), not by AUTOMOC.
        # Topics compile sixteen to a unit: most of a topic's compile time goes
        # to the Qt and fixture templates every topic would instantiate again.
        set_target_properties(${target} PROPERTIES
            RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tests
            AUTOMOC OFF
            UNITY_BUILD ${VARNIK_UNITY_TESTS}
            UNITY_BUILD_BATCH_SIZE 16)
        file(MAKE_DIRECTORY ${CMAKE_BINARY_DIR}/tests/${target}_moc)
        target_include_directories(${target} PRIVATE ${PROJECT_SOURCE_DIR}/tests
                                   ${CMAKE_BINARY_DIR}/tests/${target}_moc)
        target_link_libraries(${target} PRIVATE varnik_test_options SQLite::SQLite3 events)
        varnik_use_sanitizer_options(${target})
        if(ARG_OPTIMISED)
            set_target_properties(${target} PROPERTIES VARNIK_OPTIMISED_TEST ON)
        endif()
        # The shared precompiled header is compiled unoptimised.
        if(VARNIK_PCH AND ARG_OPTIMISED AND VARNIK_SANITIZE AND NOT CMAKE_BUILD_TYPE)
            target_precompile_headers(${target} PRIVATE
                                      ${PROJECT_SOURCE_DIR}/cmake/varnik_test_pch.h)
        elseif(VARNIK_PCH)
            target_precompile_headers(${target} REUSE_FROM varnik_test_pch)
        endif()
        # Fixtures read the program databases of the build tree.
        add_dependencies(${target} program_databases)
        set_property(GLOBAL APPEND PROPERTY VARNIK_TEST_TARGETS ${target})
    endif()
    get_filename_component(topic ${source} NAME_WE)
    varnik_moc_topic(${target} ${source} ${topic})
    target_sources(${target} PRIVATE ${source})
    target_link_libraries(${target} PRIVATE ${ARG_LINK})
    add_test(NAME ${test_name} COMMAND ${target} ${topic})
    set_tests_properties(${test_name} PROPERTIES ENVIRONMENT "${VARNIK_TEST_ENV}" TIMEOUT 300)
    if(test_name IN_LIST VARNIK_LONG_TESTS)
        set_tests_properties(${test_name} PROPERTIES COST 1000)
    endif()
endfunction()

# varnik_program_libraries(<out-var> <target>)
# The program's own libraries (those of src/) that a target links, directly
# or through the libraries it links.
function(varnik_program_libraries out target)
    set(found "")
    set(seen ${target})
    set(pending ${target})
    while(pending)
        list(POP_FRONT pending current)
        get_target_property(type ${current} TYPE)
        set(properties INTERFACE_LINK_LIBRARIES)
        if(NOT type STREQUAL "INTERFACE_LIBRARY")
            list(APPEND properties LINK_LIBRARIES)
        endif()
        foreach(property IN LISTS properties)
            get_target_property(linked ${current} ${property})
            foreach(library IN LISTS linked)
                string(REGEX REPLACE "^\\$<LINK_ONLY:(.*)>$" "\\1" library "${library}")
                if(NOT TARGET ${library} OR library IN_LIST seen)
                    continue()
                endif()
                list(APPEND seen ${library})
                list(APPEND pending ${library})
                get_target_property(type ${library} TYPE)
                get_target_property(dir ${library} SOURCE_DIR)
                if(type STREQUAL "STATIC_LIBRARY" AND dir MATCHES "^${PROJECT_SOURCE_DIR}/src(/|$)")
                    list(APPEND found ${library})
                endif()
            endforeach()
        endforeach()
    endwhile()
    set(${out} ${found} PARENT_SCOPE)
endfunction()

# varnik_link_program_first()
# Links the program's libraries whole, ahead of the test code, into every
# test executable. The test code compiles unoptimised (see above), and the
# linker keeps the first copy it meets of each inline function both emit
# (QList, QString, QVariant ...): behind the test code, the program would
# call the unoptimised copies, and every sheet check took a third longer.
# Called once every test topic has been added.
function(varnik_link_program_first)
    if(NOT VARNIK_SANITIZE OR CMAKE_BUILD_TYPE)
        return()
    endif()
    get_property(targets GLOBAL PROPERTY VARNIK_TEST_TARGETS)
    foreach(target IN LISTS targets)
        varnik_program_libraries(libraries ${target})
        set(files "")
        foreach(library IN LISTS libraries)
            list(APPEND files "$<TARGET_FILE:${library}>")
        endforeach()
        if(files)
            list(JOIN files " " files)
            target_link_options(${target} PRIVATE
                "SHELL:-Wl,--whole-archive ${files} -Wl,--no-whole-archive")
        endif()
    endforeach()
endfunction()
