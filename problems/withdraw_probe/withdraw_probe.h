// Withdrawal dialogue: the reply to a request, and the bisection over the exponents 0..59
// that every strategy opens with (5 or 6 requests).
#pragma once

#include <cstdlib>
#include <iostream>
#include <string>

// Each program's own request, in its own words.
bool ask(long long x);

// One request line, then its reply word. The flush is what lets the judge see the request
// while the program waits: input is not tied to output. "fail" ends the run on the spot;
// any word but "accepted", and the end of input, is a refusal, so after a closed judge the
// remaining requests still go out, all refused.
inline bool request(const char* words, long long x) {
    std::cout << words << x << std::endl;
    std::string word;
    if (!(std::cin >> word)) return false;
    if (word == "fail") std::exit(0);
    return word == "accepted";
}

// The balance stays below 2^hi: a refusal of 2^mid proves it below 2^mid, a grant only
// lowers it. Returns `top`, the exponent of the last grant (0 when none), and adds the
// grants to total; what is left is then below 2^(top + 1).
inline int bisect(long long& total) {
    int lo = -1, hi = 60, top = 0;
    do {
        int mid = (lo + hi) / 2;
        if (ask(1LL << mid)) {
            total += 1LL << mid;
            lo = mid;
            top = mid;
        } else {
            hi = mid;
        }
    } while (hi - lo > 1);
    return top;
}

// Asks 2^from down to 2^to, each once, and adds what is granted to total.
inline void greedy_pass(int from, int to, long long& total) {
    for (int i = from; i >= to; i--)
        if (ask(1LL << i)) total += 1LL << i;
}
