// Arithmetic modulo the prime 998244353 = 119 * 2^23 + 1 on 32-bit residues.
#pragma once

const int MOD = 998244353;

inline void add(int& a, int b) {
    a += b;
    if (a >= MOD) a -= MOD;
}

inline int sum(int a, int b) {
    a += b;
    if (a > MOD - 1) a -= MOD;
    return a;
}

inline int mult(int a, int b) {
    return (int)((long long)a * b % MOD);
}

// Square-and-multiply over the bits of b, O(log b).
inline int mpow(int a, int b) {
    int res = 1;
    while (b) {
        if (b & 1) res = mult(res, a);
        a = mult(a, a);
        b >>= 1;
    }
    return res;
}

inline int inv(int a) {
    return mpow(a, MOD - 2);
}
