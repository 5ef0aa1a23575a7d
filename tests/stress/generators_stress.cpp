// Tests made by the generators, as the contest's harness makes them, through every program of
// their problem: the correct programs must agree by the problem's own rule, and every
// wrong-answer program must be caught on some generated test. Each generator call carries one
// argument more than the generator reads; it changes only the seed, so the sizes and modes stay
// as chosen and STRESS_SEED draws other tests of the same kinds. A failure names the call that
// wrote the test, so it can be made again by hand.
#include <unistd.h>

#include <algorithm>
#include <iostream>
#include <map>
#include <random>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "odd_cycle_cover_check.h"
#include "periodic_passages_check.h"
#include "quarter_turns_check.h"
#include "runner.h"

namespace {

using Args = std::vector<std::string>;

struct Generated {
    std::string call;  // the command line that wrote the test
    std::string test;
};

// Runs the generator with these parameters and the reseeding argument of case `case_no`.
Generated generate(const std::string& name, Args args, int case_no) {
    args.push_back(std::to_string(stress_seed() + case_no));
    Generated g{name, ""};
    for (const std::string& a : args) g.call += " " + a;
    RunResult r = run(bin(name), "", RunOptions{args});
    EXPECT_TRUE(r.exited_ok() && r.err.empty()) << g.call << ": status " << r.code << ", stderr: " << r.err;
    g.test = r.out;
    return g;
}

// A solution's output on the test; it must end with status 0 and nothing on stderr.
std::string answer(const std::string& program, const Generated& g) {
    RunResult r = run(bin(program), g.test);
    EXPECT_TRUE(r.exited_ok() && r.err.empty())
        << program << " on the test of " << g.call << ": status " << r.code << ", signal " << r.sig
        << (r.timed_out ? ", timed out" : "") << ", stderr: " << r.err;
    return r.out;
}

// Whether every program is there to run; a partial build fails here once, not on every case.
bool built(const std::vector<std::string>& programs) {
    bool all = true;
    for (const std::string& p : programs)
        if (access(bin(p).c_str(), X_OK) != 0) {
            ADD_FAILURE() << p << " is not built (" << bin(p) << ")";
            all = false;
        }
    return all;
}

std::string line(const std::string& out) { return out.substr(0, out.find('\n')); }

// The first generated test on which each wrong-answer program answered otherwise.
struct Catches {
    std::map<std::string, std::string> first;

    void note(const std::string& program, const Generated& g, const std::string& detail) {
        first.try_emplace(program, g.call + " (" + detail + ")");
    }
    void expect_caught(const std::vector<std::string>& programs, int tests) const {
        for (const std::string& p : programs) {
            auto it = first.find(p);
            if (it == first.end())
                ADD_FAILURE() << p << " answered like the correct programs on all " << tests << " generated tests";
            else
                std::cout << p << " caught on the test of " << it->second << "\n";
        }
    }
};

struct Pick {
    std::mt19937_64 rng;
    long long operator()(long long lo, long long hi) { return std::uniform_int_distribution<long long>(lo, hi)(rng); }
    template <class T, size_t N>
    T one_of(const T (&options)[N]) {
        return options[(*this)(0, N - 1)];
    }
};

std::string str(long long v) { return std::to_string(v); }

const std::vector<std::string> kRouters = {"periodic_passages_ref", "periodic_passages_alt", "periodic_passages_wa"};

}  // namespace

// The chain's answer depends on n alone: the spoke from n - 2 arrives at n + 4. Every passage
// stays open far longer than any route takes, so the wrong-answer router is right here too.
TEST(GeneratedPeriodicPassages, ChainArrivesOverTheLastSpoke) {
    if (!built(kRouters)) return;
    Pick pick{std::mt19937_64(stress_seed())};
    const int count = 8 * stress_scale();
    for (int i = 0; i < count; i++) {
        long long n = i < 4 ? i + 1 : pick(5, i % 2 ? 60 : 3000);
        Generated g = generate("periodic_passages_gen_chain", {str(n)}, i);
        // n = 1: start and target coincide; n = 2: no passage at all.
        std::string want = n == 1 ? "0\n" : n == 2 ? "-1\n" : str(n + 4) + "\n";
        for (const std::string& p : kRouters) EXPECT_EQ(answer(p, g), want) << p << " on the test of " << g.call;
        if (HasFailure()) return;
    }
}

