#include <algorithm>
#include <cstdint>
#include <iostream>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "periodic_passages_check.h"
#include "runner.h"

namespace {

struct Passage {
    int u, v;  // 1-based
    long long t1, t2, t3;
};

struct Graph {
    int n, s, t;
    std::vector<Passage> ps;
};

std::string text(const Graph& g) {
    std::ostringstream o;
    o << g.n << ' ' << g.ps.size() << ' ' << g.s << ' ' << g.t << '\n';
    for (const Passage& p : g.ps) o << p.u << ' ' << p.v << ' ' << p.t1 << ' ' << p.t2 << ' ' << p.t3 << '\n';
    return o.str();
}

enum class Times { Small, Large, OpenEqualsCrossing };

// A random graph; when t3 <= t1 the period is at least 1, as the programs assume.
Graph random_graph(std::mt19937_64& rng, int max_n, int max_m, Times times) {
    auto pick = [&](long long lo, long long hi) { return std::uniform_int_distribution<long long>(lo, hi)(rng); };
    Graph g;
    g.n = (int)pick(1, max_n);
    g.s = (int)pick(1, g.n);
    g.t = (int)pick(1, g.n);
    int m = (int)pick(0, max_m);
    long long top = times == Times::Large ? 2147483647 : 6;
    for (int i = 0; i < m; i++) {
        Passage p;
        p.u = (int)pick(1, g.n);
        p.v = (int)pick(1, g.n);
        p.t1 = pick(0, top);
        p.t2 = pick(0, top);
        if (times == Times::OpenEqualsCrossing) {
            p.t3 = p.t1;
        } else if (times == Times::Large && pick(0, 3) == 0) {
            p.t3 = pick(0, 20);  // short crossings, so that more routes exist
        } else {
            p.t3 = pick(0, top);
        }
        if (p.t3 <= p.t1 && p.t1 + p.t2 == 0) p.t2 = pick(1, top);
        g.ps.push_back(p);
    }
    return g;
}

// Straight from the problem's words: a traveller who can stand at a vertex at time T can stand
// there at T + 1, and may start a crossing at T when it ends within the open span it starts in
// (for the wrong rule: whenever the passage is open at T). Walks time step by step up to a
// horizon beyond any answer on small times.
long long simulate(const Graph& g, bool open_is_enough) {
    const int horizon = 400;
    std::vector<std::vector<char>> at(horizon + 1, std::vector<char>(g.n, 0));
    at[0][g.s - 1] = 1;
    for (int T = 0; T <= horizon; T++) {
        // Zero-time crossings spread within the same instant.
        for (bool grew = true; grew;) {
            grew = false;
            for (const Passage& p : g.ps) {
                if (p.t3 > p.t1) continue;
                long long r = T % (p.t1 + p.t2);
                bool may = open_is_enough ? r <= p.t1 : r + p.t3 <= p.t1;
                if (!may) continue;
                for (auto [x, y] : {std::pair{p.u - 1, p.v - 1}, std::pair{p.v - 1, p.u - 1}}) {
                    if (!at[T][x] || T + p.t3 > horizon) continue;
                    char& dst = at[T + p.t3][y];
                    if (!dst) {
                        dst = 1;
                        if (p.t3 == 0) grew = true;
                    }
                }
            }
        }
        if (at[T][g.t - 1]) return T;
        if (T < horizon)
            for (int v = 0; v < g.n; v++) at[T + 1][v] |= at[T][v];
    }
    return -1;
}

// Relaxation to a fixed point over arrival times; crossing sooner never makes a later arrival,
// so the fixed point is the earliest arrival.
long long relax(const Graph& g) {
    const long long none = -1;
    std::vector<long long> best(g.n, none);
    best[g.s - 1] = 0;
    for (bool changed = true; changed;) {
        changed = false;
        for (const Passage& p : g.ps) {
            if (p.t3 > p.t1) continue;
            long long P = p.t1 + p.t2;
            for (auto [x, y] : {std::pair{p.u - 1, p.v - 1}, std::pair{p.v - 1, p.u - 1}}) {
                if (best[x] == none) continue;
                long long start = best[x];
                if (start % P + p.t3 > p.t1) start = (start / P + 1) * P;
                long long arrive = start + p.t3;
                if (best[y] == none || arrive < best[y]) {
                    best[y] = arrive;
                    changed = true;
                }
            }
        }
    }
    return best[g.t - 1];
}

// The input as a failure message shows it: large graphs cut short.
std::string shown(const std::string& in) {
    return in.size() <= 4000 ? in : in.substr(0, 4000) + "... (" + std::to_string(in.size()) + " bytes)\n";
}

std::string answer(long long v) { return std::to_string(v) + "\n"; }

struct Outputs {
    std::string ref, alt, wa;
};

// Runs the three programs: ref and alt must agree, wa must not answer later nor change
// reachability.

Outputs run_all(const std::string& in) {
    Outputs o{run_ok(bin("periodic_passages_ref"), in), run_ok(bin("periodic_passages_alt"), in),
              run_ok(bin("periodic_passages_wa"), in)};
    EXPECT_EQ(routers_verdict(o.ref, o.alt, o.wa), "") << shown(in);
    return o;
}

}  // namespace

