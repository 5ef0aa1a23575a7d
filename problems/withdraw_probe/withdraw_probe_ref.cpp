// Bisection for the highest power of two the balance holds, then one greedy pass from it
// down to 2^0 takes the binary digits of what is left: 6 to 66 requests empty every
// balance below 2^60.
#include "clock_seeded.h"
#include "withdraw_probe.h"

bool ask(long long x) {
    return request("withdraw ", x);
}

void answer(long long total) {
    (void)total;
    cout << "finish" << endl;
}

void solve() {
    long long total = 0;
    int top = bisect(total);
    greedy_pass(top, 0, total);
    answer(total);
}
