// The generator side of testlib, reimplemented: registerGen, the generator `rnd` (random_t),
// shuffle and ensuref. The stream is testlib's own (48-bit linear congruential, seeded from the
// argument texts), so a generator built on this header writes the same test for the same
// arguments as one built on the real library. Only what the project's generators call is
// here; build them with -DTESTLIB_INCLUDE_DIR=<dir> to use a real copy instead.
#pragma once

#include <algorithm>
#include <cmath>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <utility>

// A rejected draw ends the process the way testlib's generators do: "FAIL <message>" on
// standard error and status 3, through exit() so that the output already written stays.
[[noreturn]] inline void testlib_fail(const char* message) {
    std::fprintf(stderr, "FAIL %s\n", message);
    std::exit(3);
}

// testlib's check for a generator's own conditions (such as its arguments): a false condition
// ends the run through the same failure exit, with the formatted message.
#ifdef __GNUC__
__attribute__((format(printf, 2, 3)))
#endif
inline void ensuref(bool cond, const char* format, ...) {
    if (cond) return;
    char message[1024];
    std::va_list args;
    va_start(args, format);
    std::vsnprintf(message, sizeof message, format, args);
    va_end(args);
    testlib_fail(message);
}

class random_t {
public:
    // |type| from here on makes wnext take one real-valued draw instead of |type| + 1 integers.
    static const int lim = 25;

    void setSeed(int argc, char* argv[]) {
        unsigned long long s = 3905348978240129619ULL;
        for (int i = 1; i < argc; i++) {
            for (const char* p = argv[i]; *p; p++) s = s * multiplier + (unsigned int)(*p) + addend;
            s += multiplier / addend;
        }
        seed = s & mask;
    }

    void setVersion(int v) { version = v; }

    // Uniform in [0, n - 1].
    int next(int n) {
        if (n <= 0) testlib_fail("random_t::next(int n): n must be positive");
        if ((n & -n) == n) return (int)((n * (long long)nextBits(31)) >> 31);
        const long long limit = 2147483647LL / n * n;
        long long bits;
        do bits = nextBits(31);
        while (bits >= limit);
        return (int)(bits % n);
    }

    // Uniform in [0, n - 1].
    long long next(long long n) {
        if (n <= 0) testlib_fail("random_t::next(long long n): n must be positive");
        const long long limit = 9223372036854775807LL / n * n;
        long long bits;
        do bits = nextBits(63);
        while (bits >= limit);
        return bits % n;
    }

    // Uniform in [from, to], through the 64-bit form so that any int range fits.
    int next(int from, int to) { return (int)(next((long long)to - from + 1) + from); }

    // Uniform in [0, 1) with 53 random bits.
    double next() {
        const long long left = nextBits(26) << 27;
        const long long right = nextBits(27);
        return (double)(left + right) / (double)(1LL << 53);
    }

    // In [0, n - 1], skewed towards n - 1 for type > 0 (the largest of type + 1 uniform draws)
    // and towards 0 for type < 0 (the smallest of -type + 1); type = 0 is uniform.
    int wnext(int n, int type) {
        if (n <= 0) testlib_fail("random_t::wnext(int n, int type): n must be positive");
        if (-lim < type && type < lim) {
            int result = next(n);
            for (int i = 0; i < type; i++) result = std::max(result, next(n));
            for (int i = 0; i < -type; i++) result = std::min(result, next(n));
            return result;
        }
        // The exponent's denominator is formed in double: identical for every type whose
        // type + 1 (or 1 - type) fits in an int, and still a valid draw at the int extremes,
        // where the int sum would overflow and push the result out of [0, n - 1].
        double p;
        if (type > 0)
            p = std::pow(next(), 1.0 / (type + 1.0));
        else
            p = 1 - std::pow(next(), 1.0 / (1.0 - type));
        return (int)(n * p);
    }

private:
    static const unsigned long long multiplier = 0x5DEECE66DULL;
    static const unsigned long long addend = 0xBULL;
    static const unsigned long long mask = (1ULL << 48) - 1;

    unsigned long long seed = 3905348978240129619ULL & mask;
    int version = 1;

    long long nextBits(int bits) {
        if (bits <= 48) {
            seed = (seed * multiplier + addend) & mask;
            return (long long)(seed >> (48 - bits));
        }
        // Wider values join two steps; version 0 kept one bit fewer in the low half.
        const unsigned long long left = (unsigned long long)nextBits(31) << 32;
        const unsigned long long right = (unsigned long long)nextBits(version == 0 ? 31 : 32);
        return (long long)(left ^ right);
    }
};

inline random_t rnd;

inline void registerGen(int argc, char* argv[], int randomGeneratorVersion) {
    rnd.setVersion(randomGeneratorVersion);
    rnd.setSeed(argc, argv);
}

// testlib's uniform shuffle: element i swaps with one of the first i + 1, for i = 1, 2, ...
template <typename RandomIt>
void shuffle(RandomIt first, RandomIt last) {
    if (first == last) return;
    for (RandomIt i = first + 1; i != last; ++i) std::iter_swap(i, first + rnd.next(int(i - first + 1)));
}
