/*
 * Checks the wheel census at three levels: the polynomial helpers and the transform product
 * against schoolbook products, segment_counts and census against brute-force enumeration, and the
 * three programs run as processes against worked wheels and the same enumeration. naive_census is
 * the ground truth: it tries every n-edge subset of the wheel's 2n edges and keeps those that
 * connect every vertex to the hub, binned by their number of white edges. The programs print
 * counts modulo 998244353, so line reduces exact counts the same way before comparing.
 */
#include <random>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "problems/wheel_census/ntt.h"
#include "problems/wheel_census/wheel_census.h"
#include "runner.h"

namespace {

// kCounting names the two programs that count by formula, as opposed to the exhaustive one.
const int M = 998244353;
const char* kCounting[] = {"wheel_census_ntt", "wheel_census_quadratic"};

// The static local runs prepare_tables once per process, however many tests call tables.
void tables() {
    static bool ready = (prepare_tables(), true);
    (void)ready;
}

// Drops trailing zeros so products of different stored lengths compare equal; an all-zero
// polynomial becomes empty.
polynomial trimmed(polynomial v) {
    while (!v.empty() && v.back() == 0) v.pop_back();
    return v;
}

// res has one entry more than a product needs, which trimmed removes along with any other trailing
// zeros; an empty operand gives an empty result. Inputs below M keep each product within long
// long.
polynomial naive_mult(const polynomial& a, const polynomial& b) {
    polynomial res(a.size() + b.size());
    for (size_t i = 0; i < a.size(); i++)
        for (size_t j = 0; j < b.size(); j++) res[i + j] = (res[i + j] + (long long)a[i] * b[j]) % M;
    return trimmed(res);
}

// The counting programs' reading. Rim: "-" absent, "W" white, else black. Spokes: "-" absent,
// "B" black, else white.
bool present(char c) { return c != '-'; }
bool rim_white(char c) { return c == 'W'; }
// So an unknown character such as "x" is black on the rim but white on a spoke.
bool spoke_white(char c) { return c != 'B'; }

// Spanning trees by whites: every n-edge subset that reaches all n + 1 vertices from the hub.
std::vector<long long> naive_census(const std::string& rim, const std::string& spokes) {
    // Rim vertices are 0..n-1 and the hub is vertex n.
    int n = rim.size(), hub = n;
    std::vector<long long> res(n + 1);
    // Bits 0..n-1 pick rim edges, edge j joining j and j + 1 mod n; bits n..2n-1 pick spokes, edge
    // j joining the hub and j - n. The 2n-bit mask limits this to small n.
    for (int mask = 0; mask < (1 << (2 * n)); mask++) {
        // A tree on n + 1 vertices has exactly n edges, so with that count connectivity alone
        // makes the subset a tree.
        if (__builtin_popcount(mask) != n) continue;
        std::vector<std::vector<int>> g(n + 1);
        int white = 0;
        bool ok = true;
        for (int j = 0; j < 2 * n && ok; j++) {
            if (!(mask >> j & 1)) continue;
            char c = j < n ? rim[j] : spokes[j - n];
            ok = present(c);
            int u = j < n ? j : hub, v = j < n ? (j + 1) % n : j - n;
            if (u == v) ok = false;  // the loop of n = 1
            g[u].push_back(v);
            g[v].push_back(u);
            // Whites are summed before ok is checked, but a subset with an absent edge or the loop
            // is dropped below.
            white += j < n ? rim_white(c) : spoke_white(c);
        }
        if (!ok) continue;
        // Depth-first search from the hub over the chosen edges.
        std::vector<int> seen(n + 1), stack{hub};
        seen[hub] = 1;
        int reached = 1;
        while (!stack.empty()) {
            int u = stack.back();
            stack.pop_back();
            for (int v : g[u])
                if (!seen[v]) seen[v] = 1, reached++, stack.push_back(v);
        }
        if (reached == n + 1) res[white]++;
    }
    return res;
}

std::string line(const std::vector<long long>& counts) {
    std::string s;
    // Each count is reduced modulo M and followed by a space, and the line ends with a newline.
    for (long long c : counts) s += std::to_string(c % M) + " ";
    return s + "\n";
}

std::string input(const std::string& rim, const std::string& spokes) {
    return std::to_string(rim.size()) + "\n" + rim + "\n" + spokes + "\n";
}

// Every string of length len over the alphabet, in counting order.
std::vector<std::string> all_strings(const std::string& alphabet, int len) {
    // Starts from one empty string; each pass appends every character to every string, giving
    // alphabet.size()^len strings with the first position changing slowest.
    std::vector<std::string> res{""};
    for (int i = 0; i < len; i++) {
        std::vector<std::string> next;
        for (auto& s : res)
            for (char c : alphabet) next.push_back(s + c);
        res = next;
    }
    return res;
}

// Lucas numbers: the wheel with n >= 3 rim vertices has L(2n) - 2 spanning trees.
long long wheel_trees(long long n) {
    // a and b start as L(0) = 2 and L(1) = 1; after 2n steps a is L(2n). For n = 3 that is 18,
    // giving the 16 trees of the worked wheel "3 BBB BBB".
    long long a = 2, b = 1;
    for (long long i = 0; i < 2 * n; i++) {
        long long c = (a + b) % M;
        a = b;
        b = c;
    }
    // Adding M keeps the result non-negative, since a is already reduced and may be below 2.
    return (a - 2 + M) % M;
}

}  // namespace

