// Wrong on purpose: only k = 1 is looked at; every other k is answered YES.
#include "clock_seeded.h"

#include "board_parity.h"

void solve() {
    int n, m, k;
    cin >> n >> m >> k;
    if (k == 1)
        cout << both_odd(n, m);
    else
        cout << "YES\n";
}
