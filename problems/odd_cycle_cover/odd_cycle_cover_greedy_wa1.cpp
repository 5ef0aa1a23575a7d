// Greedy cover without blocking, whose search passes each cycle on one level too far: a
// cycle's list also holds the parent of its highest vertex, and where two cycles meet at a
// vertex the later one cuts the other's recording short. Chosen vertices may be adjacent.
#include "odd_cycle_cover.h"

void solve() {
    int n, m;
    read_graph(n, m);
    h[0] = 0;
    dfs<0>(0, -1);
    set<pair<int, int>> candidates;
    fill_candidates(n, candidates);
    int count = 0;
    while (!candidates.empty()) {
        int v = candidates.begin()->second;
        count++;
        break_cycles(v, candidates);
    }
    cout << count << endl;
}
