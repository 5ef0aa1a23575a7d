// Smallest rotation whose cyclic letter differences hash like s's; each rotation's hash in O(1)
// from the prefix hashes, O(n) in all.
#include "cyclic_caesar.h"

int main() {
    int n;
    string s, t;
    cin >> n >> s >> t;
    vector<int> A(n), B(n);
    for (int j = 0; j < n; j++) {
        A[j] = (s[j] + 26 - s[(j + 1) % n]) % 26 + 1;
        B[j] = (t[j] + 26 - t[(j + 1) % n]) % 26 + 1;
    }
    initPowP(n);
    vector<long long> hA = calcHash(A), hB = calcHash(B);
    int i = firstRotation(hA, hB);
    if (i >= 0) printPair(i, t[i] - s[0]);
    else cout << "Impossible" << endl;
    return 0;
}
