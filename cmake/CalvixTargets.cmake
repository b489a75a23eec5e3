# Shared target helpers: warnings, sanitizers, source globbing, precompiled
# headers, unity batches and test registration.
#
# Every library folder holds its sources flat (or in sub-folders); new files are
# picked up by CONFIGURE_DEPENDS globbing, so adding a file needs no edit here.
# docs/ARCHITECTURE.md ("Build") says how these keep the CI build short.

option(CALVIX_PCH "Precompile the Qt, standard library and GoogleTest headers" ON)
option(CALVIX_UNITY "Compile the sources of each target in batches (unity build)" OFF)
option(CALVIX_TEST_PER_CASE "Register every GoogleTest test as its own ctest test (a process each)"
       OFF)
set(CALVIX_TEST_FILES_PER_SHARD 25 CACHE STRING
    "Test sources per ctest test: a larger test executable runs as several shards")
set(CALVIX_SHARED_DATA "${PROJECT_SOURCE_DIR}/../shared/data" CACHE PATH
    "Folder of the public data files that tests, benchmarks and fuzz seeds read when present")

function(calvix_apply_options target)
    target_compile_options(${target} PRIVATE -Wall -Wextra -Wpedantic -ffp-contract=off)
    if(CALVIX_WERROR)
        target_compile_options(${target} PRIVATE -Werror)
    endif()
endfunction()

if(CALVIX_SANITIZE)
    add_compile_options(-fsanitize=address,undefined -fno-sanitize-recover=undefined
                        -fno-omit-frame-pointer)
    add_link_options(-fsanitize=address,undefined)
endif()

include("${CMAKE_CURRENT_LIST_DIR}/CalvixUnity.cmake")

# Headers that nearly every file includes, directly or through the project's
# own headers. Only headers that change when the system does belong here: the
# project's headers change all the time and would rebuild everything.
set(calvix_pch_headers
    <QByteArray> <QDate> <QDateTime> <QDir> <QFile> <QFileInfo> <QHash> <QList> <QMap>
    <QString> <QStringList> <QStringView> <QVariant> <algorithm> <array> <cmath> <cstddef>
    <cstdint> <functional> <limits> <map> <memory> <optional> <string> <utility> <vector>)
set(calvix_test_pch_headers ${calvix_pch_headers} <gtest/gtest.h> <gmock/gmock.h>)

# The targets that compile the two precompiled headers once for all others:
# calvix_pch for libraries and benchmarks, calvix_testsupport (tests/support)
# for test executables. Every target that reuses one has the same warning,
# sanitizer and code-generation flags, which the compiler requires.
if(CALVIX_PCH)
    file(CONFIGURE OUTPUT "${CMAKE_BINARY_DIR}/calvix_pch.cpp"
         CONTENT "// Compiles the libraries' precompiled header.\n")
    add_library(calvix_pch OBJECT "${CMAKE_BINARY_DIR}/calvix_pch.cpp")
    target_link_libraries(calvix_pch PRIVATE Qt6::Core)
    calvix_apply_options(calvix_pch)
    target_precompile_headers(calvix_pch PRIVATE ${calvix_pch_headers})
endif()

# calvix_reuse_pch(<target> LIBRARY|TEST) lets <target> use the precompiled
# header of libraries or of tests.
function(calvix_reuse_pch target kind)
    if(NOT CALVIX_PCH)
        return()
    endif()
    if(kind STREQUAL "TEST")
        target_precompile_headers(${target} REUSE_FROM calvix_testsupport)
    else()
        target_precompile_headers(${target} REUSE_FROM calvix_pch)
    endif()
endfunction()

