// Reference for quarter_turns: greedy passes of a depth-4 search (quarter_turns.h). Each pass
// moves to the point nearest the target among those that at most four turns reach; among
// equally near ones it takes the fewest turns, then the first in code order.
//
// Input: x1 y1 x2 y2, the start and the target. Output: the number of turns, then the turns
// as digits 1..4 on one line ("0" and an empty line when the start is the target); or "-1"
// when the target is out of reach. Nothing is written before the last pass. The input is
// trusted: coordinates whose sums and differences stay well inside 32 bits, and a distance
// below 1000001000, the bound that every pass starts from.
//
// Why a pass always gets closer while the parities agree: the turns combine into translations
// (digits in the order applied)
//   2 3      (x + 1, y + 1)        3 2      (x - 1, y + 1)
//   1 4      (x + 1, y - 1)        4 1      (x - 1, y - 1)
//   1 1 3 3  (x + 2, y)            4 4 2 2  (x - 2, y)
// so from any point other than the target some sequence of at most four turns ends at least
// 2 closer: one diagonal step if both coordinates differ, a step of two along x if only x
// differs, two diagonal steps if only y differs. At most d0 / 2 passes then, of 341 sequences
// each, and at most 2 * d0 turns in the answer.
//
// Every turn keeps the parity of x + y. When the start and the target differ in it, the
// distance stays odd, a pass from distance 1 finds nothing closer, and the answer is "-1"
// alone: the turns that the earlier passes gathered are dropped.
//
// The passes are greedy, not shortest: from (-4, -4) to (-1, 3) five turns suffice and this
// program prints seven. The rotations about the origin carry a point across the plane, so a
// far target may take a single pass (from (100000, 5) to (-100000, -7): 2 3 2 4); near the
// origin a pass gains only a few units.
//
// Preferring the shorter of two equally near sequences keeps the answer short. The program
// without that preference (quarter_turns_notie) often spends four turns where fewer would do:
// from (0, 0) to (1, 1) this program prints the single turn 3 and that one 1 1 1 3, and to
// (0, 2) this one prints 3 3 2 and that one 1 3 3 2.
#include "clock_seeded.h"
#include "quarter_turns.h"

#include <cassert>

void solve() {
    solve_by_passes(true);
}

// The search only ever asks for codes 0..3. Any other code is a bug in the caller; the check
// stays on in every build, since a silent default would hand back some point and the printed
// turns would quietly stop leading to the target.
pair<int, int> move(int x, int y, int k) {
    if (0 <= k && k <= 3) return turn(x, y, k);
    assert(false);
}
