// Greedy play that takes the last of equal maxima. Values are read as unsigned 64-bit, so
// a minus sign wraps and negative values rank above every non-negative one.
#include <iostream>
#include <vector>

#include "pick_game.h"

using namespace std;

int main() {
    ios_base::sync_with_stdio(false);
    cin.tie(nullptr);
    cout.tie(nullptr);
    unsigned int n;
    cin >> n;
    vector<unsigned long long> a(n);
    for (unsigned int i = 0; i < n; i++) cin >> a[i];
    unsigned long long ans = greedy_total(a, [](unsigned long long v, unsigned long long best) { return v >= best; });
    cout << (long long)ans << "\n";
    return 0;
}
