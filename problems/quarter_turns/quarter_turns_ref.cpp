// Reference for quarter_turns: greedy passes of a depth-4 search (quarter_turns.h). Each pass
// moves to the point nearest the target among those that at most four turns reach; among
// equally near ones it takes the fewest turns, then the first in code order.
//
// Why a pass always gets closer while the parities agree: the turns combine into translations
// (digits in the order applied)
//   2 3      (x + 1, y + 1)        3 2      (x - 1, y + 1)
//   1 4      (x + 1, y - 1)        4 1      (x - 1, y - 1)
//   1 1 3 3  (x + 2, y)            4 4 2 2  (x - 2, y)
// so from any point other than the target some sequence of at most four turns ends at least
// 2 closer: one diagonal step if both coordinates differ, a step of two along x if only x
// differs, two diagonal steps if only y differs. At most d0 / 2 passes then, and at most
// 2 * d0 turns in the answer.
//
// Every turn keeps the parity of x + y. When the start and the target differ in it, the
// distance stays odd, a pass from distance 1 finds nothing closer, and the answer is "-1"
// alone: the turns that the earlier passes gathered are dropped.
//
// The passes are greedy, not shortest: from (-4, -4) to (-1, 3) five turns suffice and this
// program prints seven. The rotations about the origin carry a point across the plane, so a
// far target may take a single pass; near the origin a pass gains only a few units.
//
// Preferring the shorter of two equally near sequences keeps the answer short; the program
// without that preference (quarter_turns_notie) often spends four turns where one would do.
#include "clock_seeded.h"
#include "quarter_turns.h"

#include <cassert>

void solve() {
    solve_by_passes(true);
}

// The four quarter turns:
//   code 0, digit 1: clockwise about (0, 0)
//   code 1, digit 2: counter-clockwise about (0, 0)
//   code 2, digit 3: clockwise about (1, 0)
//   code 3, digit 4: counter-clockwise about (1, 0)
// A turn about (1, 0) is the turn about the origin of (x - 1, y), shifted back by (1, 0):
// (x - 1, y) -> (y, 1 - x) -> (y + 1, 1 - x), and likewise the other way round.
pair<int, int> move(int x, int y, int k) {
    if (k == 0) return {y, -x};
    if (k == 1) return {-y, x};
    if (k == 2) return {y + 1, 1 - x};
    if (k == 3) return {1 - y, x - 1};
    // The search only ever asks for codes 0..3: any other code is a bug in the caller, and
    // the check stays on in every build.
    assert(false);
}
