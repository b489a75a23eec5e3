# Unity batches of the CI build (CALVIX_UNITY).
#
# With CALVIX_UNITY on, the .cpp files of a library or test executable are
# compiled a few at a time: generated files <target>_unity/batch_<n>.cpp that
# include their sources by the path in the checkout ("uvalue/engine/GroundFloor.cpp"),
# so a batch compiles alike in every clone and the compiler cache hits it.
#
# Two files join the same batch only if no name that one defines at file
# scope is defined by the other: a function, variable, type, alias or macro
# starting a line (anonymous namespaces and `static` included; out-of-line
# members `A::f` are left out). Two file-local helpers of the
# same name in one batch would not compile. The scan reads lines, not C++: a
# clash it misses fails the CI build with the compiler naming both files, and
# the fix is a more particular name. Files go to batches by a hash of their
# path, so a new file changes its own batch and not every batch after it.
# Files with compile definitions of their own, and files with a
# using-directive at file scope, are compiled alone.

set(CALVIX_UNITY_BATCH_SIZE 8 CACHE STRING "Sources compiled together in one unity batch")

# Names that start a line but define nothing a second file could clash with.
set(calvix_unity_ignored_names operator static_assert decltype alignas sizeof void)

# _calvix_file_scope_names(<out> <file>) sets <out> to the names <file>
# defines at file scope, judged from the lines that start in column one; an
# alias is given as <name>=<type>.
function(_calvix_file_scope_names out file)
    file(READ "${file}" text)
    # Keep the lines whole as list items.
    string(REPLACE ";" "@semicolon@" text "${text}")
    string(REPLACE "[" "@open@" text "${text}")
    string(REPLACE "]" "@close@" text "${text}")
    string(REGEX MATCHALL "(^|\n)[A-Za-z_#][^\n]*" lines "${text}")
    set(names "")
    foreach(line IN LISTS lines)
        string(STRIP "${line}" line)
        # Template arguments hold no name being defined: drop them.
        foreach(depth RANGE 3)
            string(REGEX REPLACE "<[^<>]*>" "" line "${line}")
        endforeach()
        if(line MATCHES "^#[ \t]*define[ \t]+([A-Za-z_][A-Za-z0-9_]*)")
            list(APPEND names "${CMAKE_MATCH_1}")
        elseif(line MATCHES "^(#|namespace|using[ \t]+namespace|template|extern|public|protected|private|TEST|TYPED_TEST|INSTANTIATE_|FRIEND_TEST)")
            # Preprocessor lines, namespaces, test cases (global and unique
            # already) and other lines that define no name of their own.
        elseif(line MATCHES "^(class|struct|union|enum)[ \t]+((class|struct)[ \t]+)?([A-Za-z_][A-Za-z0-9_]*)[^:]*[:{]")
            list(APPEND names "${CMAKE_MATCH_4}")
        elseif(line MATCHES "^using[ \t]+([A-Za-z_][A-Za-z0-9_]*)[ \t]*=([^@]*)")
            # An alias may be repeated for the same type: keep what it names.
            set(alias "${CMAKE_MATCH_1}")
            string(REGEX REPLACE "[ \t]" "" aliased "${CMAKE_MATCH_2}")
            list(APPEND names "${alias}=${aliased}")
        elseif(line MATCHES "^[A-Z][A-Z0-9_]*[ \t]*\\([ \t]*([A-Za-z_][A-Za-z0-9_]*)")
            # A macro that defines its first argument, e.g. Q_LOGGING_CATEGORY.
            list(APPEND names "${CMAKE_MATCH_1}")
        elseif(line MATCHES "(::)?(~?[A-Za-z_][A-Za-z0-9_]*)[ \t]*(\\(|=|{|@open@)")
            # The first name followed by an opening: a function, or a variable
            # however initialised. A prototype counts too, to be safe.
            set(name "${CMAKE_MATCH_2}")
            if(NOT CMAKE_MATCH_1 AND NOT name IN_LIST calvix_unity_ignored_names)
                list(APPEND names "${name}")
            endif()
        endif()
    endforeach()
    list(REMOVE_DUPLICATES names)
    set(${out} "${names}" PARENT_SCOPE)
endfunction()

