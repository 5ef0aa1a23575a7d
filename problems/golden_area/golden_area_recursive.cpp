// Q^n by recursive halving on 64-bit entries, then S(n) = f_n * f_{n+1} from its row sums.
#include <iostream>
#include <vector>

using namespace std;

const long long P = 998244353;

long long n;
vector<vector<long long>> st = {{0, 1}, {1, 1}};

void fib(long long k, vector<vector<long long>>& m) {
    if (k == 1) return;
    if (k & 1) {
        fib(k - 1, m);
        long long m00 = m[0][0], m01 = m[0][1], m10 = m[1][0], m11 = m[1][1];
        m[0][0] = (m00 * st[0][0] + m01 * st[1][0]) % P;
        m[0][1] = (m00 * st[0][1] + m01 * st[1][1]) % P;
        m[1][0] = (m10 * st[0][0] + m11 * st[1][0]) % P;
        m[1][1] = (m10 * st[0][1] + m11 * st[1][1]) % P;
    } else {
        fib(k / 2, m);
        long long m00 = m[0][0], m01 = m[0][1], m10 = m[1][0], m11 = m[1][1];
        // m00 + m11 < 2P, so each product stays below 2P^2 < 2^63 unreduced.
        m[0][0] = (m00 * m00 + m01 * m10) % P;
        m[0][1] = m01 * (m00 + m11) % P;
        m[1][0] = m10 * (m00 + m11) % P;
        m[1][1] = (m01 * m10 + m11 * m11) % P;
    }
}

int main() {
    cin >> n;
    if (n == 0) {
        cout << (int)1 << endl;
        return 0;
    }
    if (n == 1) {
        cout << (int)2 << endl;
        return 0;
    }
    vector<vector<long long>> m = {{0, 1}, {1, 1}};
    fib(n, m);
    long long ans = (m[0][0] + m[0][1]) * (m[1][0] + m[1][1]) % P;
    cout << ans << endl;
    return 0;
}
