// A random graph whose passages take exactly their open span to cross, so a crossing can only
// start at the moment its passage opens.
// Usage: periodic_passages_gen_random 0 n p    every pair kept when a draw in 1..10^9 is below p
//        periodic_passages_gen_random 1 n m    m distinct pairs, in random orientation
// (any further argument only reseeds)
#include <iostream>
#include <set>
#include <string>
#include <vector>

#include "testlib.h"

using namespace std;

void print_passage(int a, int b) {
    int x = rnd.next(1, 1000000000);
    int y = rnd.next(1, 1000000000);
    cout << a << " " << b << " " << x << " " << y << " " << x << endl;
}

int main(int argc, char* argv[]) {
    registerGen(argc, argv, 1);
    const char* usage = "usage: periodic_passages_gen_random 0 n p, or periodic_passages_gen_random 1 n m";
    ensuref(argc >= 3, "%s", usage);
    long long mode = stoll(argv[1]);
    long long n = stoll(argv[2]);

    if (mode == 0) {
        // The threshold is read only when a pair is examined: one vertex needs none.
        ensuref(argc >= 4 || n <= 1, "%s", usage);
        cout << n;
        vector<pair<int, int>> kept;
        for (int a = 1; a <= n; a++)
            for (int b = a + 1; b <= n; b++) {
                long long p = stoll(argv[3]);
                if (rnd.next(1, 1000000000) < p) kept.push_back({a, b});
            }
        int s = rnd.next(n) + 1;
        int t = rnd.next(n) + 1;
        cout << " " << kept.size() << " " << s << " " << t << endl;
        for (auto [a, b] : kept) print_passage(a, b);
        return 0;
    }

    ensuref(argc >= 4, "%s", usage);
    long long m = stoll(argv[3]);
    int s = rnd.next(n) + 1;
    int t = rnd.next(n) + 1;
    cout << n << " " << m << " " << s << " " << t << endl;
    set<pair<int, int>> pairs;
    for (long long i = 0; i < m; i++) {
        int a, b;
        do {
            a = rnd.next(n) + 1;
            b = rnd.next(n) + 1;
        } while (a == b || pairs.count({a, b}) || pairs.count({b, a}));
        pairs.insert({a, b});
    }
    for (auto [a, b] : pairs) print_passage(a, b);
    return 0;
}
