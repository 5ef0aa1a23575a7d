// Spanning trees of an edge-coloured wheel by their number of white edges, modulo 998244353:
// polynomials over the residues, the divide-and-conquer count over the rim and the program's
// solve(). The including program supplies the product `mult`; all else here is shared.
#pragma once

#include <functional>
#include <iostream>
#include <string>
#include <vector>

#include "modular.h"

using namespace std;

// Entry i is the coefficient of x^i; the empty array is zero. Trailing zeros are allowed.
using polynomial = vector<int>;

// The product without trailing zeros, defined by the program (transform or schoolbook).
polynomial mult(const polynomial& a, const polynomial& b);

// v + val * x^pos; pos = -1 stands for no term at all.
inline polynomial add_pos(polynomial v, int pos, int val) {
    if (pos == -1) return v;
    if ((int)v.size() < pos + 1) v.resize(pos + 1);
    add(v[pos], val);
    return v;
}

inline void add(polynomial& a, const polynomial& b) {
    if (a.size() < b.size()) a.resize(b.size());
    for (size_t i = 0; i < b.size(); i++) add(a[i], b[i]);
}

inline polynomial sum(polynomial a, const polynomial& b) {
    add(a, b);
    return a;
}

// v * x^k; k = -1 stands for the zero factor.
inline polynomial shift(polynomial v, int k) {
    if (k == -1) return {};
    v.insert(v.begin(), k, 0);
    return v;
}

// Partial choices inside a segment of rim vertices by the state of its first and last run
// (free: no spoke, anchored: one spoke); every run between them is anchored.
struct SegmentCounts {
    polynomial free_free;
    polynomial free_anchored;
    polynomial anchored_free;
    // also the single runs with exactly one spoke
    polynomial anchored_anchored;
    // whites of the single free run through every inner rim edge, -1 if one is absent
    int chain_whites;
};

// The counts of the rim vertices from .. to - 1: halves first, then 4 products per merge, 12
// when the rim edge between the halves is present. O(m log^2 m) with transform products.
inline SegmentCounts segment_counts(const string& rim, const string& spokes, int from, int to) {
    function<SegmentCounts(int, int)> count_segment;
    count_segment = [&spokes, &count_segment, &rim](int l, int r) -> SegmentCounts {
        if (r == l + 1) {
            if (spokes[l] == '-') return {{}, {}, {}, {}, 0};
            if (spokes[l] == 'B') return {{}, {}, {}, {1}, 0};
            return {{}, {}, {}, {0, 1}, 0};
        }
        int mid = (l + r) / 2;
        SegmentCounts L = count_segment(l, mid);
        SegmentCounts R = count_segment(mid, r);
        int cl = L.chain_whites, cr = R.chain_whites;
        // An end run of a half stays an end run of the whole only when that half is its chain.
        polynomial left_free = add_pos(L.free_anchored, cl, 1);
        polynomial right_free = add_pos(R.anchored_free, cr, 1);
        polynomial ff = mult(left_free, right_free);
        polynomial fa = mult(left_free, R.anchored_anchored);
        polynomial af = mult(L.anchored_anchored, right_free);
        polynomial aa = mult(L.anchored_anchored, R.anchored_anchored);
        char e = rim[mid - 1];
        if (e != '-') {
            // The edge joins the last run of L and the first run of R into one run.
            polynomial ff2 = mult(left_free, R.free_free);
            add(ff2, mult(L.free_free, right_free));
            polynomial fa2 = mult(left_free, R.free_anchored);
            add(fa2, mult(L.free_free, R.anchored_anchored));
            add(fa2, shift(L.free_anchored, cr));
            polynomial af2 = mult(L.anchored_free, right_free);
            add(af2, mult(L.anchored_anchored, R.free_free));
            add(af2, shift(R.anchored_free, cl));
            polynomial aa2 = mult(L.anchored_anchored, add_pos(R.free_anchored, cr, 1));
            add(aa2, mult(add_pos(L.anchored_free, cl, 1), R.anchored_anchored));
            if (e == 'W') {
                ff2 = shift(ff2, 1);
                fa2 = shift(fa2, 1);
                af2 = shift(af2, 1);
                aa2 = shift(aa2, 1);
            }
            add(ff, ff2);
            add(fa, fa2);
            add(af, af2);
            add(aa, aa2);
        }
        int chain = -1;
        if (cl != -1 && cr != -1 && e != '-') chain = cl + cr + (e == 'W' ? 1 : 0);
        return {ff, fa, af, aa, chain};
    };
    return count_segment(from, to);
}

// trees_by_white of the wheel with n rim vertices: n + 1 counts.
inline polynomial census(int n, const string& rim, const string& spokes) {
    SegmentCounts t = segment_counts(rim, spokes, 0, n);
    polynomial ans = t.anchored_anchored;
    // Rim edge n - 1 closes the rim: with it, the first and the last run become one run,
    // which needs exactly one spoke between them.
    char closing = rim[n - 1];
    if (closing != '-') {
        polynomial s = t.free_anchored;
        add(s, t.anchored_free);
        if (closing == 'W') s = shift(s, 1);
        add(ans, s);
    }
    ans.resize(n + 1);
    return ans;
}

void solve() {
    int n;
    string rim, spokes;
    cin >> n >> rim >> spokes;
    polynomial ans = census(n, rim, spokes);
    for (int x : ans) cout << x << " ";
    cout << "\n";
}
