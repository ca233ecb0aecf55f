#!/usr/bin/env python3
"""Times the class documents of a class of 60 on the cores an office PC has: each benchmark runs under
`taskset -c` on that many processors. Qt sizes QThread::idealThreadCount() by the processors a process may run
on, so the picture threads, the package's threads, the decodes' budget and Qt's own threads all take those
cores, as on a PC that has no more. With a baseline build the two run in turn (A B A B ...), so that a drift of
the machine's speed falls on both alike.

Usage: on_cores.py BUILD_DIR [BASELINE_DIR] [--cores 2 4] [--photos 2] [--cpus 12-15] [--rounds N]
                   [--repetitions N] [--only NAME ...]
  BUILD_DIR, BASELINE_DIR  builds with their benchmarks (BUILD_DIR/benchmarks/quenlo_*_benchmarks)
  --cores    how many processors each run has; 0: all of them, without taskset
  --photos   the photo kinds, as withEveryPhotoKind and withOddPhotoKindsToo number them (5-35: booklets only)
  --cpus     the processors the cores are taken from, first ones first (by default those this script may use):
             on a shared machine, those the others use least
  --only     the names of the documents, as class_documents.py names them
Prints, for every document, kind and number of cores, the median time of every run and its range, the median
peak of the whole process (peak_mb), and with a baseline the median of the rounds' ratios.
"""
import argparse, json, os, statistics, subprocess, sys

from class_documents import DOCUMENTS


def processors(text):
    out = []
    for part in text.split(","):
        first, _, last = part.partition("-")
        out += range(int(first), int(last or first) + 1)
    return out


def run(build, program, benchmark, cpus, repetitions):
    """The time of each repetition (ms) and the process's peak (MB) of one benchmark, or None without it."""
    command = [os.path.join(build, "benchmarks", program), "--benchmark_filter=^" + benchmark + "$",
               "--benchmark_repetitions=%d" % repetitions, "--benchmark_format=json"]
    if cpus:
        command = ["taskset", "-c", ",".join(map(str, cpus))] + command
    done = subprocess.run(command, stdout=subprocess.PIPE, stderr=subprocess.DEVNULL)
    rows = [b for b in json.loads(done.stdout or b"{}").get("benchmarks", []) if b.get("run_type") == "iteration"]
    if done.returncode != 0 or not rows or any(b.get("error_occurred") for b in rows):
        return None
    return [b["real_time"] for b in rows], max(b.get("peak_mb", 0) for b in rows)


def main():
    ap = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    ap.add_argument("build")
    ap.add_argument("baseline", nargs="?")
    ap.add_argument("--cores", nargs="*", type=int, default=[2, 4])
    ap.add_argument("--photos", nargs="*", default=["2"], choices=[str(k) for k in range(36)])
    ap.add_argument("--cpus", help="as taskset writes them: 12-15 or 0,2,4-7")
    ap.add_argument("--rounds", type=int, default=3)
    ap.add_argument("--repetitions", type=int, default=5)
    ap.add_argument("--only", nargs="*")
    a = ap.parse_args()
    pool = processors(a.cpus) if a.cpus else sorted(os.sched_getaffinity(0))
    if any(n > len(pool) for n in a.cores):
        sys.exit(f"only {len(pool)} processors to take the cores from")
    sides = [("this", a.build)] + ([("baseline", a.baseline)] if a.baseline else [])
    for name, program, benchmark, _ in DOCUMENTS:
        if "{p}" not in benchmark or (a.only and name not in a.only):
            continue
        for photos in a.photos:
            for n in a.cores:
                times = {side: [] for side, _ in sides}
                peaks = {side: [] for side, _ in sides}
                ratios = []
                for _ in range(a.rounds):
                    got = {side: run(build, program, benchmark.format(p=photos), pool[:n] if n else None,
                                     a.repetitions) for side, build in sides}
                    if any(g is None for g in got.values()):
                        break  # no such benchmark for this kind, or it failed
                    for side, (t, peak) in got.items():
                        times[side] += t
                        peaks[side].append(peak)
                    if a.baseline:
                        ratios.append(statistics.median(got["this"][0]) / statistics.median(got["baseline"][0]))
                if not times["this"]:
                    continue
                line = f"{name:22s} photos:{photos} {n or 'all'} cores"
                for side, _ in sides:
                    t = times[side]
                    line += (f"  {side} {statistics.median(t):7.0f} ms ({min(t):.0f}-{max(t):.0f})"
                             f" {statistics.median(peaks[side]):4.0f} MB")
                if ratios:
                    line += f"  ratio {statistics.median(ratios):.3f} ({min(ratios):.3f}-{max(ratios):.3f})"
                print(line, flush=True)


if __name__ == "__main__":
    main()
