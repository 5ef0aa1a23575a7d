// quarter_turns by construction, no search: diagonal steps of two turns until the y
// coordinates agree, then steps of two along x of four turns each. The answer has exactly
// 2 * max(|dx|, |dy|) digits; O(max(|dx|, |dy|)) time.
//
// The steps (digits in the order applied):
//   2 3      (x + 1, y + 1)        3 2      (x - 1, y + 1)
//   4 1      (x - 1, y - 1)        1 4      (x + 1, y - 1)
//   1 1 3 3  (x + 2, y)            4 4 2 2  (x - 2, y)
//
// Every turn keeps the parity of x + y, so the target is out of reach exactly when the four
// coordinates add up to an odd number. When they add up to an even one, x1 - x2 is even
// whenever y1 = y2, and the steps along x end on the target.
//
// A diagonal step that starts with x1 = x2 moves x1 away from x2 (left on the way up, right on
// the way down); the next one brings it back. That costs nothing: each diagonal step brings
// x1 one closer while they differ, so after |dy| of them |x1 - x2| = max(0, |dx| - |dy|).
#include "fixed_seed.h"

#include <vector>

void solve() {
    int x1, y1, x2, y2;
    cin >> x1 >> y1 >> x2 >> y2;
    // The parity of the exact sum: four 32-bit values may overflow a 32-bit total.
    if (((unsigned)x1 + (unsigned)y1 + (unsigned)x2 + (unsigned)y2) % 2 != 0) {
        cout << -1 << endl;
        return;
    }
    vector<int> ops;
    while (y1 != y2) {
        if (y1 < y2) {
            if (x1 < x2) {
                ops.insert(ops.end(), {2, 3});
                x1++;
            } else {
                ops.insert(ops.end(), {3, 2});
                x1--;
            }
            y1++;
        } else {
            if (x1 > x2) {
                ops.insert(ops.end(), {4, 1});
                x1--;
            } else {
                ops.insert(ops.end(), {1, 4});
                x1++;
            }
            y1--;
        }
    }
    while (x1 != x2) {
        if (x1 < x2) {
            ops.insert(ops.end(), {1, 1, 3, 3});
            x1 += 2;
        } else {
            ops.insert(ops.end(), {4, 4, 2, 2});
            x1 -= 2;
        }
    }
    cout << (unsigned)ops.size() << "\n";
    for (int d : ops) cout << d;
    cout << endl;
}
