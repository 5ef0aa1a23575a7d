// The answers of the board game by case, on 32-bit values. Oddness is the lowest bit of the
// two's-complement value, so negative odd numbers count as odd.
#pragma once

inline const char* both_odd(int n, int m) { return (n & 1) && (m & 1) ? "YES\n" : "NO\n"; }

inline const char* either_odd(int n, int m) { return (n & 1) || (m & 1) ? "YES\n" : "NO\n"; }
