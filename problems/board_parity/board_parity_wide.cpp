// The board game on 64-bit values. Outside k = 1, oddness is a remainder of 1, so a negative
// odd side (remainder -1) does not count as odd here, unlike in the 32-bit programs.
#include "fixed_seed.h"

void solve() {
    long long n, m, k;
    cin >> n >> m >> k;
    bool yes;
    if (k == 1)
        yes = (n & 1) && (m & 1);
    else
        yes = n % 2 == 1 || m % 2 == 1 || k > 3;
    cout << (yes ? "YES" : "NO");
    cout << "\n";
}
