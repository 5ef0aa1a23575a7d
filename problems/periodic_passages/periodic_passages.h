// Time-keyed Dijkstra over periodically open passages, with the departure test left to the
// caller: reads the test, writes the earliest arrival at the target or -1. O((n + m) log n).
#pragma once

#include <cstdint>
#include <iostream>
#include <set>
#include <utility>
#include <vector>

struct edge {
    uint32_t to;
    uint64_t t1, t2, t3;
};

struct by_time {
    bool operator()(const std::pair<uint32_t, uint64_t>& x, const std::pair<uint32_t, uint64_t>& y) const {
        return x.second < y.second || (x.second == y.second && x.first < y.first);
    }
};

// fits(r, e): may a traveller who stands at e when r has passed since its span opened leave at
// once? If not, they leave when the next span opens.
template <class Fits>
void route(Fits fits) {
    const uint64_t INF = 1000000000000000000ULL;
    uint32_t n, m, s, t;
    std::cin >> n >> m >> s >> t;
    s--;
    t--;
    std::vector<std::vector<edge>> adj(n);
    for (uint32_t i = 0; i < m; i++) {
        uint32_t u, v;
        uint64_t t1, t2, t3;
        std::cin >> u >> v >> t1 >> t2 >> t3;
        u--;
        v--;
        adj[u].push_back({v, t1, t2, t3});
        adj[v].push_back({u, t1, t2, t3});
    }
    std::vector<uint64_t> time(n, INF);
    time[s] = 0;
    std::set<std::pair<uint32_t, uint64_t>, by_time> queue;
    for (uint32_t i = 0; i < n; i++) queue.insert({i, time[i]});
    while (!queue.empty()) {
        auto [v, d] = *queue.begin();
        queue.erase(queue.begin());
        for (const edge& e : adj[v]) {
            if (e.t1 < e.t3) continue;
            uint64_t P = e.t1 + e.t2, r = d % P;
            uint64_t depart = fits(r, e) ? d : d - r + P;
            uint64_t arrival = depart + e.t3;
            // Arrivals are never earlier than d, so vertices already taken out stay untouched.
            if (arrival < time[e.to]) {
                queue.erase({e.to, time[e.to]});
                time[e.to] = arrival;
                queue.insert({e.to, arrival});
            }
        }
    }
    if (time[t] == INF)
        std::cout << "-1\n";
    else
        std::cout << (int64_t)time[t] << "\n";
}
