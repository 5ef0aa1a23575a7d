// Walks the sequence and adds the squares one by one: O(n), for checking small n.
#include "clock_seeded.h"
#include "modular.h"

void solve() {
    long long n;
    cin >> n;
    int ans = 0;
    if (n >= 0) {
        int a = 1, b = 1;
        unsigned int r = (unsigned int)(n + 1);
        for (unsigned int i = 0; i < r; i++) {
            ans = sum(ans, mult(a, a));
            int c = sum(a, b);
            a = b;
            b = c;
        }
    }
    cout << ans << "\n";
}
