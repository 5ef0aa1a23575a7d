#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "runner.h"

namespace {

enum Variant { REF, WA1, WA2 };

struct Program {
    Variant v;
    const char* name;
    const char* request;  // the request line up to the amount
    const char* close;
    int max_requests;
};

const Program kRef{REF, "withdraw_probe_ref", "withdraw ", "finish", 66};
const Program kWa1{WA1, "withdraw_probe_wa1", "? ", "!", 65};
const Program kWa2{WA2, "withdraw_probe_wa2", "? ", "!", 65};
const Program* const kAll[] = {&kRef, &kWa1, &kWa2};

struct Plan {
    std::vector<long long> requests;
    std::vector<bool> granted;
    size_t bisection_requests = 0;
    int top = 0;  // the last exponent the bisection got granted
};

// What a program should ask when grant(x) answers each request: the bisection over the
// exponents 0..59, then the variant's greedy range.
Plan plan(Variant v, const std::function<bool(long long)>& grant) {
    Plan p;
    auto ask = [&](long long x) {
        p.requests.push_back(x);
        p.granted.push_back(grant(x));
        return p.granted.back();
    };
    int lo = -1, hi = 60;
    while (hi - lo > 1) {
        int mid = (lo + hi) / 2;
        if (ask(1LL << mid)) lo = p.top = mid;
        else hi = mid;
    }
    p.bisection_requests = p.requests.size();
    int from = v == WA1 ? p.top - 1 : p.top, to = v == WA2 ? 1 : 0;
    for (int i = from; i >= to; i--) ask(1LL << i);
    return p;
}

// The same against a judge that grants exactly what does not exceed the balance.
Plan plan(Variant v, unsigned long long balance) {
    return plan(v, [&](long long x) {
        if ((unsigned long long)x > balance) return false;
        balance -= x;
        return true;
    });
}

std::string request_lines(const Program& p, const std::vector<long long>& amounts, size_t from) {
    std::string s;
    for (size_t i = from; i < amounts.size(); i++) s += p.request + std::to_string(amounts[i]) + "\n";
    return s;
}

struct Dialog {
    std::vector<long long> requests;
    unsigned long long left = 0;
    bool closed = false;
    RunResult end;
};

// The judge's word for request k (0-based) of amount x; "" leaves it to the balance rule,
// kEndInput closes the judge's side instead of answering.
using Reply = std::function<std::string(size_t k, long long x)>;
const std::string kEndInput = "<end of input>";

// Holds the balance and reads each request line (it arrives only if the program flushed
// it), checks its form and, by default, answers "accepted" exactly when the amount does not
// exceed the balance and "rejected" otherwise, until the close line, a "fail" or the end of
// its input; then collects whatever the program still writes, and how it ends.
Dialog judge(const Program& p, unsigned long long balance, const Reply& reply = nullptr) {
    Dialog d;
    Dialogue dlg(bin(p.name));
    std::string line, prefix = p.request;
    while (dlg.read_line(line, 20)) {
        if (line == p.close) {
            d.closed = true;
            break;
        }
        long long x = line.compare(0, prefix.size(), prefix) == 0 && line.size() > prefix.size()
                          ? std::stoll(line.substr(prefix.size()))
                          : -1;
        EXPECT_EQ(line, prefix + std::to_string(x)) << p.name;
        EXPECT_TRUE(x > 0 && x <= (1LL << 59) && (x & (x - 1)) == 0) << p.name << ": " << line;
        d.requests.push_back(x);
        if ((int)d.requests.size() > p.max_requests) {
            ADD_FAILURE() << p.name << " made more than " << p.max_requests << " requests";
            break;
        }
        std::string word = reply ? reply(d.requests.size() - 1, x) : "";
        if (word == kEndInput) break;
        if (word.empty()) {
            bool fits = x > 0 && (unsigned long long)x <= balance;
            if (fits) balance -= x;
            word = fits ? "accepted" : "rejected";
        }
        dlg.send(word);
        if (word == "fail") break;
    }
    d.left = balance;
    d.end = dlg.finish();
    EXPECT_EQ(d.end.err, "") << p.name;
    EXPECT_TRUE(d.end.exited_ok()) << p.name;
    return d;
}

// 0, 2^k - 1, 2^k and 2^k + 1 for the exponents in `ks`, 2^60 - 1 and random balances,
// all below 2^60.
std::vector<unsigned long long> balances(const std::vector<int>& ks, int randoms) {
    std::vector<unsigned long long> ms = {0, (1ULL << 60) - 1};
    for (int k : ks)
        for (long long d : {-1, 0, 1})
            if ((1ULL << k) + d < (1ULL << 60)) ms.push_back((1ULL << k) + d);
    unsigned long long s = 99;
    for (int i = 0; i < randoms; i++) {
        s = s * 6364136223846793005ULL + 1442695040888963407ULL;
        ms.push_back((s >> 4) >> (s % 60));
    }
    return ms;
}

std::vector<int> every_exponent() {
    std::vector<int> ks;
    for (int k = 0; k <= 60; k++) ks.push_back(k);
    return ks;
}

std::vector<long long> powers(std::initializer_list<int> exps) {
    std::vector<long long> v;
    for (int e : exps) v.push_back(1LL << e);
    return v;
}

}  // namespace

