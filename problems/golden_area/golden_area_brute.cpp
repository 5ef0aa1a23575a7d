// Walks the sequence and adds the squares one by one: O(n), for checking small n.
#include "clock_seeded.h"
#include "modular.h"

void solve() {
    long long n;
    cin >> n;
    int ans = 0;
    if (n >= 0) {
        int a = 1, b = 1;
        // Passes i = 0 .. n, counted on the index itself: the count n + 1 would not fit
        // 32 bits at n = 2^32 - 1.
        unsigned int last = (unsigned int)n;
        for (unsigned int i = 0;; i++) {
            ans = sum(ans, mult(a, a));
            int c = sum(a, b);
            a = b;
            b = c;
            if (i == last) break;
        }
    }
    cout << ans << "\n";
}
