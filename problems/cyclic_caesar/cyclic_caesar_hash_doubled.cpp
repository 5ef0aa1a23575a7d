// Smallest rotation by hashing windows of length n over t's cyclic letter differences taken
// twice, against the hash of s's. O(n).
#include "cyclic_caesar.h"

int main() {
    int n;
    string s, t;
    cin >> n >> s >> t;
    vector<int> A = cyclicDiffs(s), B(2 * n);
    for (int j = 0; j < 2 * n; j++) B[j] = (t[j % n] + 26 - t[(j + 1) % n]) % 26 + 1;
    initPowP(2 * n);
    vector<long long> hA = calcHash(A), hB = calcHash(B);
    for (int i = 0; i < n; i++) {
        if (getHash(hB, i, i + n - 1) == hA[n - 1]) {
            printPair(i, t[i] - s[0]);
            return 0;
        }
    }
    cout << "Impossible" << endl;
    return 0;
}
