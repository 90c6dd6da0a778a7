# SPDX-FileCopyrightText: 2026 Тумбарис developers
# SPDX-License-Identifier: GPL-3.0-or-later
#
# cmake -DHEADER=... -DFILTER=... [-DSTAMP=...] -P ForwardsEveryEvent.cmake
# Fails where the xdg-shell classes that Qt's Wayland client is built with (HEADER, their
# generated header) have a handler of an xdg_toplevel or xdg_surface event that the filter
# (FILTER, its source) does not override: the filter stands in for Qt's objects, so such an event
# would land in the protocol class's empty handler and Qt would never hear of it.
file(STRINGS "${HEADER}" declared REGEX "virtual void xdg_(toplevel|surface)_[a-z_]+\\(")
file(STRINGS "${FILTER}" overridden REGEX "void xdg_(toplevel|surface)_[a-z_]+\\(.*override")
list(TRANSFORM declared REPLACE ".*(xdg_(toplevel|surface)_[a-z_]+)\\(.*" "\\1")
list(TRANSFORM overridden REPLACE ".*(xdg_(toplevel|surface)_[a-z_]+)\\(.*" "\\1")
set(missing ${declared})
list(REMOVE_ITEM missing ${overridden})
if(NOT declared)
    message(FATAL_ERROR "${HEADER} declares no handler of xdg_toplevel or xdg_surface events")
endif()
if(missing)
    list(JOIN missing ", " missing)
    message(FATAL_ERROR "Qt's xdg-shell has events that ${FILTER} does not hand on to Qt: "
                        "${missing}")
endif()
if(STAMP)
    file(TOUCH "${STAMP}")
endif()
