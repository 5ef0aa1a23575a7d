#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "runner.h"

namespace {

struct Case {
    const char* name;
    std::string input;
    std::string correct;  // ref and alt
    std::string wa;
};

// One exact-output check per program: the answer line, nothing on stderr, status 0.
void expect_answers(const Case& c) {
    for (const char* p : {"periodic_passages_ref", "periodic_passages_alt", "periodic_passages_wa"}) {
        RunResult r = run(bin(p), c.input);
        std::string want = (std::string(p) == "periodic_passages_wa" ? c.wa : c.correct) + "\n";
        EXPECT_TRUE(r.exited_ok()) << p << " on " << c.name;
        EXPECT_EQ(r.err, "") << p << " on " << c.name;
        EXPECT_EQ(r.out, want) << p << " on " << c.name << "\n" << c.input;
    }
}

// A path 1 - 2 - 3: the first passage brings the traveller to 2 exactly at time d (open span d,
// crossing d, entered at time 0), the second is the passage under test.
std::string reach_then_cross(int d, const std::string& passage) {
    return "3 2 1 3\n1 2 " + std::to_string(d) + " 1 " + std::to_string(d) + "\n2 3 " + passage + "\n";
}

}  // namespace

TEST(PeriodicPassages, StartTargetAndReachability) {
    const Case cases[] = {
        {"single vertex", "1 0 1 1\n", "0", "0"},
        {"s = t with passages around", "3 2 2 2\n1 2 1 1 1\n2 3 5 5 3\n", "0", "0"},
        {"no passages", "2 0 1 2\n", "-1", "-1"},
        {"other component", "4 2 1 4\n1 2 3 3 1\n3 4 3 3 1\n", "-1", "-1"},
        {"target before start in numbering", "3 2 3 1\n3 2 4 1 2\n2 1 4 1 2\n", "4", "4"},
        // A crossing longer than the open span is never taken, whichever end the traveller is at.
        {"t3 > t1 forward", "2 1 1 2\n1 2 3 7 4\n", "-1", "-1"},
        {"t3 > t1 backward", "2 1 2 1\n1 2 3 7 4\n", "-1", "-1"},
        {"t3 > t1 beside a usable passage", "2 2 1 2\n1 2 3 7 4\n2 1 9 1 9\n", "9", "9"},
        {"t3 > t1 as a shortcut", "3 3 1 3\n1 3 3 1 4\n1 2 2 8 2\n2 3 2 8 2\n", "12", "4"},
        {"tokens on one line", "2 1 1 2 1 2 5 5 3", "3", "3"},
        {"tokens across many lines", "2\n1\n1\n2\n\n1\n2\n5\n5\n3\n", "3", "3"},
    };
    for (const Case& c : cases) expect_answers(c);
}

TEST(PeriodicPassages, DepartureRules) {
    const Case cases[] = {
        // t1 = 5, t2 = 5, t3 = 3 reached at various times.
        {"5 5 3 at 2", reach_then_cross(2, "5 5 3"), "5", "5"},
        {"5 5 3 at 3", reach_then_cross(3, "5 5 3"), "13", "6"},
        {"5 5 3 at 5", reach_then_cross(5, "5 5 3"), "13", "8"},
        {"5 5 3 at 6", reach_then_cross(6, "5 5 3"), "13", "13"},
        {"5 5 3 at 10", reach_then_cross(10, "5 5 3"), "13", "13"},
        {"5 5 3 at 12", reach_then_cross(12, "5 5 3"), "15", "15"},
        {"5 5 3 at 13", reach_then_cross(13, "5 5 3"), "23", "16"},
        // r + t3 = t1: leaves at once and lands as the passage closes.
        {"r + t3 = t1", reach_then_cross(7, "10 3 3"), "10", "10"},
        {"r + t3 = t1 second period", reach_then_cross(20, "10 3 3"), "23", "23"},
        {"r + t3 = t1 + 1", reach_then_cross(8, "10 3 3"), "16", "11"},
        // t3 = t1: only a multiple of P will do.
        {"t3 = t1 at 0", "2 1 1 2\n1 2 4 6 4\n", "4", "4"},
        {"t3 = t1 at 1", reach_then_cross(1, "4 6 4"), "14", "5"},
        {"t3 = t1 at 4", reach_then_cross(4, "4 6 4"), "14", "8"},
        {"t3 = t1 at 5", reach_then_cross(5, "4 6 4"), "14", "14"},
        {"t3 = t1 at 10", reach_then_cross(10, "4 6 4"), "14", "14"},
        {"t3 = t1 at 11", reach_then_cross(11, "4 6 4"), "24", "15"},
        {"t3 = t1 with no closed span", reach_then_cross(3, "4 0 4"), "8", "7"},
        {"zero crossing time", reach_then_cross(5, "5 5 0"), "5", "5"},
        {"zero crossing time when closed", reach_then_cross(6, "5 5 0"), "10", "10"},
        {"zero open span", reach_then_cross(3, "0 7 0"), "7", "7"},
        // P = 4294967294 must be formed in 64 bits.
        {"t1 = t2 = 2^31 - 1",
         "4 3 1 4\n1 2 1 1 1\n2 3 2147483647 2147483647 2147483647\n3 4 2147483647 2147483647 2147483646\n",
         "10737418234", "6442450940"},
        {"t1 = t2 = 2^31 - 1 short crossing", "3 2 1 3\n1 2 7 1 7\n2 3 2147483647 2147483647 5\n", "12", "12"},
    };
    for (const Case& c : cases) expect_answers(c);
}

TEST(PeriodicPassages, SelfLoopsParallelPassagesAndTies) {
    const Case cases[] = {
        {"self-loop only", "1 1 1 1\n1 1 5 5 3\n", "0", "0"},
        {"self-loops along the way", "2 3 1 2\n1 1 1 1 1\n1 2 5 5 3\n2 2 2 2 1\n", "3", "3"},
        // The best of several passages between the same two vertices wins, in either order.
        {"parallel passages", "2 4 1 2\n1 2 1 10 2\n1 2 10 1 7\n2 1 3 1 3\n1 2 9 9 4\n", "3", "3"},
        {"parallel passages reversed", "2 4 2 1\n1 2 9 9 4\n2 1 3 1 3\n1 2 10 1 7\n1 2 1 10 2\n", "3", "3"},
        // Parallel passages where the later one is better only after waiting.
        {"parallel passages after a wait", "3 3 1 3\n1 2 2 1 2\n2 3 3 7 2\n2 3 8 2 5\n", "7", "4"},
        // Vertices 3 and 4 are both reached at time 1; the route goes on from 4.
        {"equal tentative times", "4 3 1 2\n4 2 5 6 4\n1 3 2 6 1\n4 1 5 1 1\n", "5", "5"},
        {"equal tentative times, route over the smaller", "4 3 1 2\n3 2 5 6 4\n1 3 2 6 1\n4 1 5 1 1\n", "5", "5"},
        // Many vertices tied at one time, each passing its time on.
        {"star of ties", "6 8 1 6\n1 2 3 3 1\n1 3 3 3 1\n1 4 3 3 1\n1 5 3 3 1\n2 6 1 9 1\n3 6 1 9 1\n4 6 2 9 1\n5 6 1 9 1\n",
         "2", "2"},
    };
    for (const Case& c : cases) expect_answers(c);
}