// Every passage of these tests can be entered only as it opens, where the wrong-answer
// router's departure rule parts from the others'.
TEST(GeneratedPeriodicPassages, RandomGraphsKeepTheRoutersRule) {
    if (!built(kRouters)) return;
    Pick pick{std::mt19937_64(stress_seed() + 1)};
    Catches caught;
    const int count = 48 * stress_scale();
    for (int i = 0; i < count; i++) {
        Args args;
        if (i % 4 == 0) {
            // Keep threshold: none kept, none but the first, some, all.
            const long long keep[] = {1, 2, 100000000, 300000000, 700000000, 1000000000, 1000000001};
            long long p = i % 8 ? pick.one_of(keep) : pick(1, 1000000001);
            args = {"0", str(pick(1, 40)), str(p)};
        } else if (i % 4 == 1) {
            // From no passage to the complete graph; any nonzero mode.
            long long n = pick(1, 40), most = n * (n - 1) / 2;
            const long long modes[] = {1, -1, 7};
            long long m = i % 3 == 0 ? pick(0, most) : i % 3 == 1 ? std::min(n - 1, most) : most;
            args = {str(pick.one_of(modes)), str(n), str(m)};
        } else if (i % 4 == 2) {
            // Sparse: long routes, many unreachable targets.
            long long n = pick(2, 300);
            args = {"1", str(n), str(pick(n / 2, 2 * n))};
        } else {
            // Keep threshold giving a few passages per vertex.
            long long n = pick(30, 200);
            args = {"0", str(n), str(pick(1, 6000000000 / n))};
        }
        Generated g = generate("periodic_passages_gen_random", args, i);
        std::string ref = answer("periodic_passages_ref", g), alt = answer("periodic_passages_alt", g),
                    wa = answer("periodic_passages_wa", g);
        EXPECT_EQ(routers_verdict(ref, alt, wa), "")
            << "on the test of " << g.call << ": ref " << line(ref) << ", alt " << line(alt) << ", wa " << line(wa);
        if (HasFailure()) return;
        if (wa != ref) caught.note("periodic_passages_wa", g, "ref " + line(ref) + ", wa " + line(wa));
    }
    caught.expect_caught({"periodic_passages_wa"}, count);
}

// The slow program scans L * k letters at worst; lengths up to 3000 keep it quick.
TEST(GeneratedLetterSqueeze, SuffixArrayMatchesTheScan) {
    if (!built({"letter_squeeze_sa", "letter_squeeze_slow"})) return;
    Pick pick{std::mt19937_64(stress_seed() + 2)};
    const int count = 60 * stress_scale();
    for (int i = 0; i < count; i++) {
        long long n = i % 3 == 0 ? pick(1, 12) : i % 3 == 1 ? pick(13, 300) : pick(301, 3000);
        // k = 1 and k = 2 take the programs' short paths; k = n leaves a single candidate.
        long long ks[] = {1, 2, 3, n / 2 + 1, n, pick(1, n)};
        long long k = std::min(ks[i % 6], n);
        const long long spreads[] = {0, 1, 2, 5, 24};
        long long c = i % 4 ? pick.one_of(spreads) : pick(0, 24);
        Generated g = generate("letter_squeeze_gen", {str(n), str(k), str(c)}, i);
        std::string slow = answer("letter_squeeze_slow", g), sa = answer("letter_squeeze_sa", g);
        EXPECT_EQ((long long)slow.size(), k + 1) << "letter_squeeze_slow on the test of " << g.call;
        EXPECT_EQ(sa, slow) << "on the test of " << g.call;
        if (HasFailure()) return;
    }
}

