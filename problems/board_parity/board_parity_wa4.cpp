// Wrong on purpose: only k = 1 is looked at; every other k is answered YES.
#include "clock_seeded.h"

#include "board_parity.h"

void solve() {
    int n, m, k;
    cin >> n >> m >> k;
    cout << (k == 1 ? answer(n, m, k) : "YES\n");
}
