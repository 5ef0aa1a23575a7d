#include <algorithm>
#include <cstdio>
#include <map>
#include <numeric>
#include <random>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "odd_cycle_cover_check.h"
#include "runner.h"

namespace {

const char* kGreedy[] = {"odd_cycle_cover_greedy_wa1", "odd_cycle_cover_greedy_wa2"};

// Vertices 0-based here, written 1-based.
struct Graph {
    int n = 1;
    std::vector<std::pair<int, int>> edges;
};

std::string input_of(const Graph& g) {
    std::string s = std::to_string(g.n) + " " + std::to_string(g.edges.size()) + "\n";
    for (auto [u, v] : g.edges) s += std::to_string(u + 1) + " " + std::to_string(v + 1) + "\n";
    return s;
}

// Random labels, edges in random order, each edge's ends in random order.
Graph shuffled(const Graph& g, std::mt19937_64& rng) {
    std::vector<int> label(g.n);
    std::iota(label.begin(), label.end(), 0);
    std::shuffle(label.begin(), label.end(), rng);
    Graph r{g.n, {}};
    for (auto [u, v] : g.edges) {
        if (rng() & 1) std::swap(u, v);
        r.edges.push_back({label[u], label[v]});
    }
    std::shuffle(r.edges.begin(), r.edges.end(), rng);
    return r;
}

// Adds a bridge (len 2) or a cycle of len vertices hanging at vertex x.
void attach(Graph& g, int x, int len) {
    if (len == 2) {
        g.edges.push_back({x, g.n++});
        return;
    }
    int prev = x;
    for (int i = 1; i < len; i++) {
        g.edges.push_back({prev, g.n});
        prev = g.n++;
    }
    g.edges.push_back({prev, x});
}

// A connected cactus of up to n_max vertices: bridges, triangles and longer odd and even
// cycles, or triangles only (as test files have them), each block glued at one vertex of
// what is there. Blocks hang anywhere, off the newest vertex (chains, cycles joined by
// bridges) or mostly off one hub (windmills).
Graph random_cactus(std::mt19937_64& rng, int n_max, bool triangles_only) {
    auto pick = [&](int lo, int hi) { return (int)(lo + rng() % (unsigned long long)(hi - lo + 1)); };
    const int lens[] = {2, 2, 3, 3, 3, 3, 4, 5, 5, 6, 7};
    int target = pick(1, n_max), style = pick(0, 2);
    Graph g;
    while (g.n < target) {
        int len = triangles_only ? 3 : lens[pick(0, 10)];
        if (len - 1 > target - g.n) {
            if (triangles_only) break;
            len = 2;
        }
        int x = style == 0 ? pick(0, g.n - 1) : style == 1 ? g.n - 1 : (pick(0, 3) ? 0 : pick(0, g.n - 1));
        attach(g, x, len);
    }
    return shuffled(g, rng);
}

// The smallest sorted edge list over all relabellings: equal for isomorphic graphs.
std::vector<std::pair<int, int>> canonical(const Graph& g) {
    std::vector<int> p(g.n);
    std::iota(p.begin(), p.end(), 0);
    std::vector<std::pair<int, int>> best;
    do {
        std::vector<std::pair<int, int>> e;
        for (auto [u, v] : g.edges) e.push_back(std::minmax(p[u], p[v]));
        std::sort(e.begin(), e.end());
        if (best.empty() || e < best) best = e;
    } while (std::next_permutation(p.begin(), p.end()));
    return best;
}

// Every connected cactus on up to n_max vertices, one per isomorphism class. A cactus with
// two or more blocks has a block hanging at a single vertex, so each one arises from a
// smaller one by hanging a bridge or a cycle at one of its vertices.
std::vector<Graph> unlabelled_cacti(int n_max) {
    std::vector<Graph> all = {Graph{}};
    std::set<std::vector<std::pair<int, int>>> known = {{}};
    for (size_t i = 0; i < all.size(); i++)
        for (int x = 0; x < all[i].n; x++)
            for (int len = 2; all[i].n + len - 1 <= n_max; len++) {
                Graph g = all[i];
                attach(g, x, len);
                if (known.insert(canonical(g)).second) all.push_back(g);
            }
    return all;
}

// Runs the brute on g and checks it against the backtracking answer.
void expect_brute_right(const Graph& g) {
    std::string in = input_of(g);
    RunResult r = run(bin("odd_cycle_cover_brute"), in);
    ASSERT_TRUE(r.exited_ok()) << in;
    EXPECT_EQ(r.err, "") << in;
    EXPECT_EQ(r.out, std::to_string(fewest_third(g.n, g.edges)) + "\n") << in;
}

}  // namespace

