import random

from bench import Row

MAX_N = 1048575  # the largest n whose products fit the 2^20-entry transform tables


def wheel(n, seed, alphabet):
    def make():
        r = random.Random(seed)
        rim = "".join(r.choice(alphabet) for _ in range(n))
        spokes = "".join(r.choice(alphabet) for _ in range(n))
        return f"{n}\n{rim}\n{spokes}\n".encode()
    return make


def sizes(*ks):
    return [(f"2^{k}", 1 << k) for k in ks] + [(f"{MAX_N} (largest)", MAX_N)]


# With every edge present each merge makes 12 full-length products: the slowest inputs. A
# random wheel over all three characters is light at large n: some vertex soon has its spoke
# and both rim edges absent, the polynomials empty out and the count is all zeros.
ROWS = [
    Row("wheel_census_ntt", f"random B/W wheel n = {name}", wheel(n, 2, "BW"), series="ntt BW")
    for name, n in sizes(14, 16, 18)
] + [
    Row("wheel_census_ntt", f"random B/W/- wheel n = {MAX_N} (largest)", wheel(MAX_N, 1, "BW-")),
    Row("wheel_census_quadratic", "random B/W wheel n = 2^12", wheel(1 << 12, 2, "BW"), series="quadratic BW"),
    Row("wheel_census_quadratic", "random B/W wheel n = 2^14", wheel(1 << 14, 2, "BW"), series="quadratic BW"),
    Row("wheel_census_exhaustive", "random B/W/- wheel n = 15 (largest)", wheel(15, 3, "BW-")),
]