TEST(WheelCensusPolynomials, AddShiftAndSingleTerms) {
    // add_pos grows the polynomial to pos + 1 entries and adds val modulo M there, keeping a
    // coefficient that becomes zero; a negative pos leaves it unchanged.
    EXPECT_EQ(add_pos({}, 2, 1), (polynomial{0, 0, 1}));
    EXPECT_EQ(add_pos({4, 5}, -1, 1), (polynomial{4, 5}));
    EXPECT_EQ(add_pos({4, 5}, 0, 1), (polynomial{5, 5}));
    EXPECT_EQ(add_pos({4, M - 1, 0}, 1, 1), (polynomial{4, 0, 0}));
    EXPECT_EQ(add_pos({}, 0, 1), (polynomial{1}));

    polynomial a{1};
    add(a, {0, 0, 5});
    EXPECT_EQ(a, (polynomial{1, 0, 5}));
    a = {M - 1};
    add(a, {1});
    EXPECT_EQ(a, (polynomial{0}));  // the zero entry stays
    a = {1, 2, 3};
    add(a, {});
    EXPECT_EQ(a, (polynomial{1, 2, 3}));  // never shrinks
    // sum returns the result of adding instead of changing an operand; its length is the longer
    // one's.
    EXPECT_EQ(sum({1, 2, 0}, {M - 1}), (polynomial{0, 2, 0}));

    // shift multiplies by x^k by prepending k zeros, even to an empty polynomial; a negative k
    // gives the empty polynomial.
    EXPECT_EQ(shift({7}, 2), (polynomial{0, 0, 7}));
    EXPECT_EQ(shift({}, 2), (polynomial{0, 0}));
    EXPECT_EQ(shift({}, 1), (polynomial{0}));
    EXPECT_EQ(shift({7}, 0), (polynomial{7}));
    EXPECT_EQ(shift({7}, -1), (polynomial{}));
}

TEST(WheelCensusPolynomials, TransformTables) {
    tables();
    EXPECT_EQ(roots[0], 1);
    EXPECT_EQ(roots[1], 646);
    EXPECT_EQ(roots[1 << 19], M - 1);
    // The two-int overload of mult is the product modulo M.
    EXPECT_EQ(mult(roots[MAXN - 1], 646), 1);
    // perm is the 20-bit bit reversal: 1 maps to bit 19, and 6, bits 1 and 2, maps to bits 18 and
    // 17.
    EXPECT_EQ(perm[0], 0);
    EXPECT_EQ(perm[1], 1 << 19);
    EXPECT_EQ(perm[6], (1 << 18) | (1 << 17));
    EXPECT_EQ(perm[MAXN - 1], MAXN - 1);
}

