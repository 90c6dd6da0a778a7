// SPDX-FileCopyrightText: 2026 Тумбарис developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace names {

enum class Gender { Male, Female };

// A roll draws its indices below this bound, whatever the length of a table.
inline constexpr int kRollRange = 100;

struct SyllablePair {
    std::span<const std::string_view> first;
    std::span<const std::string_view> second;
};

SyllablePair tablesFor(Gender gender);

// Where the two indices of a roll come from. A roll re-seeds the source, then draws twice.
class IndexSource {
public:
    virtual ~IndexSource() = default;
    virtual void reseed() = 0;
    // A uniform integer in [0, bound); bound > 0.
    virtual int draw(int bound) = 0;
};

// SplitMix64 as a standard random bit generator: a counter through a strong 64-bit finaliser, so
// nearby seeds give unrelated output.
class SplitMix64 {
public:
    using result_type = std::uint64_t;
    explicit SplitMix64(std::uint64_t seed = 0) : m_state(seed) {}
    static constexpr result_type min() { return 0; }
    static constexpr result_type max() { return ~result_type{0}; }
    result_type operator()();

private:
    std::uint64_t m_state;
};

// Re-seeds from the steady clock at every roll. The clock reading goes through the mixer,
// together with a roll counter, so two rolls within one clock tick still differ.
class ClockSeededSource final : public IndexSource {
public:
    void reseed() override;
    int draw(int bound) override;

private:
    SplitMix64 m_engine;
    std::uint64_t m_reseeds = 0;
};

// The name made of entry `first` of the gender's first-syllable table and entry `second` of its
// second-syllable table, joined as they stand.
std::string composeName(Gender gender, int first, int second);

// One whole roll: re-seed, draw the first index, draw the second index, compose.
std::string rollName(Gender gender, IndexSource& source);

} // namespace names