# calvix_path_definitions(<target> <NAME>=<path>...) defines each macro NAME as
# the quoted path, but only in the target's sources that use it: directly, or
# through a header of the target that uses it. A path of the checkout on every
# compile line would make the compiler cache miss for every file in a clone in
# another folder; this way only the few files that use it miss. Files are
# scanned when CMake runs (every scripts/test.sh run does): a file that starts
# using a macro is compiled with it once CMake has run again.
function(calvix_path_definitions target)
    get_target_property(sources ${target} SOURCES)
    get_target_property(source_dir ${target} SOURCE_DIR)
    foreach(definition IN LISTS ARGN)
        string(REGEX MATCH "^([A-Za-z_][A-Za-z0-9_]*)=(.*)$" matched "${definition}")
        if(NOT matched)
            message(FATAL_ERROR "calvix_path_definitions: '${definition}' is not NAME=path")
        endif()
        set(name "${CMAKE_MATCH_1}")
        set(value "${CMAKE_MATCH_2}")
        # Files that name the macro, then files that include one of those.
        set(users "")
        set(unvisited "")
        foreach(source IN LISTS sources)
            cmake_path(ABSOLUTE_PATH source BASE_DIRECTORY "${source_dir}")
            file(READ "${source}" text)
            string(FIND "${text}" "${name}" at)
            if(at GREATER -1)
                list(APPEND users "${source}")
            else()
                list(APPEND unvisited "${source}")
            endif()
        endforeach()
        set(headers "${users}")
        list(FILTER headers INCLUDE REGEX "\\.h$")
        while(headers)
            list(POP_FRONT headers header)
            get_filename_component(header_name "${header}" NAME)
            string(REPLACE "." "\\." header_name "${header_name}")
            set(still_unvisited "")
            foreach(source IN LISTS unvisited)
                file(READ "${source}" text)
                if(text MATCHES "#[ \t]*include[ \t]*\"([^\"]*/)?${header_name}\"")
                    list(APPEND users "${source}")
                    if(source MATCHES "\\.h$")
                        list(APPEND headers "${source}")
                    endif()
                else()
                    list(APPEND still_unvisited "${source}")
                endif()
            endforeach()
            set(unvisited "${still_unvisited}")
        endwhile()
        foreach(source IN LISTS users)
            if(source MATCHES "\\.cpp$")
                # A file with definitions of its own stays out of unity batches.
                set_property(SOURCE "${source}" TARGET_DIRECTORY ${target} APPEND
                             PROPERTY COMPILE_DEFINITIONS "${name}=\"${value}\"")
            endif()
        endforeach()
    endforeach()
endfunction()

# calvix_library(<name> [PUBLIC_LIBS libs...])
# Builds the static library calvix_<name> from every .cpp/.h under the
# current source folder.
function(calvix_library name)
    cmake_parse_arguments(ARG "" "" "PUBLIC_LIBS" ${ARGN})
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS
         "${CMAKE_CURRENT_SOURCE_DIR}/*.cpp" "${CMAKE_CURRENT_SOURCE_DIR}/*.h")
    # A sub-folder with a CMakeLists.txt of its own is a library of its own.
    file(GLOB own_lists "${CMAKE_CURRENT_SOURCE_DIR}/*/CMakeLists.txt")
    foreach(own IN LISTS own_lists)
        get_filename_component(own_folder "${own}" DIRECTORY)
        list(FILTER sources EXCLUDE REGEX "^${own_folder}/")
    endforeach()
    add_library(calvix_${name} STATIC ${sources})
    target_include_directories(calvix_${name} PUBLIC "${PROJECT_SOURCE_DIR}")
    target_link_libraries(calvix_${name} PUBLIC ${ARG_PUBLIC_LIBS})
    calvix_apply_options(calvix_${name})
    calvix_reuse_pch(calvix_${name} LIBRARY)
    calvix_unity(calvix_${name})
endfunction()

# Sets folder (and ARG_FOLDER) in the calling function: the FOLDER argument, else the library.
macro(_calvix_test_folder lib)
    cmake_parse_arguments(ARG "" "FOLDER" "" ${ARGN})
    if(ARG_FOLDER)
        set(folder "${ARG_FOLDER}")
    else()
        set(folder "${lib}")
    endif()
endmacro()