TEST(WheelCensusPolynomials, TransformProductEdges) {
    tables();
    EXPECT_EQ(mult(polynomial{3}, polynomial{5}), (polynomial{15}));
    EXPECT_EQ(mult(polynomial{1}, polynomial{M - 1}), (polynomial{M - 1}));
    EXPECT_EQ(mult(polynomial{1, 1}, polynomial{1, 1}), (polynomial{1, 2, 1}));
    // An empty or all-zero operand gives the empty product, and trailing zeros are trimmed from
    // the result.
    EXPECT_EQ(mult(polynomial{}, polynomial{1, 2}), (polynomial{}));
    EXPECT_EQ(mult(polynomial{1, 2}, polynomial{}), (polynomial{}));
    EXPECT_EQ(mult(polynomial{0, 0}, polynomial{1, 2, 3}), (polynomial{}));
    EXPECT_EQ(mult(polynomial{0, 1, 0}, polynomial{2, 0}), (polynomial{0, 2}));
    // (-1 - x)(-1 + x) = 1 - x^2, which is {1, 0, M - 1} modulo M.
    EXPECT_EQ(mult(polynomial{M - 1, M - 1}, polynomial{M - 1, 1}), (polynomial{1, 0, M - 1}));
}

TEST(WheelCensusPolynomials, TransformProductMatchesSchoolbook) {
    tables();
    std::mt19937 gen(7);
    auto random_poly = [&](int len) {
        polynomial p(len);
        // About a quarter of the coefficients are zero, trailing ones included, so the product
        // must come out trimmed like naive_mult's.
        for (int& x : p) x = gen() % 4 == 0 ? 0 : gen() % M;
        return p;
    };
    // Lengths around every power of two up to 2^12, where the transform size steps.
    for (int k = 0; k <= 12; k++) {
        for (int d : {-1, 0, 1}) {
            int need = (1 << k) + d;
            if (need < 1) continue;
            // la is 1..need and lb = need + 1 - la, so the full product has exactly need
            // coefficients.
            int la = 1 + gen() % need, lb = need + 1 - la;
            polynomial a = random_poly(la), b = random_poly(lb);
            // Work arrays keep old entries between products; a short product after a long
            // one must not see them.
            EXPECT_EQ(mult(a, b), naive_mult(a, b)) << "need " << need;
            // The swapped order must give the same product.
            EXPECT_EQ(mult(b, a), naive_mult(a, b)) << "need " << need;
        }
    }
}

TEST(WheelCensusSegments, Leaves) {
    // A single-vertex segment has no inner rim edge, so only anchored_anchored can be non-empty:
    // an absent spoke gives nothing, a black one 1 and a white or unknown one x.
    struct Case { char spoke; polynomial aa; } cases[] = {{'-', {}}, {'B', {1}}, {'W', {0, 1}}, {'x', {0, 1}}};
    for (auto& c : cases) {
        // The segment is the half-open range of vertices [l, r) of the two strings.
        SegmentCounts s = segment_counts("B", std::string(1, c.spoke), 0, 1);
        EXPECT_EQ(s.free_free, polynomial{}) << c.spoke;
        EXPECT_EQ(s.free_anchored, polynomial{}) << c.spoke;
        EXPECT_EQ(s.anchored_free, polynomial{}) << c.spoke;
        EXPECT_EQ(s.anchored_anchored, c.aa) << c.spoke;
        EXPECT_EQ(s.chain_whites, 0) << c.spoke;
    }
}

