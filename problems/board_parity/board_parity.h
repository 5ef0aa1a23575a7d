// The answer line of the board game on 32-bit values: k = 1 needs both sides odd, k > 3 always
// wins, any other k (2, 3 or k <= 0) needs one odd side. Oddness is the lowest bit of the
// two's-complement value, so negative odd numbers count as odd.
#pragma once

inline const char* answer(int n, int m, int k) {
    if (k == 1) return (n & 1) && (m & 1) ? "YES\n" : "NO\n";
    if (k > 3) return "YES\n";
    return (n & 1) || (m & 1) ? "YES\n" : "NO\n";
}
