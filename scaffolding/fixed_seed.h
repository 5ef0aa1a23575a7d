// Fixed-seed solution template: MT19937 `tw` seeded with 228, `rnd(l, r)` on one 32-bit draw,
// and an entry `main` that calls solve() once.
#pragma once

#include <iomanip>
#include <iostream>
#include <random>

using namespace std;

mt19937 tw(228);

long long rnd(long long l, long long r) {
    return l + (long long)(unsigned long long)tw() % (r - l + 1);
}

void solve();

int main() {
    cout << fixed << setprecision(15);
    cerr << fixed << setprecision(15);
    ios_base::sync_with_stdio(false);
    cin.tie(nullptr);
    cout.tie(nullptr);
    solve();
    return 0;
}
