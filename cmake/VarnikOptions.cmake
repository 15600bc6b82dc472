# One interface target carries the language level, warnings, Qt strictness
# and sanitizer flags for every target of the project.
add_library(varnik_options INTERFACE)
target_compile_features(varnik_options INTERFACE cxx_std_20)
target_include_directories(varnik_options INTERFACE ${PROJECT_SOURCE_DIR}/src)
target_compile_options(varnik_options INTERFACE
    -Wall -Wextra -Wpedantic -Wnon-virtual-dtor -Woverloaded-virtual
    -Wimplicit-fallthrough -Wcast-qual)
if(VARNIK_WERROR)
    target_compile_options(varnik_options INTERFACE -Werror)
endif()
target_compile_definitions(varnik_options INTERFACE
    QT_NO_CAST_TO_ASCII
    QT_NO_CAST_FROM_BYTEARRAY
    QT_NO_URL_CAST_FROM_STRING
    QT_NO_NARROWING_CONVERSIONS_IN_CONNECT
    QT_NO_FOREACH
    QT_DISABLE_DEPRECATED_BEFORE=0x060400)
# LLVM's linker, where installed, links the large test executables in a
# third of the time the default one takes.
include(CheckLinkerFlag)
check_linker_flag(CXX -fuse-ld=lld VARNIK_HAVE_LLD)
if(VARNIK_HAVE_LLD)
    target_link_options(varnik_options INTERFACE -fuse-ld=lld)
endif()
if(VARNIK_SANITIZE)
    set(_san -fsanitize=address,undefined -fno-sanitize-recover=undefined -fno-omit-frame-pointer)
    target_compile_options(varnik_options INTERFACE ${_san})
    target_link_options(varnik_options INTERFACE ${_san})
    # The sanitized executables are not position independent: as PIEs the
    # test executables carry up to two million relocations (the sanitizer's
    # descriptions of every global) that each test process would apply as it
    # starts. The code stays position independent, as Qt's headers require.
    target_link_options(varnik_options INTERFACE -no-pie)
    # Unoptimised, the sanitized tests take twice the time: the sanitizers'
    # own advice is -O1, which keeps their reports exact. A build type or
    # flags given on the command line still decide.
    if(NOT CMAKE_BUILD_TYPE)
        string(PREPEND CMAKE_CXX_FLAGS "-O1 ")
    endif()
endif()

# varnik_use_sanitizer_options(<target>)
# The sanitizer's run-time options of the test build (cmake/sanitizer_options.cpp)
# for a program that build runs.
function(varnik_use_sanitizer_options target)
    if(VARNIK_SANITIZE)
        set(options ${PROJECT_SOURCE_DIR}/cmake/sanitizer_options.cpp)
        target_sources(${target} PRIVATE ${options})
        set_source_files_properties(${options} TARGET_DIRECTORY ${target}
                                    PROPERTIES SKIP_UNITY_BUILD_INCLUSION ON)
    endif()
endfunction()

# The target that compiles the precompiled headers for all the others.
if(VARNIK_PCH)
    add_library(varnik_pch STATIC ${PROJECT_SOURCE_DIR}/cmake/varnik_pch.cpp)
    target_link_libraries(varnik_pch PUBLIC varnik_options Qt6::Core)
    target_precompile_headers(varnik_pch PRIVATE ${PROJECT_SOURCE_DIR}/cmake/varnik_pch.h)
endif()

# varnik_add_library(<name> <sources...> [LINK <targets...>])
# A static library of one folder; it always carries varnik_options.
function(varnik_add_library name)
    cmake_parse_arguments(ARG "" "" "LINK" ${ARGN})
    add_library(${name} STATIC ${ARG_UNPARSED_ARGUMENTS})
    # Most of a source's compile time goes to the headers and templates every
    # source of a folder shares: compiled several to a unit, a folder takes a
    # third of the time. The names a source keeps to itself are therefore
    # unique within its library (kPortNumbersValueCol, not kValueCol).
    set_target_properties(${name} PROPERTIES
        UNITY_BUILD ${VARNIK_UNITY_SOURCES}
        UNITY_BUILD_BATCH_SIZE 16)
    target_link_libraries(${name} PUBLIC varnik_options ${ARG_LINK})
    varnik_use_pch(${name})
endfunction()

# varnik_use_pch(<target>)
# Uses the precompiled standard and QtCore headers of varnik_pch: compiled
# once for the whole build, since every target shares the flags it needs.
function(varnik_use_pch target)
    if(VARNIK_PCH)
        target_precompile_headers(${target} REUSE_FROM varnik_pch)
    endif()
endfunction()