TEST(WheelCensusSegments, TwoVertices) {
    tables();
    // Segment 0..1 with inner rim edge "W" and black spokes: without the rim edge each end run may
    // or may not take its spoke, one way each; with it, the one run takes one of two spokes,
    // giving 2x; the rim edge alone is the chain, one white.
    SegmentCounts s = segment_counts("WB", "BB", 0, 2);
    EXPECT_EQ(trimmed(s.free_free), (polynomial{1}));
    EXPECT_EQ(trimmed(s.free_anchored), (polynomial{1}));
    EXPECT_EQ(trimmed(s.anchored_free), (polynomial{1}));
    EXPECT_EQ(trimmed(s.anchored_anchored), (polynomial{1, 2}));
    EXPECT_EQ(s.chain_whites, 1);

    // The absent inner rim edge rules out every configuration using it, so there is no chain and
    // chain_whites is -1.
    s = segment_counts("-B", "BW", 0, 2);
    EXPECT_EQ(trimmed(s.free_free), (polynomial{1}));
    EXPECT_EQ(trimmed(s.free_anchored), (polynomial{0, 1}));
    EXPECT_EQ(trimmed(s.anchored_free), (polynomial{1}));
    EXPECT_EQ(trimmed(s.anchored_anchored), (polynomial{0, 1}));
    EXPECT_EQ(s.chain_whites, -1);

    EXPECT_EQ(segment_counts("BBBBB", "-----", 0, 5).chain_whites, 0);
    // The inner rim edges are W, B, W, B, two whites; the last character is the edge leaving the
    // segment.
    EXPECT_EQ(segment_counts("WBWB-", "-----", 0, 5).chain_whites, 2);
    EXPECT_EQ(segment_counts("WB-BW", "-----", 0, 5).chain_whites, -1);
    // Only the inner rim edges count: the one leaving the segment does not.
    EXPECT_EQ(segment_counts("BB-", "BBB", 0, 3).chain_whites, 0);
    // Segment 1..2 reads only inner edge rim[1]; rim[0] and rim[3] lie outside it.
    EXPECT_EQ(segment_counts("-BBW", "BBBB", 1, 3).chain_whites, 0);
}

// Every colouring of segments of up to four vertices, placed off the start of the strings,
// against a direct enumeration of their configurations.
TEST(WheelCensusSegments, AllSmallSegmentsMatchEnumeration) {
    tables();
    // The segment starts at 1, and the strings are padded around it so that any read outside [l, l
    // + m) changes the result.
    const int l = 1;
    for (int m = 1; m <= 4; m++) {
        for (const std::string& colours : all_strings("BW-x", 2 * m - 1)) {
            // rim is "x", the m - 1 inner edges, then "-W" beyond the segment.
            std::string rim = std::string(1, 'x').append(colours, 0, m - 1).append("-W");
            // spokes is "W", the m spokes from the second part of colours, then "B".
            std::string spokes = std::string(1, 'W').append(colours, m - 1).append("B");
            polynomial want[4];
            int chain = -1;
            // Bits 0 .. m - 2 choose inner rim edges, bits m - 1 .. 2m - 2 spokes.
            for (int mask = 0; mask < (1 << (2 * m - 1)); mask++) {
                int white = 0;
                bool ok = true;
                // run_spokes holds, for each run of vertices joined by chosen inner rim edges, the
                // number of its chosen spokes; an unchosen inner edge starts a new run.
                std::vector<int> run_spokes{0};
                for (int v = 0; v < m; v++) {
                    if (v > 0) {
                        char e = rim[l + v - 1];
                        if (mask >> (v - 1) & 1) {
                            ok &= present(e);
                            white += rim_white(e);
                        } else {
                            run_spokes.push_back(0);
                        }
                    }
                    if (mask >> (m - 1 + v) & 1) {
                        char c = spokes[l + v];
                        ok &= present(c);
                        white += spoke_white(c);
                        run_spokes.back()++;
                    }
                }
                if (!ok) continue;
                int runs = run_spokes.size();
                // A run with two spokes closes a cycle through the hub, and an inner run without a
                // spoke touches no other edge, so both are rejected; end runs may lack one.
                for (int i = 0; i < runs; i++)
                    if (run_spokes[i] > 1 || (i > 0 && i < runs - 1 && run_spokes[i] == 0)) ok = false;
                if (!ok) continue;
                // One run with no spoke takes every inner edge and no spoke; at most one mask does
                // this, and it reaches here only if all those edges are present.
                if (runs == 1 && run_spokes[0] == 0) {
                    chain = white;
                    continue;
                }
                // want is ordered like the four fields: a single run with a spoke is
                // anchored_anchored, otherwise 2 marks a spoke on the first run and 1 one on the
                // last.
                int member = runs == 1 ? 3 : (run_spokes[0] ? 2 : 0) + (run_spokes.back() ? 1 : 0);
                // One more configuration with white white edges.
                want[member] = add_pos(want[member], white, 1);
            }
            SegmentCounts s = segment_counts(rim, spokes, l, l + m);
            std::string where = "rim " + rim + " spokes " + spokes + " m " + std::to_string(m);
            EXPECT_EQ(trimmed(s.free_free), trimmed(want[0])) << where;
            EXPECT_EQ(trimmed(s.free_anchored), trimmed(want[1])) << where;
            EXPECT_EQ(trimmed(s.anchored_free), trimmed(want[2])) << where;
            EXPECT_EQ(trimmed(s.anchored_anchored), trimmed(want[3])) << where;
            EXPECT_EQ(s.chain_whites, chain) << where;
        }
    }
}

