// Two distinct points on the border of [-maxx, maxx]^2. Quarter turns keep the parity of
// x + y, so the parity of the coordinate sum decides solvability: an odd w asks for an even
// sum (solvable), an even w for an odd one (answer -1).
// Usage: quarter_turns_gen w [anything else only reseeds]
#include <cstdlib>
#include <iostream>
#include <utility>

#include "testlib.h"

using namespace std;

int maxx = 100000;

pair<int, int> gen_point() {
    int s = rnd.next(0, 1) ? -maxx : maxx;
    int c = rnd.next(-maxx, maxx);
    if (rnd.next(0, 1)) return {c, s};
    return {s, c};
}

int main(int argc, char* argv[]) {
    registerGen(argc, argv, 1);
    ensuref(argc >= 2, "usage: quarter_turns_gen w");
    int w = atoi(argv[1]);

    pair<int, int> p, q;
    while (true) {
        p = gen_point();
        q = gen_point();
        unsigned sum = (unsigned)w + p.first + p.second + q.first + q.second;
        if (p != q && sum % 2 == 1) break;
    }
    cout << p.first << " " << p.second << "\n" << q.first << " " << q.second << endl;
    return 0;
}
