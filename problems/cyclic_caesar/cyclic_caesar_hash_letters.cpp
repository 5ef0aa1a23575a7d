// Tries the shifts k = -26..26 in turn: t moved back by k, hashed letter by letter, against s;
// the first shift with a hash-matching rotation wins. O(n) per shift.
#include "cyclic_caesar.h"

int main() {
    int n;
    string s, t;
    cin >> n >> s >> t;
    vector<int> A(n), B(n);
    for (int j = 0; j < n; j++) {
        A[j] = s[j] - 96;
        B[j] = t[j] - 96;
    }
    initPowP(n);
    vector<long long> hA = calcHash(A);
    for (int k = -26; k <= 26; k++) {
        vector<int> C;
        for (int j = 0; j < n; j++) C.push_back((B[j] + 25 - k) % 26 + 1);
        vector<long long> hC = calcHash(C);
        int i = firstRotation(hA, hC);
        if (i >= 0) {
            printPair(i, k);
            return 0;
        }
    }
    cout << "Impossible" << endl;
    return 0;
}
