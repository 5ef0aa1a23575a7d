// Every shift k = -26..26 and every rotation of t moved back by k, compared with s in full.
// O(n^2) per shift.
#include "cyclic_caesar.h"

int main() {
    int n;
    string s, t;
    cin >> n >> s >> t;
    for (int k = -26; k <= 26; k++) {
        string u = t;
        if (n <= 0) continue;
        for (int j = 0; j < n; j++) u[j] = (u[j] - 71 - k) % 26 + 97;
        for (int pos = 0; pos < n; pos++) {
            string w = u.substr(pos, n - pos) + u.substr(0, pos);
            if (w == s) {
                printPair(pos, t[pos] - s[0]);
                return 0;
            }
        }
    }
    cout << "Impossible" << endl;
    return 0;
}
