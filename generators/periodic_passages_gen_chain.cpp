// A path 1 - 2 - ... - (n - 1) of quick passages and a spoke from every path vertex to n, each
// spoke slower the nearer it starts to 1: leaving the path at i arrives at 2n + 2 - i, so the
// best route walks as far as n - 2 and a greedy "first spoke" answer is wrong. Only the line
// order is random.
// Usage: periodic_passages_gen_chain n [anything else only reseeds]
#include <array>
#include <iostream>
#include <string>
#include <vector>

#include "testlib.h"

using namespace std;

int main(int argc, char* argv[]) {
    registerGen(argc, argv, 1);
    ensuref(argc >= 2, "usage: periodic_passages_gen_chain n");
    long long n = stoll(argv[1]);

    const int open = 1000000000;
    vector<array<int, 5>> rows;
    for (long long i = 1; i + 2 <= n; i++) {
        rows.push_back({(int)i, (int)n, open, open, (int)(2 * n + 3 - 2 * i)});
        rows.push_back({(int)i, (int)(i + 1), open, open, 1});
    }
    shuffle(rows.begin(), rows.end());

    cout << n << " " << rows.size() << " " << "1 " << n << endl;
    for (auto& r : rows) cout << r[0] << " " << r[1] << " " << r[2] << " " << r[3] << " " << r[4] << endl;
    return 0;
}
