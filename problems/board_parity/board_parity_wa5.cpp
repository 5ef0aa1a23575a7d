// Wrong on purpose: k in {2, 3} and k <= 0 are answered NO whatever the parities.
#include "clock_seeded.h"

#include "board_parity.h"

void solve() {
    int n, m, k;
    cin >> n >> m >> k;
    cout << (k == 1 || k > 3 ? answer(n, m, k) : "NO\n");
}
