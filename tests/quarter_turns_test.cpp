#include <fstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "runner.h"

namespace {

const char* kPrograms[] = {"quarter_turns_ref", "quarter_turns_notie", "quarter_turns_constructive"};

std::string repeat(const std::string& s, int times) {
    std::string r;
    for (int i = 0; i < times; i++) r += s;
    return r;
}

struct Case {
    std::string in;
    // Whole stdout of each program; "" where a program is not run, as the search programs are
    // not on the 32-bit extremes (only the parity test is meant for those).
    std::string ref, notie, constructive;
};

std::vector<Case> worked_examples() {
    // From (100000, 5) the constructive steps go down and left 12 times, then two left 99994
    // times: 2 * 200000 digits.
    std::string far = repeat("41", 12) + repeat("4422", 99994);
    return {
        {"0 0 1 1", "1\n3\n", "4\n1113\n", "2\n23\n"},
        {"0 0 2 0", "2\n33\n", "4\n1133\n", "4\n1133\n"},
        // Going up with x1 = x2, the first diagonal step goes left.
        {"0 0 0 2", "3\n332\n", "4\n1332\n", "4\n3223\n"},
        {"3 -2 -1 4", "4\n1323\n", "4\n1323\n", "12\n323232323223\n"},
        {"1 2 1 2", "0\n\n", "0\n\n", "0\n\n"},
        {"100000 5 -100000 -7", "4\n2324\n", "4\n2324\n", "400000\n" + far + "\n"},
        // Greedy, not shortest: five turns would do.
        {"-4 -4 -1 3", "7\n1141133\n", "7\n1141133\n", "14\n23232332233223\n"},
        {"0 0 0 1", "-1\n", "-1\n", "-1\n"},
        // An odd distance far away: the passes travel before they give up, and print nothing
        // of it.
        {"-100000 100000 100000 -99999", "-1\n", "-1\n", "-1\n"},
        {"0 0 1001 0", "-1\n", "-1\n", "-1\n"},
        // The exact coordinate sum is even though it does not fit in 32 bits.
        {"2147483647 2147483647 2147483647 2147483647", "0\n\n", "0\n\n", "0\n\n"},
        {"2147483647 2147483646 2147483647 2147483647", "", "", "-1\n"},
        {"2147483647 2147483647 -2147483648 -2147483647", "", "", "-1\n"},
        // Any whitespace separates the numbers; the generator writes two lines.
        {"\n 0\t0\n\n1   1 \n", "1\n3\n", "4\n1113\n", "2\n23\n"},
        {"0 0\n2 0\n", "2\n33\n", "4\n1133\n", "4\n1133\n"},
    };
}

}  // namespace

TEST(QuarterTurns, WorkedExamples) {
    for (const Case& c : worked_examples()) {
        const std::string* want[] = {&c.ref, &c.notie, &c.constructive};
        for (int i = 0; i < 3; i++) {
            if (want[i]->empty()) continue;
            RunResult r = run(bin(kPrograms[i]), c.in);
            EXPECT_TRUE(r.exited_ok()) << kPrograms[i] << " on " << c.in;
            EXPECT_EQ(r.err, "") << kPrograms[i] << " on " << c.in;
            if (r.out.size() < 200) {
                EXPECT_EQ(r.out, *want[i]) << kPrograms[i] << " on " << c.in;
            } else {
                EXPECT_TRUE(r.out == *want[i]) << kPrograms[i] << " on " << c.in << ": " << r.out.size()
                                               << " bytes, expected " << want[i]->size();
            }
        }
    }
}

TEST(QuarterTurns, MoveChecksNameTheirLine) {
    // A code outside 0..3 fails an assertion reported as <program>.cpp:48 inside move.
    for (const char* p : {"quarter_turns_ref", "quarter_turns_notie"}) {
        std::ifstream src(source_path(std::string("problems/quarter_turns/") + p + ".cpp"));
        std::vector<std::string> lines;
        for (std::string l; std::getline(src, l);) lines.push_back(l);
        ASSERT_GE(lines.size(), 48u) << p;
        EXPECT_NE(lines[47].find("assert(false);"), std::string::npos) << p;
        int head = -1;
        for (int i = 0; i < 47; i++)
            if (lines[i].find("pair<int, int> move(int x, int y, int k) {") == 0) head = i;
        ASSERT_GE(head, 0) << p;
        for (int i = head + 1; i < 47; i++) EXPECT_NE(lines[i].rfind("}", 0), 0u) << p << " line " << i + 1;
        ASSERT_GT(lines.size(), 48u) << p;
        EXPECT_EQ(lines[48], "}") << p;
    }
}
