import random

from bench import Row

PROGRAMS = ["quarter_turns_ref", "quarter_turns_notie", "quarter_turns_constructive"]
M = 100000


def test(x1, y1, x2, y2):
    return f"{x1} {y1}\n{x2} {y2}\n".encode()


def opposite_sides():
    # Border points on opposite sides of the square, like the generator's, with an even
    # coordinate sum and a Manhattan distance near 4 * 10^5.
    rng = random.Random(8)
    while True:
        a, b = rng.randint(M - 4000, M), rng.randint(-M, -M + 4000)
        if (a + b) % 2 == 0:
            return test(-M, a, M, b)


ROWS = []
for p in PROGRAMS:
    ROWS += [
        Row(p, "corner to corner (-1e5, 1e5) -> (1e5, -1e5)", lambda: test(-M, M, M, -M)),
        Row(p, "border to opposite border, distance ~3.98e5", opposite_sides),
        # Near the origin a pass gains only a few units: about d0 / 2 passes.
        Row(p, "(0, 0) -> (25000, 0)", lambda: test(0, 0, 25000, 0), series=p + " line"),
        Row(p, "(0, 0) -> (50000, 0)", lambda: test(0, 0, 50000, 0), series=p + " line"),
        Row(p, "(0, 0) -> (100000, 0)", lambda: test(0, 0, M, 0), series=p + " line"),
        Row(p, "(0, 0) -> (100000, 1): odd, answer -1", lambda: test(0, 0, M, 1)),
    ]
