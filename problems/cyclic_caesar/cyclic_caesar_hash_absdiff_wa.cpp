// Hashes the sizes of the letter steps, |s[j] - s[j+1]| + 1, instead of the cyclic differences:
// direction and the wrap from 'z' to 'a' are lost.
#include "cyclic_caesar.h"

#include <cstdlib>

int main() {
    int n;
    string s, t;
    cin >> n >> s >> t;
    vector<int> A(n), B(n);
    for (int j = 0; j < n; j++) {
        A[j] = abs(s[j] - s[(j + 1) % n]) + 1;
        B[j] = abs(t[j] - t[(j + 1) % n]) + 1;
    }
    initPowP(n);
    answerFirstRotation(s, t, A, B);
    return 0;
}
