#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "runner.h"

namespace {

const char* kPrograms[] = {"odd_cycle_cover_brute", "odd_cycle_cover_greedy_wa1", "odd_cycle_cover_greedy_wa2"};

// The layout a test file has: "n m", then one edge per line.
std::string graph(int n, const std::vector<std::pair<int, int>>& edges) {
    std::string s = std::to_string(n) + " " + std::to_string(edges.size()) + "\n";
    for (auto [u, v] : edges) s += std::to_string(u) + " " + std::to_string(v) + "\n";
    return s;
}

// Each triangle a-b-c given as the edges a b, b c, c a, triangles in the order listed.
std::string triangles(int n, const std::vector<std::vector<int>>& list) {
    std::vector<std::pair<int, int>> edges;
    for (auto& t : list) {
        edges.push_back({t[0], t[1]});
        edges.push_back({t[1], t[2]});
        edges.push_back({t[2], t[0]});
    }
    return graph(n, edges);
}

// t triangles in a row, each glued to the newest vertex of the one before: the search from
// vertex 1 walks all 2t + 1 vertices on one path.
std::string triangle_chain(int t) {
    std::vector<std::vector<int>> list;
    for (int i = 0; i < t; i++) list.push_back({2 * i + 1, 2 * i + 2, 2 * i + 3});
    return triangles(2 * t + 1, list);
}

// t triangles all through vertex 1.
std::string windmill(int t) {
    std::vector<std::vector<int>> list;
    for (int i = 0; i < t; i++) list.push_back({1, 2 * i + 2, 2 * i + 3});
    return triangles(2 * t + 1, list);
}

struct Case {
    const char* name;
    std::string input;
    // What odd_cycle_cover_brute, odd_cycle_cover_greedy_wa1 and odd_cycle_cover_greedy_wa2
    // write; the brute's is the answer.
    const char* want[3];
};

std::vector<Case> worked_cases() {
    return {
        {"triangle", triangles(3, {{1, 2, 3}}), {"1", "1", "1"}},
        {"4-cycle", graph(4, {{1, 2}, {2, 3}, {3, 4}, {4, 1}}), {"0", "0", "0"}},
        {"5-cycle", graph(5, {{1, 2}, {2, 3}, {3, 4}, {4, 5}, {5, 1}}), {"1", "1", "1"}},
        {"single vertex", graph(1, {}), {"0", "0", "0"}},
        {"tree", graph(5, {{1, 2}, {1, 3}, {3, 4}, {3, 5}}), {"0", "0", "0"}},
        {"two triangles sharing 3", triangles(5, {{1, 2, 3}, {3, 4, 5}}), {"1", "1", "1"}},
        {"two triangles joined by an edge", graph(6, {{1, 2}, {2, 3}, {3, 1}, {3, 4}, {4, 5}, {5, 6}, {6, 4}}),
         {"2", "1", "2"}},
        {"four triangles in a row", triangles(9, {{2, 4, 5}, {2, 1, 6}, {1, 3, 7}, {3, 8, 9}}), {"2", "3", "3"}},
        {"seven triangles",
         triangles(15, {{1, 4, 7}, {1, 8, 9}, {2, 5, 10}, {2, 11, 12}, {3, 6, 13}, {3, 14, 15}, {4, 5, 6}}),
         {"4", "4", "3"}},
        {"two separate triangles", triangles(6, {{1, 2, 3}, {4, 5, 6}}), {"2", "1", "1"}},
        // Outside the problem's inputs: no proper colouring at all; the greedy search never
        // sees the loop as a cycle.
        {"self-loop", graph(2, {{1, 1}, {1, 2}}), {"1000001005", "0", "0"}},
    };
}

}  // namespace

TEST(OddCycleCover, WorkedGraphs) {
    for (const Case& c : worked_cases())
        for (int i = 0; i < 3; i++) {
            RunResult r = run(bin(kPrograms[i]), c.input);
            EXPECT_TRUE(r.exited_ok()) << kPrograms[i] << " on " << c.name;
            EXPECT_EQ(r.out, std::string(c.want[i]) + "\n") << kPrograms[i] << " on " << c.name;
            EXPECT_EQ(r.err, "") << kPrograms[i] << " on " << c.name;
        }
}

TEST(OddCycleCover, TokensMayBeLaidOutAnyHow) {
    // Two triangles joined by an edge, on one line and with extra blanks and line ends.
    const std::string one_line = "6 7 1 2 2 3 3 1 3 4 4 5 5 6 6 4";
    const std::string ragged = "  6\n7\n\n1 2\t2 3 3\n1 3 4\n 4 5 5 6  6 4";
    const char* want[] = {"2\n", "1\n", "2\n"};
    for (int i = 0; i < 3; i++) {
        EXPECT_EQ(run_ok(bin(kPrograms[i]), one_line), want[i]) << kPrograms[i];
        EXPECT_EQ(run_ok(bin(kPrograms[i]), ragged), want[i]) << kPrograms[i];
    }
}

TEST(OddCycleCover, CompleteGraphOnFourHasNoColouring) {
    // Not cycle-disjoint, so outside the inputs; the exhaustive search still says so.
    std::string k4 = graph(4, {{1, 2}, {1, 3}, {1, 4}, {2, 3}, {2, 4}, {3, 4}});
    EXPECT_EQ(run_ok(bin("odd_cycle_cover_brute"), k4), "1000001005\n");
}

TEST(OddCycleCover, BruteGivesNoAnswerAboveThirtyVertices) {
    for (const std::string& in : {triangle_chain(15), graph(31, {}), graph(100001, {})}) {
        RunResult r = run(bin("odd_cycle_cover_brute"), in);
        EXPECT_EQ(r.code, 1);
        EXPECT_EQ(r.out, "");
        EXPECT_NE(r.err.find("no answer"), std::string::npos) << r.err;
    }
}

TEST(OddCycleCover, GreedySearchRunsAsDeepAsTheGraph) {
    // 100001 vertices on one search path, under the runner's default 8 MiB stack limit.
    // Every other shared vertex breaks two triangles, in both programs.
    const std::string chain = triangle_chain(50000);
    const std::string fan = windmill(50000);
    for (const char* p : {"odd_cycle_cover_greedy_wa1", "odd_cycle_cover_greedy_wa2"}) {
        RunResult r = run(bin(p), chain);
        EXPECT_TRUE(r.exited_ok()) << p << " code " << r.code << " signal " << r.sig;
        EXPECT_EQ(r.out, "25000\n") << p;
        EXPECT_EQ(r.err, "") << p;
        EXPECT_EQ(run_ok(bin(p), fan), "1\n") << p;
    }
}
