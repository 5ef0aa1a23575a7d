// Judging a quarter_turns answer, shared by the tests: the turns by their digits, and what is
// wrong (if anything) with one program's output for a test.
#pragma once

#include <algorithm>
#include <cstdlib>
#include <string>
#include <utility>

using Pt = std::pair<long long, long long>;

// The quarter turn written as digit 1..4.
inline Pt turn(Pt p, int digit) {
    auto [x, y] = p;
    switch (digit) {
        case 1: return {y, -x};
        case 2: return {-y, x};
        case 3: return {y + 1, 1 - x};
        default: return {1 - y, x - 1};
    }
}

// "" or what is wrong with the output `out` for the test from s to t: "-1" exactly when the
// parities differ, otherwise the count, the digits on the next line, and the digits replayed
// from s end on t. The constructive program's answer has exactly 2 max(|dx|, |dy|) digits.
inline std::string judge_answer(const std::string& out, Pt s, Pt t, bool constructive) {
    bool odd = (s.first + s.second + t.first + t.second) % 2 != 0;
    if (odd) return out == "-1\n" ? "" : "expected -1";
    size_t nl = out.find('\n');
    if (nl == std::string::npos || out.back() != '\n') return "bad line ends";
    std::string count = out.substr(0, nl), digits = out.substr(nl + 1, out.size() - nl - 2);
    if (count.empty() || count.find_first_not_of("0123456789") != std::string::npos) return "bad count line";
    if (std::stoll(count) != (long long)digits.size()) return "count differs from the digits";
    Pt p = s;
    for (char c : digits) {
        if (c < '1' || c > '4') return "bad digit";
        p = turn(p, c - '0');
    }
    if (p != t) return "does not end on the target";
    long long want = 2 * std::max(std::llabs(t.first - s.first), std::llabs(t.second - s.second));
    if (constructive && (long long)digits.size() != want) return "constructive length is not 2 max(|dx|, |dy|)";
    return "";
}
