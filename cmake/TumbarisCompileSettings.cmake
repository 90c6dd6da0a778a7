# SPDX-FileCopyrightText: 2026 Тумбарис developers
# SPDX-License-Identifier: GPL-3.0-or-later
#
# How every target of ours is compiled and linked, apart from what it is: warnings, Qt's hygiene,
# the sanitizers, hardening, reproducible bytes and a self-contained Windows program. Each is an
# interface library; tumbaris_compile_as_ours(TARGET) gives a target all that applies to it.
#
# These are written out here rather than taken from extra-cmake-modules: ECM's sanitizer module
# leaves out -fno-sanitize-recover (a UBSan finding would print and go on), it has nothing for
# hardening or reproducible builds, and the Windows build would need ECM too, for a dozen lines.

# Warnings are on for every target of ours and must stay clean.
add_library(tumbaris_warnings INTERFACE)
if(MSVC)
    target_compile_options(tumbaris_warnings INTERFACE /W4 /permissive- /utf-8)
else()
    target_compile_options(tumbaris_warnings INTERFACE -Wall -Wextra -Wpedantic -Wshadow
                           -Wconversion -Wnon-virtual-dtor)
endif()

# Qt's own hygiene for the program's code: no silent conversions between 8-bit strings and
# QString, no connection without a context object, nothing Qt deprecated up to the oldest Qt we
# build with. (The tests keep their string literals.)
add_library(tumbaris_qt_hygiene INTERFACE)
target_compile_definitions(tumbaris_qt_hygiene INTERFACE QT_NO_CAST_FROM_ASCII QT_NO_CAST_TO_ASCII
                           QT_NO_CONTEXTLESS_CONNECT QT_DISABLE_DEPRECATED_UP_TO=0x060400)

# AddressSanitizer and UndefinedBehaviorSanitizer over everything of ours (tools/test.sh runs the
# whole suite this way too; tests/lsan.supp lists the one-time allocations of the libraries below).
option(TUMBARIS_SANITIZE "Build with AddressSanitizer and UndefinedBehaviorSanitizer" OFF)
add_library(tumbaris_sanitizers INTERFACE)
if(TUMBARIS_SANITIZE)
    target_compile_options(tumbaris_sanitizers INTERFACE
        -fsanitize=address,undefined -fno-sanitize-recover=undefined -fno-omit-frame-pointer)
    target_link_options(tumbaris_sanitizers INTERFACE -fsanitize=address,undefined)
endif()

# A MinGW build links the C++ runtime and winpthreads in, so that tumbaris.exe is one file that
# needs nothing beside it, and strips release builds.
add_library(tumbaris_runtime INTERFACE)
if(MINGW)
    target_link_options(tumbaris_runtime INTERFACE -static $<$<CONFIG:Release,MinSizeRel>:-s>)
endif()

# The same sources give the same bytes, wherever and whenever they are built: no build folder in
# the compiled code or its debug information, no time stamp in a Windows program's header.
add_library(tumbaris_reproducible INTERFACE)
if(NOT MSVC)
    target_compile_options(tumbaris_reproducible INTERFACE
        -ffile-prefix-map=${PROJECT_SOURCE_DIR}=.
        -ffile-prefix-map=${PROJECT_BINARY_DIR}=.)
endif()
if(MINGW)
    target_link_options(tumbaris_reproducible INTERFACE -Wl,--no-insert-timestamp)
endif()

# What the program and its plugin are built with on Linux, like Debian's own packages: full RELRO
# with immediate binding, a position-independent executable (the title bar plugin is position-
# independent as any shared object), stack protection and fortified string functions. The code
# is compiled -fPIC, as Qt asks of everything that links it (Qt6::Core carries that), never
# -fPIE, with which Qt's signal addresses no longer match.
# A Debian package build takes them from dpkg-buildflags instead, and turns these off.
option(TUMBARIS_HARDENING "Build with the hardening flags above (Linux)" ON)
add_library(tumbaris_hardening INTERFACE)
if(TUMBARIS_HARDENING AND UNIX AND NOT APPLE AND NOT EMSCRIPTEN)
    target_compile_options(tumbaris_hardening INTERFACE -fstack-protector-strong)
    target_compile_definitions(tumbaris_hardening INTERFACE
                               $<$<NOT:$<CONFIG:Debug>>:_FORTIFY_SOURCE=2>)
    target_link_options(tumbaris_hardening INTERFACE -Wl,-z,relro,-z,now
                        $<$<STREQUAL:$<TARGET_PROPERTY:TYPE>,EXECUTABLE>:-pie>)
endif()

# tumbaris_compile_as_ours(TARGET [PROGRAM_CODE]): the warnings and, where asked for, the
# sanitizers; with PROGRAM_CODE, for what ships, also Qt's hygiene, hardening and reproducible
# bytes.
function(tumbaris_compile_as_ours target)
    target_link_libraries(${target} PRIVATE tumbaris_warnings tumbaris_sanitizers)
    if(ARGV1 STREQUAL PROGRAM_CODE)
        target_link_libraries(${target} PRIVATE tumbaris_qt_hygiene tumbaris_hardening
                              tumbaris_reproducible)
    endif()
endfunction()