// Cacti of 1 to 14 triangles (3 to 29 vertices), bushy to deep. The exhaustive program takes
// 2^V masks, so it runs up to 10 triangles (21 vertices); the answer computed here covers all.
TEST(GeneratedOddCycleCover, ExhaustiveRightGreedyCaught) {
    const std::vector<std::string> greedy = {"odd_cycle_cover_greedy_wa1", "odd_cycle_cover_greedy_wa2"};
    if (!built({"odd_cycle_cover_brute", greedy[0], greedy[1]})) return;
    Pick pick{std::mt19937_64(stress_seed() + 3)};
    // Both sides of the weighted draw's switch to one real-valued draw at |t| = 25.
    const int weights[] = {0, 1, -1, 2, -2, 3, -3, 24, -24, 25, -25, 1000, -1000};
    Catches caught;
    const int count = 56 * stress_scale();
    for (int i = 0; i < count; i++) {
        int triangles = 1 + i % 14;
        Generated g = generate("odd_cycle_cover_gen", {str(triangles), str(pick.one_of(weights))}, i);
        std::istringstream in(g.test);
        int n = 0, m = 0;
        in >> n >> m;
        std::vector<std::pair<int, int>> edges(m > 0 ? m : 0);
        for (auto& [u, v] : edges) in >> u >> v, u--, v--;
        ASSERT_TRUE(in && n == 2 * triangles + 1) << "unreadable test from " << g.call;
        std::string want = str(fewest_third(n, edges)) + "\n";
        if (triangles <= 10) {
            EXPECT_EQ(answer("odd_cycle_cover_brute", g), want) << "odd_cycle_cover_brute on the test of " << g.call;
        }
        for (const std::string& p : greedy) {
            std::string out = answer(p, g);
            EXPECT_TRUE(out.size() >= 2 && out.find_first_not_of("0123456789") == out.size() - 1 && out.back() == '\n')
                << p << " on the test of " << g.call << " wrote \"" << out << "\"";
            if (out != want) caught.note(p, g, "answer " + line(want) + ", " + p + " wrote " + line(out));
        }
        if (HasFailure()) return;
    }
    caught.expect_caught(greedy, count);
}

// Border points of [-100000, 100000]^2: answers up to 400000 turns, and "-1" for the tests
// whose parity selector asks for an odd coordinate sum.
TEST(GeneratedQuarterTurns, EveryAnswerReplaysOntoTheTarget) {
    const std::vector<std::string> programs = {"quarter_turns_ref", "quarter_turns_notie",
                                               "quarter_turns_constructive"};
    if (!built(programs)) return;
    Pick pick{std::mt19937_64(stress_seed() + 4)};
    const long long selectors[] = {0, 1, 2, 3, -1, -2, 2147483647, -2147483647};
    int unreachable = 0;
    const int count = 32 * stress_scale();
    for (int i = 0; i < count; i++) {
        long long w = i < 8 ? selectors[i] : pick(-1000000000, 1000000000);
        Generated g = generate("quarter_turns_gen", {str(w)}, i);
        std::istringstream in(g.test);
        Pt s, t;
        in >> s.first >> s.second >> t.first >> t.second;
        ASSERT_TRUE(in) << "unreadable test from " << g.call;
        bool even = (s.first + s.second + t.first + t.second) % 2 == 0;
        EXPECT_EQ(even, w % 2 != 0) << "parity of the test from " << g.call;
        unreachable += !even;
        for (const std::string& p : programs) {
            std::string out = answer(p, g);
            EXPECT_EQ(judge_answer(out, s, t, p == "quarter_turns_constructive"), "")
                << p << " on the test of " << g.call << ", output starts \"" << out.substr(0, 60) << "\"";
        }
        if (HasFailure()) return;
    }
    EXPECT_GT(unreachable, 0);
    EXPECT_LT(unreachable, count);
}
