// One right-to-left pass: f(i) is the mover's best margin when the next pick lies at i or
// further right, and only the pick of a_i is new at i; O(n).
#include "clock_seeded.h"
#include "pick_game.h"

void solve() {
    vector<int> a = read_sequence();
    cout << best_margin(a) << "\n";
}
