#include <cmath>
#include <random>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "problems/wheel_census/ntt.h"
#include "problems/wheel_census/wheel_census.h"
#include "runner.h"

namespace {

const int M = 998244353;

void tables() {
    static bool ready = (prepare_tables(), true);
    (void)ready;
}

// A wheel over "B", "W", "-" with its own mix of the three, so that some cases are nearly
// all one character (long chains, full rims, missing spokes).
struct Wheel {
    std::string rim, spokes;
};

Wheel random_wheel(std::mt19937_64& gen, int n) {
    auto colours = [&]() {
        int wb = gen() % 5, ww = gen() % 5, wa = gen() % 3;
        if (wb + ww + wa == 0) wb = 1;
        std::string s(n, 'B');
        for (char& c : s) {
            int x = gen() % (wb + ww + wa);
            c = x < wb ? 'B' : x < wb + ww ? 'W' : '-';
        }
        return s;
    };
    Wheel w;
    w.rim = colours();
    w.spokes = colours();
    return w;
}

std::string input(const Wheel& w) { return std::to_string(w.rim.size()) + "\n" + w.rim + "\n" + w.spokes + "\n"; }

std::string line(const polynomial& counts) {
    std::string s;
    for (int c : counts) s += std::to_string(c) + " ";
    return s + "\n";
}

int eval(const polynomial& p, int x) {
    int r = 0;
    for (size_t i = p.size(); i-- > 0;) r = (int)(((long long)r * x + p[i]) % M);
    return r;
}

}  // namespace

// Up to ten rim vertices: the exhaustive and the quadratic program and the transform count
// (in-process, the program itself on every tenth wheel) write the same line.
TEST(WheelCensusStress, SmallWheelsAllAgree) {
    tables();
    std::mt19937_64 gen(stress_seed());
    int cases = 150 * stress_scale();
    for (int t = 0; t < cases; t++) {
        Wheel w = random_wheel(gen, 1 + gen() % 10);
        std::string in = input(w);
        std::string want = run_ok(bin("wheel_census_exhaustive"), in);
        ASSERT_EQ(line(census(w.rim.size(), w.rim, w.spokes)), want) << "transform count on " << in;
        ASSERT_EQ(run_ok(bin("wheel_census_quadratic"), in), want) << "quadratic on " << in;
        if (t % 10 == 0) {
            ASSERT_EQ(run_ok(bin("wheel_census_ntt"), in), want) << "ntt on " << in;
        }
    }
}

// Up to a few thousand rim vertices: the two counting programs agree.
TEST(WheelCensusStress, LargerWheelsTransformMatchesSchoolbook) {
    std::mt19937_64 gen(stress_seed() + 1);
    int cases = 25 * stress_scale();
    std::vector<Wheel> wheels;
    for (int n : {11, 1024, 1025, 4095}) wheels.push_back({std::string(n, 'W'), std::string(n, 'W')});
    wheels.push_back({std::string(3000, 'B'), std::string(3000, 'W')});
    for (int t = 0; t < cases; t++) {
        // Sizes spread evenly over the orders of magnitude from 11 to 4000.
        int n = (int)(11 * std::pow(4000.0 / 11, std::uniform_real_distribution<double>(0, 1)(gen)));
        wheels.push_back(random_wheel(gen, n));
    }
    for (const Wheel& w : wheels) {
        std::string in = input(w);
        std::string want = run_ok(bin("wheel_census_quadratic"), in);
        ASSERT_EQ(run_ok(bin("wheel_census_ntt"), in), want) << "n = " << w.rim.size() << "\n" << in.substr(0, 200);
    }
}

// Products that fill the 2^20-entry tables: against the schoolbook product where one operand
// is short, and at random points where both are long.
TEST(WheelCensusStress, FullTableProducts) {
    tables();
    std::mt19937_64 gen(stress_seed() + 2);
    auto random_poly = [&](int len) {
        polynomial p(len);
        for (int& x : p) x = gen() % M;
        p.back() = 1 + gen() % (M - 1);
        return p;
    };
    polynomial a = random_poly(MAXN - 7), b = random_poly(8);
    polynomial want(MAXN);
    for (int i = 0; i < MAXN - 7; i++)
        for (int j = 0; j < 8; j++) want[i + j] = (int)((want[i + j] + (long long)a[i] * b[j]) % M);
    EXPECT_TRUE(mult(a, b) == want);

    for (auto [la, lb] : {std::pair{1 << 19, (1 << 19) + 1}, std::pair{MAXN, 1}, std::pair{(1 << 19) + 1, (1 << 19) - 1}}) {
        a = random_poly(la);
        b = random_poly(lb);
        polynomial c = mult(a, b);
        ASSERT_EQ(c.size(), (size_t)(la + lb - 1));
        for (int k = 0; k < 3; k++) {
            int x = gen() % M;
            EXPECT_EQ(eval(c, x), (int)((long long)eval(a, x) * eval(b, x) % M)) << la << " x " << lb;
        }
    }
}
