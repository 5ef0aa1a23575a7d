// Tries every vertex set as the third colour, smallest answer kept: a set works when no edge
// lies inside it and a depth-first 2-colouring of the rest leaves no edge with equal ends.
// O(2^n (n + m)), so n <= 30 only.
#include "clock_seeded.h"

#include <bit>
#include <cstdlib>
#include <functional>
#include <utility>
#include <vector>

void solve() {
    int n, m;
    cin >> n >> m;
    vector<vector<int>> adjacency(n);
    vector<pair<int, int>> edge_list;
    for (int i = 0; i < m; i++) {
        int u, v;
        cin >> u >> v;
        u--, v--;
        edge_list.push_back({u, v});
        adjacency[u].push_back(v);
        adjacency[v].push_back(u);
    }
    vector<bool> visited(n);
    vector<int> color(n);
    function<void(int, int)> color_dfs = [&color, &visited, &adjacency, &color_dfs](int v, int c) {
        color[v] = c;
        visited[v] = true;
        for (int w : adjacency[v])
            if (!visited[w]) color_dfs(w, 1 - c);
    };
    if (n > 30) {
        cerr << "odd_cycle_cover_brute: n = " << n << " is above 30, too many vertex sets to try; no answer\n";
        // A non-zero status, so that a harness cannot take the empty output for an answer.
        exit(1);
    }
    int best = 1000001005;
    for (int mask = 0; mask < (1 << n); mask++) {
        visited.assign(n, false);
        for (unsigned rest = mask; rest != 0; rest &= rest - 1) {
            int j = countr_zero(rest);
            visited[j] = true;
            color[j] = 2;
        }
        for (int j = 0; j < n; j++)
            if (!visited[j]) color_dfs(j, 0);
        bool ok = true;
        for (auto [a, b] : edge_list)
            if (color[a] == color[b]) {
                ok = false;
                break;
            }
        if (ok) best = min(best, popcount((unsigned)mask));
    }
    cout << best << "\n";
}
