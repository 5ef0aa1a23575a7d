// quarter_turns by greedy passes of a depth-4 search (quarter_turns.h), without the
// reference's preference for shorter sequences: each pass moves to the point nearest the
// target among those that at most four turns reach, and among equally near ones it takes the
// first that the pre-order search visits, whatever its length.
//
// The search visits every sequence before its extensions, so a shorter sequence still wins
// when it is the first to reach the least distance; but a four-turn sequence that starts with
// a smaller code comes before a one-turn sequence with a larger one. From (0, 0) to (1, 1)
// the single turn 3 gets there, and this program prints 1 1 1 3: turns about the origin leave
// (0, 0) where it is, and the search reaches 1 1 1 3 long before it comes to 3.
//
// The answer is still correct: a pass that ends on the target ends the loop, and a pass never
// ends farther than where it started, since the empty sequence sets the distance to beat and
// an equally near sequence never replaces it. The passes are the reference's in every other
// respect: while the parities of x + y agree some sequence of at most four turns ends at
// least 2 closer, so at most d0 / 2 passes and 2 * d0 turns; when they differ, a pass from
// distance 1 finds nothing closer and the answer is "-1" alone.
//
// The passes diverge from the reference's once a tie is broken differently, so the two
// programs print different sequences on most tests; they agree on which tests get "-1", and
// where in every pass the sequences that reach the least distance all have one length they
// print the same bytes (from (3, -2) to (-1, 4), or from (100000, 5) to (-100000, -7)).
//
// Only the tie rule sets the two apart: both run the pass loop of quarter_turns.h with their rule.
#include "clock_seeded.h"
#include "quarter_turns.h"

#include <cassert>

void solve() {
    solve_by_passes(false);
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
