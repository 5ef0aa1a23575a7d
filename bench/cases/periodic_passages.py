import random

from bench import Row


def random_graph(n=200000, m=200000, seed=4):
    rng = random.Random(seed)
    lines = [f"{n} {m} 1 {n}"]
    for _ in range(m):
        t1 = rng.randint(1, 10**9)
        lines.append(f"{rng.randint(1, n)} {rng.randint(1, n)} {t1} {rng.randint(0, 10**9)} {rng.randint(0, t1)}")
    return ("\n".join(lines) + "\n").encode()


# 1 - 2 - ... - n, crossed end to end with a wait at most vertices.
def long_path(n=200000, seed=5):
    rng = random.Random(seed)
    lines = [f"{n} {n - 1} 1 {n}"]
    for i in range(1, n):
        t1 = rng.randint(1, 1000)
        lines.append(f"{i} {i + 1} {t1} {rng.randint(0, 1000)} {rng.randint(0, t1)}")
    return ("\n".join(lines) + "\n").encode()


ROWS = [
    Row(p, label, make)
    for label, make in [("random graph n = m = 200000", random_graph), ("path n = 200000", long_path)]
    for p in ["periodic_passages_ref", "periodic_passages_alt"]
]