// Small graphs with small times: every program against the step-by-step walk through time.
TEST(PeriodicPassagesStress, SmallGraphsAgainstWalkThroughTime) {
    std::mt19937_64 rng(stress_seed());
    std::string caught;
    const int count = 250 * stress_scale();
    for (int i = 0; i < count; i++) {
        Times times = i % 3 == 2 ? Times::OpenEqualsCrossing : Times::Small;
        Graph g = random_graph(rng, 7, 12, times);
        std::string in = text(g);
        Outputs o = run_all(in);
        EXPECT_EQ(o.ref, answer(simulate(g, false))) << shown(in);
        EXPECT_EQ(o.ref, answer(relax(g))) << shown(in);
        EXPECT_EQ(o.wa, answer(simulate(g, true))) << shown(in);
        if (caught.empty() && o.wa != o.ref) caught = "input " + std::to_string(i) + ":\n" + in;
        if (HasFailure()) return;
    }
    ASSERT_FALSE(caught.empty()) << "periodic_passages_wa was never caught";
    std::cout << "periodic_passages_wa caught on " << caught;
}

// Times over the whole 32-bit range, periods beyond it: ref and alt against the relaxation.
TEST(PeriodicPassagesStress, LargeTimesAgainstRelaxation) {
    std::mt19937_64 rng(stress_seed() + 1);
    std::string caught;
    const int count = 150 * stress_scale();
    for (int i = 0; i < count; i++) {
        Times times = i % 2 ? Times::OpenEqualsCrossing : Times::Large;
        Graph g = random_graph(rng, 8, 16, times);
        std::string in = text(g);
        Outputs o = run_all(in);
        EXPECT_EQ(o.ref, answer(relax(g))) << shown(in);
        if (caught.empty() && o.wa != o.ref) caught = "input " + std::to_string(i) + ":\n" + in;
        if (HasFailure()) return;
    }
    ASSERT_FALSE(caught.empty()) << "periodic_passages_wa was never caught";
    std::cout << "periodic_passages_wa caught on " << caught;
}

// Larger graphs, many ties and long queues: ref and alt agree, wa stays within its bounds.
TEST(PeriodicPassagesStress, LargerGraphsRefEqualsAlt) {
    std::mt19937_64 rng(stress_seed() + 2);
    const int count = 30 * stress_scale();
    for (int i = 0; i < count; i++) {
        Times times = i % 3 == 0 ? Times::Small : i % 3 == 1 ? Times::Large : Times::OpenEqualsCrossing;
        Graph g = random_graph(rng, 3000, 6000, times);
        std::string in = text(g);
        Outputs o = run_all(in);
        if (g.n <= 400) {
            EXPECT_EQ(o.ref, answer(relax(g))) << shown(in);
        }
        if (HasFailure()) return;
    }
}
