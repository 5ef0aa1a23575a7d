// Wrong on purpose: k > 3 is answered NO.
#include "clock_seeded.h"

#include "board_parity.h"

void solve() {
    int n, m, k;
    cin >> n >> m >> k;
    if (k == 1)
        cout << both_odd(n, m);
    else if (k > 3)
        cout << "NO\n";
    else
        cout << either_odd(n, m);
}
