// SPDX-License-Identifier: GPL-3.0-or-later
// The programs' random numbers: uniform whole numbers, from a generator seeded once from
// the time of day.
#pragma once

#include <cstdint>
#include <random>
#include <utility>

#include "platform/clock.h"

namespace qu {

class Random {
public:
    explicit Random(std::uint32_t seed = 1) : engine_(seed) {}
    static Random from_time_of_day(const LocalTime& t) {
        return Random(static_cast<std::uint32_t>(((t.hour * 60 + t.minute) * 60 + t.second) * 100 + t.hundredth));
    }
    // 0 .. n-1; n must be at least 1.
    int below(int n) { return std::uniform_int_distribution<int>(0, n - 1)(engine_); }
    // low .. high inclusive.
    int between(int low, int high) { return low + below(high - low + 1); }

private:
    std::mt19937 engine_;
};

// Mixes `items` in place: as many exchanges of two positions drawn at random as there are
// items (a position drawn twice stays as it is).
template <typename Items>
void shuffle_by_exchanges(Items& items, Random& random) {
    const int n = static_cast<int>(items.size());
    for (int i = 0; i < n; ++i) {
        const int a = random.below(n);
        const int b = random.below(n);
        if (a != b) std::swap(items[static_cast<std::size_t>(a)], items[static_cast<std::size_t>(b)]);
    }
}

}  // namespace qu