# calvix_test(<lib>) builds tests/<lib>/*.cpp into test_<lib> and registers it
# with ctest as one test (or, past CALVIX_TEST_FILES_PER_SHARD sources, as
# test_<lib>/1 .. test_<lib>/N, each running its share of the GoogleTest
# tests). A process per executable rather than per test: the test main resets
# all program-wide state before each test. GTEST_FILTER in the environment, or
# running the executable with --gtest_filter, picks single tests.
#
# calvix_test(<lib> FOLDER <folder>) tests a library of a sub-folder (calvix_appsettings of
# app/settings/) from tests/<folder>/; the executable of the parent folder leaves those out.
function(calvix_test lib)
    _calvix_test_folder(${lib} ${ARGN})
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS "${CMAKE_CURRENT_SOURCE_DIR}/${folder}/*.cpp"
         "${CMAKE_CURRENT_SOURCE_DIR}/${folder}/*.h")
    # Sub-folders tested by an executable of their own.
    file(GLOB own_folders LIST_DIRECTORIES true "${CMAKE_CURRENT_SOURCE_DIR}/${folder}/*")
    foreach(own IN LISTS own_folders)
        get_filename_component(own_name "${own}" NAME)
        if(TARGET calvix_${lib}${own_name} AND NOT ARG_FOLDER)
            list(FILTER sources EXCLUDE REGEX "^${own}/")
        endif()
    endforeach()
    # tests/<lib>/support/ with a CMakeLists.txt of its own is a library of test dwellings that
    # the benchmarks of <lib> share (calvix_<lib>_testdwellings); it is linked, not compiled here.
    if(EXISTS "${CMAKE_CURRENT_SOURCE_DIR}/${lib}/support/CMakeLists.txt")
        list(FILTER sources EXCLUDE REGEX "/${lib}/support/")
    endif()
    # tests/<lib>/screenshots/ is the screenshot test of <lib> (calvix_screenshot_test).
    list(FILTER sources EXCLUDE REGEX "/${folder}/screenshots/")
    if(NOT sources)
        return()
    endif()
    set(target test_${lib})
    add_executable(${target} ${sources})
    target_link_libraries(${target} PRIVATE calvix_${lib} calvix_testsupport)
    if(TARGET calvix_${lib}_testdwellings)
        target_link_libraries(${target} PRIVATE calvix_${lib}_testdwellings)
    endif()
    calvix_apply_options(${target})
    calvix_reuse_pch(${target} TEST)
    calvix_unity(${target})
    calvix_path_definitions(${target} "CALVIX_TEST_FIXTURES=${CMAKE_CURRENT_SOURCE_DIR}/${folder}/fixtures"
                            "CALVIX_SHARED_DATA=${CALVIX_SHARED_DATA}")

    if(CALVIX_TEST_PER_CASE)
        gtest_discover_tests(${target} DISCOVERY_TIMEOUT 60
                             PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen")
        return()
    endif()
    set(cpp_sources "${sources}")
    list(FILTER cpp_sources INCLUDE REGEX "\\.cpp$")
    list(LENGTH cpp_sources count)
    math(EXPR shards "(${count} + ${CALVIX_TEST_FILES_PER_SHARD} - 1) / ${CALVIX_TEST_FILES_PER_SHARD}")
    if(shards LESS_EQUAL 1)
        add_test(NAME ${target} COMMAND ${target})
        set_tests_properties(${target} PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen"
                                                  TIMEOUT 900)
        return()
    endif()
    math(EXPR last "${shards} - 1")
    foreach(index RANGE ${last})
        math(EXPR number "${index} + 1")
        add_test(NAME ${target}/${number} COMMAND ${target})
        set_tests_properties(
            ${target}/${number}
            PROPERTIES ENVIRONMENT
                       "QT_QPA_PLATFORM=offscreen;GTEST_TOTAL_SHARDS=${shards};GTEST_SHARD_INDEX=${index}"
                       TIMEOUT 900)
    endforeach()
endfunction()

# calvix_screenshot_test(<lib> [FOLDER <folder>]) builds tests/<lib>/screenshots/*.cpp (or
# tests/<folder>/screenshots/*.cpp) into screenshots_<lib>:
# tests that show each window of <lib> on a real X display and write its image to
# build/.../screenshots/<window>.png for a person to look at (tests/support/Screenshot.h). They
# carry the ctest label "screenshot": scripts/test.sh runs them under xvfb-run -a, after every
# other test has run on the offscreen platform; without a display they are skipped.
function(calvix_screenshot_test lib)
    _calvix_test_folder(${lib} ${ARGN})
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS "${CMAKE_CURRENT_SOURCE_DIR}/${folder}/screenshots/*.cpp"
         "${CMAKE_CURRENT_SOURCE_DIR}/${folder}/screenshots/*.h")
    if(NOT sources)
        return()
    endif()
    set(target screenshots_${lib})
    add_executable(${target} ${sources})
    target_link_libraries(${target} PRIVATE calvix_${lib} calvix_testsupport)
    calvix_apply_options(${target})
    calvix_reuse_pch(${target} TEST)
    calvix_unity(${target})
    add_test(NAME ${target} COMMAND ${target})
    set_tests_properties(
        ${target}
        PROPERTIES LABELS screenshot
                   ENVIRONMENT
                   "CALVIX_SCREENSHOTS=1;QT_QPA_PLATFORM=xcb;CALVIX_SCREENSHOT_DIR=${CMAKE_BINARY_DIR}/screenshots"
                   SKIP_RETURN_CODE 77
                   TIMEOUT 300)
