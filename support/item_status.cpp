// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/item_status.h"

namespace qu {

int count_pending(int count, const StatusOf& status) {
    int pending = 0;
    for (int k = 1; k <= count; ++k) pending += status(k) == ItemStatus::pending;
    return pending;
}

int draw_pending(Random& random, int count, const StatusOf& status) {
    // With count 5 and just item 2 pending, a first k of 4 goes 4, 5, 1, 2; with nothing pending
    // the loop would never end.
    int k = random.between(1, count);
    while (status(k) != ItemStatus::pending) k = k == count ? 1 : k + 1;
    return k;
}

int reopen_wrong(int count, const StatusAt& status) {
    int reopened = 0;
    for (int k = 1; k <= count; ++k)
        if (status(k) == ItemStatus::wrong) {
            // status(k) gives a reference, so this changes the caller's own state.
            status(k) = ItemStatus::pending;
            ++reopened;
        }
    return reopened;
}

}  // namespace qu
