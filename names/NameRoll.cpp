// SPDX-FileCopyrightText: 2026 Тумбарис developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "NameRoll.h"

#include "SyllableTables.h"

#include <chrono>
#include <random>

namespace names {

SyllablePair tablesFor(Gender gender)
{
    if (gender == Gender::Male)
        return {kMaleFirst, kMaleSecond};
    return {kFemaleFirst, kFemaleSecond};
}

std::uint64_t SplitMix64::operator()()
{
    std::uint64_t z = (m_state += 0x9E3779B97F4A7C15ULL);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
    return z ^ (z >> 31);
}

void ClockSeededSource::reseed()
{
    const auto ticks = std::chrono::steady_clock::now().time_since_epoch().count();
    // The golden-ratio step spreads consecutive counters apart before the mixer sees them.
    m_engine =
        SplitMix64(static_cast<std::uint64_t>(ticks) ^ (++m_reseeds * 0x9E3779B97F4A7C15ULL));
    m_engine(); // let the mixer digest the seed before the first draw
}

// Uniform without the bias of a plain modulo.
int ClockSeededSource::draw(int bound)
{
    return std::uniform_int_distribution<int>(0, bound - 1)(m_engine);
}

std::string composeName(Gender gender, int first, int second)
{
    const SyllablePair tables = tablesFor(gender);
    std::string name(tables.first[static_cast<std::size_t>(first)]);
    name += tables.second[static_cast<std::size_t>(second)];
    return name;
}

std::string rollName(Gender gender, IndexSource& source)
{
    source.reseed();
    const int first = source.draw(kRollRange);
    const int second = source.draw(kRollRange);
    return composeName(gender, first, second);
}

} // namespace names