endfunction()

# calvix_test_dwellings(<lib>) builds tests/<lib>/support/ into calvix_<lib>_testdwellings: the
# shared test dwellings of <lib>, which its tests and its benchmarks both link (so they link no
# GoogleTest). Called by tests/<lib>/support/CMakeLists.txt; a second call does nothing, so the
# benchmarks may add the folder when the tests are not built.
function(calvix_test_dwellings lib)
    if(TARGET calvix_${lib}_testdwellings)
        return()
    endif()
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS "${CMAKE_CURRENT_SOURCE_DIR}/*.cpp"
         "${CMAKE_CURRENT_SOURCE_DIR}/*.h")
    add_library(calvix_${lib}_testdwellings STATIC ${sources})
    target_include_directories(calvix_${lib}_testdwellings PUBLIC "${PROJECT_SOURCE_DIR}")
    target_link_libraries(calvix_${lib}_testdwellings PUBLIC calvix_${lib})
    calvix_apply_options(calvix_${lib}_testdwellings)
    calvix_reuse_pch(calvix_${lib}_testdwellings LIBRARY)
    calvix_unity(calvix_${lib}_testdwellings)
    calvix_path_definitions(calvix_${lib}_testdwellings
                            "CALVIX_SHARED_DATA=${CALVIX_SHARED_DATA}")
endfunction()

# calvix_benchmark(<lib>) builds bench/<lib>/*.cpp into bench_<lib>.
function(calvix_benchmark lib)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS "${CMAKE_CURRENT_SOURCE_DIR}/${lib}/*.cpp")
    if(NOT sources)
        return()
    endif()
    add_executable(bench_${lib} ${sources})
    target_link_libraries(bench_${lib} PRIVATE calvix_${lib} benchmark::benchmark
                                               benchmark::benchmark_main)
    if(TARGET calvix_${lib}_testdwellings)
        target_link_libraries(bench_${lib} PRIVATE calvix_${lib}_testdwellings)
    endif()
    calvix_apply_options(bench_${lib})
    calvix_reuse_pch(bench_${lib} LIBRARY)
    calvix_unity(bench_${lib})
    calvix_path_definitions(bench_${lib} "CALVIX_SHARED_DATA=${CALVIX_SHARED_DATA}")
endfunction()

# Every .cpp file is compiled by one target only: a library's file compiled
# into a test or a second library as well would cost its build twice (and
# could hold two copies of its program-wide state). Checked once every folder
# has made its targets.
function(_calvix_targets_of folder out)
    get_property(targets DIRECTORY "${folder}" PROPERTY BUILDSYSTEM_TARGETS)
    get_property(folders DIRECTORY "${folder}" PROPERTY SUBDIRECTORIES)
    foreach(subfolder IN LISTS folders)
        _calvix_targets_of("${subfolder}" more)
        list(APPEND targets ${more})
    endforeach()
    set(${out} "${targets}" PARENT_SCOPE)
endfunction()

function(_calvix_check_compiled_once)
    _calvix_targets_of("${PROJECT_SOURCE_DIR}" targets)
    foreach(target IN LISTS targets)
        get_target_property(type ${target} TYPE)
        if(NOT type MATCHES "^(STATIC_LIBRARY|SHARED_LIBRARY|OBJECT_LIBRARY|EXECUTABLE)$")
            continue()
        endif()
        get_target_property(sources ${target} SOURCES)
        get_target_property(source_dir ${target} SOURCE_DIR)
        foreach(source IN LISTS sources)
            if(NOT source MATCHES "\\.cpp$" OR source MATCHES "\\$<")
                continue()
            endif()
            cmake_path(ABSOLUTE_PATH source BASE_DIRECTORY "${source_dir}" NORMALIZE)
            get_source_file_property(header_only "${source}" TARGET_DIRECTORY ${target}
                                     HEADER_FILE_ONLY)
            if(header_only)
                continue()
            endif()
            string(MD5 key "${source}")
            if(DEFINED compiled_by_${key})
                message(FATAL_ERROR "${source} is compiled by both ${compiled_by_${key}} and "
                                    "${target}: link the library that holds it instead")
            endif()
            set(compiled_by_${key} ${target})
        endforeach()
    endforeach()
endfunction()
cmake_language(DEFER DIRECTORY "${PROJECT_SOURCE_DIR}" CALL _calvix_check_compiled_once)