TEST(WithdrawProbe, WorkedDialogues) {
    struct Row {
        const Program* p;
        unsigned long long balance;
        std::vector<long long> requests;
        unsigned long long left;
    };
    std::vector<long long> full = powers({29, 44, 52, 56, 58, 59});
    for (int e = 59; e >= 0; e--) full.push_back(1LL << e);
    const Row rows[] = {
        {&kRef, 0, powers({29, 14, 6, 2, 0, 0}), 0},
        {&kRef, 1, powers({29, 14, 6, 2, 0, 1, 0}), 0},
        {&kRef, 2, powers({29, 14, 6, 2, 0, 1, 0}), 0},
        {&kRef, (1ULL << 60) - 1, full, 0},
        {&kWa1, 0, powers({29, 14, 6, 2, 0}), 0},
        {&kWa2, 0, powers({29, 14, 6, 2, 0}), 0},
        {&kWa1, 2, powers({29, 14, 6, 2, 0, 1}), 1},
        {&kWa2, 2, powers({29, 14, 6, 2, 0, 1}), 1},
        {&kWa1, 3, powers({29, 14, 6, 2, 0, 1, 0}), 0},
        {&kWa2, 3, powers({29, 14, 6, 2, 0, 1, 1}), 0},
        {&kWa1, 5, powers({29, 14, 6, 2, 4, 3, 1, 0}), 0},
        {&kWa2, 5, powers({29, 14, 6, 2, 4, 3, 2, 1}), 1},
        {&kWa1, 8, powers({29, 14, 6, 2, 4, 3, 1, 0}), 1},
        {&kWa2, 8, powers({29, 14, 6, 2, 4, 3, 2, 1}), 0},
    };
    for (const Row& r : rows) {
        Dialog d = judge(*r.p, r.balance);
        EXPECT_TRUE(d.closed) << r.p->name << " M=" << r.balance;
        EXPECT_EQ(d.end.out, "") << r.p->name << " M=" << r.balance;
        EXPECT_EQ(d.requests, r.requests) << r.p->name << " M=" << r.balance;
        EXPECT_EQ(d.left, r.left) << r.p->name << " M=" << r.balance;
    }
}

TEST(WithdrawProbe, ReferenceEmptiesEveryBalanceBelow2To60) {
    for (unsigned long long m : balances(every_exponent(), 40)) {
        Dialog d = judge(kRef, m);
        EXPECT_TRUE(d.closed) << "M=" << m;
        EXPECT_EQ(d.end.out, "") << "M=" << m;
        EXPECT_EQ(d.left, 0u) << "M=" << m;
        EXPECT_GE(d.requests.size(), 6u) << "M=" << m;
        EXPECT_EQ(d.requests, plan(REF, m).requests) << "M=" << m;
    }
}

