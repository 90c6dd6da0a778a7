# SPDX-FileCopyrightText: 2026 Тумбарис developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Run by CPack after it has built the packages (CPACK_POST_BUILD_SCRIPTS). CMake 3.25 writes the
# md5sums of a -dbgsym package with the absolute paths of its staging folder, where Debian wants
# paths relative to the root: they are of no use to debsums and tie the package to the folder it
# was built in. The package is rebuilt with the paths as they should be; nothing else changes.
foreach(package IN LISTS CPACK_PACKAGE_FILES)
    if(NOT package MATCHES "\\.ddeb$")
        continue()
    endif()
    set(tree "${package}.tree")
    file(REMOVE_RECURSE "${tree}")
    execute_process(COMMAND dpkg-deb -R "${package}" "${tree}" COMMAND_ERROR_IS_FATAL ANY)
    file(STRINGS "${tree}/DEBIAN/md5sums" sums)
    set(fixed "")
    foreach(line IN LISTS sums)
        string(REGEX REPLACE "^([0-9a-f]+)  .*/_CPack_Packages/[^/]+/DEB/[^/]+/" "\\1  " line "${line}")
        string(APPEND fixed "${line}\n")
    endforeach()
    file(WRITE "${tree}/DEBIAN/md5sums" "${fixed}")
    execute_process(COMMAND dpkg-deb --root-owner-group -Zxz --build "${tree}" "${package}"
                    OUTPUT_QUIET COMMAND_ERROR_IS_FATAL ANY)
    file(REMOVE_RECURSE "${tree}")
endforeach()
