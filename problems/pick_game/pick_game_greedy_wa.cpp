// Greedy play that takes the first of equal maxima, on the values read modulo 2^64.
#include <iostream>
#include <vector>

#include "pick_game.h"

using namespace std;

int main() {
    ios_base::sync_with_stdio(false);
    cin.tie(nullptr);
    cout.tie(nullptr);
    vector<unsigned long long> a = read_unsigned_sequence();
    unsigned long long ans = greedy_total(a, [](unsigned long long v, unsigned long long best) { return v > best; });
    cout << (long long)ans << "\n";
    return 0;
}