// With R the balance after the bisection and top its last granted exponent, wa2 leaves
// R mod 2 and wa1 leaves R - 2^top + 1 when R >= 2^top.
TEST(WithdrawProbe, WrongAnswersLeaveTheirRemainder) {
    for (unsigned long long m : balances({0, 1, 2, 3, 4, 5, 8, 13, 21, 34, 55, 58, 59, 60}, 12)) {
        Plan expected = plan(WA1, m);
        unsigned long long r = m, top = 1ULL << expected.top;
        for (size_t i = 0; i < expected.bisection_requests; i++)
            if (expected.granted[i]) r -= expected.requests[i];
        for (const Program* p : {&kWa1, &kWa2}) {
            Dialog d = judge(*p, m);
            EXPECT_TRUE(d.closed) << p->name << " M=" << m;
            EXPECT_EQ(d.end.out, "") << p->name << " M=" << m;
            EXPECT_EQ(d.left, p == &kWa1 ? (r >= top ? r - top + 1 : 0) : r % 2) << p->name << " M=" << m;
            EXPECT_EQ(d.requests, plan(p->v, m).requests) << p->name << " M=" << m;
        }
    }
}

// Request numbers to stop a dialogue of `count` requests at: the whole bisection, the
// first greedy requests, one in the middle and the last.
std::vector<size_t> stops(size_t count) {
    std::vector<size_t> js;
    for (size_t j = 0; j < count; j++)
        if (j <= 7 || j == count / 2 || j + 1 == count) js.push_back(j);
    return js;
}

// "fail" at any request: the program ends there, writing nothing more, with status 0.
TEST(WithdrawProbe, FailEndsTheRunAtOnce) {
    for (const Program* p : kAll) {
        for (unsigned long long m : {0ULL, (1ULL << 60) - 1}) {
            for (size_t j : stops(plan(p->v, m).requests.size())) {
                Dialog d = judge(*p, m, [&](size_t k, long long) { return k == j ? "fail" : ""; });
                EXPECT_FALSE(d.closed);
                EXPECT_EQ(d.requests.size(), j + 1) << p->name << " M=" << m << " fail at " << j;
                EXPECT_EQ(d.end.out, "") << p->name << " M=" << m << " fail at " << j;
            }
        }
    }
}

// After j answers the judge's side closes: every later request is a refusal, and the
// program still makes them all and closes.
TEST(WithdrawProbe, EndOfInputRefusesTheRest) {
    const unsigned long long m = 0x0A5A5A5A5A5A5A5AULL;
    for (const Program* p : kAll) {
        for (size_t j : stops(plan(p->v, m).requests.size())) {
            unsigned long long b = m;
            size_t k = 0;
            Plan want = plan(p->v, [&](long long x) {
                if (k++ >= j || (unsigned long long)x > b) return false;
                b -= x;
                return true;
            });
            Dialog d = judge(*p, m, [&](size_t i, long long) { return i == j ? kEndInput : ""; });
            ASSERT_EQ(d.requests.size(), j + 1) << p->name;
            EXPECT_EQ(std::vector<long long>(want.requests.begin(), want.requests.begin() + j + 1), d.requests)
                << p->name << " end after " << j;
            EXPECT_EQ(d.end.out, request_lines(*p, want.requests, j + 1) + p->close + "\n") << p->name << " end after " << j;
        }
    }
}

// Only "accepted" grants: other words, "fail" with more letters or a capital among them,
// refuse and leave the run going. Leading whitespace before a word is skipped.
TEST(WithdrawProbe, ReplyWords) {
    const unsigned long long m = (1ULL << 60) - 1;
    for (const Program* p : kAll) {
        std::vector<long long> none = plan(p->v, [](long long) { return false; }).requests;
        for (const char* word : {"Accepted", "ACCEPTED", "accepted.", "accept", "yes", "Fail", "failed", "FAIL"}) {
            Dialog d = judge(*p, m, [&](size_t, long long) { return word; });
            EXPECT_TRUE(d.closed) << p->name << " " << word;
            EXPECT_EQ(d.requests, none) << p->name << " " << word;
        }
        Dialog d = judge(*p, m, [&](size_t, long long) { return "\n \t accepted"; });
        EXPECT_TRUE(d.closed) << p->name;
        EXPECT_EQ(d.requests, plan(p->v, [](long long) { return true; }).requests) << p->name;
    }
}
