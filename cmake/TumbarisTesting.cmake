# SPDX-FileCopyrightText: 2026 Тумбарис developers
# SPDX-License-Identifier: GPL-3.0-or-later
#
# How the folders under tests/ register their tests.

option(TUMBARIS_EVERY_TEST
       "Every test runs: a test whose outside tools are missing stops the configuration" OFF)

# tumbaris_add_test(NAME TIMEOUT [NEEDS program...] [NEEDS_PYTHON module...]
#                   [REAL_DISPLAY | OFFSCREEN] COMMAND ...): a test with a limit that fits it,
# so that a hang fails in minutes. A test whose outside tools are missing reports itself
# skipped with the reason; with TUMBARIS_EVERY_TEST (the presets of the README's test command,
# which installs them all) it stops the configuration instead. REAL_DISPLAY marks the tests that drive a real display server with real input
# (`ctest -L real-display`); OFFSCREEN runs the test on Qt's offscreen platform, which needs no
# display server (`ctest -L offscreen`, what the package build runs).
function(tumbaris_add_test)
    cmake_parse_arguments(PARSE_ARGV 0 arg "REAL_DISPLAY;OFFSCREEN" "NAME;TIMEOUT"
                          "NEEDS;NEEDS_PYTHON;COMMAND")
    set(missing)
    foreach(tool IN LISTS arg_NEEDS)
        string(MAKE_C_IDENTIFIER "TUMBARIS_TOOL_${tool}" variable)
        find_program(${variable} ${tool})
        if(NOT ${variable})
            list(APPEND missing ${tool})
        endif()
    endforeach()
    foreach(module IN LISTS arg_NEEDS_PYTHON) # the system's Python, which the tests run
        execute_process(COMMAND /usr/bin/python3 -c "import ${module}" RESULT_VARIABLE status
                        OUTPUT_QUIET ERROR_QUIET)
        if(NOT status EQUAL 0)
            list(APPEND missing "python3-${module}")
        endif()
    endforeach()
    if(missing)
        list(JOIN missing ", " missing)
        if(TUMBARIS_EVERY_TEST)
            message(FATAL_ERROR "The test ${arg_NAME} cannot run: it needs ${missing} "
                                "(TUMBARIS_EVERY_TEST: every test runs)")
        endif()
        set(arg_COMMAND sh -c "echo 'skipped: needs ${missing}' && exit 77")
    endif()
    add_test(NAME ${arg_NAME} COMMAND ${arg_COMMAND})
    # A failed end-to-end test keeps its logs and screens in evidence/NAME (tests/lib/testlib.sh).
    set(evidence ${PROJECT_BINARY_DIR}/evidence/${arg_NAME})
    set(environment TUMBARIS_EVIDENCE=set:${evidence})
    if(arg_REAL_DISPLAY)
        set_tests_properties(${arg_NAME} PROPERTIES LABELS real-display
                             ATTACHED_FILES_ON_FAIL ${evidence}/screen.png)
    elseif(arg_OFFSCREEN)
        set_tests_properties(${arg_NAME} PROPERTIES LABELS offscreen)
        list(APPEND environment QT_QPA_PLATFORM=set:offscreen)
    endif()
    # Under the sanitizers every allocation records its full stack (tools/test-linux.sh): the
    # picture tests run tens of times slower, and a busy machine must not turn that into a
    # time-out.
    if(TUMBARIS_SANITIZE)
        math(EXPR arg_TIMEOUT "${arg_TIMEOUT} * 3")
    endif()
    set_tests_properties(${arg_NAME} PROPERTIES TIMEOUT ${arg_TIMEOUT} SKIP_RETURN_CODE 77
                         ENVIRONMENT_MODIFICATION "${environment}")
endfunction()

# tumbaris_add_qtest(NAME [LIBRARY...]): one Qt Test file of the current folder, NAME.cpp, one
# executable linked with the libraries, one ctest entry, on the offscreen platform.
function(tumbaris_add_qtest name)
    qt_add_executable(${name} ${name}.cpp)
    target_include_directories(${name} PRIVATE ${CMAKE_CURRENT_SOURCE_DIR})
    target_link_libraries(${name} PRIVATE Qt6::Test tumbaris_runtime ${ARGN})
    tumbaris_compile_as_ours(${name})
    if(TUMBARIS_STATIC_QT) # which links only the system's platform unless told of another
        qt_import_plugins(${name} INCLUDE Qt6::QOffscreenIntegrationPlugin)
    endif()
    tumbaris_add_test(NAME ${name} TIMEOUT 300 OFFSCREEN COMMAND ${name})
endfunction()
