// k = 1 needs both sides odd, k > 3 always wins, any other k needs one odd side.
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
        cout << either_odd(n, m);
}
