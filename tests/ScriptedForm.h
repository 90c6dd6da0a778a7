// SPDX-FileCopyrightText: 2026 Тумбарис developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "ScriptedSource.h"
#include "Unit1.h"

#include <memory>

// A shown main window whose rolls take their indices from a script; `source` is set to it.
inline std::unique_ptr<TForm1> showScriptedForm(ScriptedSource*& source)
{
    auto form = std::make_unique<TForm1>();
    auto scripted = std::make_unique<ScriptedSource>();
    source = scripted.get();
    form->setIndexSource(std::move(scripted));
    form->show();
    return form;
}
