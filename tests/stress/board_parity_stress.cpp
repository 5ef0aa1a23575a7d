/*
 * Runs every board-parity program on generated side lengths and k values and holds each to the
 * exact YES or NO that its row of model predicts, so a wrong-answer program must go wrong only
 * where it is meant to. Inputs cycle through the four cases of k and the parity of each side,
 * mixing boundary ints, small values and arbitrary 32-bit ones. Each wrong-answer program must
 * differ from the reference on at least one input.
 */
#include <climits>
#include <random>
#include <string>

#include <gtest/gtest.h>

#include "runner.h"

namespace {

// Oddness by the lowest bit, as the 32-bit programs see it.
bool odd(long long x) { return x & 1; }

bool reference(int n, int m, int k) {
    if (k == 1) return odd(n) && odd(m);
    if (k > 3) return true;
    return odd(n) || odd(m);
}

// What each program answers, by its departure from the reference.
bool model(const std::string& program, int n, int m, int k) {
    bool ref = reference(n, m, k);
    if (program == "board_parity_wa1") return k == 1 ? false : ref;
    if (program == "board_parity_wa2") return k == 1 ? true : ref;
    if (program == "board_parity_wa3") return k != 1 && k > 3 ? false : ref;
    if (program == "board_parity_wa4") return k == 1 ? ref : true;
    if (program == "board_parity_wa5") return k == 1 || k > 3 ? ref : false;
    // n % 2 == 1 is false for a negative odd side, so "-3 2 2" gets NO here but YES from the
    // reference, whose lowest-bit test counts -3 as odd.
    if (program == "board_parity_wide") return k == 1 ? ref : n % 2 == 1 || m % 2 == 1 || k > 3;
    return ref;
}

// One third each: a listed boundary side, a value in [-10, 10], or the low 32 bits of a draw read
// as an int.
int pick(std::mt19937_64& rng, const int* special, int count) {
    switch (rng() % 3) {
    case 0: return special[rng() % count];
    case 1: return (int)(rng() % 21) - 10;
    default: return (int)(unsigned)rng();
    }
}

}  // namespace

TEST(BoardParityStress, ProgramsAnswerByTheirRowAndEachWrongAnswerIsCaught) {
    const std::string programs[] = {"board_parity_ref", "board_parity_wide", "board_parity_wa1", "board_parity_wa2",
                                    "board_parity_wa3", "board_parity_wa4", "board_parity_wa5"};
    const int sides[] = {INT_MIN, INT_MIN + 1, INT_MAX, INT_MAX - 1, -1, -2, -3, 0, 1, 2, 3, 46341};
    std::mt19937_64 rng(stress_seed());
    std::string caught[7];
    for (int it = 0; it < 64 * stress_scale(); it++) {
        int n = pick(rng, sides, 12), m = pick(rng, sides, 12);
        // Every case of k meets every parity pattern of the sides within 16 inputs.
        if (odd(n) != (it / 4 % 2 == 1)) n ^= 1;
        if (odd(m) != (it / 8 % 2 == 1)) m ^= 1;
        // The four cases of k in turn: 1, above 3, 2 or 3, at most 0.
        int k = 1;
        // Either 4 to 8 or a value from 4 up to INT_MAX, since the largest draw is 2^31 - 5.
        if (it % 4 == 1) k = rng() % 2 ? 4 + (int)(rng() % 5) : INT_MAX - (int)(rng() % ((1u << 31) - 4));
        if (it % 4 == 2) k = 2 + (int)(rng() % 2);
        // Either 0 to -4 or any value from INT_MIN to -1.
        if (it % 4 == 3) k = rng() % 2 ? -(int)(rng() % 5) : INT_MIN + (int)(rng() % (1u << 31));
        std::string in = std::to_string(n) + " " + std::to_string(m) + " " + std::to_string(k) + "\n";
        std::string ref;
        for (int i = 0; i < 7; i++) {
            RunResult r = run(bin(programs[i]), in);
            std::string want = model(programs[i], n, m, k) ? "YES\n" : "NO\n";
            ASSERT_TRUE(r.exited_ok() && r.err.empty() && r.out == want)
                << programs[i] << " on " << in << "got \"" << r.out << "\", want \"" << want << "\"";
            if (i == 0) ref = r.out;
            // The wide program agrees with the reference wherever both sides are non-negative.
            if (i == 1 && n >= 0 && m >= 0) {
                ASSERT_EQ(r.out, ref) << "wide on " << in;
            }
            if (i >= 2 && r.out != ref && caught[i].empty()) caught[i] = in;
        }
    }
    for (int i = 2; i < 7; i++) {
        EXPECT_FALSE(caught[i].empty()) << programs[i] << " never caught";
        if (!caught[i].empty()) std::cout << programs[i] << " caught by: " << caught[i];
    }
}
