import random

from bench import Row

N = 10**6
LETTERS = "abcdefghijklmnopqrstuvwxyz"


def pair(n, seed, near_miss):
    """s random; t = s moved forward by 25 letters and rotated by about 0.9 n, so that the
    shift-by-shift programs reach the last class. With near_miss one letter of t is changed,
    which leaves no valid pair and every shift to try."""
    rng = random.Random(seed)
    s = [rng.choice(LETTERS) for _ in range(n)]
    rot = n * 9 // 10 + 1
    t = [""] * n
    for j, ch in enumerate(s):
        t[(rot + j) % n] = LETTERS[(ord(ch) - 97 + 25) % 26]
    if near_miss:
        k = rng.randrange(n)
        t[k] = LETTERS[(ord(t[k]) - 97 + 1 + rng.randrange(25)) % 26]
    return f"{n}\n{''.join(s)}\n{''.join(t)}\n".encode()


def match():
    return pair(N, 5, False)


def no_match():
    return pair(N, 6, True)


def slow_no_match():
    return pair(2000, 7, True)


FAST = ["cyclic_caesar_ref", "cyclic_caesar_ref_neg", "cyclic_caesar_hash", "cyclic_caesar_hash_doubled",
        "cyclic_caesar_hash_letters", "cyclic_caesar_zfunc", "cyclic_caesar_kmp", "cyclic_caesar_hash_sum_wa",
        "cyclic_caesar_hash_absdiff_wa"]

ROWS = [Row(p, label, make) for p in FAST
        for label, make in (("n = 10^6, match at rotation 900001, shift 25", match),
                            ("n = 10^6, no match (one letter off)", no_match))]
ROWS += [
    Row("cyclic_caesar_slow", "n = 2000, match at rotation 1801, shift 25", lambda: pair(2000, 8, False)),
    Row("cyclic_caesar_slow", "n = 2000, no match (one letter off)", slow_no_match),
]
# Quadratic per shift: doubling n should about quadruple the time.
ROWS += [Row("cyclic_caesar_slow", f"n = {n}, no match (one letter off)", lambda n=n: pair(n, 9, True), series="slow")
         for n in (10000, 20000, 40000)]
