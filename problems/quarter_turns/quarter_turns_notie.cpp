// quarter_turns by greedy passes of a depth-4 search (quarter_turns.h), without the
// reference's preference for shorter sequences: each pass moves to the point nearest the
// target among those that at most four turns reach, and among equally near ones it takes the
// first that the pre-order search visits, whatever its length.
//
// Input and output as in the reference: x1 y1 x2 y2; the number of turns and the digits of the
// turns on the next line, or "-1" alone when the target is out of reach, all written after the
// last pass. The same trusted domain too: coordinates whose sums and differences stay well
// inside 32 bits, and a starting distance below 1000001000.
//
// The search visits every sequence before its extensions, so a shorter sequence still wins
// when it is the first to reach the least distance; but a four-turn sequence that starts with
// a smaller code comes before a one-turn sequence with a larger one. From (0, 0) to (1, 1)
// the single turn 3 gets there, and this program prints 1 1 1 3: turns about the origin leave
// (0, 0) where it is, and the search reaches 1 1 1 3 long before it comes to 3. Likewise
// 1 1 3 3 for (2, 0), where the reference prints 3 3, and 1 3 3 2 for (0, 2), where it
// prints 3 3 2.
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
// Only the tie rule sets the two apart: both run the pass loop of quarter_turns.h with their
// own rule. Each has its own move(), so that a failed check names the program and the line it
// happened in.
#include "clock_seeded.h"
#include "quarter_turns.h"

#include <cassert>

void solve() {
    solve_by_passes(false);
}

// The search only ever asks for codes 0..3. Any other code is a bug in the caller; the check
// stays on in every build, since a silent default would hand back some point and the printed
// turns would quietly stop leading to the target.
pair<int, int> move(int x, int y, int k) {
    if (0 <= k && k <= 3) return turn(x, y, k);
    assert(false);
}
