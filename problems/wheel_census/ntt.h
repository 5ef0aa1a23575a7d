// Polynomial product by number-theoretic transform modulo 998244353: four static tables of
// 2^20 entries, three in-place iterative transforms of size N = 2^k >= |a| + |b| - 1 per
// product, O(N log N); products longer than 2^20 entries are beyond the tables.
#pragma once

#include <algorithm>

#include "modular.h"
#include "wheel_census.h"

const int LOG = 20;
const int MAXN = 1 << LOG;

int arra[MAXN], arrb[MAXN], perm[MAXN], roots[MAXN];

// The root is searched rather than stored: the first a with a^(2^19) = -1 has order 2^20.
void prepare_tables() {
    int w = 2;
    while (mpow(w, MAXN / 2) != MOD - 1) w++;
    roots[0] = 1;
    for (int i = 1; i < MAXN; i++) {
        perm[i] = (perm[i >> 1] >> 1) | ((i & 1) << (LOG - 1));
        roots[i] = mult(roots[i - 1], w);
    }
}

// In place: a[t] becomes sum over i of a[i] * roots[2^(20 - k)]^(i t).
void fft(int* a, int k) {
    int n = 1 << k;
    for (int i = 0; i < n; i++) {
        int j = perm[i] >> (LOG - k);
        if (i < j) swap(a[i], a[j]);
    }
    for (int h = 1; h < n; h *= 2) {
        int s = MAXN / 2 / h;
        for (int b = 0; b < n; b += 2 * h) {
            for (int j = 0; j < h; j++) {
                int u = a[b + j];
                int v = mult(roots[j * s], a[b + j + h]);
                a[b + j + h] = u + (MOD - v);
                if (a[b + j + h] > MOD - 1) a[b + j + h] -= MOD;
                a[b + j] = u + v;
                if (a[b + j] >= MOD) a[b + j] -= MOD;
            }
        }
    }
}

polynomial mult(const polynomial& a, const polynomial& b) {
    if (a.empty() || b.empty()) return {};
    int need = a.size() + b.size() - 1;
    int k = 0;
    while ((1 << k) < need) k++;
    int n = 1 << k;
    copy(a.begin(), a.end(), arra);
    fill(arra + a.size(), arra + n, 0);
    copy(b.begin(), b.end(), arrb);
    fill(arrb + b.size(), arrb + n, 0);
    fft(arra, k);
    fft(arrb, k);
    for (int i = 0; i < n; i++) arra[i] = mult(arrb[i], arra[i]);
    // The inverse transform is the forward one with the order of entries 1 .. n - 1 reversed.
    fft(arra, k);
    reverse(arra + 1, arra + n);
    int s = inv(n);
    polynomial res(n);
    for (int i = 0; i < n; i++) res[i] = mult(s, arra[i]);
    while (!res.empty() && res.back() == 0) res.pop_back();
    return res;
}
