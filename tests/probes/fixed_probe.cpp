// Fixed-seed template as a solution sees it: the first draw of tw, rnd(l, l), integers.
#include "fixed_seed.h"

void solve() {
    cout << (unsigned long long)tw() << "\n";
    cout << rnd(5, 5) << " " << rnd(-3, -3) << "\n";
    cout << 123456789012345LL << " " << -7 << " " << 0 << "\n";
}
