// Clock-seeded solution template: MT19937 `tw` seeded from the clock's low 32 bits,
// `ll_distr` over [0, 2^63 - 1], `rnd(l, r)`, and an entry `main` that calls solve() once.
// A program with an entry of its own defines NO_TEMPLATE_MAIN before including this.
#pragma once

#include <chrono>
#include <iomanip>
#include <iostream>
#include <random>

using namespace std;

// The seed is the clock's nanosecond count; the engine keeps its low 32 bits.
mt19937 tw(chrono::duration_cast<chrono::nanoseconds>(chrono::system_clock::now().time_since_epoch()).count());
uniform_int_distribution<long long> ll_distr(0, 9223372036854775807LL);

long long rnd(long long l, long long r) {
    return l + ll_distr(tw) % (r - l + 1);
}

inline void set_streams() {
    cout << fixed << setprecision(15);
    ios_base::sync_with_stdio(false);
    cin.tie(nullptr);
}

void solve();

#ifndef NO_TEMPLATE_MAIN
int main() {
    set_streams();
    solve();
    return 0;
}
#endif
