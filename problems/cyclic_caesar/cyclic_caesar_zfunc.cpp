// Tries the shifts k = -26..26 in turn: with t moved back by k, the Z-function of s # u u finds
// the least rotation u from which equals s. O(n) per shift.
#include "cyclic_caesar.h"

vector<int> z_func(string w) {
    int m = w.size();
    vector<int> z(m);
    z[0] = m;
    if (m <= 1) return z;
    int l = 0, r = 0;
    for (int i = 1; i < m; i++) {
        z[i] = max(0, min(r - i, z[i - l]));
        while (i + z[i] < m && w[z[i]] == w[i + z[i]]) z[i]++;
        if (i + z[i] > r) l = i, r = i + z[i];
    }
    return z;
}

int main() {
    int n;
    string s, t;
    cin >> n >> s >> t;
    int len = s.size();
    for (int k = -26; k <= 26; k++) {
        string u = t;
        for (int j = 0; j < n; j++) u[j] = (u[j] - 71 - k) % 26 + 97;
        u = s + "#" + u + u;
        vector<int> z = z_func(u);
        for (int i = 0; i < n; i++) {
            if (z[len + 1 + i] == len) {
                printPair(i, t[i] - s[0]);
                return 0;
            }
        }
    }
    cout << "Impossible" << endl;
    return 0;
}
