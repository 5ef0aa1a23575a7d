/*
 * Runs the reference withdraw program and two variants against random balances, answering each
 * request as a judge that holds the balance. judge drives one Dialogue per run, granting a request
 * exactly when it fits, and returns what is left, how many requests came and whether the close
 * line arrived. The test requires the reference to empty every balance, and records the first
 * balance each variant leaves money on.
 */
#include <random>
#include <string>
#include <tuple>

#include <gtest/gtest.h>

#include "runner.h"

namespace {

// The balance after the dialogue, the number of request lines read and whether the close line
// ended it.
struct Outcome {
    unsigned long long left = 0;
    int requests = 0;
    bool closed = false;
};

// Grants a request exactly when it does not exceed the balance, until the close line.
Outcome judge(const char* program, const std::string& request, const std::string& close, unsigned long long balance) {
    Outcome o;
    // Kept because balance is reduced as requests are granted, and the failure message needs the
    // starting amount.
    const unsigned long long m = balance;
    Dialogue dlg(bin(program));
    std::string line;
    while (dlg.read_line(line, 20)) {
        if (line == close) {
            o.closed = true;
            break;
        }
        // A 67th request, or a line not starting with the request prefix, is a failure and ends
        // the dialogue at once.
        if (++o.requests > 66 || line.compare(0, request.size(), request) != 0) {
            ADD_FAILURE() << program << " request " << o.requests << ": " << line;
            break;
        }
        unsigned long long x = std::stoull(line.substr(request.size()));
        bool fits = x <= balance;
        if (fits) balance -= x;
        dlg.send(fits ? "accepted" : "rejected");
    }
    o.left = balance;
    RunResult end = dlg.finish();
    // A good run ends with a clean exit, writing nothing after the dialogue and nothing on stderr.
    EXPECT_TRUE(end.exited_ok() && end.out.empty() && end.err.empty()) << program << " M=" << m;
    return o;
}

}  // namespace

TEST(WithdrawProbeStress, RandomBalances) {
    std::mt19937_64 gen(stress_seed());
    unsigned long long caught_wa1 = 0, caught_wa2 = 0;
    bool wa1 = false, wa2 = false;
    int count = 60 * stress_scale();
    for (int t = 0; t < count; t++) {
        // A uniform bit length, then uniform bits below it.
        int bits = gen() % 61;
        // bits is 0..60; shifting by 64 - bits keeps the top bits of one draw, so m < 2^bits (bits
        // 1 gives 0 or 1). Zero is handled apart, as a shift by 64 is undefined.
        unsigned long long m = bits == 0 ? 0 : gen() >> (64 - bits);
        Outcome ref = judge("withdraw_probe_ref", "withdraw ", "finish", m);
        ASSERT_TRUE(ref.closed) << "M=" << m;
        ASSERT_EQ(ref.left, 0u) << "withdraw_probe_ref leaves " << ref.left << " of M=" << m;
        ASSERT_GE(ref.requests, 6) << "M=" << m;
        for (auto [name, seen, at] : {std::tuple{"withdraw_probe_wa1", &wa1, &caught_wa1},
                                      std::tuple{"withdraw_probe_wa2", &wa2, &caught_wa2}}) {
            // The variants speak with "? " requests and a "!" close line.
            Outcome o = judge(name, "? ", "!", m);
            ASSERT_TRUE(o.closed) << name << " M=" << m;
            // Only the first balance a variant leaves unemptied is kept for the report.
            if (o.left != 0 && !*seen) {
                *seen = true;
                *at = m;
            }
        }
    }
    EXPECT_TRUE(wa1) << "withdraw_probe_wa1 emptied every balance";
    EXPECT_TRUE(wa2) << "withdraw_probe_wa2 emptied every balance";
    if (wa1) std::printf("withdraw_probe_wa1 caught: leaves a remainder of M=%llu\n", caught_wa1);
    if (wa2) std::printf("withdraw_probe_wa2 caught: leaves a remainder of M=%llu\n", caught_wa2);
}
