from bench import Row

ROWS = [
    Row("golden_area_ref", "n = 2^63 - 2", lambda: b"9223372036854775806\n"),
    Row("golden_area_state4", "n = 2^63 - 2", lambda: b"9223372036854775806\n"),
    Row("golden_area_recursive", "n = 2^63 - 2", lambda: b"9223372036854775806\n"),
    Row("golden_area_brute", "n = 10^8", lambda: b"100000000\n"),
]
