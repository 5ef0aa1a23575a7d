#include <algorithm>
#include <random>
#include <string>

#include <gtest/gtest.h>

#include "runner.h"

namespace {

const char* kPrograms[] = {"letter_squeeze_slow", "letter_squeeze_sa"};

// The smallest candidate over every (first letter, block start, last letter) triple.
std::string brute(const std::string& s, int k) {
    int L = s.size();
    if (k == 1) return std::string(1, *std::min_element(s.begin(), s.end()));
    std::string best;
    for (int j = 1; j + k - 2 <= L - 1; j++)
        for (int p = 0; p < j; p++)
            for (int q = j + k - 2; q < L; q++) {
                std::string c = s[p] + s.substr(j, k - 2) + s[q];
                if (best.empty() || c < best) best = c;
            }
    return best;
}

std::string input(const std::string& s, int k) { return s + "\n" + std::to_string(k) + "\n"; }

// Every k from 1 to L through both programs against the brute force.
void check_all_k(const std::string& s) {
    for (int k = 1; k <= (int)s.size(); k++) {
        std::string want = brute(s, k) + "\n";
        for (const char* p : kPrograms) {
            RunResult r = run(bin(p), input(s, k));
            ASSERT_TRUE(r.exited_ok() && r.err.empty() && r.out == want)
                << p << " on s = " << s << ", k = " << k << ": got \"" << r.out << "\", stderr \"" << r.err
                << "\", want \"" << want << "\"";
        }
    }
}

std::string random_string(std::mt19937_64& rng, int len, const std::string& alphabet) {
    std::string s(len, ' ');
    for (char& c : s) c = alphabet[rng() % alphabet.size()];
    return s;
}

// Two or three letters, sometimes far apart in the alphabet.
std::string random_alphabet(std::mt19937_64& rng) {
    std::string letters = "abcdefghijklmnopqrstuvwxyz";
    std::shuffle(letters.begin(), letters.end(), rng);
    return letters.substr(0, 2 + rng() % 2);
}

}  // namespace

// Every string over three letters up to length 7, with every k: three letters give blocks that
// tie with a larger letter between them (aacab, k = 3), where the run of equal blocks must
// reach its last entry. A sanitized build stops at length 5, which still holds that case.
// Dealt round-robin into parts that run side by side: each part is short even on a machine
// where process starts are slow and do not overlap.
constexpr int kEveryStringParts = 27;

class LetterSqueezeEveryString : public ::testing::TestWithParam<int> {};

TEST_P(LetterSqueezeEveryString, OverThreeLetters) {
    const int max_len = kSanitized ? 5 : 7;
    int index = 0;
    for (int len = 1, count = 3; len <= max_len; len++, count *= 3) {
        for (int code = 0; code < count; code++, index++) {
            if (index % kEveryStringParts != GetParam()) continue;
            std::string s;
            for (int i = 0, c = code; i < len; i++, c /= 3) s += char('a' + c % 3);
            check_all_k(s);
            if (HasFatalFailure()) return;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(LetterSqueezeStress, LetterSqueezeEveryString, ::testing::Range(0, kEveryStringParts));

TEST(LetterSqueezeStress, RandomShortStringsOverFewLetters) {
    std::mt19937_64 rng(stress_seed());
    for (int it = 0; it < 25 * stress_scale(); it++) {
        check_all_k(random_string(rng, 7 + rng() % 6, random_alphabet(rng)));
        if (HasFatalFailure()) return;
    }
}

TEST(LetterSqueezeStress, SuffixArrayMatchesTheScanOnLongerStrings) {
    std::mt19937_64 rng(stress_seed() + 1);
    for (int it = 0; it < 32 * stress_scale(); it++) {
        int len = 20 + rng() % 2000;
        std::string s;
        switch (it % 4) {
        case 0: s = random_string(rng, len, random_alphabet(rng)); break;
        case 1: s = random_string(rng, len, std::string(1, 'a' + rng() % 26)); break;
        case 2: {
            // A short random period repeated: many long equal blocks.
            std::string period = random_string(rng, 1 + rng() % 5, random_alphabet(rng));
            while ((int)s.size() < len) s += period;
            s.resize(len);
            break;
        }
        default: s = random_string(rng, len, "abcdefghijklmnopqrstuvwxyz");
        }
        int L = s.size();
        int ks[] = {2, 3, L / 2 + 1, L, 1 + (int)(rng() % L), 1 + (int)(rng() % std::min(L, 20))};
        for (int k : ks) {
            std::string want = run_ok(bin("letter_squeeze_slow"), input(s, k));
            ASSERT_EQ((int)want.size(), k + 1) << "slow on length " << L << ", k = " << k;
            RunResult r = run(bin("letter_squeeze_sa"), input(s, k));
            ASSERT_TRUE(r.exited_ok() && r.err.empty() && r.out == want)
                << "sa differs from slow on length " << L << ", k = " << k << ", s = " << s;
        }
    }
}

TEST(LetterSqueezeStress, SuffixArrayMatchesTheScanOnLargeStrings) {
    std::mt19937_64 rng(stress_seed() + 2);
    // 2^17 is a power of two (one doubling pass more than the length below it).
    for (int len : {131071, 131072, 200000}) {
        for (const std::string& s : {random_string(rng, len, "ab"), random_string(rng, len, random_alphabet(rng)),
                                     std::string(len, 'm')}) {
            for (int k : {3, 57}) {
                std::string want = run_ok(bin("letter_squeeze_slow"), input(s, k));
                ASSERT_EQ((int)want.size(), k + 1) << "slow on length " << len << ", k = " << k;
                EXPECT_EQ(run_ok(bin("letter_squeeze_sa"), input(s, k)), want)
                    << "sa differs from slow on length " << len << ", k = " << k << ", s starts " << s.substr(0, 40);
            }
        }
    }
}
