// Smallest valid rotation by the Z-function over cyclic letter differences; the shift from the
// letters at that rotation, in 0..25. O(n).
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
    cout << "Success\n" << p << " " << (t[p] - s[0] + 26) % 26 << "\n";
}
