// Wrong on purpose: k = 1 is always answered NO.
#include "clock_seeded.h"

#include "board_parity.h"

void solve() {
    int n, m, k;
    cin >> n >> m >> k;
    if (k == 1)
        cout << "NO\n";
    else if (k > 3)
        cout << "YES\n";
    else
        cout << either_odd(n, m);
}
