// Greedy odd-cycle cover of a cactus, shared by the greedy programs: one depth-first search
// from vertex 1 records the odd cycles its back edges close, then the vertex on the most live
// recorded cycles is taken, again and again. O((n + m) + (total cycle length) log n).
#pragma once

#include "fixed_seed.h"

#include <set>
#include <utility>
#include <vector>

pair<int, int> par[100010];  // (-(live recorded cycles through v), v): v's key in candidates
int live[200010];            // 1 while the recorded cycle is not broken
int h[100010];               // depth in the search tree
int used[100010];
vector<vector<int>> cicles;  // cicles[id]: the vertices recorded for cycle id
vector<vector<int>> vertex;  // vertex[v]: the ids of the cycles recorded through v
vector<int> kukareku;        // empty: every new cycle list starts as a copy of it
vector<vector<int>> mas(100010);
int cnt;

// Reads the graph into mas; each adjacency list keeps the input order, which fixes the
// search order and so what gets recorded.
void read_graph(int& n, int& m) {
    cin >> n >> m;
    vertex.resize(n);
    for (int i = 0; i < m; i++) {
        int u, v;
        cin >> u >> v;
        u--, v--;
        mas[u].push_back(v);
        mas[v].push_back(u);
    }
}

// Out of line, so that a frame of the search stays small: it recurses once per vertex.
[[gnu::noinline]] void record(int v, int id) {
    cicles[id].push_back(v);
    vertex[v].push_back(id);
}

// Returns (rest, id) when recorded cycle id goes on to v's parent, else (-1, -1). A back
// edge up an even number of levels closes an odd cycle; its vertices record themselves on
// the way back up, and the cycle is passed on while the rest it arrives with exceeds
// `bound`. The result is one slot: a later cycle at v replaces an earlier one.
template <int bound>
pair<int, int> dfs(int v, int p) {
    pair<int, int> res = {-1, -1};
    used[v] = 1;
    for (int w : mas[v]) {
        if (!used[w]) {
            h[w] = h[v] + 1;
            auto [r, id] = dfs<bound>(w, v);
            if (r >= 0) {
                record(v, id);
                if (r > bound) res = {r - 1, id};
            }
        } else if (w != p && h[w] < h[v] && (h[w] + h[v]) % 2 == 0) {
            int id = cnt++;
            cicles.push_back(kukareku);
            record(v, id);
            res = {h[v] - h[w], id};
        }
    }
    return res;
}

// Every vertex on some recorded cycle is a candidate, all cycles live.
void fill_candidates(int n, set<pair<int, int>>& candidates) {
    for (int v = 0; v < n; v++) {
        par[v] = {-(int)vertex[v].size(), v};
        if (par[v].first < 0) candidates.insert(par[v]);
    }
    for (int id = 0; id < cnt; id++) live[id] = 1;
}

// Breaks every live cycle through the chosen v; each vertex of such a cycle loses one from
// its key, and leaves the candidates once it lies on no live cycle.
void break_cycles(int v, set<pair<int, int>>& candidates) {
    for (int id : vertex[v]) {
        if (live[id] != 1) continue;
        live[id] = 0;
        for (int w : cicles[id]) {
            candidates.erase(par[w]);
            par[w].first++;
            if (par[w].first < 0) candidates.insert(par[w]);
        }
    }
}
