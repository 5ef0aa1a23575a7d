// S(n) = f_0^2 + ... + f_n^2 = f_n * f_{n+1}, each factor the row-0 sum of a power of
// Q = [[0, 1], [1, 1]]; O(log n) 2x2 products.
#include "clock_seeded.h"
#include "modular.h"

#include <array>

using mat = array<array<int, 2>, 2>;

mat mult(mat a, mat b) {
    mat res{};
    for (int i = 0; i < 2; i++)
        for (int k = 0; k < 2; k++)
            for (int j = 0; j < 2; j++)
                add(res[i][j], mult(a[i][k], b[k][j]));
    return res;
}

int get_fib(long long n) {
    mat base{{{0, 1}, {1, 1}}};
    mat acc{{{1, 0}, {0, 1}}};
    while (n) {
        if (n & 1) acc = mult(acc, base);
        base = mult(base, base);
        n >>= 1;
    }
    return sum(acc[0][0], acc[0][1]);
}

void solve() {
    long long n;
    cin >> n;
    int x = get_fib(n + 1);
    int y = get_fib(n);
    cout << mult(x, y) << "\n";
}
