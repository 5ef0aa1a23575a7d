#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "runner.h"

namespace {

enum { REF, REF_NEG, HASH, DOUBLED, LETTERS, ZFUNC, SLOW, KMP, SUM_WA, ABSDIFF_WA, COUNT };
const char* kPrograms[COUNT] = {
    "cyclic_caesar_ref",          "cyclic_caesar_ref_neg", "cyclic_caesar_hash", "cyclic_caesar_hash_doubled",
    "cyclic_caesar_hash_letters", "cyclic_caesar_zfunc",   "cyclic_caesar_slow", "cyclic_caesar_kmp",
    "cyclic_caesar_hash_sum_wa",  "cyclic_caesar_hash_absdiff_wa",
};

int mod26(int x) { return (x % 26 + 26) % 26; }

// Every rotation i that has a valid shift, in increasing order. At rotation i the shift can only
// be t[i] - s[0], so each candidate is compared letter by letter under that shift.
std::vector<int> valid_rotations(const std::string& s, const std::string& t) {
    int n = s.size();
    std::vector<int> rots;
    for (int i = 0; i < n; i++) {
        int c = mod26(t[i] - s[0]), j = 0;
        while (j < n && mod26(t[(i + j) % n] - s[j]) == c) j++;
        if (j == n) rots.push_back(i);
    }
    return rots;
}

std::string pair_text(int i, int k) { return "Success\n" + std::to_string(i) + " " + std::to_string(k); }

// First rotation of t's step sizes |t[j] - t[j+1]| that equals s's, or -1.
int first_equal_steps(const std::string& s, const std::string& t) {
    int n = s.size();
    auto step = [n](const std::string& x, int j) { return std::abs(x[j % n] - x[(j + 1) % n]); };
    for (int i = 0; i < n; i++) {
        int j = 0;
        while (j < n && step(t, i + j) == step(s, j)) j++;
        if (j == n) return i;
    }
    return -1;
}

int ascents(const std::string& x) {
    int n = x.size(), a = 0;
    for (int j = 0; j < n; j++) a += x[j] < x[(j + 1) % n];
    return a;
}

// The bytes each program must print: the correct ones by their own choice among the valid pairs,
// the wrong-answer ones by their own faulty rule.
std::vector<std::string> expected(const std::string& s, const std::string& t) {
    std::vector<int> rots = valid_rotations(s, t);
    std::vector<std::string> out(COUNT);
    if (rots.empty()) {
        for (int p = REF; p <= SLOW; p++) out[p] = "Impossible\n";
        out[KMP] = "Impossible";
    } else {
        auto cls = [&](int i) { return mod26(t[i] - s[0]); };
        int p = rots[0], c0 = 26;
        for (int i : rots) c0 = std::min(c0, cls(i));
        int first = -1, last = -1;
        for (int i : rots)
            if (cls(i) == c0) {
                if (first < 0) first = i;
                last = i;
            }
        out[REF] = pair_text(p, (t[p] - s[0] + 26) % 26) + "\n";
        out[REF_NEG] = pair_text(p, (t[p] - s[0] - 26) % 26) + "\n";
        out[HASH] = out[DOUBLED] = pair_text(p, t[p] - s[0]) + "\n";
        out[LETTERS] = pair_text(first, c0 - 26) + "\n";
        out[ZFUNC] = out[SLOW] = pair_text(first, t[first] - s[0]) + "\n";
        out[KMP] = pair_text(first == 0 ? 0 : last, c0);
    }
    // Equal difference sums, that is equal numbers of ascents, pass for any rotation.
    out[SUM_WA] = ascents(s) == ascents(t) ? pair_text(0, t[0] - s[0]) + "\n" : "Impossible\n";
    int a = first_equal_steps(s, t);
    out[ABSDIFF_WA] = a >= 0 ? pair_text(a, t[a] - s[0]) + "\n" : "Impossible\n";
    return out;
}

// Whether a checker takes out as an answer for (s, t): a valid pair with k modulo 26, or
// "Impossible" exactly when there is none.
bool accepted(const std::string& s, const std::string& t, const std::string& out) {
    std::vector<int> rots = valid_rotations(s, t);
    if (out.rfind("Impossible", 0) == 0) return rots.empty();
    int i, k;
    if (std::sscanf(out.c_str(), "Success\n%d %d", &i, &k) != 2) return false;
    return std::binary_search(rots.begin(), rots.end(), i) && mod26(t[i] - s[0]) == mod26(k);
}

std::string input_text(const std::string& s, const std::string& t) {
    return std::to_string(s.size()) + "\n" + s + "\n" + t + "\n";
}

// The first input on which each wrong-answer program gave an answer a checker rejects.
struct Catches {
    std::string sum_wa, absdiff_wa;

