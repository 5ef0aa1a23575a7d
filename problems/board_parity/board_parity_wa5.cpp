// Wrong on purpose: k in {2, 3} and k <= 0 are answered NO whatever the parities.
#include "clock_seeded.h"

#include "board_parity.h"

void solve() {
    int n, m, k;
    cin >> n >> m >> k;
    if (k == 1)
        cout << both_odd(n, m);
    else if (k > 3)
        cout << "YES\n";
    else
        cout << "NO\n";
}
