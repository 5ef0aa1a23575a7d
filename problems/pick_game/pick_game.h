// Pick game: reading the sequence, the right-to-left margin recurrence, the records
// (strict suffix maxima, to which optimal play can be restricted) and the greedy line of
// play that the wrong-answer programs follow.
#pragma once

#include <algorithm>
#include <iostream>
#include <vector>

// n, then n values; a count n <= 0 reads nothing more.
inline std::vector<int> read_sequence() {
    int n;
    std::cin >> n;
    std::vector<int> a;
    for (int i = 0; i < n; i++) {
        int v;
        std::cin >> v;
        a.push_back(v);
    }
    return a;
}

// x = f(i) = max(f(i + 1), a_i - f(i + 1)), from f(size) = 0 down to f(0); O(size).
// a_i - x needs 64 bits: -2^31 minus a margin near 2^31.
inline long long best_margin(const std::vector<int>& a) {
    long long x = 0;
    for (int i = (int)a.size() - 1; i >= 0; i--) x = std::max(x, (long long)a[i] - x);
    return x;
}

// Elements greater than everything to their right, left to right; O(n). Of equal maxima
// only the rightmost is kept, so the records strictly decrease.
inline std::vector<int> find_records(const std::vector<int>& a) {
    std::vector<int> records;
    for (int i = (int)a.size() - 1; i >= 0; i--)
        if (records.empty() || records.back() < a[i]) records.push_back(a[i]);
    std::reverse(records.begin(), records.end());
    return records;
}

// The same text read as n unsigned 32-bit and the values unsigned 64-bit: a minus sign
// wraps, so negative values rank above every non-negative one.
inline std::vector<unsigned long long> read_unsigned_sequence() {
    unsigned int n;
    std::cin >> n;
    std::vector<unsigned long long> a(n);
    for (unsigned int i = 0; i < n; i++) std::cin >> a[i];
    return a;
}

// The greedy line of play, which is not optimal: take the largest element, then again and
// again the largest one right of the last taken, counted +, -, +, ... until the last
// element is taken; it never ends early. beats(v, best) says whether v replaces the
// current maximum, so it alone decides which of equal maxima is taken. The total wraps
// modulo 2^64. Every step scans the rest: O(n^2) on a decreasing sequence.
// An empty sequence has nothing to take and totals 0, as the optimal play does.
template <class Beats>
unsigned long long greedy_total(const std::vector<unsigned long long>& a, Beats beats) {
    unsigned int n = a.size();
    if (n == 0) return 0;
    unsigned int pos = 0;
    for (unsigned int i = 0; i < n; i++)
        if (beats(a[i], a[pos])) pos = i;
    unsigned long long ans = a[pos];
    int sign = 0;
    while (pos + 1 < n) {
        unsigned int best = pos + 1;
        for (unsigned int i = pos + 2; i < n; i++)
            if (beats(a[i], a[best])) best = i;
        pos = best;
        if (sign == 0) ans -= a[pos];
        else ans += a[pos];
        sign = 1 - sign;
    }
    return ans;
}

// The whole run of a greedy program: read modulo 2^64, play, write the total as signed.
template <class Beats>
void print_greedy_total(Beats beats) {
    std::ios_base::sync_with_stdio(false);
    std::cin.tie(nullptr);
    std::cout.tie(nullptr);
    std::vector<unsigned long long> a = read_unsigned_sequence();
    std::cout << (long long)greedy_total(a, beats) << "\n";
}
