// The exact answer of odd_cycle_cover, shared by the tests.
#pragma once

#include <functional>
#include <utility>
#include <vector>

// What the problem's programs write for a graph with no proper 3-colouring at all.
inline constexpr int kNoColouring = 1000001005;

// Fewest third-colour vertices over all proper 3-colourings of the graph on n vertices (edges
// 0-based), by backtracking over the vertices in breadth-first order, every vertex trying
// every colour against its coloured neighbours; a branch stops once it holds as many
// third-colour vertices as the best found. Cheap on cacti of some dozens of vertices.
inline int fewest_third(int n, const std::vector<std::pair<int, int>>& edges) {
    std::vector<std::vector<int>> adj(n);
    for (auto [u, v] : edges) {
        if (u == v) return kNoColouring;
        adj[u].push_back(v);
        adj[v].push_back(u);
    }
    std::vector<int> order;
    std::vector<bool> seen(n);
    for (int s = 0; s < n; s++) {
        if (seen[s]) continue;
        seen[s] = true;
        order.push_back(s);
        for (size_t i = order.size() - 1; i < order.size(); i++)
            for (int w : adj[order[i]])
                if (!seen[w]) seen[w] = true, order.push_back(w);
    }
    std::vector<int> col(n, -1);
    int best = kNoColouring;
    std::function<void(size_t, int)> go = [&](size_t i, int third) {
        if (third >= best) return;
        if (i == order.size()) {
            best = third;
            return;
        }
        int v = order[i];
        for (int c = 0; c < 3; c++) {
            bool clash = false;
            for (int w : adj[v]) clash |= col[w] == c;
            if (clash) continue;
            col[v] = c;
            go(i + 1, third + (c == 2));
            col[v] = -1;
        }
    };
    go(0, 0);
    return best;
}
