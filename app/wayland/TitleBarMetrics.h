// SPDX-FileCopyrightText: 2026 Тумбарис developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The title bar's sizes, in pixels at 100 %. The desktop tests read them here too, to find the bar
// and its close button on a screenshot: one constant a line, as it stands.
namespace TitleBarMetrics {
inline constexpr int kBarHeight = 30;
inline constexpr int kBorder = 3;
inline constexpr int kButtonSize = 18;
inline constexpr int kButtonRightMargin = 8;
inline constexpr int kSpacing = 5;
inline constexpr int kIconSize = 22;
} // namespace TitleBarMetrics
