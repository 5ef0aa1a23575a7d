/*
 * Runs the test generators as separate processes and checks what they write: the line layout
 * through int_lines, the shape of each test, odd or missing arguments, failures with status 3 and
 * one FAIL line, and reproducibility. Where solution programs are built, their answers on
 * generated tests are compared. The last group replays small cases in this process: seed reseeds
 * testlib's shared rnd as registerGen does for the same arguments, then the draws are repeated in
 * the generator's order and the text is compared byte for byte.
 */
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <csignal>
#include <iostream>
#include <map>
#include <numeric>
#include <set>
#include <sstream>
#include <string>
#include <tuple>
#include <vector>

#include <gtest/gtest.h>

#include "generators/testlib/testlib.h"
#include "quarter_turns_check.h"
#include "runner.h"

namespace {

using Args = std::vector<std::string>;
using Rows = std::vector<std::vector<long long>>;

// No standard input is given and the arguments go through RunOptions; nothing about the run is
// checked here, so the failure tests call it directly.
RunResult gen(const std::string& name, const Args& args) { return run(bin(name), "", RunOptions{args}); }

// Output of a run that must end normally and quietly.
std::string gen_ok(const std::string& name, const Args& args) {
    RunResult r = gen(name, args);
    // The command line is rebuilt only to label a failing expectation.
    std::string call = name;
    for (auto& a : args) call += " " + a;
    EXPECT_EQ(r.code, 0) << call;
    EXPECT_EQ(r.err, "") << call;
    return r.out;
}

// Lines of decimal integers separated by single blanks, every line ended by "\n"; anything
// else (a trailing blank, a missing last line end, a stray character) fails the test.
Rows int_lines(const std::string& out) {
    Rows rows;
    // getline cannot tell whether the last line had its "\n", so the final byte is checked first.
    EXPECT_TRUE(out.empty() || out.back() == '\n') << out;
    std::istringstream in(out);
    for (std::string line; std::getline(in, line);) {
        std::vector<long long> row;
        size_t i = 0;
        while (true) {
            // j steps over one optional minus sign and k over the digits after it; k == j means no
            // digit, which rejects a lone minus, a doubled or trailing blank and an empty line.
            // For "5 -3": i = 0 gives k = 1 and 5, the blank moves i to 2, then j = 3, k = 4 and
            // stoll reads "-3" with its sign.
            size_t j = i + (i < line.size() && line[i] == '-');
            size_t k = j;
            while (k < line.size() && isdigit((unsigned char)line[k])) k++;
            if (k == j) {
                ADD_FAILURE() << "not a number at column " << i << " of \"" << line << "\"";
                return rows;
            }
            row.push_back(std::stoll(line.substr(i, k - i)));
            if (k == line.size()) break;
            if (line[k] != ' ') {
                ADD_FAILURE() << "bad separator in \"" << line << "\"";
                return rows;
            }
            i = k + 1;
        }
        rows.push_back(row);
    }
    return rows;
}

// Seeds the header's `rnd` as registerGen does for a generator run with these arguments.
void seed(const Args& args) {
    // argv[0] holds a program name as in a real process, so the arguments sit at argv[1] onward;
    // every replay calls this before its first draw, since it restarts the stream.
    std::vector<std::string> all{"gen"};
    all.insert(all.end(), args.begin(), args.end());
    std::vector<char*> argv;
    for (auto& a : all) argv.push_back(a.data());
    registerGen((int)argv.size(), argv.data(), 1);
}

// Lets tests skip solution programs that were not built instead of failing on them.
bool have(const std::string& program) { return access(bin(program).c_str(), X_OK) == 0; }

Args with(Args args, const std::string& extra) {
    args.push_back(extra);
    return args;
}

// The same arguments give the same bytes; one more argument gives another test.
void expect_reproducible(const std::string& name, const Args& args) {
    // The second run must repeat the first byte for byte; appending "1" changes the seed, and the
    // test must change with it.
    std::string first = gen_ok(name, args);
    EXPECT_EQ(gen_ok(name, args), first) << name;
    EXPECT_NE(gen_ok(name, with(args, "1")), first) << name;
}

// ---------------------------------------------------------------------------------------------
// The random stream itself

TEST(TestlibStream, ReproducesTheLibrarysReferenceDraws) {
    // Draw sequence of the probe: next(1, 10^9) x4, next(0, 1) x8, next(7LL) x4, next(7) x4,
    // next(8) x4, wnext(10, 3) x4, wnext(10, -3) x4, wnext(1000, 30) x4, wnext(1000, -30) x4,
    // shuffle of 0..9, next(-100000, 100000) x4.
    const std::pair<Args, const char*> cases[] = {
        {{"5", "3"},
         "969899264 497545372 41349635 445793968 | 1 0 0 0 0 1 1 1 | 3 4 6 6 | 1 6 6 6 | 7 2 2 0 | 8 9 8 9 | "
         "3 0 2 3 | 987 798 913 994 | 69 11 12 40 | 4 2 5 3 8 9 6 0 1 7 | 98417 -52806 8908 44851\n"},
        {{},
         "158260522 877914575 602436426 24979445 | 1 0 0 0 0 1 0 0 | 0 2 6 3 | 1 0 1 1 | 4 4 4 7 | 7 3 6 7 | "
         "0 0 1 7 | 982 879 966 998 | 99 28 84 3 | 5 0 7 4 3 8 6 2 1 9 | 42200 -7634 -41775 52\n"},
        {{"10", "-1000", "extra"},
         "209386845 778343754 319338771 734807924 | 0 0 0 0 0 1 0 1 | 4 4 4 0 | 3 3 2 3 | 5 4 3 3 | 8 7 9 8 | "
         "3 1 0 5 | 955 984 987 989 | 10 54 91 5 | 3 1 9 2 7 6 0 5 8 4 | -37774 12124 84709 -74598\n"},
    };
    // Each argument list, even one with an unused word such as "extra", gives another seed, and
    // the whole line of draws must match for that seed.
    for (auto& [args, want] : cases) {
        RunResult r = run(test_bin("testlib_stream_probe"), "", RunOptions{args});
        EXPECT_EQ(r.code, 0);
        EXPECT_EQ(r.err, "");
        EXPECT_EQ(r.out, want) << "arguments: " << ::testing::PrintToString(args);
    }
}

// Each form makes the probe draw from an empty range after writing "kept": status 3 and no signal,
// the earlier output kept, and one FAIL line naming the check that fired, which for "range" is the
// long long overload and for "wnext-real" the integer wnext.
TEST(TestlibStream, EmptyRangesFailWithStatusThreeKeepingEarlierOutput) {
    const std::pair<const char*, const char*> cases[] = {
        {"int", "random_t::next(int n): n must be positive"},
        {"long", "random_t::next(long long n): n must be positive"},
        {"range", "random_t::next(long long n): n must be positive"},
        {"wnext", "random_t::wnext(int n, int type): n must be positive"},
        {"wnext-real", "random_t::wnext(int n, int type): n must be positive"},
    };
    for (auto [form, message] : cases) {
        RunResult r = run(test_bin("testlib_stream_probe"), "", RunOptions{{"fail", form}});
        EXPECT_EQ(r.code, 3) << form;
        EXPECT_EQ(r.sig, 0) << form;
        EXPECT_EQ(r.out, "kept") << form;
        EXPECT_EQ(r.err, std::string("FAIL ") + message + "\n") << form;
    }
}

// Each call lacks an argument its mode needs: odd_cycle_cover_gen wants t even for n = 1, pair
// mode wants its threshold for 5 or 2 vertices. The run must fail with status 3 before writing
// anything.
TEST(Generators, MissingArgumentsFailWithUsage) {
    const char* random_usage = "usage: periodic_passages_gen_random 0 n p, or periodic_passages_gen_random 1 n m";
    const std::tuple<const char*, Args, std::string> cases[] = {
        {"odd_cycle_cover_gen", {}, "usage: odd_cycle_cover_gen n t"},
        {"odd_cycle_cover_gen", {"5"}, "usage: odd_cycle_cover_gen n t"},
        {"odd_cycle_cover_gen", {"1"}, "usage: odd_cycle_cover_gen n t"},
        {"periodic_passages_gen_chain", {}, "usage: periodic_passages_gen_chain n"},
        {"periodic_passages_gen_random", {}, random_usage},
        {"periodic_passages_gen_random", {"1"}, random_usage},
        {"periodic_passages_gen_random", {"1", "5"}, random_usage},
        {"periodic_passages_gen_random", {"0", "5"}, random_usage},
        {"periodic_passages_gen_random", {"0", "2"}, random_usage},
        {"letter_squeeze_gen", {}, "usage: letter_squeeze_gen n k c"},
        {"letter_squeeze_gen", {"5", "2"}, "usage: letter_squeeze_gen n k c"},
        {"quarter_turns_gen", {}, "usage: quarter_turns_gen w"},
    };
    for (auto& [name, args, usage] : cases) {
        RunResult r = gen(name, args);
        std::string call = std::string(name) + " " + ::testing::PrintToString(args);
        EXPECT_EQ(r.code, 3) << call;
        EXPECT_EQ(r.sig, 0) << call;
        EXPECT_EQ(r.out, "") << call;
        EXPECT_EQ(r.err, "FAIL " + usage + "\n") << call;
    }
    // Pair mode reads its threshold only for a pair: with at most one vertex it is not needed.
    EXPECT_EQ(gen_ok("periodic_passages_gen_random", {"0", "1"}), "1 0 1 1\n");
    // With no vertices the failure comes later, in the start draw: n is already written, without a
    // line end.
    RunResult none = gen("periodic_passages_gen_random", {"0", "0"});
    EXPECT_EQ(none.code, 3);
    EXPECT_EQ(none.out, "0");
    EXPECT_EQ(none.err, "FAIL random_t::next(long long n): n must be positive\n");
}

TEST(TestlibStream, UniformDrawsStayInRangeAndCoverIt) {
    seed({"range", "check"});
    std::set<long long> seen7, seen8, seen_pair;
    // Every form must stay in range over 2000 draws and hit every value of 7, 8 and -2 .. 2;
    // one-value ranges have a single answer, and the two-argument shuffle must leave one element
    // and an empty range as they are.
    for (int i = 0; i < 2000; i++) {
        int a = rnd.next(7);
        int b = rnd.next(8);
        long long c = rnd.next(3LL);
        int d = rnd.next(-2, 2);
        double e = rnd.next();
        ASSERT_TRUE(0 <= a && a < 7 && 0 <= b && b < 8 && 0 <= c && c < 3 && -2 <= d && d <= 2);
        ASSERT_TRUE(0 <= e && e < 1);
        seen7.insert(a);
        seen8.insert(b);
        seen_pair.insert(d);
    }
    EXPECT_EQ(seen7.size(), 7u);
    EXPECT_EQ(seen8.size(), 8u);
    EXPECT_EQ(seen_pair.size(), 5u);
    EXPECT_EQ(rnd.next(1), 0);
    EXPECT_EQ(rnd.next(5, 5), 5);
    // The widest int range goes through the 64-bit form without overflow.
    for (int i = 0; i < 100; i++) rnd.next(-2147483647 - 1, 2147483647);
    std::vector<int> one{42};
    std::vector<int> none;
    shuffle(one.begin(), one.end());
    shuffle(none.begin(), none.end());
    EXPECT_EQ(one, std::vector<int>{42});
}

// ---------------------------------------------------------------------------------------------
// odd_cycle_cover_gen

struct Cactus {
    // v and e are the counts from the header line; adj gets v lists even when the edge lines are
    // bad.
    int v = 0, e = 0;
    std::vector<std::vector<int>> adj;  // 0-based
    std::vector<std::pair<int, int>> edges;
    // Each triangle as its sorted vertex triple, one entry per triangle once read_cactus removes
    // repeats.
    std::vector<std::vector<int>> triangles;
};

// Reads a test back and checks that it is a connected graph of n edge-disjoint triangles on
// 2n + 1 vertices: with 3n edges partitioned into n triangles, connectivity makes the
// triangle-vertex incidence a tree, i.e. every cycle is one of the triangles.
Cactus read_cactus(const std::string& out, int n) {
    Cactus g;
    Rows rows = int_lines(out);
    if (rows.empty() || rows[0].size() != 2) {
        ADD_FAILURE() << "bad header: " << out.substr(0, 40);
        return g;
    }
    g.v = (int)rows[0][0];
    g.e = (int)rows[0][1];
    EXPECT_EQ(g.v, 2 * n + 1);
    EXPECT_EQ(g.e, 3 * n);
    EXPECT_EQ((int)rows.size(), g.e + 1);
    g.adj.assign(g.v, {});
    std::set<std::pair<int, int>> pairs;
    for (size_t i = 1; i < rows.size(); i++) {
        EXPECT_EQ(rows[i].size(), 2u);
        // Stops before indexing adj with a short row or a label out of range.
        if (rows[i].size() != 2) return g;
        int a = (int)rows[i][0] - 1, b = (int)rows[i][1] - 1;
        EXPECT_TRUE(0 <= a && a < g.v && 0 <= b && b < g.v) << a + 1 << " " << b + 1;
        if (!(0 <= a && a < g.v && 0 <= b && b < g.v)) return g;
        EXPECT_NE(a, b) << "self-loop";
        EXPECT_TRUE(pairs.insert({std::min(a, b), std::max(a, b)}).second) << "double edge " << a + 1 << " " << b + 1;
        g.adj[a].push_back(b);
        g.adj[b].push_back(a);
        g.edges.push_back({a, b});
    }
    // Depth-first search from vertex 0 with an explicit stack; every vertex must be reached.
    std::vector<int> seen(g.v, 0), stack{0};
    seen[0] = 1;
    while (!stack.empty()) {
        int x = stack.back();
        stack.pop_back();
        for (int y : g.adj[x])
            if (!seen[y]) seen[y] = 1, stack.push_back(y);
    }
    EXPECT_EQ(std::count(seen.begin(), seen.end(), 1), g.v) << "not connected";
    std::vector<std::vector<int>> sorted = g.adj;
    for (auto& l : sorted) std::sort(l.begin(), l.end());
    // When all edges come from edge-disjoint triangles, the two ends of an edge have exactly one
    // common neighbour, the third corner; any other count fails. Each triangle is found from all
    // three edges, e.g. {0, 1, 2} from 0-1, 1-2 and 0-2, hence the sort and unique below.
    for (auto [a, b] : g.edges) {
        std::vector<int> common;
        std::set_intersection(sorted[a].begin(), sorted[a].end(), sorted[b].begin(), sorted[b].end(),
                              std::back_inserter(common));
        EXPECT_EQ(common.size(), 1u) << "edge " << a + 1 << " " << b + 1 << " is not on exactly one triangle";
        if (common.size() != 1) continue;
        std::vector<int> t{a, b, common[0]};
        std::sort(t.begin(), t.end());
        g.triangles.push_back(t);
    }
    std::sort(g.triangles.begin(), g.triangles.end());
    g.triangles.erase(std::unique(g.triangles.begin(), g.triangles.end()), g.triangles.end());
    EXPECT_EQ((int)g.triangles.size(), n);
    return g;
}

// Maps each degree to how many vertices have it.
std::map<int, int> degree_histogram(const Cactus& g) {
    std::map<int, int> h;
    for (auto& l : g.adj) h[(int)l.size()]++;
    return h;
}

TEST(OddCycleCoverGen, SingleTriangleForAtMostOneTriangle) {
    // An n of 1, 0, a negative number or a word gives one triangle for every t: header 3 3 and the
    // three pairs of 1, 2, 3, each row taken as a set because its orientation is drawn.
    for (const char* n : {"1", "0", "-5", "abc"}) {
        for (const char* t : {"0", "30", "-1000"}) {
            Rows rows = int_lines(gen_ok("odd_cycle_cover_gen", {n, t}));
            ASSERT_EQ(rows.size(), 4u) << n;
            EXPECT_EQ(rows[0], (std::vector<long long>{3, 3}));
            std::set<std::set<long long>> pairs;
            for (int i = 1; i <= 3; i++) pairs.insert({rows[i][0], rows[i][1]});
            EXPECT_EQ(pairs, (std::set<std::set<long long>>{{1, 2}, {2, 3}, {1, 3}})) << n;
        }
    }
    // With nothing glued, t is never used: any t gives the same test.
    EXPECT_EQ(gen_ok("odd_cycle_cover_gen", {"1", "5"}).substr(0, 4), "3 3\n");
}

TEST(OddCycleCoverGen, TwoTrianglesShareOneVertex) {
    for (const char* t : {"0", "3", "-3", "40"}) {
        Cactus g = read_cactus(gen_ok("odd_cycle_cover_gen", {"2", t}), 2);
        // Two triangles glued at one vertex: five vertices, four of degree 2 and the shared one of
        // degree 4, for every t.
        EXPECT_EQ(degree_histogram(g), (std::map<int, int>{{2, 4}, {4, 1}})) << t;
    }
}

// The generator's test for these arguments is a cactus of n triangles over every label.
void expect_cactus(const Args& args) {
    std::string call = "odd_cycle_cover_gen";
    for (auto& a : args) call += " " + a;
    // SCOPED_TRACE labels every failure inside read_cactus with this command line.
    SCOPED_TRACE(call);
    Cactus g = read_cactus(gen_ok("odd_cycle_cover_gen", args), std::stoi(args[0]));
    for (auto& l : g.adj) EXPECT_FALSE(l.empty()) << "a label in no edge";
}

// Each t runs with 3 and 300 triangles; 24 and -24 take the integer form of weighted below, 25 and
// -25 the real-valued one.
TEST(OddCycleCoverGen, EveryWeightGivesACactusOfTriangles) {
    // Both sides of the threshold between repeated uniform draws and the real-valued draw.
    for (const char* t : {"0", "1", "-1", "24", "25", "-24", "-25", "1000", "-1000", "2147483647", "-2147483647"})
        for (int n : {3, 300}) expect_cactus({std::to_string(n), t});
}

TEST(OddCycleCoverGen, HugeWeightsStillGlueOntoExistingVertices) {
    // Seeds on which the real-valued draw rounds up to cnt itself, one past the newest vertex.
    const Args cases[] = {{"300", "1000000000", "8727"},  {"300", "1000000000", "80174"},
                          {"1000", "2147483646", "25522"}, {"100", "2000000000", "154053"},
                          {"500", "1500000000", "3955"}};
    // A glue vertex of cnt would make its edge to the new vertex cnt a self-loop, which
    // read_cactus reports; these runs pass only when the drawn vertex stays below cnt, as the
    // replay's min(..., cnt - 1) keeps it.
    for (const Args& args : cases) expect_cactus(args);
}

TEST(OddCycleCoverGen, StrongWeightsMakeWindmillsAndChains) {
    // A t of -1000 glues every triangle onto vertex 0: a centre of degree 20 and twenty vertices
    // of degree 2. A t of 1000 glues each onto the newest vertex: 9 joints of degree 4 and 12
    // vertices of degree 2.
    Cactus windmill = read_cactus(gen_ok("odd_cycle_cover_gen", {"10", "-1000"}), 10);
    EXPECT_EQ(degree_histogram(windmill), (std::map<int, int>{{2, 20}, {20, 1}}));

    Cactus chain = read_cactus(gen_ok("odd_cycle_cover_gen", {"10", "1000"}), 10);
    EXPECT_EQ(degree_histogram(chain), (std::map<int, int>{{2, 12}, {4, 9}}));
    // Every joint vertex links two triangles, and no triangle has more than two joints: a path.
    for (auto& t : chain.triangles) {
        int joints = 0;
        // A joint is a vertex of degree 4; the end triangles have one, the inner ones two.
        for (int x : t) joints += chain.adj[x].size() == 4;
        EXPECT_LE(joints, 2);
    }
}

TEST(OddCycleCoverGen, ReproducibleAndReseededByExtraArguments) {
    expect_reproducible("odd_cycle_cover_gen", {"20", "0"});
    expect_reproducible("odd_cycle_cover_gen", {"20", "-30"});
    std::string a = gen_ok("odd_cycle_cover_gen", {"20", "0"});
    // The header depends on n alone, 41 60 for 20 triangles, so a reseeding argument changes only
    // the edge lines.
    std::string b = gen_ok("odd_cycle_cover_gen", {"20", "0", "x"});
    EXPECT_EQ(a.substr(0, a.find('\n')), b.substr(0, b.find('\n')));
}

TEST(OddCycleCoverGen, ExhaustiveSolverAnswersKnownShapes) {
    if (!have("odd_cycle_cover_brute")) GTEST_SKIP() << "odd_cycle_cover_brute not built";
    // A windmill needs only its centre; a chain of ten triangles one joint per two triangles.
    EXPECT_EQ(run_ok(bin("odd_cycle_cover_brute"), gen_ok("odd_cycle_cover_gen", {"10", "-1000"})), "1\n");
    EXPECT_EQ(run_ok(bin("odd_cycle_cover_brute"), gen_ok("odd_cycle_cover_gen", {"10", "1000"})), "5\n");
    EXPECT_EQ(run_ok(bin("odd_cycle_cover_brute"), gen_ok("odd_cycle_cover_gen", {"1", "0"})), "1\n");
}

// ---------------------------------------------------------------------------------------------
// periodic_passages_gen_chain

std::multiset<std::vector<long long>> chain_rows(long long n) {
    std::multiset<std::vector<long long>> rows;
    // For each i in 1 .. n - 2, a passage from i to n ending in 2n + 3 - 2i and one from i to i +
    // 1 ending in 1; for n = 6, i = 1 gives a last field of 13. That is 2(n - 2) rows.
    for (long long i = 1; i <= n - 2; i++) {
        rows.insert({i, n, 1000000000, 1000000000, 2 * n + 3 - 2 * i});
        rows.insert({i, i + 1, 1000000000, 1000000000, 1});
    }
    return rows;
}

TEST(PeriodicPassagesGenChain, SmallAndDegenerateSizes) {
    // Below 3 there are no passages, only the header n 0 1 n; n is read as a 64-bit number and
    // echoed, down to the smallest long long.
    EXPECT_EQ(gen_ok("periodic_passages_gen_chain", {"2"}), "2 0 1 2\n");
    EXPECT_EQ(gen_ok("periodic_passages_gen_chain", {"1"}), "1 0 1 1\n");
    EXPECT_EQ(gen_ok("periodic_passages_gen_chain", {"0"}), "0 0 1 0\n");
    EXPECT_EQ(gen_ok("periodic_passages_gen_chain", {"-7"}), "-7 0 1 -7\n");
    EXPECT_EQ(gen_ok("periodic_passages_gen_chain", {"-9223372036854775808"}),
              "-9223372036854775808 0 1 -9223372036854775808\n");
    std::string three = gen_ok("periodic_passages_gen_chain", {"3"});
    // Two passages in either order, since the rows are shuffled.
    EXPECT_TRUE(three == "3 2 1 3\n1 3 1000000000 1000000000 7\n1 2 1000000000 1000000000 1\n" ||
                three == "3 2 1 3\n1 2 1000000000 1000000000 1\n1 3 1000000000 1000000000 7\n")
        << three;
}

TEST(PeriodicPassagesGenChain, LinesDependOnNAloneAndComeShuffled) {
    for (long long n : {4LL, 5LL, 17LL, 200LL}) {
        Args args{std::to_string(n)};
        // Extra arguments reseed the shuffle only, so the rows are compared as a multiset and the
        // header must stay n, 2(n - 2), 1, n.
        for (const Args& a : {args, with(args, "7"), with(args, "seed")}) {
            Rows rows = int_lines(gen_ok("periodic_passages_gen_chain", a));
            ASSERT_EQ(rows.size(), size_t(2 * (n - 2) + 1));
            EXPECT_EQ(rows[0], (std::vector<long long>{n, 2 * (n - 2), 1, n}));
            EXPECT_EQ(std::multiset<std::vector<long long>>(rows.begin() + 1, rows.end()), chain_rows(n)) << n;
        }
    }
    expect_reproducible("periodic_passages_gen_chain", {"50"});
}

TEST(PeriodicPassagesGenChain, NonNumericSizeIsAStandardLibraryError) {
    for (const char* bad : {"abc", "99999999999999999999"}) {
        RunResult r = gen("periodic_passages_gen_chain", {bad});
        // A word and a number past the long long range both leave stoll as uncaught exceptions:
        // the run ends by SIGABRT with no output, and the error text must name stoll.
        EXPECT_EQ(r.sig, SIGABRT) << bad;
        EXPECT_EQ(r.out, "") << bad;
        EXPECT_NE(r.err.find("stoll"), std::string::npos) << r.err;
    }
}

TEST(PeriodicPassagesGenChain, RouterFindsTheLastSpoke) {
    if (!have("periodic_passages_ref")) GTEST_SKIP() << "periodic_passages_ref not built";
    for (long long n : {3LL, 4LL, 10LL, 1000LL})
        EXPECT_EQ(run_ok(bin("periodic_passages_ref"), gen_ok("periodic_passages_gen_chain", {std::to_string(n)})),
                  std::to_string(n + 4) + "\n")
            << n;
}

// ---------------------------------------------------------------------------------------------
// periodic_passages_gen_random

// Checks the shape shared by both modes and returns the passage rows.
Rows read_random_passages(const std::string& out, long long n) {
    // Every passage must join two different vertices in 1 .. n with both times in 1 .. 10^9 and
    // the fifth field equal to the third; no unordered pair may occur twice, and rows must be
    // sorted by their endpoints as written, even for a pair drawn descending.
    Rows rows = int_lines(out);
    if (rows.empty() || rows[0].size() != 4) {
        ADD_FAILURE() << "bad header: " << out.substr(0, 40);
        return {};
    }
    EXPECT_EQ(rows[0][0], n);
    EXPECT_EQ(rows[0][1], (long long)rows.size() - 1);
    EXPECT_TRUE(1 <= rows[0][2] && rows[0][2] <= n && 1 <= rows[0][3] && rows[0][3] <= n);
    std::set<std::pair<long long, long long>> pairs;
    Rows passages(rows.begin() + 1, rows.end());
    for (auto& r : passages) {
        EXPECT_EQ(r.size(), 5u);
        if (r.size() != 5) continue;
        EXPECT_TRUE(1 <= r[0] && r[0] <= n && 1 <= r[1] && r[1] <= n && r[0] != r[1]);
        EXPECT_TRUE(1 <= r[2] && r[2] <= 1000000000 && 1 <= r[3] && r[3] <= 1000000000);
        EXPECT_EQ(r[4], r[2]) << "crossing time differs from the open span";
        EXPECT_TRUE(pairs.insert({std::min(r[0], r[1]), std::max(r[0], r[1])}).second) << "pair twice";
    }
    EXPECT_TRUE(std::is_sorted(passages.begin(), passages.end(),
                               [](auto& x, auto& y) { return std::pair(x[0], x[1]) < std::pair(y[0], y[1]); }));
    return passages;
}

TEST(PeriodicPassagesGenRandom, PairModeKeepsPairsBelowTheThreshold) {
    // Ascending pairs, a < b; p above 10^9 keeps every pair, p <= 1 none.
    Rows all = read_random_passages(gen_ok("periodic_passages_gen_random", {"0", "7", "1000000001"}), 7);
    std::vector<std::pair<long long, long long>> want, got;
    for (int a = 1; a <= 7; a++)
        for (int b = a + 1; b <= 7; b++) want.push_back({a, b});
    for (auto& r : all) got.push_back({r[0], r[1]});
    EXPECT_EQ(got, want);
    for (const char* p : {"1", "0", "-5"})
        EXPECT_TRUE(read_random_passages(gen_ok("periodic_passages_gen_random", {"0", "7", p}), 7).empty()) << p;
    for (const char* p : {"300000000", "700000000"}) {
        Rows some = read_random_passages(gen_ok("periodic_passages_gen_random", {"0", "40", p}), 40);
        for (auto& r : some) EXPECT_LT(r[0], r[1]);
        EXPECT_GT(some.size(), 780u * (p[0] - '0') / 20) << p;  // half the expected share at least
        EXPECT_LT(some.size(), 780u * (p[0] - '0') * 3 / 20) << p;
    }
}

TEST(PeriodicPassagesGenRandom, PairModeSingleVertexNeverReadsTheThreshold) {
    // With one vertex any word passes; with three, stoll fails on it and the run aborts.
    EXPECT_EQ(gen_ok("periodic_passages_gen_random", {"0", "1", "not a number"}), "1 0 1 1\n");
    RunResult r = gen("periodic_passages_gen_random", {"0", "3", "not a number"});
    EXPECT_EQ(r.sig, SIGABRT);
    EXPECT_NE(r.err.find("stoll"), std::string::npos) << r.err;
}

TEST(PeriodicPassagesGenRandom, EdgeModeDrawsExactlyMDistinctPairs) {
    // A count of 0 gives no passages and a negative count the header alone. With 2 vertices and
    // one passage, eight seeds must show both orientations. Modes 1, -1 and 5 all draw counted
    // pairs: 36 on 9 vertices is every unordered pair, and at least one must come out descending.
    EXPECT_EQ(read_random_passages(gen_ok("periodic_passages_gen_random", {"1", "5", "0"}), 5).size(), 0u);
    std::string neg = gen_ok("periodic_passages_gen_random", {"1", "5", "-3"});
    EXPECT_EQ(neg.substr(0, 5), "5 -3 ");
    EXPECT_EQ(std::count(neg.begin(), neg.end(), '\n'), 1);

    std::set<std::string> lone;
    for (const char* extra : {"a", "b", "c", "d", "e", "f", "g", "h"}) {
        Rows one = read_random_passages(gen_ok("periodic_passages_gen_random", {"1", "2", "1", extra}), 2);
        ASSERT_EQ(one.size(), 1u);
        lone.insert(std::to_string(one[0][0]) + " " + std::to_string(one[0][1]));
    }
    EXPECT_EQ(lone, (std::set<std::string>{"1 2", "2 1"}));  // both orientations occur

    // Every unordered pair once, some of them against the grain.
    for (const char* mode : {"1", "-1", "5"}) {
        Rows full = read_random_passages(gen_ok("periodic_passages_gen_random", {mode, "9", "36"}), 9);
        EXPECT_EQ(full.size(), 36u);
        EXPECT_TRUE(std::any_of(full.begin(), full.end(), [](auto& r) { return r[0] > r[1]; }));
    }
    EXPECT_EQ(read_random_passages(gen_ok("periodic_passages_gen_random", {"1", "1000", "3000"}), 1000).size(), 3000u);
}

TEST(PeriodicPassagesGenRandom, NoVerticesFailsInTheStartDraw) {
    // Both modes fail in the start draw: pair mode has already written n, without a line end,
    // while edge mode draws start and target before writing anything.
    const std::pair<Args, const char*> cases[] = {
        {{"0", "0", "5"}, "0"},
        {{"0", "-4", "5"}, "-4"},
        {{"1", "0", "0"}, ""},
        {{"1", "-4", "3"}, ""},
    };
    for (auto& [args, out] : cases) {
        RunResult r = gen("periodic_passages_gen_random", args);
        EXPECT_EQ(r.code, 3);
        EXPECT_EQ(r.out, out);
        EXPECT_EQ(r.err, "FAIL random_t::next(long long n): n must be positive\n");
    }
}

TEST(PeriodicPassagesGenRandom, Reproducible) {
    expect_reproducible("periodic_passages_gen_random", {"0", "12", "500000000"});
    expect_reproducible("periodic_passages_gen_random", {"1", "12", "20"});
}

TEST(PeriodicPassagesGenRandom, RoutersAgreeOnGeneratedTests) {
    if (!have("periodic_passages_ref") || !have("periodic_passages_alt")) GTEST_SKIP() << "routers not built";
    const Args cases[] = {{"0", "30", "100000000"}, {"0", "60", "50000000"}, {"1", "50", "100"},
                          {"1", "200", "600"},      {"1", "8", "28"},          {"0", "2", "1000000001"}};
    // Three seeds per shape; the alternative router must print the reference's bytes.
    for (auto& args : cases)
        for (const char* extra : {"1", "2", "3"}) {
            std::string test = gen_ok("periodic_passages_gen_random", with(args, extra));
            EXPECT_EQ(run_ok(bin("periodic_passages_alt"), test), run_ok(bin("periodic_passages_ref"), test)) << test;
        }
}

// ---------------------------------------------------------------------------------------------
// letter_squeeze_gen

// For 0 <= c, checks every letter against its range and returns the string line.
std::string read_squeeze(const std::string& out, int n, int k, int c) {
    size_t nl = out.find('\n');
    EXPECT_NE(nl, std::string::npos);
    std::string s = out.substr(0, nl);
    std::string tail = "\n";
    tail += std::to_string(k);
    tail += "\n";
    EXPECT_EQ(out.substr(nl), tail);
    EXPECT_EQ((int)s.size(), n);
    // q = n - k + 1, in 64-bit, is the index fixed to a; earlier indices draw from b .. b + c,
    // later ones from a .. a + c + 1, and a q outside the string (k <= 1 or k > n + 1) puts every
    // index in the b range. For n = 10, k = 4: q = 7, indices 0 .. 6 in b .. b + c, 8 and 9 in a
    // .. a + c + 1.
    long long q = (long long)n - k + 1;
    for (int i = 0; i < (int)s.size(); i++) {
        if (i == q)
            EXPECT_EQ(s[i], 'a');
        else if (q < 0 || i < q)
            EXPECT_TRUE('b' <= s[i] && s[i] <= 'b' + c) << "index " << i << " of " << s;
        else
            EXPECT_TRUE('a' <= s[i] && s[i] <= 'a' + c + 1) << "index " << i << " of " << s;
    }
    return s;
}

TEST(LetterSqueezeGen, FirstAIsWhereTheLengthPutsIt) {
    for (int n : {2, 10, 500})
        for (int k : {2, n / 2 + 1, n})
            for (int c : {0, 5, 24}) {
                if (k < 2 || k > n) continue;
                std::string s = read_squeeze(
                    gen_ok("letter_squeeze_gen", {std::to_string(n), std::to_string(k), std::to_string(c)}), n, k, c);
                // With c at most 24 no letter before q can be a, so the first a sits at n - k + 1:
                // the last index for k = 2, index 1 for k = n.
                EXPECT_EQ(s.find('a'), size_t(n - k + 1)) << n << " " << k << " " << c;
            }
}

TEST(LetterSqueezeGen, LengthsOutsideTheStringLeaveOutTheFixedA) {
    // k = 1, k <= 0 and k >= n + 2 put no index at n - k + 1: every letter from b .. b + c.
    for (const char* k : {"1", "0", "-3", "12", "40"}) {
        std::string s = read_squeeze(gen_ok("letter_squeeze_gen", {"10", k, "3"}), 10, atoi(k), 3);
        EXPECT_EQ(s.find('a'), std::string::npos) << k;
    }
    // k = n + 1 puts the fixed a at index 0; with c = 0 every letter before index 21 of 30 (k =
    // 10) has the single choice b.
    std::string first = read_squeeze(gen_ok("letter_squeeze_gen", {"10", "11", "2"}), 10, 11, 2);
    EXPECT_EQ(first[0], 'a');
    std::string zero = read_squeeze(gen_ok("letter_squeeze_gen", {"30", "10", "0"}), 30, 10, 0);
    EXPECT_EQ(zero.substr(0, 21), std::string(21, 'b'));
}

TEST(LetterSqueezeGen, ExactSmallOutputs) {
    // One letter at index n - k + 1 = 0 is the fixed a, which draws nothing, so any c works. For n
    // = 6, k = 7 the rest draws from a .. a + c + 1, which is a alone when c = -1.
    for (const char* c : {"0", "24", "-1", "-100"}) EXPECT_EQ(gen_ok("letter_squeeze_gen", {"1", "2", c}), "a\n2\n") << c;
    EXPECT_EQ(gen_ok("letter_squeeze_gen", {"0", "5", "3"}), "\n5\n");
    EXPECT_EQ(gen_ok("letter_squeeze_gen", {"6", "7", "-1"}), "aaaaaa\n7\n");
}

TEST(LetterSqueezeGen, EmptyLetterRangesFail) {
    const char* message = "FAIL random_t::next(long long n): n must be positive\n";
    // Letters are written as they are drawn, so a failure keeps those before it: only the fixed a
    // in the third case.
    const std::pair<Args, const char*> cases[] = {
        {{"6", "3", "-1"}, ""},   // the first letter already needs b .. b - 1
        {{"6", "1", "-1"}, ""},
        {{"6", "7", "-2"}, "a"},  // the fixed a, then a .. a - 1 at index 1
        {{"6", "6", "-5"}, ""},
    };
    for (auto& [args, out] : cases) {
        RunResult r = gen("letter_squeeze_gen", args);
        EXPECT_EQ(r.code, 3) << ::testing::PrintToString(args);
        EXPECT_EQ(r.out, out) << ::testing::PrintToString(args);
        EXPECT_EQ(r.err, message);
    }
}

TEST(LetterSqueezeGen, Reproducible) { expect_reproducible("letter_squeeze_gen", {"40", "9", "3"}); }

TEST(LetterSqueezeGen, SolutionsAgreeOnGeneratedTests) {
    if (!have("letter_squeeze_sa") || !have("letter_squeeze_slow")) GTEST_SKIP() << "solutions not built";
    const Args cases[] = {{"10", "2", "0"}, {"10", "3", "1"}, {"50", "7", "2"},
                          {"200", "40", "5"}, {"300", "300", "24"}, {"1000", "17", "1"}};
    // The suffix-array and slow solutions must print the same bytes on two seeds of each shape.
    for (auto& args : cases)
        for (const char* extra : {"1", "2"}) {
            std::string test = gen_ok("letter_squeeze_gen", with(args, extra));
            EXPECT_EQ(run_ok(bin("letter_squeeze_sa"), test), run_ok(bin("letter_squeeze_slow"), test)) << test;
        }
}

// ---------------------------------------------------------------------------------------------
// quarter_turns_gen

struct Points {
    long long x1, y1, x2, y2;
};

// Both points must lie on the border of the square with corners (±100000, ±100000) and differ;
// anything but two lines of two numbers fails and returns zeros.
Points read_points(const std::string& out) {
    Rows rows = int_lines(out);
    EXPECT_EQ(rows.size(), 2u) << out;
    if (rows.size() != 2 || rows[0].size() != 2 || rows[1].size() != 2) {
        ADD_FAILURE() << out;
        return {};
    }
    Points p{rows[0][0], rows[0][1], rows[1][0], rows[1][1]};
    auto on_border = [](long long x, long long y) {
        return (std::abs(x) == 100000 && std::abs(y) <= 100000) || (std::abs(y) == 100000 && std::abs(x) <= 100000);
    };
    EXPECT_TRUE(on_border(p.x1, p.y1)) << out;
    EXPECT_TRUE(on_border(p.x2, p.y2)) << out;
    EXPECT_FALSE(p.x1 == p.x2 && p.y1 == p.y2) << out;
    return p;
}

// The remainder of a negative sum is negative in C++, so it is shifted: a sum of -3 gives -1, then
// (-1 + 2) % 2 = 1.
long long parity(const Points& p) { return ((p.x1 + p.y1 + p.x2 + p.y2) % 2 + 2) % 2; }

TEST(QuarterTurnsGen, SelectorFixesTheParity) {
    // Odd selector: even sum (solvable); even selector or no number: odd sum.
    const std::pair<const char*, long long> cases[] = {{"1", 0}, {"-1", 0}, {"3", 0}, {"2147483647", 0},
                                                       {"0", 1}, {"2", 1},  {"-2", 1}, {"abc", 1}};
    // Each selector runs with and without an extra word, which reseeds the points but must keep
    // the parity.
    for (auto [w, want] : cases)
        for (const char* extra : {"", "x"}) {
            Args args{w};
            if (*extra) args.push_back(extra);
            EXPECT_EQ(parity(read_points(gen_ok("quarter_turns_gen", args))), want) << w << " " << extra;
        }
}

TEST(QuarterTurnsGen, Reproducible) {
    expect_reproducible("quarter_turns_gen", {"1"});
    expect_reproducible("quarter_turns_gen", {"0"});
}

TEST(QuarterTurnsGen, SolutionsSolveGeneratedTests) {
    // A missing program is reported and passed over so the built ones still run; judge_answer must
    // return an empty string, and only quarter_turns_constructive is judged in its constructive
    // form.
    for (const char* program : {"quarter_turns_ref", "quarter_turns_notie", "quarter_turns_constructive"}) {
        if (!have(program)) {
            std::cout << program << " not built, skipped\n";
            continue;
        }
        for (const char* w : {"0", "1"})
            for (const char* extra : {"", "a"}) {
                Args args{w};
                if (*extra) args.push_back(extra);
                std::string test = gen_ok("quarter_turns_gen", args);
                Points p = read_points(test);
                std::string answer = run_ok(bin(program), test);
                bool constructive = std::string(program) == "quarter_turns_constructive";
                EXPECT_EQ(judge_answer(answer, {p.x1, p.y1}, {p.x2, p.y2}, constructive), "") << program << " " << test;
            }
    }
}

// ---------------------------------------------------------------------------------------------
// The draw order. Tests shaped alike by different draw orders pass every check above, yet
// differ from the library's; so small cases are rebuilt here from the documented order of
// draws, on the header's stream, and compared byte for byte.

// testlib's weighted draw as documented, built from the header's uniform draws: below |t| = 25
// the extreme of |t| + 1 integer draws, from 25 on one real-valued draw.
int weighted(int n, int t) {
    // For 0 < t < 25 the largest of t + 1 draws, for -25 < t < 0 the smallest of 1 - t, for t = 0
    // one draw. From |t| = 25 on, one real draw u becomes u^(1/(t + 1)) or 1 - u^(1/(1 - t)),
    // scaled by n and truncated.
    if (-25 < t && t < 25) {
        int v = rnd.next(n);
        for (int i = 0; i < t; i++) v = std::max(v, rnd.next(n));
        for (int i = 0; i < -t; i++) v = std::min(v, rnd.next(n));
        return v;
    }
    double p = t > 0 ? std::pow(rnd.next(), 1.0 / (t + 1)) : 1 - std::pow(rnd.next(), 1.0 / (-t + 1));
    return (int)(n * p);
}

TEST(GeneratorDrawOrder, OddCycleCover) {
    const Args cases[] = {{"6", "2"},  {"5", "-30"}, {"4", "0", "more"}, {"6", "24"}, {"6", "25"},
                          {"6", "26"}, {"6", "-24"}, {"6", "-25"},         {"6", "-26"}};
    for (const Args& args : cases) {
        // The replayed order: the first triangle 0, 1, 2, then per glued triangle one weighted
        // draw kept below cnt with new vertices cnt and cnt + 1, then the edge shuffle, the label
        // shuffle, and one orientation coin per edge as it is written with 1-based labels.
        seed(args);
        int n = atoi(args[0].c_str()), t = atoi(args[1].c_str());
        std::vector<std::pair<int, int>> edges{{0, 1}, {1, 2}, {2, 0}};
        int cnt = 3;
        for (int i = 1; i < n; i++, cnt += 2) {
            int v = std::min(weighted(cnt, t), cnt - 1);
            edges.insert(edges.end(), {{v, cnt}, {v, cnt + 1}, {cnt, cnt + 1}});
        }
        shuffle(edges.begin(), edges.end());
        std::vector<int> label(cnt);
        std::iota(label.begin(), label.end(), 1);
        shuffle(label.begin(), label.end());
        std::ostringstream want;
        want << cnt << " " << edges.size() << "\n";
        for (auto [a, b] : edges) {
            if (rnd.next(0, 1)) std::swap(a, b);
            want << label[a] << " " << label[b] << "\n";
        }
        EXPECT_EQ(gen_ok("odd_cycle_cover_gen", args), want.str()) << "t = " << t;
    }
}

TEST(GeneratorDrawOrder, PeriodicPassagesChain) {
    // For n = 6 the rows for i = 1 .. 4 end in 15 - 2i, which is 2n + 3 - 2i; the shuffle is the
    // only draw replayed.
    seed({"6"});
    std::vector<std::string> rows;
    for (int i = 1; i <= 4; i++) {
        rows.push_back(std::to_string(i) + " 6 1000000000 1000000000 " + std::to_string(15 - 2 * i));
        rows.push_back(std::to_string(i) + " " + std::to_string(i + 1) + " 1000000000 1000000000 1");
    }
    shuffle(rows.begin(), rows.end());
    std::string want = "6 8 1 6\n";
    for (auto& r : rows) want += r + "\n";
    EXPECT_EQ(gen_ok("periodic_passages_gen_chain", {"6"}), want);
}

TEST(GeneratorDrawOrder, PeriodicPassagesRandom) {
    // Two time draws per passage; the fifth field repeats the first of them.
    auto passage = [](long long a, long long b) {
        long long x = rnd.next(1, 1000000000), y = rnd.next(1, 1000000000);
        return std::to_string(a) + " " + std::to_string(b) + " " + std::to_string(x) + " " + std::to_string(y) + " " +
               std::to_string(x) + "\n";
    };
    // Pair mode: one draw per pair whether kept or not, then start and target, then the times.
    Args pairs{"0", "6", "400000000"};
    seed(pairs);
    std::vector<std::pair<int, int>> kept;
    // All 15 pairs draw once, kept or not, so the number of draws before the start draw does not
    // depend on p.
    for (int a = 1; a <= 6; a++)
        for (int b = a + 1; b <= 6; b++)
            if (rnd.next(1, 1000000000) < 400000000) kept.push_back({a, b});
    long long s = rnd.next(6LL) + 1, t = rnd.next(6LL) + 1;
    std::string want = "6 " + std::to_string(kept.size()) + " " + std::to_string(s) + " " + std::to_string(t) + "\n";
    for (auto [a, b] : kept) want += passage(a, b);
    EXPECT_EQ(gen_ok("periodic_passages_gen_random", pairs), want);

    // Edge-count mode: start and target first, then the pairs, then the times in pair order.
    Args count{"1", "6", "9"};
    seed(count);
    s = rnd.next(6LL) + 1, t = rnd.next(6LL) + 1;
    want = "6 9 " + std::to_string(s) + " " + std::to_string(t) + "\n";
    std::set<std::pair<long long, long long>> set;
    // Repeated and self pairs are rejected but still cost two draws; the set yields the pairs
    // sorted as written, and the times are drawn in that sorted order, not in the order the pairs
    // were found.
    while (set.size() < 9) {
        long long a = rnd.next(6LL) + 1, b = rnd.next(6LL) + 1;
        if (a != b && !set.count({a, b}) && !set.count({b, a})) set.insert({a, b});
    }
    for (auto [a, b] : set) want += passage(a, b);
    EXPECT_EQ(gen_ok("periodic_passages_gen_random", count), want);
}

TEST(GeneratorDrawOrder, LetterSqueeze) {
    for (const Args& args : {Args{"12", "5", "3"}, Args{"8", "9", "1"}, Args{"8", "1", "2"}}) {
        seed(args);
        int n = atoi(args[0].c_str()), k = atoi(args[1].c_str()), c = atoi(args[2].c_str());
        std::string want;
        // The fixed a costs no draw, each earlier letter one draw over 0 .. c and each later one
        // over 0 .. c + 1; the cases put the a at index 8, at index 0 (k = 9) and nowhere (k = 1).
        for (int i = 0; i < n; i++) {
            if (i == n - k + 1)
                want += 'a';
            else if (i < n - k + 1)
                want += char('b' + rnd.next(0, c));
            else
                want += char('a' + rnd.next(0, c + 1));
        }
        want += "\n" + args[1] + "\n";
        EXPECT_EQ(gen_ok("letter_squeeze_gen", args), want);
    }
}

TEST(GeneratorDrawOrder, QuarterTurns) {
    for (const Args& args : {Args{"1"}, Args{"0"}, Args{"1", "again"}, Args{"4", "7"}}) {
        seed(args);
        // A point draws the sign of its fixed coordinate, then the free coordinate, then a coin
        // for which axis is fixed. Pairs are redrawn while equal or while the selector plus the
        // four coordinates is even; "4" with "7" is an even selector whose second word only
        // reseeds.
        auto point = [] {
            int s = rnd.next(0, 1) ? -100000 : 100000;
            int c = rnd.next(-100000, 100000);
            return rnd.next(0, 1) ? std::pair(c, s) : std::pair(s, c);
        };
        std::pair<int, int> p, q;
        do {
            p = point();
            q = point();
        } while (p == q || (atoi(args[0].c_str()) + p.first + p.second + q.first + q.second) % 2 == 0);
        std::ostringstream want;
        want << p.first << " " << p.second << "\n" << q.first << " " << q.second << "\n";
        EXPECT_EQ(gen_ok("quarter_turns_gen", args), want.str());
    }
}

}  // namespace
