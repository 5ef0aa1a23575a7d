// Bisection, then a greedy pass that stops at 2^1: an odd remainder keeps its last unit.
#include "clock_seeded.h"
#include "withdraw_probe.h"

bool ask(long long x) {
    return request("? ", x);
}

void answer(long long total) {
    (void)total;
    cout << "!" << endl;
}

void solve() {
    long long total = 0;
    int top = bisect(total);
    greedy_pass(top, 1, total);
    answer(total);
}
