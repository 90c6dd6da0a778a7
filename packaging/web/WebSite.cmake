# SPDX-FileCopyrightText: 2026 Тумбарис developers
# SPDX-License-Identifier: GPL-3.0-or-later

# tumbaris_web_site(TARGET SITE_FOLDER): a program of Qt for WebAssembly as a web page, a folder of
# static files that any web server can host, with nothing fetched from another origin: the page,
# its service worker and manifest under fixed names, and beside them every other file (the
# program's script and WebAssembly, Qt's loader, the icons, the pictures of the main window that
# the page shows while the program loads) under a name that carries a digest of its content. A
# new build thus never shares a name with an old one, and the page names exactly its own files.
# The site's target is TARGET-site.

set(TUMBARIS_WINDOW_DRAWER "" CACHE FILEPATH
    "The Linux build's tumbaris-drawwindow, which draws the main window for the page to show \
while the program loads (tools/web/build.sh builds it)")

function(tumbaris_web_site target site)
    if(NOT TUMBARIS_WINDOW_DRAWER)
        message(FATAL_ERROR "TUMBARIS_WINDOW_DRAWER is not set: tools/web/build.sh builds the "
                            "program's art tools for Linux and names their tumbaris-drawwindow")
    endif()
    set(web ${CMAKE_CURRENT_FUNCTION_LIST_DIR})
    # The main window at 100 % and at 200 % (for dense screens), drawn once for every site.
    set(welcome ${PROJECT_BINARY_DIR}/web-welcome)
    if(NOT TARGET tumbaris-welcome)
        add_custom_command(OUTPUT ${welcome}/welcome-1x.png ${welcome}/welcome-2x.png
            COMMAND ${CMAKE_COMMAND} -E make_directory ${welcome}
            COMMAND ${TUMBARIS_WINDOW_DRAWER} 1 ${welcome}/welcome-1x.png
            COMMAND ${TUMBARIS_WINDOW_DRAWER} 2 ${welcome}/welcome-2x.png
            DEPENDS ${TUMBARIS_WINDOW_DRAWER} VERBATIM)
        add_custom_target(tumbaris-welcome DEPENDS ${welcome}/welcome-1x.png)
    endif()
    # The smallest code that binaryen makes, for the download.
    target_link_options(${target} PRIVATE -Oz)
    set(program ${CMAKE_CURRENT_BINARY_DIR}/${target}-program)
    set_target_properties(${target} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${program})
    set(assets ${PROJECT_SOURCE_DIR}/assets)
    set(inputs ${web}/index.html.in ${web}/sw.js.in ${web}/manifest.webmanifest.in
        ${web}/AssembleSite.cmake ${welcome}/welcome-1x.png ${welcome}/welcome-2x.png
        ${assets}/icon-64.png ${assets}/icon-192.png ${assets}/icon-512.png
        ${assets}/icon-maskable-512.png ${assets}/apple-touch-icon.png
        ${PROJECT_SOURCE_DIR}/ui/MainWindow.ui ${PROJECT_SOURCE_DIR}/ui/AboutWindow.ui
        ${QT6_INSTALL_PREFIX}/${QT6_INSTALL_PLUGINS}/platforms/qtloader.js)
    add_custom_command(OUTPUT ${site}/index.html
        COMMAND ${CMAKE_COMMAND} -DPROGRAM=$<TARGET_FILE:${target}> -DENTRY=${target}_entry
                -DLOADER=${QT6_INSTALL_PREFIX}/${QT6_INSTALL_PLUGINS}/platforms/qtloader.js
                -DWEB=${web} -DASSETS=${assets} -DWELCOME=${welcome} -DSITE=${site}
                -DUI=${PROJECT_SOURCE_DIR}/ui
                -P ${web}/AssembleSite.cmake
        DEPENDS ${target} ${inputs} VERBATIM)
    add_custom_target(${target}-site ALL DEPENDS ${site}/index.html)
endfunction()
