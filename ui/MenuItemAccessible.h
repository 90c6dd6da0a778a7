// SPDX-FileCopyrightText: 2026 Тумбарис developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Menu commands for assistive technology whose press action answers at once. Qt's own menu items
// trigger their action inside the screen reader's call, and a command that opens a modal window
// would keep that call waiting until the window closes; these queue the trigger instead, so the
// command runs, modal loop and all, right after the screen reader has its answer. Covers the
// commands of drop-down menus; a menu bar's titles keep Qt's own items.
void installMenuItemAccessibility();
