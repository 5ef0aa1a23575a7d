/*
 * Checks the shared modular helpers at the ends of their range and runs probe programs built only
 * for the tests. The clock-seeded template must print nothing on empty input and draw differently
 * on each start, the fixed-seed template must repeat the same mt19937 stream byte for byte on
 * every run, and a deep recursion must finish under an 8 MiB stack.
 */
#include <random>

#include <gtest/gtest.h>

#include "modular.h"
#include "runner.h"

TEST(Modular, EdgeValues) {
    // 998244352 is one below MOD, as the wrap of add to 0 shows; its square is 1 because it is -1
    // modulo MOD.
    int a = 998244352;
    add(a, 1);
    EXPECT_EQ(a, 0);
    a = 5;
    add(a, 7);
    EXPECT_EQ(a, 12);
    EXPECT_EQ(sum(998244352, 998244352), 998244351);
    EXPECT_EQ(sum(998244352, 0), 998244352);
    EXPECT_EQ(sum(998244352, 1), 0);
    EXPECT_EQ(mult(998244352, 998244352), 1);
    EXPECT_EQ(mult(123456789, 0), 0);
    for (int x : {0, 1, 2, 998244352}) EXPECT_EQ(mpow(x, 0), 1);
    EXPECT_EQ(mpow(3, 998244352), 1);
    EXPECT_EQ(mpow(2, 23), 8388608);
    EXPECT_EQ(inv(1), 1);
    EXPECT_EQ(inv(2), (MOD + 1) / 2);
    // The test holds inv(0) to 0, although 0 has no inverse.
    EXPECT_EQ(inv(0), 0);
    for (int x : {2, 3, 12345, 998244352}) EXPECT_EQ(mult(x, inv(x)), 1);
}

TEST(Templates, ClockSeededWritesNothingOnEmptySolve) {
    RunResult r = run(test_bin("clock_probe"), "");
    EXPECT_TRUE(r.exited_ok());
    EXPECT_EQ(r.out, "");
    EXPECT_EQ(r.err, "");
}

TEST(Templates, ClockSeededRndAndIntegers) {
    RunResult r = run(test_bin("clock_probe"), "show\n");
    ASSERT_TRUE(r.exited_ok());
    // Keeps every line but the last: size() - 2 steps over the final newline, so for "a\nb\nc\n"
    // rfind returns 3 and head is "a\nb\n".
    std::string head = r.out.substr(0, r.out.rfind('\n', r.out.size() - 2) + 1);
    EXPECT_EQ(head, "5 -3 0\n123456789012345 -7 0 2147483647\n");
    EXPECT_EQ(r.err, "");
}

TEST(Templates, ClockSeededSeedFollowsTheClock) {
    // Three runs drawing the same first value would mean the seed is not the clock.
    std::set<std::string> draws;
    for (int i = 0; i < 3; i++) {
        std::string out = run_ok(test_bin("clock_probe"), "show\n");
        // Keeps only the last line, with the newline before it, which is the one line left out of
        // the fixed head checked above.
        draws.insert(out.substr(out.rfind('\n', out.size() - 2)));
    }
    EXPECT_GT(draws.size(), 1u);
}

TEST(Templates, FixedSeedFirstDrawAndIntegers) {
    std::mt19937 reference(228);
    std::string expected = std::to_string(reference()) + "\n5 -3\n";
    reference.discard(2);
    // Each rnd takes one 32-bit draw as a non-negative number; a draw of 2^31 or more shows
    // whether it was read as a signed int.
    bool high = false;
    for (int i = 0; i < 4; i++) {
        unsigned long long d = reference();
        high |= d >= (1ULL << 31);
        expected += std::to_string(d % 1000000000000000001ULL) + " ";
    }
    ASSERT_TRUE(high);
    for (int i = 0; i < 4; i++) expected += std::to_string(-10 + (long long)(reference() % 21)) + (i < 3 ? " " : "\n");
    expected += "123456789012345 -7 0\n";
    for (int i = 0; i < 2; i++) {
        RunResult r = run(test_bin("fixed_probe"), "");
        EXPECT_TRUE(r.exited_ok());
        EXPECT_EQ(r.out, expected);
        EXPECT_EQ(r.err, "");
    }
}

TEST(Stack, DeepRecursionUnderDefaultLimit) {
    RunOptions opt;
    opt.stack_limit = 8LL << 20;
    RunResult r = run(test_bin("deep_recursion"), "250000\n", opt);
    EXPECT_TRUE(r.exited_ok()) << "signal " << r.sig << " " << r.err;
    EXPECT_EQ(r.out, "250000\n");
}
