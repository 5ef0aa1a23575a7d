#include <string>

#include <gtest/gtest.h>

#include "runner.h"

namespace {

const char* kPrograms[] = {"letter_squeeze_slow", "letter_squeeze_sa"};

// Runs both programs on one input and checks the exact bytes of the answer line.
void expect_answer(const std::string& input, const std::string& want) {
    for (const char* p : kPrograms) {
        RunResult r = run(bin(p), input);
        EXPECT_TRUE(r.exited_ok()) << p << " on " << input;
        EXPECT_EQ(r.err, "") << p << " on " << input;
        EXPECT_EQ(r.out, want + "\n") << p << " on " << input;
    }
}

}  // namespace

TEST(LetterSqueeze, WorkedExamples) {
    const struct {
        const char* s;
        int k;
        const char* want;
    } cases[] = {
        // The block start 3 (block a) sorts first, but only start 1 leaves an a behind the block.
        {"aabab", 3, "aaa"},
        {"abcbc", 3, "abb"},
        {"bbcbaaba", 7, "bbcbaaa"},
        // Equal blocks run to the last entry of the suffix order.
        {"aaaa", 3, "aaa"},
        {"aaab", 3, "aaa"},
        {"baaa", 3, "aaa"},
        {"abab", 3, "aab"},
        {"baba", 3, "aba"},
        {"babaabab", 3, "aaa"},
        {"babaabab", 4, "aaaa"},
        {"babaabab", 5, "aaaba"},
        {"abracadabrazzzab", 3, "aaa"},
        {"abracadabrazzzab", 5, "aabra"},
        {"abracadabrazzzab", 9, "aabrazzza"},
        {"zazbzazbzazbzazbzazbzazbzazbzazb", 3, "aaa"},
        {"zazbzazbzazbzazbzazbzazbzazbzazb", 7, "aazbzaa"},
        {"zazbzazbzazbzazbzazbzazbzazbzazb", 16, "aazbzazbzazbzaza"},
        // Lengths 3 and 4 with a block.
        {"bab", 3, "bab"},
        {"cab", 3, "cab"},
        {"dcba", 3, "cba"},
        // k = 2 and k = 1.
        {"bab", 2, "ab"},
        {"cab", 2, "ab"},
        {"abab", 2, "aa"},
        {"ccabcc", 2, "ab"},
        {"ba", 2, "ba"},
        {"zzaz", 1, "a"},
        {"ba", 1, "a"},
        {"a", 1, "a"},
    };
    for (const auto& c : cases) expect_answer(std::string(c.s) + "\n" + std::to_string(c.k) + "\n", c.want);
}

TEST(LetterSqueeze, WholeStringWhenKIsTheLength) {
    for (const char* s : {"a", "ab", "ba", "zyx", "dcba", "banana", "zzzzzzzz", "qwertyuiopasdfgh", "abcdefghijklmnopqrstuvwxyz"})
        expect_answer(std::string(s) + "\n" + std::to_string(std::string(s).size()) + "\n", s);
}

TEST(LetterSqueeze, TokensMayShareALineOrLackTheLineEnd) {
    expect_answer("aabab 3", "aaa");
    expect_answer("  \n aabab\t\n\n 3 \n", "aaa");
    expect_answer("zzaz 1 7 junk", "a");
}

TEST(LetterSqueeze, OneLetterRepeated) {
    const std::string s(1000, 'q');
    for (int k : {1, 2, 3, 4, 500, 999, 1000}) expect_answer(s + "\n" + std::to_string(k) + "\n", std::string(k, 'q'));
}
