// As the reference, with the shift named by its representative in -25..0.
#include "clock_seeded.h"
#include "cyclic_caesar.h"

void solve() {
    int n;
    string s, t;
    cin >> n >> s >> t;
    int p = smallest_rotation(n, s, t);
    if (p < 0) {
        cout << "Impossible\n";
        return;
    }
    cout << "Success\n" << p << " " << (t[p] - s[0] - 26) % 26 << "\n";
}
