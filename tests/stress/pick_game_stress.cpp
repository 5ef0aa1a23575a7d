#include <algorithm>
#include <functional>
#include <random>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "runner.h"

namespace {

const char* kCorrect[] = {"pick_game_ref", "pick_game_records", "pick_game_records_quadratic", "pick_game_records_re"};

using Seq = std::vector<long long>;

std::string format(const Seq& a) {
    std::string s = std::to_string(a.size()) + "\n";
    for (size_t i = 0; i < a.size(); i++) s += std::to_string(a[i]) + (i + 1 == a.size() ? "\n" : " ");
    return s;
}

// The whole game tree, move by move: the mover either ends (0) or picks any a_j at or right
// of `from`, after which the other player moves from j + 1. Exponential; short sequences only.
long long game_tree(const Seq& a, size_t from) {
    long long best = 0;
    for (size_t j = from; j < a.size(); j++) best = std::max(best, a[j] - game_tree(a, j + 1));
    return best;
}

// The greedy line of play on the values taken modulo 2^64, written out step by step: the
// maximum of the whole sequence, then of what lies right of the last taken, until the end.
long long greedy(const Seq& a, bool last_of_ties) {
    std::vector<unsigned long long> u(a.begin(), a.end());
    auto take = [&](size_t from) {
        size_t best = from;
        for (size_t i = from; i < u.size(); i++)
            if (u[i] > u[best] || (last_of_ties && u[i] == u[best])) best = i;
        return best;
    };
    size_t pos = take(0);
    unsigned long long total = u[pos];
    for (bool add = false; pos + 1 < u.size(); add = !add) {
        pos = take(pos + 1);
        total = add ? total + u[pos] : total - u[pos];
    }
    return (long long)total;
}

struct Catch {
    const char* program;
    std::string input;
};

}  // namespace

// Every sequence up to length 3 over {-1, 0, 1, 2} and of length 4 over {-1, 1, 2}: ties,
// zeros, negatives and values twice another.
TEST(PickGameStress, AllShortSequencesMatchTheGameTree) {
    std::function<void(Seq&, size_t, const Seq&)> each = [&](Seq& a, size_t len, const Seq& values) {
        if (a.size() == len) {
            std::string in = format(a), want = std::to_string(game_tree(a, 0)) + "\n";
            for (const char* p : kCorrect) ASSERT_EQ(run_ok(bin(p), in), want) << p << " on " << in;
            return;
        }
        for (long long v : values) {
            a.push_back(v);
            each(a, len, values);
            a.pop_back();
        }
    };
    Seq a;
    for (size_t len = 0; len <= 3; len++) each(a, len, {-1, 0, 1, 2});
    each(a, 4, {-1, 1, 2});
}

TEST(PickGameStress, RandomShortSequencesMatchTheGameTree) {
    std::mt19937_64 gen(stress_seed());
    std::vector<Catch> caught;
    bool wa_seen = false, last_seen = false;
    int count = 100 * stress_scale();
    for (int t = 0; t < count; t++) {
        int n = 1 + gen() % 12;
        // Narrow ranges give ties; wide ones reach the 32-bit extremes.
        long long lo, hi;
        switch (t % 4) {
            case 0: lo = -3, hi = 3; break;
            case 1: lo = -10, hi = 20; break;
            case 2: lo = 0, hi = 4; break;
            default: lo = -2147483648LL, hi = 2147483647LL; break;
        }
        Seq a(n);
        for (auto& v : a) v = lo + (long long)(gen() % (unsigned long long)(hi - lo + 1));
        std::string in = format(a), want = std::to_string(game_tree(a, 0)) + "\n";
        for (const char* p : kCorrect) ASSERT_EQ(run_ok(bin(p), in), want) << p << " on " << in;
        if (!wa_seen && run_ok(bin("pick_game_greedy_wa"), in) != want) {
            wa_seen = true;
            caught.push_back({"pick_game_greedy_wa", in});
        }
        if (!last_seen && run_ok(bin("pick_game_greedy_last_wa"), in) != want) {
            last_seen = true;
            caught.push_back({"pick_game_greedy_last_wa", in});
        }
    }
    EXPECT_TRUE(wa_seen) << "pick_game_greedy_wa never differed from the game tree";
    EXPECT_TRUE(last_seen) << "pick_game_greedy_last_wa never differed from the game tree";
    for (const Catch& c : caught) std::printf("%s caught on:\n%s", c.program, c.input.c_str());
}

TEST(PickGameStress, CorrectProgramsAgreeOnLongSequences) {
    std::mt19937_64 gen(stress_seed() + 1);
    int count = 8 * stress_scale();
    for (int t = 0; t < count; t++) {
        Seq a;
        if (t % 3 == 2) {
            // Mostly decreasing with ties and a few rises: thousands of records, for the
            // table over them.
            a.resize(1000 + gen() % 3000);
            long long v = 2000000000;
            for (auto& x : a) x = v -= gen() % 3 == 0 ? 0 : (long long)(gen() % 50000) - 5000;
        } else {
            a.resize(1000 + gen() % 100000);
            long long span = t % 3 == 0 ? 7 : 4294967296LL;
            for (auto& x : a) x = (long long)(gen() % span) - span / 2;
        }
        std::string in = format(a);
        std::string want = run_ok(bin("pick_game_ref"), in);
        ASSERT_FALSE(want.empty());
        for (const char* p : kCorrect) ASSERT_EQ(run_ok(bin(p), in), want) << p << " on case " << t << ", n = " << a.size();
    }
}

// Sequences full of equal maxima, negatives included (they rank above the rest once read
// modulo 2^64): both greedy programs follow their own tie rule exactly.
TEST(PickGameStress, GreedyTieRules) {
    std::mt19937_64 gen(stress_seed() + 2);
    int count = 80 * stress_scale();
    bool differ = false;
    for (int t = 0; t < count; t++) {
        int n = 1 + gen() % 15;
        Seq a(n);
        for (auto& v : a) v = (long long)(gen() % 5) - 2;
        std::string in = format(a);
        std::string first = run_ok(bin("pick_game_greedy_wa"), in), last = run_ok(bin("pick_game_greedy_last_wa"), in);
        ASSERT_EQ(first, std::to_string(greedy(a, false)) + "\n") << "pick_game_greedy_wa on " << in;
        ASSERT_EQ(last, std::to_string(greedy(a, true)) + "\n") << "pick_game_greedy_last_wa on " << in;
        differ |= first != last;
    }
    EXPECT_TRUE(differ) << "the two tie rules never gave different answers";
}
