// Bisection, then a greedy pass that starts one power below the last grant: a remainder of
// 2^top or more keeps everything the lower powers cannot cover.
#include "clock_seeded.h"
#include "withdraw_probe.h"

bool ask(long long x) {
    cout << "? " << x << endl;
    return granted();
}

void answer(long long total) {
    (void)total;
    cout << "!" << endl;
}

void solve() {
    long long total = 0;
    int top = bisect(total);
    for (int i = top - 1; i >= 0; i--)
        if (ask(1LL << i)) total += 1LL << i;
    answer(total);
}
