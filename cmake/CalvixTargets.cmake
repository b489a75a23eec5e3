# Shared target helpers: warnings, sanitizers and source globbing.
#
# Every library folder holds its sources flat (or in sub-folders); new files are
# picked up by CONFIGURE_DEPENDS globbing, so adding a file needs no edit here.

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

# calvix_library(<name> [PUBLIC_LIBS libs...] [PRECOMPILE])
# Builds the static library calvix_<name> from every .cpp/.h under the
# current source folder.
function(calvix_library name)
    cmake_parse_arguments(ARG "PRECOMPILE" "" "PUBLIC_LIBS" ${ARGN})
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS
         "${CMAKE_CURRENT_SOURCE_DIR}/*.cpp" "${CMAKE_CURRENT_SOURCE_DIR}/*.h")
    add_library(calvix_${name} STATIC ${sources})
    target_include_directories(calvix_${name} PUBLIC "${PROJECT_SOURCE_DIR}")
    target_link_libraries(calvix_${name} PUBLIC ${ARG_PUBLIC_LIBS})
    calvix_apply_options(calvix_${name})
    if(ARG_PRECOMPILE)
        target_precompile_headers(calvix_${name} PRIVATE <QString> <QStringList> <QList>
                                  <vector> <memory>)
    endif()
endfunction()

# calvix_test(<lib>) builds tests/<lib>/*.cpp into test_<lib> and registers it.
function(calvix_test lib)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS "${CMAKE_CURRENT_SOURCE_DIR}/${lib}/*.cpp"
         "${CMAKE_CURRENT_SOURCE_DIR}/${lib}/*.h")
    if(NOT sources)
        return()
    endif()
    add_executable(test_${lib} ${sources})
    target_link_libraries(test_${lib} PRIVATE calvix_${lib} calvix_testsupport)
    calvix_apply_options(test_${lib})
    target_compile_definitions(test_${lib} PRIVATE
        CALVIX_TEST_FIXTURES="${CMAKE_CURRENT_SOURCE_DIR}/${lib}/fixtures"
        CALVIX_SHARED_DATA="${PROJECT_SOURCE_DIR}/../shared/data")
    gtest_discover_tests(test_${lib} DISCOVERY_TIMEOUT 60
                         PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen")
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
    calvix_apply_options(bench_${lib})
    target_compile_definitions(bench_${lib} PRIVATE
        CALVIX_SHARED_DATA="${PROJECT_SOURCE_DIR}/../shared/data")
endfunction()
