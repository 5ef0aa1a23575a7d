// Brute force for n <= 15: every set of n of the 2n edges, kept when union-find finds no cycle.
#include "clock_seeded.h"

#include <bit>
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

void solve() {
    int n;
    cin >> n;
    // 2^(2n) edge masks: beyond n = 15 they no longer fit the 32-bit mask (nor the time).
    if (n > 15) {
        cerr << "wheel_census_exhaustive: n = " << n << " is above 15, the largest wheel it counts\n";
        exit(1);
    }
    string rim, spokes;
    cin >> rim >> spokes;
    vector<int> trees_by_white(n + 1), parent(n + 1);
    function<int(int)> find = [&parent, &find](int v) -> int {
        int p = parent[v];
        if (p == v) return v;
        int r = find(p);
        parent[v] = r;
        return r;
    };
    int hub = n, white = 0;
    // Adds edge u-v of colour c to the forest; false when it is absent or closes a cycle.
    auto join = [&](char c, int u, int v) {
        if (c == '-') return false;
        int a = find(u), b = find(v);
        if (a == b) return false;
        parent[a] = b;
        if (c == 'W') white++;
        return true;
    };
    for (int mask = 0; mask < (1 << (2 * n)); mask++) {
        if (popcount((unsigned)mask) != n) continue;
        for (int i = 0; i <= n; i++) parent[i] = i;
        white = 0;
        bool ok = true;
        for (int j = 0; j < n && ok; j++) {
            if (mask >> j & 1) ok = join(rim[j], j, (j + 1) % n);
            if (ok && (mask >> (n + j) & 1)) ok = join(spokes[j], hub, j);
        }
        if (ok) trees_by_white[white]++;
    }
    for (int x : trees_by_white) cout << x << " ";
    cout << "\n";
}
