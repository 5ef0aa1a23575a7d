// Bisection for the highest power of two the balance holds, then one greedy pass from it
// down to 2^0 takes the binary digits of what is left: 6 to 66 requests empty every
// balance below 2^60.
#include "clock_seeded.h"
#include "withdraw_probe.h"

bool ask(long long x) {
    // The judge sees the request only once it is flushed: input is not tied to output.
    cout << "withdraw " << x << endl;
    return granted();
}

void answer(long long total) {
    (void)total;
    cout << "finish" << endl;
}

void solve() {
    long long total = 0;
    int top = bisect(total);
    for (int i = top; i >= 0; i--)
        if (ask(1LL << i)) total += 1LL << i;
    answer(total);
}
