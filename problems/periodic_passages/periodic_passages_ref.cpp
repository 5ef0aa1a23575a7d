// Earliest arrival by Dijkstra over an ordered set of (time, vertex): a passage is crossed at once
// when the crossing ends within the open span it starts in, otherwise at the start of the next
// span. O((n + m) log n).
#include <iostream>
#include <set>
#include <utility>
#include <vector>

using namespace std;

struct node {
    int to;
    long long t1, t2, t3;
};

const long long INF = 1000000000000000000LL;

int n, m, s, t;
int a, b;
int t1, t2, t3;
vector<vector<node>> graph;
vector<long long> dist;
set<pair<long long, int>> set1;

int findmin() {
    return set1.begin()->second;
}

int main() {
    ios_base::sync_with_stdio(false);
    cin >> n >> m >> s >> t;
    graph.resize(n);
    dist.resize(n);
    for (int i = 0; i < m; i++) {
        cin >> a >> b >> t1 >> t2 >> t3;
        // Such a crossing never fits in an open span.
        if (t3 > t1) continue;
        graph[a - 1].push_back({b - 1, t1, t2, t3});
        graph[b - 1].push_back({a - 1, t1, t2, t3});
    }
    for (int i = 0; i < n; i++) {
        dist[i] = INF;
        set1.insert({INF, i});
    }
    set1.insert({0, s - 1});
    dist[s - 1] = 0;
    set1.erase({INF, s - 1});
    // Each round takes one vertex out for good, so n rounds empty the set.
    for (int it = 0; it < n; it++) {
        a = findmin();
        set1.erase({dist[a], a});
        for (const node& e : graph[a]) {
            auto far = set1.find({dist[e.to], e.to});
            if (far == set1.end()) continue;
            set1.erase(far);
            long long P = e.t1 + e.t2;
            long long q = dist[a] / P, r = dist[a] % P;
            // Waiting for the next span always works, as stored passages have t3 <= t1.
            long long cand = r + e.t3 <= e.t1 ? dist[a] + e.t3 : (q + 1) * P + e.t3;
            dist[e.to] = min(dist[e.to], cand);
            set1.insert({dist[e.to], e.to});
        }
    }
    if (dist[t - 1] == INF)
        cout << "-1" << endl;
    else
        cout << dist[t - 1] << endl;
    return 0;
}
