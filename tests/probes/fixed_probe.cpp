// Fixed-seed template as a solution sees it: the first draw of tw, rnd(l, l), rnd over ranges
// wider and narrower than one 32-bit draw, integers.
#include "fixed_seed.h"

void solve() {
    cout << (unsigned long long)tw() << "\n";
    cout << rnd(5, 5) << " " << rnd(-3, -3) << "\n";
    for (int i = 0; i < 4; i++) cout << rnd(0, 1000000000000000000LL) << " ";
    for (int i = 0; i < 4; i++) cout << rnd(-10, 10) << (i < 3 ? " " : "\n");
    cout << 123456789012345LL << " " << -7 << " " << 0 << "\n";
}
