// Withdrawal dialogue: the reply to a request, and the bisection over the exponents 0..59
// that every strategy opens with (5 or 6 requests).
#pragma once

#include <cstdlib>
#include <iostream>
#include <string>

// Each program's own request: its words, the amount, a flush, then the reply.
bool ask(long long x);

// One reply word. "fail" ends the run on the spot; any word but "accepted", and the end of
// input, is a refusal, so a closed judge just sees the remaining requests refused.
inline bool granted() {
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