// Every wheel of up to four rim vertices (three with a character outside "B", "W", "-").
TEST(WheelCensusCount, AllSmallWheelsMatchEnumeration) {
    tables();
    for (int n = 1; n <= 4; n++) {
        // With four vertices only the three known characters are used: 3^8 = 6561 colourings.
        std::string alphabet = n <= 3 ? "BW-x" : "BW-";
        for (const std::string& colours : all_strings(alphabet, 2 * n)) {
            std::string rim = colours.substr(0, n), spokes = colours.substr(n);
            std::vector<long long> want = naive_census(rim, spokes);
            polynomial got = census(n, rim, spokes);
            // census returns exactly n + 1 coefficients, zeros included.
            ASSERT_EQ(got.size(), (size_t)n + 1);
            for (int k = 0; k <= n; k++) ASSERT_EQ(got[k], want[k]) << "rim " << rim << " spokes " << spokes << " k " << k;
        }
    }
}

TEST(WheelCensusPrograms, WorkedWheels) {
    // One rim vertex: its rim edge is a loop and never in a tree, so only the spoke counts. Two
    // all-white vertices: both spokes, or either of the two parallel rim edges with either spoke,
    // five trees of two whites. With no spokes the hub is unreachable and every count is zero.
    struct Case { const char* in; const char* out; } cases[] = {
        {"1\nW\nB\n", "1 0 \n"},
        {"1\nW\nW\n", "0 1 \n"},
        {"1\nW\n-\n", "0 0 \n"},
        {"1\n-\nB\n", "1 0 \n"},
        {"2\nWB\nBB\n", "3 2 0 \n"},
        {"2\nWW\nWW\n", "0 0 5 \n"},
        {"3\nBBB\nBBB\n", "16 0 0 0 \n"},
        {"3\nWWW\nWWW\n", "0 0 0 16 \n"},
        {"5\nBBBBB\nBBBBB\n", "121 0 0 0 0 0 \n"},
        {"3\n---\nBWB\n", "0 1 0 0 \n"},
        {"4\nBWBW\n----\n", "0 0 0 0 0 \n"},
        {"4\n-BWB\nB-W-\n", "0 2 2 0 0 \n"},
        // Any whitespace separates the tokens, and no line end is needed after the last.
        {"  3 \t\n\nBBB\r\n  BBB", "16 0 0 0 \n"},
    };
    for (auto& c : cases) {
        for (const char* p : {"wheel_census_ntt", "wheel_census_quadratic", "wheel_census_exhaustive"}) {
            RunResult r = run(bin(p), c.in);
            EXPECT_EQ(r.out, c.out) << p << " on " << c.in;
            EXPECT_EQ(r.err, "") << p;
            EXPECT_TRUE(r.exited_ok()) << p;
        }
    }
}

TEST(WheelCensusPrograms, OtherCharacters) {
    // Rim: anything but "-" and "W" is black for all three. Spokes: the counting programs
    // take it as white, the exhaustive one as black.
    struct Case { const char* in; const char* counting; const char* exhaustive; } cases[] = {
        {"1\nW\nx\n", "0 1 \n", "1 0 \n"},
        {"2\nxb\nBB\n", "5 0 0 \n", "5 0 0 \n"},
        {"2\nWW\nBw\n", "0 3 2 \n", "1 4 0 \n"},
        {"3\nw?W\n*BW\n", "1 6 9 0 \n", "3 10 3 0 \n"},
    };
    for (auto& c : cases) {
        // Each counting program must give the counting reading and the exhaustive one its own.
        for (const char* p : kCounting) EXPECT_EQ(run_ok(bin(p), c.in), c.counting) << p << " on " << c.in;
        EXPECT_EQ(run_ok(bin("wheel_census_exhaustive"), c.in), c.exhaustive) << c.in;
    }
}

