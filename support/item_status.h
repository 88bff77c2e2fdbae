// SPDX-License-Identifier: GPL-3.0-or-later
// The state of each item of a test, and the three things a pass does with the states: count
// the pending items, draw one at random, and turn the wrong ones back into pending ones for
// a review. The verb drills keep a state in each question, the vocabulary drills in an array
// beside the word table; both hand these routines the state at a position.
#pragma once

#include <cstdint>
#include <functional>

#include "platform/random.h"

namespace qu {

enum class ItemStatus : std::uint8_t { pending = 1, wrong = 2, right = 3 };

// The state of position 1 to count of a test's items, to read and to change.
using StatusOf = std::function<ItemStatus(int position)>;
using StatusAt = std::function<ItemStatus&(int position)>;

int count_pending(int count, const StatusOf& status);
// A pending position drawn at random: a position from 1 to count, or the next pending one
// after it, wrapping round, so a pass asks each pending item once. One must be pending.
int draw_pending(Random& random, int count, const StatusOf& status);
// Turns the wrong items back into pending ones; returns how many.
int reopen_wrong(int count, const StatusAt& status);

}  // namespace qu
