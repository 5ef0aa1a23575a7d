// Carries the row v_k = (f_k^2, f_{k-1}^2, f_k * f_{k-1}, S(k)) from k = 1 to k = n with a
// fixed 4x4 step matrix: v_n = v_1 * STEP^(n - 1), raised by squaring; O(log n) products.
//
// v_1 = (1, 1, 1, 2), since f_0 = f_1 = 1 and S(1) = 2. The step, column by column:
//   f_{k+1}^2       = f_k^2 + f_{k-1}^2 + 2 f_k f_{k-1}
//   f_k^2           moves to the second place
//   f_{k+1} f_k     = f_k^2 + f_k f_{k-1}
//   S(k+1)          = S(k) + f_{k+1}^2
// So STEP^0 = I answers n = 1 with component 3 of v_1, 2; then v_2 = (4, 1, 2, 6) and
// v_3 = (9, 4, 6, 15): the squares 4 and 9, the sums 6 and 15.
//
// The assertions never fail on the matrices built here (4x4 powers and one 1x4 row):
// they guard the shapes. The reduction is written out in the product; the template
// carries no modular helpers.
//
// n = 0 is answered before any matrix is built: S(0) = f_0^2 = 1. Every answer is written
// as a 32-bit integer with a flushing line end. For n up to 2^63 - 2 the power takes at
// most 63 passes, each with one or two 4x4 products.
#include "fixed_seed.h"

#include <cassert>
#include <vector>

// A product of two entries below MOD, plus an entry, stays below 2^63.
const long long MOD = 998244353;

// n rows and m columns of 32-bit entries, row by row.
// A plain value: copying a matrix copies both sizes and the whole table. Entries that a
// product writes lie in 0 .. MOD - 1.
struct matrix {
    int n;
    int m;
    vector<vector<int>> cells;

    matrix(int n, int m) : n(n), m(m), cells(n, vector<int>(m, 0)) {}

    matrix operator*(matrix a) const;
};

// Product modulo MOD. Both factors are widened to 64 bits before they multiply and the
// entry is reduced after every term, so no partial sum reaches 2^63.
//
// The loops run i over the left operand's rows, j over the right operand's columns and
// k over the shared dimension, in that nesting; the result is a fresh table, and
// neither operand is changed.
//
// Operands are small (at most 4x4), so copying the right operand costs nothing that
// matters next to the 64 multiply-and-reduce steps of a 4x4 product. The shapes are
// checked first: a 1x4 row may only meet a matrix of 4 rows, and a power needs a square
// base. Neither check can fail here; both stay on in every build.
matrix matrix::operator*(matrix a) const {
    assert(m == a.n);
    matrix out(n, a.m);
    for (int i = 0; i < n; i++)
        for (int j = 0; j < a.m; j++)
            for (int k = 0; k < m; k++)
                out.cells[i][j] = (int)((out.cells[i][j] + (long long)cells[i][k] * a.cells[k][j]) % MOD);
    return out;
}

const int STEP[4][4] = {
    {1, 1, 1, 1},
    {1, 0, 0, 1},
    {2, 0, 1, 2},
    {0, 0, 0, 1},
};

// Square-and-multiply; the base is squared on every pass, the last one included.
matrix poww(matrix a, long long p) {
    assert(a.n == a.m);
    matrix res(a.n, a.n);
    for (int i = 0; i < a.n; i++) res.cells[i][i] = 1;
    while (p != 0) {
        if (p & 1) res = res * a;
        a = a * a;
        p /= 2;
    }
    return res;
}

void solve() {
    long long n;
    cin >> n;
    if (n == 0) {
        cout << (int)1 << endl;
        return;
    }
    matrix M(4, 4);
    for (int i = 0; i < 4; i++)
        for (int j = 0; j < 4; j++) M.cells[i][j] = STEP[i][j];
    matrix R(1, 4);
    R.cells[0] = {1, 1, 1, 2};
    matrix P = poww(M, n - 1);
    matrix w = R * P;
    cout << w.cells[0][3] << endl;
}
