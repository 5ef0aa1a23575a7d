// Bisection, then a greedy pass that starts one power below the last grant: a remainder of
// 2^top or more keeps everything the lower powers cannot cover.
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
    greedy_pass(top - 1, 0, total);
    answer(total);
}
