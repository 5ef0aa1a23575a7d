import random

from bench import Row

BIG = 10**6


def random_letters(n, seed):
    rng = random.Random(seed)
    return "".join(rng.choice("abcdefghijklmnopqrstuvwxyz") for _ in range(n))


def test(s, k):
    return lambda: f"{s}\n{k}\n".encode()


_random = random_letters(BIG, 6)
_same = "a" * BIG

ROWS = [
    Row("letter_squeeze_sa", "L = 10^6 random letters, k = 3", test(_random, 3)),
    Row("letter_squeeze_sa", "L = 10^6 random letters, k = L/2", test(_random, BIG // 2)),
    Row("letter_squeeze_sa", "L = 10^6 one letter, k = 3", test(_same, 3)),
    Row("letter_squeeze_sa", "L = 10^6 one letter, k = L/2", test(_same, BIG // 2)),
    # One letter repeated makes every block comparison run its full length: L * k / 2 steps.
    Row("letter_squeeze_slow", "L = 2*10^4 one letter, k = L/2", test("a" * 20000, 10000), series="slow"),
    Row("letter_squeeze_slow", "L = 4*10^4 one letter, k = L/2", test("a" * 40000, 20000), series="slow"),
    Row("letter_squeeze_slow", "L = 8*10^4 one letter, k = L/2", test("a" * 80000, 40000), series="slow"),
]
