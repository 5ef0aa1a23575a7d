from bench import Row

# Generators take their parameters on the command line and read nothing. Sizes match the
# largest tests their problems' solutions take (odd_cycle_cover: 2n + 1 <= 100010 vertices;
# periodic_passages: about 2 * 10^5 passages), plus a few runs far beyond, where the
# per-line flush of the passage generators dominates.
ROWS = [
    *[Row("odd_cycle_cover_gen", f"n = 50004 triangles, t = {t}", args=["50004", t]) for t in ["0", "24", "25", "-1000", "1000"]],
    Row("periodic_passages_gen_chain", "n = 100001 (199998 passages)", args=["100001"], series="chain"),
    Row("periodic_passages_gen_chain", "n = 1000000 (1999996 passages)", args=["1000000"], series="chain"),
    Row("periodic_passages_gen_random", "pairs: n = 633, p > 10^9 (complete, 200028)", args=["0", "633", "1000000001"]),
    Row("periodic_passages_gen_random", "pairs: n = 20000, p = 200 (2 * 10^8 draws)", args=["0", "20000", "200"]),
    Row("periodic_passages_gen_random", "edges: n = 200000, m = 200000", args=["1", "200000", "200000"]),
    Row("periodic_passages_gen_random", "edges: n = 633, m = 200028 (every pair)", args=["1", "633", "200028"]),
    Row("letter_squeeze_gen", "n = 10^6, k = 500000, c = 24", args=["1000000", "500000", "24"], series="squeeze"),
    Row("letter_squeeze_gen", "n = 10^7, k = 5000000, c = 24", args=["10000000", "5000000", "24"], series="squeeze"),
    Row("quarter_turns_gen", "w = 1 (even sum)", args=["1"]),
    Row("quarter_turns_gen", "w = 0 (odd sum)", args=["0"]),
]
