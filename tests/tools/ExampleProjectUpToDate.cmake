# Writes the example project with example_project (TOOL) into OUT, with the program data folder
# DATA and a home folder of its own, and fails when the file differs from the committed one
# (EXPECTED), naming the command that writes it anew.
file(REMOVE_RECURSE ${OUT})
file(MAKE_DIRECTORY ${OUT}/home)
set(written ${OUT}/examples.CXP)
execute_process(
    COMMAND ${CMAKE_COMMAND} -E env CALVIX_DATA_DIR=${DATA} HOME=${OUT}/home
            XDG_CONFIG_HOME=${OUT}/home/.config XDG_DATA_HOME=${OUT}/home/.local/share
            ${TOOL} ${written}
    RESULT_VARIABLE status)
if(NOT status EQUAL 0)
    message(FATAL_ERROR "example_project failed (${status})")
endif()
execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files ${written} ${EXPECTED}
                RESULT_VARIABLE differs)
if(NOT differs EQUAL 0)
    message(FATAL_ERROR "${EXPECTED} is not what example_project writes (${written}). "
                        "Write it anew with:\n  CALVIX_DATA_DIR=${DATA} ${TOOL} ${EXPECTED}")
endif()
