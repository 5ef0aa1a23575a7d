/*
 * Runs the pick_game programs on fixed inputs and compares their exact stdout. The four correct
 * programs must all print the same optimal value, while the two greedy programs are held to
 * outputs of their own, including how they read and print 64-bit numbers. A long pseudo-random
 * input then checks that every program exits cleanly with one line, and that the correct ones
 * agree.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "runner.h"

namespace {

// Each of these must print the `optimal` field for every case in kCases.
const char* kCorrect[] = {"pick_game_ref", "pick_game_records", "pick_game_records_quadratic", "pick_game_records_re"};

// A nullptr greedy field skips that greedy program for the case, as on the 32-bit extremes and on
// negative or missing counts.
struct Case {
    const char* input;
    const char* optimal;       // every correct program
    const char* greedy_first;  // pick_game_greedy_wa, nullptr where not asked
    const char* greedy_last;   // pick_game_greedy_last_wa
};

const Case kCases[] = {
    {"3\n10 9 1\n", "8\n", "2\n", "2\n"},
    {"2\n1 1\n", "1\n", "0\n", "1\n"},
    {"3\n-1 -2 -3\n", "0\n", "-2\n", "-2\n"},
    {"4\n3 1 4 1\n", "3\n", "3\n", "3\n"},
    {"4\n2 7 7 1\n", "6\n", "1\n", "6\n"},
    {"3\n1 2 3\n", "3\n", "3\n", "3\n"},
    {"1\n5\n", "5\n", "5\n", "5\n"},
    {"1\n-5\n", "0\n", "-5\n", "-5\n"},
    // A pick worth 2^31 - 1 against the wide negative: the difference needs 64 bits.
    {"2\n-2147483648 1\n", "1\n", nullptr, nullptr},
    {"3\n2147483647 -2147483648 2147483647\n", "2147483647\n", nullptr, nullptr},
    // Any whitespace separates tokens, and no final line end is needed.
    {"5\t3\n\n 3  3\r\n3 3", "3\n", "3\n", "3\n"},
    {"0\n", "0\n", "0\n", "0\n"},
    {"0", "0\n", nullptr, nullptr},
    {"-1\n", "0\n", nullptr, nullptr},
    {"-7\n4 5 6\n", "0\n", nullptr, nullptr},
};

}  // namespace

// run_ok already reports a failed exit and then returns "", so the comparison fails too.
TEST(PickGame, WorkedExamples) {
    for (const Case& c : kCases) {
        for (const char* p : kCorrect) EXPECT_EQ(run_ok(bin(p), c.input), c.optimal) << p << " on " << c.input;
        if (c.greedy_first) {
            EXPECT_EQ(run_ok(bin("pick_game_greedy_wa"), c.input), c.greedy_first) << c.input;
        }
        if (c.greedy_last) {
            EXPECT_EQ(run_ok(bin("pick_game_greedy_last_wa"), c.input), c.greedy_last) << c.input;
        }
    }
}

// The greedy programs print unsigned 64-bit input as signed: 2^63 comes out as -2^63, and 2^64 - 1
// as -1.
TEST(PickGame, GreedyReadsUnsigned64AndWritesSigned) {
    const std::pair<const char*, const char*> cases[] = {
        {"1\n9223372036854775808\n", "-9223372036854775808\n"},
        {"1\n18446744073709551615\n", "-1\n"},
        {"1\n9223372036854775807\n", "9223372036854775807\n"},
        // 2^63 + 1 then 2: the difference wraps back to 2^63 - 1.
        {"2\n9223372036854775809 2\n", "9223372036854775807\n"},
        // -1 ranks above 7 and is taken first; 7 is then subtracted: -8.
        {"2\n-1 7\n", "-8\n"},
    };
    // Every case expects the same output from both greedy programs.
    for (auto [in, want] : cases)
        for (const char* p : {"pick_game_greedy_wa", "pick_game_greedy_last_wa"})
            EXPECT_EQ(run_ok(bin(p), in), want) << p << " on " << in;
}

TEST(PickGame, CleanRunsOnLongInputs) {
    // 2 * 10^5 values of both signs; every program ends with status 0 and a silent stderr.
    std::string in = "200000\n";
    // The fixed seed makes the generated input identical on every run.
    unsigned long long s = 12345;
    for (int i = 0; i < 200000; i++) {
        // A 64-bit linear congruential step wrapping mod 2^64. Then s >> 33 keeps 31 bits, and the
        // mod maps them to 0..2000000000, so values lie in -10^9..10^9; a line end follows every
        // tenth value.
        s = s * 6364136223846793005ULL + 1442695040888963407ULL;
        in += std::to_string((long long)(s >> 33) % 2000000001LL - 1000000000LL) + (i % 10 == 9 ? "\n" : " ");
    }
    // Filled from the first program listed, pick_game_ref, and used as the reference for the other
    // correct programs.
    std::string want;
    for (const char* p : {"pick_game_ref", "pick_game_records", "pick_game_records_quadratic", "pick_game_records_re",
                          "pick_game_greedy_wa", "pick_game_greedy_last_wa"}) {
        RunResult r = run(bin(p), in);
        EXPECT_TRUE(r.exited_ok()) << p;
        EXPECT_EQ(r.err, "") << p;
        ASSERT_FALSE(r.out.empty()) << p;
        EXPECT_EQ(r.out.back(), '\n') << p;
        // The only line end is the last byte, so the output is exactly one line.
        EXPECT_EQ(r.out.find('\n'), r.out.size() - 1) << p;
        if (want.empty()) want = r.out;
        // Greedy programs are checked only for shape, not for value.
        if (std::string(p).find("greedy") == std::string::npos) {
            EXPECT_EQ(r.out, want) << p;
        }
    }
}