TEST(WheelCensusPrograms, AllWheelsUpToTwoVertices) {
    // The counting programs share all but the product with the in-process count above, so
    // they run the wheels of one vertex only; the exhaustive one counts on its own.
    for (int n = 1; n <= 2; n++) {
        for (const std::string& colours : all_strings("BW-", 2 * n)) {
            std::string rim = colours.substr(0, n), spokes = colours.substr(n);
            std::string want = line(naive_census(rim, spokes));
            for (const char* p : {"wheel_census_ntt", "wheel_census_quadratic", "wheel_census_exhaustive"}) {
                // At n = 2 only the exhaustive program runs.
                if (n == 2 && p != std::string("wheel_census_exhaustive")) continue;
                EXPECT_EQ(run_ok(bin(p), input(rim, spokes)), want) << p << " rim " << rim << " spokes " << spokes;
            }
        }
    }
}

TEST(WheelCensusPrograms, CountsAreReducedModulo) {
    // The plain wheel of 22 rim vertices has L(44) - 2 = 1568397605 spanning trees.
    std::string b(22, 'B'), w(22, 'W');
    std::vector<long long> black(23), white(23);
    // 1568397605 exceeds M, so line prints it reduced, as 570153252.
    black[0] = white[22] = 1568397605;
    for (const char* p : kCounting) {
        EXPECT_EQ(run_ok(bin(p), input(b, b)), line(black)) << p;
        EXPECT_EQ(run_ok(bin(p), input(w, w)), line(white)) << p;
    }
}

TEST(WheelCensusPrograms, LargestWheels) {
    // n = 1048575 is the largest the transform tables take; every product there is a
    // constant, so the run is short. All white at n = 65535 runs full-length transforms.
    const int n = 1048575, m = 65535;
    std::string b(n, 'B');
    // An all-black wheel has every tree at zero whites.
    std::string out = run_ok(bin("wheel_census_ntt"), input(b, b));
    std::vector<long long> want(n + 1);
    want[0] = wheel_trees(n);
    // Compared with EXPECT_TRUE so a failure prints only the first 40 characters instead of both
    // full lines.
    EXPECT_TRUE(out == line(want)) << out.substr(0, 40);

    std::string w(m, 'W');
    out = run_ok(bin("wheel_census_ntt"), input(w, w));
    want.assign(m + 1, 0);
    want[m] = wheel_trees(m);
    // The one non-zero count is at the end, so the failure message shows the tail.
    EXPECT_TRUE(out == line(want)) << out.substr(out.size() - 40);
}

TEST(WheelCensusPrograms, ExhaustiveSizeLimit) {
    // n = 15 is answered (the largest; 2^30 masks, seconds), n = 16 refused right after n.
    RunResult r = run(bin("wheel_census_exhaustive"), input(std::string(15, '-'), "BWBWBWBWBWBWBWB"));
    EXPECT_TRUE(r.exited_ok());
    EXPECT_EQ(r.out, "0 0 0 0 0 0 0 1 0 0 0 0 0 0 0 0 \n");
    EXPECT_EQ(r.err, "");

    // A bare "16", a full n = 16 wheel and n = 1000000 are all refused the same way.
    for (const char* in : {"16\n", "16\nBBBBBBBBBBBBBBBB\nBBBBBBBBBBBBBBBB\n", "1000000\n"}) {
        r = run(bin("wheel_census_exhaustive"), in);
        EXPECT_EQ(r.out, "") << in;
        EXPECT_NE(r.err.find("above 15"), std::string::npos) << in << r.err;
        // Refusal is exit status 1 with nothing on stdout.
        EXPECT_EQ(r.code, 1) << in;
    }
}
