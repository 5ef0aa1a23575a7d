/*
 * Checks that three matrix programs, a brute-force program and a local direct summation all give
 * the same S(n) mod 998244353, running each binary through run_ok with n on standard input. Fixed
 * small answers, agreement over n up to one below the signed 64-bit maximum, negative input,
 * silent standard error and two assert positions in a source file are each tested separately.
 */
#include <fstream>
#include <string>

#include <gtest/gtest.h>

#include "runner.h"

namespace {

const char* kMatrixPrograms[] = {"golden_area_ref", "golden_area_state4", "golden_area_recursive"};

// S(n) mod p by direct summation, for small n.
long long naive(long long n) {
    const long long p = 998244353;
    long long a = 1, b = 1, s = 0;
    // Squares each term of a sequence that starts 1, 1 and adds the previous two, for i from 0 to
    // n; for n=2 that is 1+1+4=6.
    for (long long i = 0; i <= n; i++) {
        s = (s + a * a) % p;
        long long c = (a + b) % p;
        a = b;
        b = c;
    }
    return s;
}

}  // namespace

TEST(GoldenArea, WorkedValues) {
    const std::pair<const char*, const char*> cases[] = {
        {"0", "1"}, {"1", "2"}, {"2", "6"}, {"3", "15"}, {"4", "40"}, {"5", "104"}, {"10", "12816"},
    };
    for (auto [n, want] : cases) {
        for (const char* p : kMatrixPrograms) EXPECT_EQ(run_ok(bin(p), std::string(n) + "\n"), std::string(want) + "\n") << p << " n=" << n;
        // The brute program gets n with no trailing newline, unlike the matrix programs.
        EXPECT_EQ(run_ok(bin("golden_area_brute"), n), std::string(want) + "\n") << "brute n=" << n;
    }
}

TEST(GoldenArea, ProgramsAgreeOverTheDomain) {
    std::vector<long long> ns;
    for (long long n = 0; n <= 60; n++) ns.push_back(n);
    // Values on both sides of 2^32 and near the signed 64-bit maximum check overflow handling.
    for (long long n : {100LL, 1000LL, 99999LL, 1000000LL, 4294967295LL}) ns.push_back(n);
    for (long long n : {4294967296LL, 1000000000000000000LL, 4611686018427387904LL, 9223372036854775806LL,
                        9223372036854775805LL, 6148914691236517205LL, 1234567891011121314LL})
        ns.push_back(n);
    for (long long n : ns) {
        std::string in = std::to_string(n) + "\n";
        std::string ref = run_ok(bin("golden_area_ref"), in);
        ASSERT_FALSE(ref.empty());
        for (const char* p : kMatrixPrograms) EXPECT_EQ(run_ok(bin(p), in), ref) << p << " n=" << n;
        // naive loops n+1 times, so it is compared only for small n; brute is also bounded.
        if (n <= 1000) {
            EXPECT_EQ(ref, std::to_string(naive(n)) + "\n") << "n=" << n;
        }
        if (n <= 1000000) {
            EXPECT_EQ(run_ok(bin("golden_area_brute"), in), ref) << "brute n=" << n;
        }
    }
}

TEST(GoldenArea, BruteAnswersZeroBelowZero) {
    for (const char* n : {"-1", "-5", "-9223372036854775808"})
        EXPECT_EQ(run_ok(bin("golden_area_brute"), n), "0\n") << n;
}

TEST(GoldenArea, NothingOnStandardError) {
    for (const char* p : {"golden_area_ref", "golden_area_state4", "golden_area_recursive", "golden_area_brute"}) {
        // Brute gets a smaller n than the others.
        RunResult r = run(bin(p), std::string(p) == "golden_area_brute" ? "100000" : "9223372036854775806");
        EXPECT_TRUE(r.exited_ok()) << p;
        EXPECT_EQ(r.err, "") << p;
    }
}

TEST(GoldenArea, ShapeChecksNameTheirLines) {
    // A failed shape check reports golden_area_state4.cpp and the line of the check.
    std::ifstream src(source_path("problems/golden_area/golden_area_state4.cpp"));
    std::vector<std::string> lines;
    for (std::string l; std::getline(src, l);) lines.push_back(l);
    ASSERT_GE(lines.size(), 70u);
    EXPECT_NE(lines[51].find("assert(m == a.n);"), std::string::npos);
    EXPECT_NE(lines[69].find("assert(a.n == a.m);"), std::string::npos);
}