    void expect_both() {
        EXPECT_FALSE(sum_wa.empty()) << "cyclic_caesar_hash_sum_wa never gave a rejected answer";
        EXPECT_FALSE(absdiff_wa.empty()) << "cyclic_caesar_hash_absdiff_wa never gave a rejected answer";
        if (!sum_wa.empty()) std::printf("cyclic_caesar_hash_sum_wa caught on:\n%s", sum_wa.c_str());
        if (!absdiff_wa.empty()) std::printf("cyclic_caesar_hash_absdiff_wa caught on:\n%s", absdiff_wa.c_str());
    }
};

// Every program on one input: exact bytes, empty stderr, status 0.
void check(const std::string& s, const std::string& t, Catches& caught, bool with_slow = true) {
    std::string in = input_text(s, t);
    std::vector<std::string> want = expected(s, t);
    std::string shown = s.size() <= 60 ? in : "n = " + std::to_string(s.size()) + "\n";
    for (int p = 0; p < COUNT; p++) {
        if (p == SLOW && !with_slow) continue;
        RunResult r = run(bin(kPrograms[p]), in);
        ASSERT_TRUE(r.exited_ok() && r.err.empty() && r.out == want[p])
            << kPrograms[p] << " on\n" << shown << "got \"" << r.out << "\", stderr \"" << r.err << "\", want \""
            << want[p] << "\"";
        if (p == SUM_WA && caught.sum_wa.empty() && !accepted(s, t, r.out)) caught.sum_wa = in;
        if (p == ABSDIFF_WA && caught.absdiff_wa.empty() && !accepted(s, t, r.out)) caught.absdiff_wa = in;
    }
}

std::string shifted(const std::string& x, int c) {
    std::string y = x;
    for (char& ch : y) ch = 'a' + mod26(ch - 'a' + c);
    return y;
}

// y[(i + j) mod n] = x[j]: the rotation i that turns x into y.
std::string rotated(const std::string& x, int i) {
    int n = x.size();
    std::string y(n, ' ');
    for (int j = 0; j < n; j++) y[(i + j) % n] = x[j];
    return y;
}

std::string random_string(std::mt19937_64& rng, int n, const std::string& alphabet) {
    std::string x(n, ' ');
    for (char& ch : x) ch = alphabet[rng() % alphabet.size()];
    return x;
}

// A block repeated r times, copy m moved by m * d letters, with r * d = 0 mod 26: s is then its
// own image under rotation by the block length and shift d, so valid pairs come in families.
std::string symmetric_string(std::mt19937_64& rng, int block, const std::string& alphabet) {
    const int reps[] = {2, 3, 4, 13};
    int r = reps[rng() % 4];
    int step = 26 / std::__gcd(r, 26), d = step * (rng() % (26 / step));
    std::string b = random_string(rng, block, alphabet), x;
    for (int m = 0; m < r; m++) x += shifted(b, m * d);
    return x;
}

// One pair (s, t) of the given kind: a rotated, shifted copy of s (plain or of a symmetric s),
// the same with one letter of t changed, or an unrelated t.
std::pair<std::string, std::string> random_pair(std::mt19937_64& rng, int kind, int n, const std::string& alphabet) {
    std::string s = kind == 1 ? symmetric_string(rng, std::max(1, n / 4), alphabet) : random_string(rng, n, alphabet);
    n = s.size();
    if (kind == 3) return {s, random_string(rng, n, alphabet)};
    std::string t = rotated(shifted(s, rng() % 26), rng() % n);
    if (kind == 2) t[rng() % n] = alphabet[rng() % alphabet.size()];
    return {s, t};
}

const char* kAlphabets[] = {"ab", "az", "abz", "anz", "yzab", "abcdefghijklmnopqrstuvwxyz"};

void for_each_string(const std::string& alphabet, int n, std::string& x, int at, const auto& f) {
    if (at == n) return f(x);
    for (char ch : alphabet) {
        x[at] = ch;
        for_each_string(alphabet, n, x, at + 1, f);
    }
}

// Every pair (s, t) of strings of length n over the alphabet.
void check_every_pair(const std::string& alphabet, int n, Catches& caught) {
    std::string s(n, ' '), t(n, ' ');
    for_each_string(alphabet, n, s, 0, [&](const std::string& x) {
        for_each_string(alphabet, n, t, 0, [&](const std::string& y) {
            if (!testing::Test::HasFatalFailure()) check(x, y, caught);
        });
    });
}

}  // namespace

// The brute force itself on pairs whose answers are known by hand.
TEST(CyclicCaesarStress, EnumeratorFindsTheKnownPairs) {
    EXPECT_EQ(valid_rotations("an", "na"), (std::vector<int>{0, 1}));
    EXPECT_EQ(valid_rotations("abab", "baba"), (std::vector<int>{1, 3}));
    EXPECT_EQ(valid_rotations("az", "ba"), (std::vector<int>{0}));
    EXPECT_EQ(valid_rotations("abc", "acb"), (std::vector<int>{}));
    EXPECT_EQ(expected("an", "na")[KMP], "Success\n1 0");
    EXPECT_EQ(expected("abab", "baba")[KMP], "Success\n3 0");
    EXPECT_EQ(expected("zz", "aa")[HASH], "Success\n0 -25\n");
}

// Three letters, two of them across the end of the alphabet.
TEST(CyclicCaesarStress, EveryPairOfShortStrings) {
    Catches caught;
    for (int n = 1; n <= 2; n++) {
        check_every_pair("abz", n, caught);
        if (HasFatalFailure()) return;
    }
    caught.expect_both();
}

TEST(CyclicCaesarStress, RandomShortPairsOfEveryKind) {
    std::mt19937_64 rng(stress_seed());
    Catches caught;
    for (int it = 0; it < 50 * stress_scale(); it++) {
        auto [s, t] = random_pair(rng, it % 4, 1 + rng() % 12, kAlphabets[rng() % 6]);
        check(s, t, caught);
        if (HasFatalFailure()) return;
    }
    caught.expect_both();
}

TEST(CyclicCaesarStress, RandomLongerPairs) {
    std::mt19937_64 rng(stress_seed() + 1);
    Catches caught;
    for (int it = 0; it < 12 * stress_scale(); it++) {
        // A few up to 1500 letters through the slow program too; far longer ones without it.
        int n = it % 6 == 5 ? 50000 + rng() % 150000 : it % 6 == 4 ? 1000 + rng() % 500 : 13 + rng() % 300;
        auto [s, t] = random_pair(rng, it % 4, n, kAlphabets[2 + rng() % 4]);
        check(s, t, caught, s.size() <= 1500);
        if (HasFatalFailure()) return;
    }
}
