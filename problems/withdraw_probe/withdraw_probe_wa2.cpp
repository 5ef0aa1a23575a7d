// Bisection, then a greedy pass that stops at 2^1: an odd remainder keeps its last unit.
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
    for (int i = top; i >= 1; i--)
        if (ask(1LL << i)) total += 1LL << i;
    answer(total);
}
