// A non-record a_j has a later a_k >= a_j whose pick is worth at least as much (f never
// grows to the right), so the recurrence over the records alone gives the same margin.
#include "clock_seeded.h"
#include "pick_game.h"

void solve() {
    vector<int> a = read_sequence();
    vector<int> records = find_records(a);
    cout << best_margin(records) << "\n";
}
