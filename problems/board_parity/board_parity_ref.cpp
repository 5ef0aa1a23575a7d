// Only the parities of the sides and the value of k matter.
#include "clock_seeded.h"

#include "board_parity.h"

void solve() {
    int n, m, k;
    cin >> n >> m >> k;
    cout << answer(n, m, k);
}
