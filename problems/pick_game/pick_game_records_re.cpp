// The records are written over the front of the sequence and the recurrence then runs over
// all n slots. The tail past the records is a suffix of the input whose value y equals that
// of its own records, which the front repeats; each of them is at most 2y, so passing them
// again from y keeps y, and the margin is still the reference's.
#include "clock_seeded.h"
#include "pick_game.h"

void solve() {
    vector<int> a = read_sequence();
    vector<int> records = find_records(a);
    copy(records.begin(), records.end(), a.begin());
    cout << best_margin(a) << "\n";
}
