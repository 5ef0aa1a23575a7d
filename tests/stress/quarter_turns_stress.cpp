#include <algorithm>
#include <random>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "quarter_turns_check.h"
#include "runner.h"

namespace {

long long dist(Pt a, Pt b) { return std::llabs(a.first - b.first) + std::llabs(a.second - b.second); }

using Seq = std::vector<int>;  // digits 1..4

// All 341 sequences of 0 to 4 turns, every sequence before its extensions.
std::vector<Seq> preorder() {
    std::vector<Seq> all{{}};
    // Each sequence's extensions go right after it, before its later siblings, which are
    // expanded only after them.
    for (size_t i = 0; i < all.size(); i++) {
        if (all[i].size() == 4) continue;
        std::vector<Seq> ext;
        for (int d = 1; d <= 4; d++) {
            Seq s = all[i];
            s.push_back(d);
            ext.push_back(s);
        }
        all.insert(all.begin() + i + 1, ext.begin(), ext.end());
    }
    return all;
}

// The same sequences, shorter first, each length in code order.
std::vector<Seq> by_length() {
    std::vector<Seq> all = preorder();
    std::stable_sort(all.begin(), all.end(), [](const Seq& a, const Seq& b) { return a.size() < b.size(); });
    return all;
}

// Greedy passes: each takes the first sequence of `order` that ends nearest the target.
std::string passes_model(Pt p, Pt t, const std::vector<Seq>& order) {
    std::string ops;
    while (p != t) {
        long long best = -1;
        const Seq* pick = nullptr;
        Pt to;
        for (const Seq& s : order) {
            Pt q = p;
            for (int d : s) q = turn(q, d);
            if (best < 0 || dist(q, t) < best) best = dist(q, t), pick = &s, to = q;
        }
        if (pick->empty()) return "-1\n";
        for (int d : *pick) ops += char('0' + d);
        p = to;
    }
    return std::to_string(ops.size()) + "\n" + ops + "\n";
}

std::string constructive_model(Pt p, Pt t) {
    auto [x1, y1] = p;
    auto [x2, y2] = t;
    if ((x1 + y1 + x2 + y2) % 2 != 0) return "-1\n";
    std::string ops;
    for (; y1 < y2; y1++) ops += x1 < x2 ? (x1++, "23") : (x1--, "32");
    for (; y1 > y2; y1--) ops += x1 > x2 ? (x1--, "41") : (x1++, "14");
    for (; x1 < x2; x1 += 2) ops += "1133";
    for (; x1 > x2; x1 -= 2) ops += "4422";
    return std::to_string(ops.size()) + "\n" + ops + "\n";
}

const char* kPrograms[] = {"quarter_turns_ref", "quarter_turns_notie", "quarter_turns_constructive"};

struct Checker {
    std::vector<Seq> ref_order = by_length(), notie_order = preorder();
    int failed_inputs = 0;
    int ref_notie_differ = 0, ref_notie_same = 0;

    void check(Pt s, Pt t) {
        if (failed_inputs >= 10) return;
        std::string in = std::to_string(s.first) + " " + std::to_string(s.second) + "\n" +
                         std::to_string(t.first) + " " + std::to_string(t.second) + "\n";
        std::string want[] = {passes_model(s, t, ref_order), passes_model(s, t, notie_order), constructive_model(s, t)};
        std::string got[3];
        bool bad = false;
        for (int i = 0; i < 3; i++) {
            RunResult r = run(bin(kPrograms[i]), in);
            got[i] = r.out;
            std::string why = r.exited_ok() && r.err.empty() ? judge_answer(r.out, s, t, i == 2) : "did not exit cleanly";
            if (why.empty() && r.out != want[i]) why = "differs from the expected sequence";
            if (!why.empty()) {
                bad = true;
                ADD_FAILURE() << kPrograms[i] << " on input " << s.first << " " << s.second << " " << t.first
                              << " " << t.second << ": " << why << "\ngot (first 200 bytes): "
                              << r.out.substr(0, 200) << "\nexpected: " << want[i].substr(0, 200) << "\nstderr: " << r.err;
            }
        }
        failed_inputs += bad;
        (got[0] == got[1] ? ref_notie_same : ref_notie_differ)++;
    }
};

}  // namespace

TEST(QuarterTurnsStress, NearTheOriginExhaustively) {
    Checker c;
    for (int x1 = -1; x1 <= 1; x1++)
        for (int y1 = -1; y1 <= 1; y1++)
            for (int x2 = -2; x2 <= 2; x2++)
                for (int y2 = -2; y2 <= 2; y2++)
                    // Unreachable targets come in the random tests; here the ties matter.
                    if ((x1 + y1 + x2 + y2) % 2 == 0) c.check({x1, y1}, {x2, y2});
    // The tie rule shows: the two search programs part on some of these and agree on others.
    EXPECT_GT(c.ref_notie_differ, 0);
    EXPECT_GT(c.ref_notie_same, 0);
}

TEST(QuarterTurnsStress, RandomTests) {
    std::mt19937_64 rng(stress_seed());
    auto uni = [&](long long l, long long r) { return std::uniform_int_distribution<long long>(l, r)(rng); };
    const long long M = 100000;
    // Like the generator's points: one coordinate on the border of [-M, M]^2.
    auto border = [&]() -> Pt {
        long long s = uni(0, 1) ? -M : M, f = uni(-M, M);
        return uni(0, 1) ? Pt{f, s} : Pt{s, f};
    };
    Checker c;
    int n = 40 * stress_scale();
    for (int i = 0; i < n; i++) {
        Pt s{uni(-30, 30), uni(-30, 30)}, t{uni(-30, 30), uni(-30, 30)};
        c.check(s, t);
    }
    for (int i = 0; i < n / 2; i++) c.check(border(), border());
    // Corners and points that share a border line.
    for (Pt s : {Pt{M, M}, Pt{-M, M}, Pt{M, -M}, Pt{-M, -M}})
        for (Pt t : {Pt{M, M}, Pt{-M, -M}, Pt{M, -M + 1}, Pt{-M, uni(-M, M)}}) c.check(s, t);
    for (int i = 0; i < n / 4; i++) c.check(border(), {uni(-M, M), uni(-M, M)});
    // Near the origin the turns cannot carry the point far: many short passes along a line,
    // a column or a diagonal.
    for (int i = 0; i < n / 4; i++) {
        long long a = uni(-40, 40), b = uni(-40, 40), len = uni(-2000, 2000);
        int kind = (int)uni(0, 2);
        Pt t = kind == 0 ? Pt{a + len, b} : kind == 1 ? Pt{a, b + len} : Pt{a + len, b + len};
        c.check({a, b}, t);
    }
    c.check({0, 0}, {M, 0});
    c.check({0, -3}, {1, M - 3});
    c.check({-7, 2}, {-7 + M, 1});
    EXPECT_GT(c.ref_notie_differ, 0);
}
