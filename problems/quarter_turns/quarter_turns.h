// Greedy passes of a bounded search for quarter_turns: every pass tries all 341 sequences of at
// most four quarter turns and moves to the point nearest the target; O(341) per pass, at most
// d0 / 2 passes for a starting Manhattan distance d0.
#pragma once

#include <cstdlib>
#include <functional>
#include <iostream>
#include <utility>
#include <vector>

using namespace std;

// The four quarter turns, by code k (printed as digit k + 1):
//   code 0, digit 1: clockwise about (0, 0)
//   code 1, digit 2: counter-clockwise about (0, 0)
//   code 2, digit 3: clockwise about (1, 0)
//   code 3, digit 4: counter-clockwise about (1, 0)
// A turn about (1, 0) is the turn about the origin of (x - 1, y), shifted back by (1, 0):
// (x - 1, y) -> (y, 1 - x) -> (y + 1, 1 - x), and likewise the other way round.
pair<int, int> turn(int x, int y, int k) {
    if (k == 0) return {y, -x};
    if (k == 1) return {-y, x};
    if (k == 2) return {y + 1, 1 - x};
    return {1 - y, x - 1};
}

// turn() for codes 0..3 only. Each program defines it, so that any other code is reported
// against that program's own source.
pair<int, int> move(int x, int y, int k);

// Reads x1 y1 x2 y2 and writes the codes that the passes gather, or "-1" once a pass finds no
// point strictly closer than where it started. Among equally close sequences the first one in
// pre-order wins; with prefer_shorter a shorter one beats a longer one first.
void solve_by_passes(bool prefer_shorter) {
    int x1, y1, x2, y2;
    cin >> x1 >> y1 >> x2 >> y2;
    vector<int> ops;
    while (x1 != x2 || y1 != y2) {
        // Above any distance of the domain, so the empty sequence always sets it.
        int best = 1000001000;
        pair<int, int> bestpos = {0, 0};
        vector<int> bestpath, curpath;
        function<void(int, int, int)> explore = [&](int x, int y, int depth) {
            int d = abs(x - x2) + abs(y - y2);
            if (d < best || (prefer_shorter && d == best && curpath.size() < bestpath.size())) {
                best = d;
                bestpos = {x, y};
                bestpath = curpath;
            }
            if (depth == 4) return;
            for (int k = 0; k < 4; k++) {
                curpath.push_back(k);
                pair<int, int> p = move(x, y, k);
                explore(p.first, p.second, depth + 1);
                curpath.pop_back();
            }
        };
        explore(x1, y1, 0);
        // Only an odd distance can leave a pass without progress: the parities differ, and
        // what the earlier passes gathered is no answer.
        if (bestpath.empty()) {
            cout << "-1\n";
            return;
        }
        ops.insert(ops.end(), bestpath.begin(), bestpath.end());
        x1 = bestpos.first;
        y1 = bestpos.second;
    }
    cout << (int)ops.size() << "\n";
    for (int c : ops) cout << c + 1;
    cout << "\n";
}