# _calvix_unity_batches(<target>) makes the batches; it runs at the end of the
# folder that made <target>, once every file has its properties.
function(_calvix_unity_batches target)
    get_target_property(sources ${target} SOURCES)
    get_target_property(source_dir ${target} SOURCE_DIR)
    get_target_property(binary_dir ${target} BINARY_DIR)
    set(batchable "")
    foreach(source IN LISTS sources)
        if(NOT source MATCHES "\\.cpp$")
            continue()
        endif()
        cmake_path(ABSOLUTE_PATH source BASE_DIRECTORY "${source_dir}")
        cmake_path(IS_PREFIX PROJECT_SOURCE_DIR "${source}" NORMALIZE inside)
        get_source_file_property(definitions "${source}" TARGET_DIRECTORY ${target}
                                 COMPILE_DEFINITIONS)
        get_source_file_property(options "${source}" TARGET_DIRECTORY ${target} COMPILE_OPTIONS)
        if(NOT inside OR definitions OR options)
            continue()
        endif()
        # A using-directive at file scope would reach into the files after it
        # in the batch and make their names ambiguous: such a file is
        # compiled alone.
        file(STRINGS "${source}" directives REGEX "^using[ \t]+namespace[ \t]")
        if(directives)
            continue()
        endif()
        file(RELATIVE_PATH relative "${PROJECT_SOURCE_DIR}" "${source}")
        list(APPEND batchable "${relative}")
    endforeach()
    list(LENGTH batchable count)
    if(count LESS 2)
        return()
    endif()
    list(SORT batchable)

    # A power of two of batches, so that the count (and with it every file's
    # batch) changes only when the number of files doubles.
    math(EXPR needed "(${count} + ${CALVIX_UNITY_BATCH_SIZE} - 1) / ${CALVIX_UNITY_BATCH_SIZE}")
    set(batches 1)
    while(batches LESS needed)
        math(EXPR batches "${batches} * 2")
    endwhile()
    set(capacity ${CALVIX_UNITY_BATCH_SIZE})
    set(used_batches 0)
    foreach(relative IN LISTS batchable)
        _calvix_file_scope_names(names "${PROJECT_SOURCE_DIR}/${relative}")
        string(MD5 hash "${relative}")
        string(SUBSTRING "${hash}" 0 6 hash)
        math(EXPR first "0x${hash} % ${batches}")
        # The hashed batch, then the next ones round, then new ones.
        set(probe 0)
        while(TRUE)
            if(probe LESS batches)
                math(EXPR batch "(${first} + ${probe}) % ${batches}")
            else()
                set(batch ${probe})
            endif()
            math(EXPR probe "${probe} + 1")
            if(NOT DEFINED size_${batch})
                set(size_${batch} 0)
                set(members_${batch} "")
            endif()
            if(NOT size_${batch} LESS capacity)
                continue()
            endif()
            set(clash FALSE)
            foreach(entry IN LISTS names)
                string(REGEX REPLACE "=.*" "" name "${entry}")
                if(DEFINED name_${batch}_${name} AND NOT name_${batch}_${name} STREQUAL "=${entry}")
                    set(clash TRUE)
                    break()
                endif()
            endforeach()
            if(NOT clash)
                break()
            endif()
        endwhile()
        math(EXPR size_${batch} "${size_${batch}} + 1")
        list(APPEND members_${batch} "${relative}")
        foreach(entry IN LISTS names)
            # An alias records what it names; any other name clashes always.
            string(REGEX REPLACE "=.*" "" name "${entry}")
            if(entry MATCHES "=")
                set(name_${batch}_${name} "=${entry}")
            else()
                set(name_${batch}_${name} "defined")
            endif()
        endforeach()
        if(NOT batch LESS used_batches)
            math(EXPR used_batches "${batch} + 1")
        endif()
    endforeach()

    set(folder "${binary_dir}/${target}_unity")
    math(EXPR last "${used_batches} - 1")
    foreach(batch RANGE ${last})
        list(LENGTH members_${batch} size)
        if(size LESS 2)
            continue() # a lone file compiles as itself
        endif()
        set(content "// Generated by CMake: the sources of one unity batch of ${target}.\n")
        foreach(relative IN LISTS members_${batch})
            string(APPEND content "#include \"${relative}\"\n")
            set_property(SOURCE "${PROJECT_SOURCE_DIR}/${relative}" TARGET_DIRECTORY ${target}
                         PROPERTY HEADER_FILE_ONLY ON)
        endforeach()
        # Written only when it changes, so a configure rebuilds nothing.
        file(CONFIGURE OUTPUT "${folder}/batch_${batch}.cpp" CONTENT "${content}")
        target_sources(${target} PRIVATE "${folder}/batch_${batch}.cpp")
        # The files of a batch are included like headers, and GCC warns about
        # a header's types in anonymous namespaces used by other types.
        set_property(SOURCE "${folder}/batch_${batch}.cpp" TARGET_DIRECTORY ${target}
                     PROPERTY COMPILE_OPTIONS $<$<CXX_COMPILER_ID:GNU>:-Wno-subobject-linkage>)
    endforeach()
endfunction()

# calvix_unity(<target>) compiles <target> in unity batches when CALVIX_UNITY
# is on (the CI build). The developers' build leaves it off, so that every
# file still compiles on its own: a missing include hidden by a batch shows
# there.
function(calvix_unity target)
    if(CALVIX_UNITY)
        cmake_language(EVAL CODE "cmake_language(DEFER CALL _calvix_unity_batches [[${target}]])")
    endif()
endfunction()
