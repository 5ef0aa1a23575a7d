/*
 * Runs every board_parity program on lines of three integers and checks that each exits normally,
 * writes nothing to the error stream and prints exactly YES or NO. One table fixes every program's
 * word for each input, so the inputs where the programs disagree are checked along with those
 * where they agree, down to the 32-bit limits. The wide program alone also gets values past 32
 * bits, and every program gets its tokens split by other whitespace.
 */
#include <string>

#include <gtest/gtest.h>

#include "runner.h"

namespace {

const char* kPrograms[] = {"board_parity_ref", "board_parity_wa1", "board_parity_wa2", "board_parity_wa3",
                           "board_parity_wa4", "board_parity_wa5", "board_parity_wide"};

// Only 'Y' expects YES and any other letter expects NO; the input is sent unchanged, so a row can
// leave out the final line end.
void expect_word(const char* program, const std::string& input, char want) {
    RunResult r = run(bin(program), input);
    EXPECT_TRUE(r.exited_ok()) << program << " on " << input;
    EXPECT_EQ(r.err, "") << program << " on " << input;
    EXPECT_EQ(r.out, want == 'Y' ? "YES\n" : "NO\n") << program << " on " << input;
}

}  // namespace

// Letter i of each want string belongs to kPrograms[i], so a program added to kPrograms needs a
// letter in every row and a larger bound in the loop below.
TEST(BoardParity, EveryProgramOnEveryBranch) {
    // The expected words in the order of kPrograms: ref, wa1 .. wa5, wide.
    const struct {
        const char* input;
        const char* want;
    } rows[] = {
        // k = 1: both sides odd.
        {"3 5 1", "YNYYYYY"},
        {"2 3 1", "NNYNNNN"},
        {"2 2 1", "NNYNNNN"},
        {"0 0 1", "NNYNNNN"},
        {"46341 46341 1", "YNYYYYY"},
        {"-1 -3 1", "YNYYYYY"},
        {"-2 -3 1", "NNYNNNN"},
        {"2147483647 -2147483647 1", "YNYYYYY"},
        {"-2147483648 2147483647 1", "NNYNNNN"},
        // k > 3: always YES.
        {"2 2 4", "YYYNYYY"},
        {"1 1 4", "YYYNYYY"},
        {"0 0 5", "YYYNYYY"},
        {"-1 -1 4", "YYYNYYY"},
        {"-2147483648 -2147483648 2147483647", "YYYNYYY"},
        // k in {2, 3}: one odd side is enough.
        {"2 2 2", "NNNNYNN"},
        {"2 3 2", "YYYYYNY"},
        {"2 2 3", "NNNNYNN"},
        {"3 2 3", "YYYYYNY"},
        {"-2147483648 -2147483648 3", "NNNNYNN"},
        {"2147483647 -2147483648 2", "YYYYYNY"},
        // k <= 0: as k = 2.
        {"2 2 0", "NNNNYNN"},
        {"1 2 0", "YYYYYNY"},
        {"2 2 -5", "NNNNYNN"},
        {"4 7 -1", "YYYYYNY"},
        {"2 2 -2147483648", "NNNNYNN"},
        // A negative odd side is odd for the 32-bit programs, not for the wide one.
        {"-1 2 2", "YYYYYNN"},
        {"-1 3 2", "YYYYYNY"},
        {"2 -3 -1", "YYYYYNN"},
        {"-2147483647 -2147483648 0", "YYYYYNN"},
        {"-2147483647 -1 -2147483648", "YYYYYNN"},
    };
    for (const auto& row : rows)
        for (int i = 0; i < 7; i++) expect_word(kPrograms[i], row.input, row.want[i]);
}

TEST(BoardParity, WideReadsSixtyFourBits) {
    const struct {
        const char* input;
        char want;
    } rows[] = {
        {"4294967297 2 2", 'Y'},
        {"4294967296 2 3", 'N'},
        {"9223372036854775807 2 3", 'Y'},
        {"-9223372036854775807 2 3", 'N'},
        {"-9223372036854775808 -9223372036854775808 0", 'N'},
        {"4 4 9223372036854775807", 'Y'},
        {"4 4 4294967297", 'Y'},
        {"4 4 -9223372036854775808", 'N'},
        {"-9223372036854775807 -9223372036854775807 1", 'Y'},
        {"9223372036854775807 -9223372036854775808 1", 'N'},
        // A k of 2^32 + 1 is not 1.
        {"2 2 4294967297", 'Y'},
    };
    for (const auto& row : rows) expect_word("board_parity_wide", row.input, row.want);
}

TEST(BoardParity, TokensOnSeparateLinesWithoutFinalLineEnd) {
    for (const char* p : kPrograms) {
        // These are the same answers as the table rows for "3 5 1" and "2 2 4": only wa1 says NO
        // to the first and only wa3 to the second, so the layout of the tokens must not change any
        // word.
        expect_word(p, "3\n5\n1", p == std::string("board_parity_wa1") ? 'N' : 'Y');
        expect_word(p, "  2\t\t2 \n\n 4\n", p == std::string("board_parity_wa3") ? 'N' : 'Y');
    }
}
