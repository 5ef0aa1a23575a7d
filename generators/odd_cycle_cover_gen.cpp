// A cactus of n triangles: each new triangle hangs on one existing vertex picked by wnext(cnt, t),
// so t < 0 keeps the graph bushy around the first triangle and t > 0 grows long chains.
// Usage: odd_cycle_cover_gen n t [anything else only reseeds]
#include <algorithm>
#include <cstdlib>
#include <iostream>
#include <numeric>
#include <vector>

#include "testlib.h"

using namespace std;

int main(int argc, char* argv[]) {
    registerGen(argc, argv, 1);
    ensuref(argc >= 3, "usage: odd_cycle_cover_gen n t");
    int n = atoi(argv[1]);
    int t = atoi(argv[2]);

    vector<pair<int, int>> edges = {{0, 1}, {1, 2}, {2, 0}};
    int cnt = 3;
    for (int i = 1; i < n; i++) {
        // At very large |t| the real-valued weighted draw can round up to cnt itself, a vertex
        // not yet there: it stands for the newest one.
        int v = min(rnd.wnext(cnt, t), cnt - 1);
        edges.push_back({v, cnt});
        edges.push_back({v, cnt + 1});
        edges.push_back({cnt, cnt + 1});
        cnt += 2;
    }
    shuffle(edges.begin(), edges.end());

    // Hide the construction order: without relabelling, vertex numbers would reveal the depth.
    vector<int> label(cnt);
    iota(label.begin(), label.end(), 0);
    shuffle(label.begin(), label.end());

    cout << cnt << " " << (int)edges.size() << "\n";
    for (auto [a, b] : edges) {
        if (rnd.next(0, 1))
            cout << label[b] + 1 << " " << label[a] + 1 << "\n";
        else
            cout << label[a] + 1 << " " << label[b] + 1 << "\n";
    }
    return 0;
}
