// SPDX-FileCopyrightText: 2026 Тумбарис developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "MainWindow.h"
#include "ScriptedSource.h"

#include <memory>

// A shown main window whose rolls take their indices from a script; `source` is set to it.
inline std::unique_ptr<MainWindow> showScriptedMainWindow(ScriptedSource*& source)
{
    auto mainWindow = std::make_unique<MainWindow>();
    auto scripted = std::make_unique<ScriptedSource>();
    source = scripted.get();
    mainWindow->setIndexSource(std::move(scripted));
    mainWindow->show();
    return mainWindow;
}
