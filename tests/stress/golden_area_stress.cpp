#include <string>

#include <gtest/gtest.h>

#include "runner.h"

// The brute force at the top of its range: 2^32 - 1 passes and one more, where a 32-bit pass
// count n + 1 wraps to 0 and a signed one goes negative. Seconds per run.
TEST(GoldenAreaStress, BruteAtTheLargestCounts) {
    RunOptions opt;
    opt.timeout_s = 600;
    for (const char* n : {"4294967294", "4294967295"}) {
        std::string want = run_ok(bin("golden_area_ref"), std::string(n) + "\n");
        ASSERT_FALSE(want.empty());
        RunResult r = run(bin("golden_area_brute"), std::string(n) + "\n", opt);
        EXPECT_TRUE(r.exited_ok()) << "n = " << n << ": " << r.err;
        EXPECT_EQ(r.out, want) << "n = " << n;
        EXPECT_EQ(r.err, "") << "n = " << n;
    }
}
