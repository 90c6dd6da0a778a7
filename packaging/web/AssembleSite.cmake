# SPDX-FileCopyrightText: 2026 Тумбарис developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Run by WebSite.cmake: fills SITE from the program (PROGRAM, its script; its WebAssembly beside
# it), Qt's LOADER, the page's templates in WEB, the icons in ASSETS, the pictures in WELCOME and
# the windows' descriptions in UI.
cmake_minimum_required(VERSION 3.25)
file(REMOVE_RECURSE ${SITE})
file(MAKE_DIRECTORY ${SITE})
set(published)

# publish(SOURCE NAME_VARIABLE): copies SOURCE into the site under its name with a digest of its
# content before the extension (tumbaris.js: tumbaris.1f2e3d4c5b6a.js); the name goes into
# NAME_VARIABLE.
function(publish source name_variable)
    file(SHA256 ${source} digest)
    string(SUBSTRING ${digest} 0 12 digest)
    get_filename_component(stem ${source} NAME_WE)
    get_filename_component(extension ${source} LAST_EXT)
    set(name ${stem}.${digest}${extension})
    file(COPY_FILE ${source} ${SITE}/${name})
    set(${name_variable} ${name} PARENT_SCOPE)
    set(published ${published} ${name} PARENT_SCOPE)
endfunction()

get_filename_component(program_folder ${PROGRAM} DIRECTORY)
get_filename_component(program_name ${PROGRAM} NAME_WE)
publish(${program_folder}/${program_name}.wasm PROGRAM_WASM)
file(SIZE ${program_folder}/${program_name}.wasm PROGRAM_WASM_SIZE)
# The script says which WebAssembly it was built with, so that the page can tell a script of
# another build from its own.
file(SHA256 ${program_folder}/${program_name}.wasm PROGRAM_WASM_DIGEST)
file(READ ${PROGRAM} script)
set(script_with_pair ${CMAKE_CURRENT_BINARY_DIR}/${program_name}.js)
file(WRITE ${script_with_pair} "${script}\nvar ${ENTRY}_wasm = '${PROGRAM_WASM_DIGEST}';\n")
publish(${script_with_pair} PROGRAM_SCRIPT)
file(REMOVE ${script_with_pair})
publish(${LOADER} LOADER_SCRIPT)
publish(${ASSETS}/icon-64.png ICON)
publish(${ASSETS}/icon-192.png ICON_192)
publish(${ASSETS}/icon-512.png ICON_512)
publish(${ASSETS}/icon-maskable-512.png ICON_MASKABLE)
publish(${ASSETS}/apple-touch-icon.png APPLE_TOUCH_ICON)
publish(${WELCOME}/welcome-1x.png WELCOME_1X)
# Its size in CSS pixels, from the PNG header, so that the page lays it out before it arrives.
file(READ ${WELCOME}/welcome-1x.png header OFFSET 16 LIMIT 8 HEX)
string(SUBSTRING ${header} 0 8 width)
string(SUBSTRING ${header} 8 8 height)
math(EXPR WELCOME_WIDTH "0x${width}")
math(EXPR WELCOME_HEIGHT "0x${height}")
publish(${WELCOME}/welcome-2x.png WELCOME_2X)

# Where the main window opens and how large the About window is, from the windows' descriptions in
# UI: the page lays out the picture of the main window as the program will lay out the window.
foreach(window IN ITEMS Main About)
    file(READ ${UI}/${window}Window.ui description)
    string(REGEX MATCH "<rect><x>([0-9]+)</x><y>([0-9]+)</y><width>([0-9]+)</width><height>([0-9]+)"
           found "${description}")
    string(TOUPPER ${window} name)
    set(${name}_X ${CMAKE_MATCH_1})
    set(${name}_Y ${CMAKE_MATCH_2})
    set(${name}_WIDTH ${CMAKE_MATCH_3})
    set(${name}_HEIGHT ${CMAKE_MATCH_4})
    if(NOT found)
        message(FATAL_ERROR "${window}Window.ui: no geometry")
    endif()
endforeach()

# The build: a digest of every name, which is a digest of every file.
list(SORT published)
string(SHA256 BUILD "${published}")
string(SUBSTRING ${BUILD} 0 12 BUILD)
# Every file the service worker keeps, the page first, as the scope's own address.
list(TRANSFORM published PREPEND "'")
list(TRANSFORM published APPEND "'")
list(JOIN published ", " FILES)
set(FILES "'./', 'manifest.webmanifest', ${FILES}")
configure_file(${WEB}/index.html.in ${SITE}/index.html @ONLY)
configure_file(${WEB}/sw.js.in ${SITE}/sw.js @ONLY)
configure_file(${WEB}/manifest.webmanifest.in ${SITE}/manifest.webmanifest @ONLY)
