// Clock-seeded template as a solution sees it: silent on empty input, otherwise prints
// rnd(l, l) and integers through the template's stream settings.
#include "clock_seeded.h"

#include <string>

void solve() {
    string word;
    if (!(cin >> word)) return;
    cout << rnd(5, 5) << " " << rnd(-3, -3) << " " << rnd(0, 0) << "\n";
    cout << 123456789012345LL << " " << -7 << " " << 0 << " " << 2147483647 << "\n";
    cout << (unsigned long long)tw() << "\n";
}
