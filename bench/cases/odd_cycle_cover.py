import random

from bench import Row


def graph(n, edges):
    lines = [f"{n} {len(edges)}"] + [f"{u} {v}" for u, v in edges]
    return ("\n".join(lines) + "\n").encode()


def triangles(n, tris):
    # Each triangle a-b-c as the edges a b, b c, c a.
    return graph(n, [e for a, b, c in tris for e in ((a, b), (b, c), (c, a))])


def chain(t):
    # Each triangle glued to the newest vertex of the one before: one search path through all.
    return triangles(2 * t + 1, [(2 * i + 1, 2 * i + 2, 2 * i + 3) for i in range(t)])


def windmill(t):
    # Every triangle through vertex 1: the search is shallow, vertex 1 on every cycle.
    return triangles(2 * t + 1, [(1, 2 * i + 2, 2 * i + 3) for i in range(t)])


def random_triangles(t, seed):
    # Each new triangle hangs at a random vertex already there; labels and edge order shuffled.
    rng = random.Random(seed)
    tris, n = [], 1
    for _ in range(t):
        tris.append((rng.randrange(n), n, n + 1))
        n += 2
    label = list(range(1, n + 1))
    rng.shuffle(label)
    edges = [(label[a], label[b]) for x, y, z in tris for a, b in ((x, y), (y, z), (z, x))]
    rng.shuffle(edges)
    return graph(n, edges)


def windmill_with_tail(t):
    # A windmill and one pendant vertex: 2t + 2 vertices, an even count.
    tris = [(1, 2 * i + 2, 2 * i + 3) for i in range(t)]
    edges = [e for a, b, c in tris for e in ((a, b), (b, c), (c, a))]
    return graph(2 * t + 2, edges + [(2 * t + 1, 2 * t + 2)])


ROWS = []
for p in ("odd_cycle_cover_greedy_wa1", "odd_cycle_cover_greedy_wa2"):
    ROWS += [
        Row(p, "chain of 50000 triangles, n = 100001", lambda: chain(50000)),
        Row(p, "windmill of 50000 triangles, n = 100001", lambda: windmill(50000)),
        Row(p, "random 50000 triangles, n = 100001", lambda: random_triangles(50000, 7)),
    ]
for t in (10, 11, 12):
    ROWS.append(Row("odd_cycle_cover_brute", f"windmill, n = {2 * t + 1}", lambda t=t: windmill(t), series="brute"))
ROWS.append(Row("odd_cycle_cover_brute", "windmill and a pendant vertex, n = 30", lambda: windmill_with_tail(14), runs=1))
