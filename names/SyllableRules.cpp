// SPDX-FileCopyrightText: 2026 Тумбарис developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Compile-time guards over the syllable tables: an edit that breaks the shape of a table fails
// the build instead of producing odd names at run time. Nothing here exists at run time.

#include "NameRoll.h"
#include "SyllableTables.h"

#include <algorithm>

namespace names {
namespace {

// Character tests feed two syllable rules, one for first and one for second syllables. allEntries
// runs a rule over a table, and the counters measure repeats, apostrophes and texts common to two
// tables. The assertions then compare the tables with exact sizes, positions and counts, so a
// deliberate edit to a table may need the matching numbers changed here too.
constexpr bool isUpper(char c)
{
    return c >= 'A' && c <= 'Z';
}
constexpr bool isLower(char c)
{
    return c >= 'a' && c <= 'z';
}
constexpr bool isSyllableChar(char c)
{
    return isUpper(c) || isLower(c) || c == '\'';
}

// The one first syllable allowed a capital inside.
constexpr std::string_view kInnerCapital = "LiNeer";

constexpr bool isFirstSyllable(std::string_view s)
{
    // The length test comes first, so front() and begin() + 1 are never reached for an empty
    // entry.
    if (s.size() < 2 || s.size() > 6 || !isUpper(s.front()))
        return false;
    return std::all_of(s.begin() + 1, s.end(), [&](char c) {
        // The exception needs the whole text to match: "LiNeer" passes, while "LiNer" fails at its
        // N.
        return isLower(c) || c == '\'' || (s == kInnerCapital && isUpper(c));
    });
}

constexpr bool isSecondSyllable(std::string_view s)
{
    // One letter is enough here, as "d" and "a" show.
    return s.size() >= 1 && s.size() <= 6 &&
           std::all_of(s.begin(), s.end(), [](char c) { return isLower(c) || c == '\''; });
}

template <typename Table, typename Rule> constexpr bool allEntries(const Table& table, Rule rule)
{
    // An empty entry passes the character test vacuously; the length test in the rule is what
    // rejects it.
    return std::all_of(table.begin(), table.end(), [&](std::string_view s) {
        return std::all_of(s.begin(), s.end(), isSyllableChar) && rule(s);
    });
}

// Pairs of equal entries inside one table: each repeat counts once.
template <typename Table> constexpr int repeatedPairs(const Table& table)
{
    int pairs = 0;
    for (std::size_t i = 0; i < table.size(); ++i)
        for (std::size_t j = i + 1; j < table.size(); ++j)
            pairs += table[i] == table[j];
    return pairs;
}

template <typename Table> constexpr int withApostrophe(const Table& table)
{
    return static_cast<int>(std::count_if(table.begin(), table.end(), [](std::string_view s) {
        return s.find('\'') != std::string_view::npos;
    }));
}

// Distinct texts that stand in both tables.
template <typename A, typename B> constexpr int sharedTexts(const A& a, const B& b)
{
    int shared = 0;
    for (std::size_t i = 0; i < a.size(); ++i) {
        // Only the first of several equal entries in a counts: "Quil" stands at 67 and 70 of the
        // male table, and the find for 70 stops at 67, so it adds one, not two.
        const bool firstOccurrence = std::find(a.begin(), a.begin() + i, a[i]) == a.begin() + i;
        shared += firstOccurrence && std::find(b.begin(), b.end(), a[i]) != b.end();
    }
    return shared;
}

static_assert(kMaleFirst.size() == 101 && kFemaleFirst.size() == 100);
static_assert(kMaleSecond.size() == 100 && kFemaleSecond.size() == 100);
// composeName indexes the tables unchecked with draws below kRollRange, so no table may be shorter
// than that.
static_assert(kMaleFirst.size() >= kRollRange && kFemaleFirst.size() >= kRollRange &&
              kMaleSecond.size() >= kRollRange && kFemaleSecond.size() >= kRollRange);

static_assert(allEntries(kMaleFirst, isFirstSyllable));
static_assert(allEntries(kFemaleFirst, isFirstSyllable));
static_assert(allEntries(kMaleSecond, isSecondSyllable));
static_assert(allEntries(kFemaleSecond, isSecondSyllable));
// Spelt "Lineer", the entry would still pass isFirstSyllable, but this count would drop to 0.
static_assert(std::count(kFemaleFirst.begin(), kFemaleFirst.end(), kInnerCapital) == 1);

// Fixed positions catch a shift or swap that leaves sizes and counts unchanged.
static_assert(kMaleFirst[9] == "Berg" && kMaleFirst[10] == "Berg");
static_assert(kMaleFirst[67] == "Quil" && kMaleFirst[70] == "Quil");
static_assert(kFemaleFirst[37] == "In" && kFemaleFirst[40] == "In");
static_assert(kMaleSecond[50] == "net" && kMaleSecond[56] == "net");
// Together with the positions above, these totals rule out any other repeat: Berg and Quil make
// the male 2.
static_assert(repeatedPairs(kMaleFirst) == 2 && repeatedPairs(kFemaleFirst) == 1);
static_assert(repeatedPairs(kMaleSecond) == 1 && repeatedPairs(kFemaleSecond) == 0);

static_assert(kMaleFirst[28] == "G'eld" && kFemaleFirst[27] == "G'eld");
static_assert(kFemaleFirst[74] == "Shi'n" && kFemaleFirst[84] == "T'riss");
static_assert(kMaleSecond[46] == "mur'ss" && kFemaleSecond[46] == "mur'ss");
static_assert(withApostrophe(kMaleFirst) == 1 && withApostrophe(kFemaleFirst) == 3);
static_assert(withApostrophe(kMaleSecond) == 1 && withApostrophe(kFemaleSecond) == 1);

static_assert(sharedTexts(kMaleFirst, kFemaleFirst) == 11);
static_assert(sharedTexts(kMaleSecond, kFemaleSecond) == 21);

} // namespace
} // namespace names
