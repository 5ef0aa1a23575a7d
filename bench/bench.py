#!/usr/bin/env python3
"""Runs the programs on large inputs and prints one table: program, input, median wall time,
peak memory, and for rows of a scaling series the time ratio to the previous size.

Rows live in bench/cases/<problem>.py, each a list ROWS of Row(...). Usage:
    python3 bench/bench.py [--build build] [--runs 3] [--only SUBSTRING]
"""
import argparse
import importlib.util
import statistics
import subprocess
import sys
import tempfile
import time
from dataclasses import dataclass, field
from pathlib import Path
from typing import Callable, Optional, Sequence

HERE = Path(__file__).resolve().parent


@dataclass
class Row:
    program: str                      # deliverable name, run as <build>/bin/<program>
    label: str                        # what the input is, as the table shows it
    make_input: Optional[Callable[[], bytes]] = None   # the stdin bytes
    gen: Optional[Sequence[str]] = None  # or: a generator and its arguments writing stdin
    args: Sequence[str] = field(default_factory=tuple)  # the program's own arguments
    series: Optional[str] = None      # rows sharing a series show the ratio to the row before
    runs: Optional[int] = None        # fewer runs than --runs for rows of minutes


def load_rows(only):
    rows = []
    for path in sorted((HERE / "cases").glob("*.py")):
        found = importlib.util.spec_from_file_location("bench_case_" + path.stem, path)
        mod = importlib.util.module_from_spec(found)
        sys.modules[found.name] = mod
        found.loader.exec_module(mod)
        rows += [r for r in mod.ROWS if not only or only in r.program or only in r.label]
    return rows


def input_file(row, build, cache):
    key = (row.make_input, tuple(row.gen or ()))
    if key not in cache:
        f = tempfile.TemporaryFile()
        if row.gen:
            subprocess.run([str(build / "bin" / row.gen[0]), *row.gen[1:]], stdout=f, check=True)
        else:
            f.write(row.make_input() if row.make_input else b"")
        cache[key] = f
    f = cache[key]
    f.seek(0)
    return f


def measure(row, build, runs, cache):
    times, peaks = [], []
    for _ in range(min(runs, row.runs or runs)):
        stdin = input_file(row, build, cache)
        out = subprocess.run([str(build / "bench" / "measure"), str(build / "bin" / row.program), *row.args],
                             stdin=stdin, stdout=subprocess.PIPE, check=True).stdout.split()
        secs, kib, code = float(out[0]), int(out[1]), int(out[2])
        if code != 0:
            return None, None, code
        times.append(secs)
        peaks.append(kib / 1024.0)
    return statistics.median(times), max(peaks), 0


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("--build", default="build")
    ap.add_argument("--runs", type=int, default=3)
    ap.add_argument("--only", default="")
    opt = ap.parse_args()
    build = Path(opt.build).resolve()
    cache = {}
    header = f"{'program':<30} {'input':<52} {'median s':>9} {'peak MiB':>9} {'ratio':>6}"
    print(header)
    print("-" * len(header))
    last = {}
    for row in load_rows(opt.only):
        t, mem, code = measure(row, build, opt.runs, cache)
        if t is None:
            print(f"{row.program:<30} {row.label:<52} {'exit ' + str(code):>9}", flush=True)
            continue
        ratio = ""
        if row.series:
            key = (row.program, row.series)
            prev = last.get(key)
            if prev:
                ratio = f"{t / prev:.2f}"
            last[key] = t
        print(f"{row.program:<30} {row.label:<52} {t:>9.3f} {mem:>9.1f} {ratio:>6}", flush=True)


if __name__ == "__main__":
    main()
