from bench import Row

ROWS = [
    Row("board_parity_ref", "n = m = 2^31 - 1, k = 1", lambda: b"2147483647 2147483647 1\n"),
]
