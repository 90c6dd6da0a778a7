// SPDX-FileCopyrightText: 2026 Тумбарис developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "NameRoll.h"

#include <QtGlobal>
#include <deque>
#include <string>

// An index source that hands out prepared indices and records how it was used, as a log such as
// "seed draw100 draw100". A draw with nothing queued ends the test: it is a test's mistake.
class ScriptedSource final : public names::IndexSource {
public:
    explicit ScriptedSource(std::deque<int> indices = {}) : m_indices(std::move(indices)) {}

    void queue(int first, int second)
    {
        m_indices.push_back(first);
        m_indices.push_back(second);
    }
    const std::string& log() const { return m_log; }
    int rolls() const { return m_rolls; }

    void reseed() override
    {
        ++m_rolls;
        append("seed");
    }
    int draw(int bound) override
    {
        append("draw" + std::to_string(bound));
        if (m_indices.empty())
            qFatal("ScriptedSource: a draw with no index queued for it");
        const int index = m_indices.front();
        m_indices.pop_front();
        return index;
    }

private:
    void append(const std::string& entry) { m_log += (m_log.empty() ? "" : " ") + entry; }

    std::deque<int> m_indices;
    std::string m_log;
    int m_rolls = 0;
};
