// Wrong on purpose: k = 1 is always answered NO.
#include "clock_seeded.h"

#include "board_parity.h"

void solve() {
    int n, m, k;
    cin >> n >> m >> k;
    cout << (k == 1 ? "NO\n" : answer(n, m, k));
}
