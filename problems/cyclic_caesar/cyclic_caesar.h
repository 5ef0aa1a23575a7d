// Shared code of the cyclic Caesar programs: the smallest matching rotation by the Z-function
// over cyclic letter differences, and polynomial hashing modulo 1000000007 with base 43 (prefix
// hashes in O(n), then the hash of any range or rotation in O(1) from them and powP).
#pragma once

#include <algorithm>
#include <iostream>
#include <string>
#include <vector>

using namespace std;

// Least p such that t read from p is s moved by one common shift, or -1. Z-function over s's
// cyclic differences, a separator that no difference equals, and t's differences taken twice;
// the scan stops at the first Z value of full length n. O(n).
int smallest_rotation(int n, const string& s, const string& t) {
    vector<int> d;
    for (int j = 0; j < n; j++) d.push_back((s[(j + 1) % n] - s[j] + 26) % 26);
    d.push_back(-1);
    for (int j = 0; j < 2 * n; j++) d.push_back((t[(j + 1) % n] - t[j % n] + 26) % 26);
    int L = d.size();
    vector<int> z(L);
    if (L <= 1) return -1;
    int l = 0, r = 0;
    for (int i = 1; i < L; i++) {
        if (i < r) z[i] = min(r - i, z[i - l]);
        while (i + z[i] < L && d[i + z[i]] == d[z[i]]) z[i]++;
        if (i + z[i] > r) l = i, r = i + z[i];
        if (z[i] == n) return i - n - 1;
    }
    return -1;
}

// solve() of the references, which differ only in the representative of the shift they print:
// shift(d) for the code difference d = t[p] - s[0]. Plain newlines, never flushed.
template <class F>
void solve_reference(F shift) {
    int n;
    string s, t;
    cin >> n >> s >> t;
    int p = smallest_rotation(n, s, t);
    if (p < 0) cout << "Impossible\n";
    else cout << "Success\n" << p << " " << shift(t[p] - s[0]) << "\n";
}

const long long M = 1000000007;

// powP[j] = 43^j mod M; sized by the program before the first getHash.
vector<long long> powP;

void initPowP(int N) {
    powP.resize(N, 1);
    for (int j = 1; j < N; j++) powP[j] = powP[j - 1] * 43 % M;
}

// h[r] = a[0] * 43^r + ... + a[r] mod M; a must not be empty. A program that hashes otherwise
// defines OWN_CALC_HASH and its own calcHash.
vector<long long> calcHash(const vector<int>& a);

#ifndef OWN_CALC_HASH
vector<long long> calcHash(const vector<int>& a) {
    vector<long long> h(a.size());
    h[0] = a[0];
    for (size_t i = 1; i < a.size(); i++) h[i] = (h[i - 1] * 43 + a[i]) % M;
    return h;
}
#endif

// Hash of a[l..r] from the prefix hashes h of a; powP must reach r - l + 1.
long long getHash(const vector<long long>& h, int l, int r) {
    if (r < 0) return 0;
    if (l == 0) return h[r];
    return (h[r] + M - h[l - 1] * powP[r - l + 1] % M) % M;
}

// First i whose rotation of hB's sequence (from i to the end, then from the start) hashes like
// the whole of hA's, or -1. The hashes alone decide: a collision counts as a match.
int firstRotation(const vector<long long>& hA, const vector<long long>& hB) {
    int n = hB.size();
    for (int i = 0; i < n; i++) {
        long long rot = (getHash(hB, i, n - 1) * powP[i] % M + (i > 0 ? hB[i - 1] : 0)) % M;
        if (rot == hA[n - 1]) return i;
    }
    return -1;
}

// Each letter minus its cyclic successor, moved into 1..26: equal for s and t read from a valid
// rotation, whatever the shift.
vector<int> cyclicDiffs(const string& x) {
    int n = x.size();
    vector<int> a(n);
    for (int j = 0; j < n; j++) a[j] = (x[j] + 26 - x[(j + 1) % n]) % 26 + 1;
    return a;
}

// A found pair, each line flushed.
void printPair(int i, int k) {
    cout << "Success" << endl << i << " " << k << endl;
}

// Hashes the value sequences A of s and B of t, then answers with the first rotation of B that
// hashes like A, and the shift t[i] - s[0]; powP must be sized.
void answerFirstRotation(const string& s, const string& t, const vector<int>& A, const vector<int>& B) {
    vector<long long> hA = calcHash(A), hB = calcHash(B);
    int i = firstRotation(hA, hB);
    if (i >= 0) printPair(i, t[i] - s[0]);
    else cout << "Impossible" << endl;
}
