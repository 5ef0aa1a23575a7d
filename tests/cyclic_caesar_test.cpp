#include <string>

#include <gtest/gtest.h>

#include "runner.h"

namespace {

// Column order of the tables below.
const char* kPrograms[] = {
    "cyclic_caesar_ref",   "cyclic_caesar_ref_neg", "cyclic_caesar_hash",        "cyclic_caesar_hash_doubled",
    "cyclic_caesar_hash_letters", "cyclic_caesar_zfunc", "cyclic_caesar_slow",  "cyclic_caesar_kmp",
    "cyclic_caesar_hash_sum_wa",  "cyclic_caesar_hash_absdiff_wa",
};
const int kCount = sizeof kPrograms / sizeof kPrograms[0];

// One input and the exact bytes each program writes for it; nullptr where a program's answer is
// not pinned down (its input is outside what it accepts).
struct Example {
    const char* in;
    const char* out[kCount];
};

void expect_outputs(const Example& e) {
    for (int p = 0; p < kCount; p++) {
        if (!e.out[p]) continue;
        RunResult r = run(bin(kPrograms[p]), e.in);
        EXPECT_TRUE(r.exited_ok()) << kPrograms[p] << " on \"" << e.in << "\"";
        EXPECT_EQ(r.err, "") << kPrograms[p] << " on \"" << e.in << "\"";
        EXPECT_EQ(r.out, e.out[p]) << kPrograms[p] << " on \"" << e.in << "\"";
    }
}

}  // namespace

TEST(CyclicCaesar, WorkedExamples) {
    const Example cases[] = {
        // One letter always matches; each program names the shift its own way.
        {"1\na\nz\n",
         {"Success\n0 25\n", "Success\n0 -1\n", "Success\n0 25\n", "Success\n0 25\n", "Success\n0 -1\n",
          "Success\n0 25\n", "Success\n0 25\n", "Success\n0 25", "Success\n0 25\n", "Success\n0 25\n"}},
        // s = t: a shift of 0 is 0 everywhere but in hash_letters, which counts it as -26.
        {"3 abc abc",
         {"Success\n0 0\n", "Success\n0 0\n", "Success\n0 0\n", "Success\n0 0\n", "Success\n0 -26\n",
          "Success\n0 0\n", "Success\n0 0\n", "Success\n0 0", "Success\n0 0\n", "Success\n0 0\n"}},
        // A shift across the end of the alphabet; the step sizes of absdiff see 26 against 2.
        {"2 az ba\n",
         {"Success\n0 1\n", "Success\n0 -25\n", "Success\n0 1\n", "Success\n0 1\n", "Success\n0 -25\n",
          "Success\n0 1\n", "Success\n0 1\n", "Success\n0 1", "Success\n0 1\n", "Impossible\n"}},
        {"2 ab za\n",
         {"Success\n0 25\n", "Success\n0 -1\n", "Success\n0 25\n", "Success\n0 25\n", "Success\n0 -1\n",
          "Success\n0 25\n", "Success\n0 25\n", "Success\n0 25", "Success\n0 25\n", "Impossible\n"}},
        // The code difference t[p] - s[0] is negative here; kmp names the class.
        {"2 zz aa\n",
         {"Success\n0 1\n", "Success\n0 -25\n", "Success\n0 -25\n", "Success\n0 -25\n", "Success\n0 -25\n",
          "Success\n0 -25\n", "Success\n0 -25\n", "Success\n0 1", "Success\n0 -25\n", "Success\n0 -25\n"}},
        // The only valid pair is (1, 0): sum_wa and absdiff say rotation 0.
        {"2 ab ba\n",
         {"Success\n1 0\n", "Success\n1 0\n", "Success\n1 0\n", "Success\n1 0\n", "Success\n1 -26\n",
          "Success\n1 0\n", "Success\n1 0\n", "Success\n1 0", "Success\n0 1\n", "Success\n0 1\n"}},
        // (0, 13) and (1, 0): smallest rotation against first shift class.
        {"2\tan\n\nna  ",
         {"Success\n0 13\n", "Success\n0 -13\n", "Success\n0 13\n", "Success\n0 13\n", "Success\n1 -26\n",
          "Success\n1 0\n", "Success\n1 0\n", "Success\n1 0", "Success\n0 13\n", "Success\n0 13\n"}},
        // Rotations 1 and 3 with shift 0: kmp takes the largest unless 0 is valid.
        {"4 abab baba\n",
         {"Success\n1 0\n", "Success\n1 0\n", "Success\n1 0\n", "Success\n1 0\n", "Success\n1 -26\n",
          "Success\n1 0\n", "Success\n1 0\n", "Success\n3 0", "Success\n0 1\n", "Success\n0 1\n"}},
        {"4 abcd cdab\n",
         {"Success\n2 0\n", "Success\n2 0\n", "Success\n2 0\n", "Success\n2 0\n", "Success\n2 -26\n",
          "Success\n2 0\n", "Success\n2 0\n", "Success\n2 0", "Success\n0 2\n", "Success\n2 0\n"}},
        // No valid pair: absdiff accepts equal step sizes, sum_wa equal ascent counts.
        {"3 abc acb\n",
         {"Impossible\n", "Impossible\n", "Impossible\n", "Impossible\n", "Impossible\n", "Impossible\n",
          "Impossible\n", "Impossible", "Impossible\n", "Success\n1 2\n"}},
        {"3 abc abd\n",
         {"Impossible\n", "Impossible\n", "Impossible\n", "Impossible\n", "Impossible\n", "Impossible\n",
          "Impossible\n", "Impossible", "Success\n0 0\n", "Impossible\n"}},
        // n = 0: no rotation to try.
        {"0 a a\n",
         {"Impossible\n", "Impossible\n", nullptr, nullptr, nullptr, "Impossible\n", "Impossible\n", "Impossible",
          nullptr, nullptr}},
        {"0\nab\nb\n",
         {"Impossible\n", "Impossible\n", nullptr, nullptr, nullptr, "Impossible\n", "Impossible\n", "Impossible",
          nullptr, nullptr}},
    };
    for (const Example& e : cases) expect_outputs(e);
}

TEST(CyclicCaesar, HashProgramsTrustEqualHashes) {
    const Example cases[] = {
        // No valid pair, but the two difference sequences have equal hashes modulo 1000000007:
        // the difference-hash programs accept rotation 0.
        {"8 meghinek cfowxjqt\n",
         {"Impossible\n", "Impossible\n", "Success\n0 -10\n", "Success\n0 -10\n", "Impossible\n", "Impossible\n",
          "Impossible\n", "Impossible", "Success\n0 -10\n", "Impossible\n"}},
        // No valid pair, but the two letter sequences have equal hashes: hash_letters accepts the
        // first shift it tries.
        {"8 ezqarpzq caahlbxw\n",
         {"Impossible\n", "Impossible\n", "Impossible\n", "Impossible\n", "Success\n0 -26\n", "Impossible\n",
          "Impossible\n", "Impossible", "Success\n0 -2\n", "Impossible\n"}},
    };
    for (const Example& e : cases) expect_outputs(e);
}
