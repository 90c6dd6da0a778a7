// SPDX-FileCopyrightText: 2026 Тумбарис developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The title bar plugin sets this property of a window to the activation that the compositor has
// just given it. The program answers by repainting the window whole, which makes Qt commit a new
// buffer with the bar drawn afresh: Qt leaves out the commit of a bar repainted alone into a
// buffer that the compositor still holds.
inline constexpr char kTitleBarActivationProperty[] = "tumbarisTitleBarActive";
