// Greedy cover that keeps the chosen vertices independent: a chosen vertex blocks its
// neighbours, and a blocked candidate is dropped when it comes first. Wrong: a cycle whose
// vertices all got blocked stays unbroken and uncounted, and greedy choice is not optimal.
#include "odd_cycle_cover.h"

int can[100010];  // 1 while v may still be chosen

void solve() {
    int n, m;
    read_graph(n, m);
    for (int v = 0; v < n; v++) can[v] = 1;
    h[0] = 0;
    dfs<1>(0, -1);
    set<pair<int, int>> candidates;
    fill_candidates(n, candidates);
    int count = 0;
    while (!candidates.empty()) {
        int v = candidates.begin()->second;
        if (can[v] == 0) {
            candidates.erase(candidates.begin());
            continue;
        }
        can[v] = 0;
        for (int w : mas[v]) can[w] = 0;
        count++;
        break_cycles(v, candidates);
    }
    cout << count << endl;
}