TEST(OddCycleCoverStress, CheckersKnowTheWorkedAnswers) {
    // The in-test answer and enumeration themselves, on graphs worked out by hand and
    // against the known numbers of cacti up to isomorphism.
    Graph joined{6, {{0, 1}, {1, 2}, {2, 0}, {2, 3}, {3, 4}, {4, 5}, {5, 3}}};
    Graph row{9, {{1, 3}, {3, 4}, {4, 1}, {1, 0}, {0, 5}, {5, 1}, {0, 2}, {2, 6}, {6, 0}, {2, 7}, {7, 8}, {8, 2}}};
    Graph c5{5, {{0, 1}, {1, 2}, {2, 3}, {3, 4}, {4, 0}}};
    Graph c6{6, {{0, 1}, {1, 2}, {2, 3}, {3, 4}, {4, 5}, {5, 0}}};
    Graph k4{4, {{0, 1}, {0, 2}, {0, 3}, {1, 2}, {1, 3}, {2, 3}}};
    Graph loop{2, {{0, 0}, {0, 1}}};
    EXPECT_EQ(fewest_third(joined.n, joined.edges), 2);
    EXPECT_EQ(fewest_third(row.n, row.edges), 2);
    EXPECT_EQ(fewest_third(c5.n, c5.edges), 1);
    EXPECT_EQ(fewest_third(c6.n, c6.edges), 0);
    EXPECT_EQ(fewest_third(k4.n, k4.edges), kNoColouring);
    EXPECT_EQ(fewest_third(loop.n, loop.edges), kNoColouring);
    std::vector<int> by_size(7);
    for (const Graph& g : unlabelled_cacti(6)) by_size[g.n]++;
    EXPECT_EQ(by_size, (std::vector<int>{0, 1, 1, 2, 4, 9, 23}));
}

TEST(OddCycleCoverStress, BruteOnEveryCactusUpToSevenVertices) {
    std::mt19937_64 rng(stress_seed());
    for (const Graph& g : unlabelled_cacti(7))
        for (int k = 0; k < stress_scale(); k++) expect_brute_right(shuffled(g, rng));
}

TEST(OddCycleCoverStress, BruteOnRandomCacti) {
    std::mt19937_64 rng(stress_seed() + 1);
    for (int i = 0; i < 150 * stress_scale(); i++) expect_brute_right(random_cactus(rng, i % 5 == 0 ? 18 : 12, i % 2));
}

TEST(OddCycleCoverStress, GreedyProgramsAreCaught) {
    // Random cacti, half of them all triangles: the greedy programs end cleanly on each, and
    // each is caught answering differently somewhere.
    std::mt19937_64 rng(stress_seed() + 2);
    std::map<std::string, std::string> caught;  // the smallest input each was caught on
    std::map<std::string, int> times, caught_n;
    const int count = 80 * stress_scale();
    for (int i = 0; i < count; i++) {
        Graph g = random_cactus(rng, 21, i % 2);
        std::string in = input_of(g), want = std::to_string(fewest_third(g.n, g.edges)) + "\n";
        for (const char* p : kGreedy) {
            RunResult r = run(bin(p), in);
            ASSERT_TRUE(r.exited_ok()) << p << " on\n" << in;
            EXPECT_EQ(r.err, "") << p;
            if (r.out == want) continue;
            if (!times[p]++ || g.n < caught_n[p]) {
                caught[p] = in + "answer " + want + p + " wrote " + r.out;
                caught_n[p] = g.n;
            }
        }
    }
    for (const char* p : kGreedy) {
        EXPECT_GT(times[p], 0) << p << " agreed with the answer on all " << count << " inputs";
        if (times[p]) std::printf("%s differs on %d of %d inputs, the smallest:\n%s", p, times[p], count, caught[p].c_str());
    }
}
