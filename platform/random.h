// The programs' random numbers: uniform whole numbers, from a generator seeded once from
// the time of day.
#pragma once

#include <cstdint>
#include <random>

#include "platform/clock.h"

namespace qu {

class Random {
public:
    explicit Random(std::uint32_t seed = 1) : engine_(seed) {}
    static Random from_time_of_day(const LocalTime& t) {
        return Random(static_cast<std::uint32_t>(((t.hour * 60 + t.minute) * 60 + t.second) * 100 +
                                                 t.hundredth));
    }
    // 0 .. n-1; n must be at least 1.
    int below(int n) { return std::uniform_int_distribution<int>(0, n - 1)(engine_); }
    // low .. high inclusive.
    int between(int low, int high) { return low + below(high - low + 1); }

private:
    std::mt19937 engine_;
};

}  // namespace qu
