// Hashes the cyclic letter differences like cyclic_caesar_hash, but with plain prefix sums and
// every power 1, so every rotation hashes alike and only the sums are compared.
#define OWN_CALC_HASH
#include "cyclic_caesar.h"

vector<long long> calcHash(const vector<int>& a) {
    vector<long long> h(a.size());
    h[0] = a[0];
    for (size_t i = 1; i < a.size(); i++) h[i] = (h[i - 1] + a[i]) % M;
    return h;
}

int main() {
    int n;
    string s, t;
    cin >> n >> s >> t;
    powP.resize(n, 1);
    for (int j = 1; j < n; j++) powP[j] = powP[j - 1] % M;
    answerFirstRotation(s, t, cyclicDiffs(s), cyclicDiffs(t));
    return 0;
}
