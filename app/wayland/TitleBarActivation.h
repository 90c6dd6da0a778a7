// SPDX-FileCopyrightText: 2026 Тумбарис developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The title bar plugin counts the changes of a window's activation, as the compositor gives them,
// in this property of the window. The program answers each change by repainting the window whole,
// which makes Qt commit a new buffer with the bar drawn afresh: Qt leaves out the commit of a bar
// repainted alone into a buffer that the compositor still holds. Found on Qt 6.8.2 with Weston
// 14: left out, the main window's bar stays drawn active under the contacts message (the Weston
// row fails on it, three runs of three). Qt 6.4.2 (Weston 10, mutter 43) and mutter 48 on 6.8.2
// show the change without it. Without it, whether the change shows is a race: the program's
// title bar alone on Weston 14 stayed drawn active under a dialog in every quiet run, and in 7
// of 10 beside two busy loops, so no test tells reliably whether Qt still needs it.
inline constexpr char kTitleBarActivationProperty[] = "tumbarisTitleBarActive";
