// Wrong on purpose: k > 3 is answered NO.
#include "clock_seeded.h"

#include "board_parity.h"

void solve() {
    int n, m, k;
    cin >> n >> m >> k;
    cout << (k > 3 ? "NO\n" : answer(n, m, k));
}
