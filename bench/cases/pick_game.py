import random

from bench import Row


def sequence(values):
    return (f"{len(values)}\n" + " ".join(map(str, values)) + "\n").encode()


def random_values():
    rng = random.Random(9101)
    return sequence([rng.randint(-2**31, 2**31 - 1) for _ in range(10**6)])


def strictly_decreasing():
    # Every element is a record, and the greedy programs take every one of them.
    return sequence([10**9 - 7 * i for i in range(10**5)])


ROWS = [Row(p, "n = 10^6 random 32-bit values", random_values)
        for p in ("pick_game_ref", "pick_game_records", "pick_game_records_quadratic", "pick_game_records_re")]
ROWS += [Row(p, "n = 10^5 strictly decreasing", strictly_decreasing)
         for p in ("pick_game_records_quadratic", "pick_game_greedy_wa", "pick_game_greedy_last_wa")]
