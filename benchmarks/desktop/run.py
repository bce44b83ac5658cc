#!/usr/bin/python3
"""Start-up and window switches of the program beside a bare Qt program, on
a real X server under openbox.

    /usr/bin/python3 run.py --build BUILD [--program PATH] [--rounds N]

Method. Both programs run in one private X session (Xvfb and openbox with
the desktop tests' rc.xml, tests/desktop/desktop.py), one at a time, in
alternating order round after round, so that both meet the same machine.
Each run is timed by bench_first_paint, an X client of that session: it
spawns the program, presses keys through XTEST and stamps, with the
monotonic clock, the events the X server sends it: MapNotify of a client
window and of the frame openbox puts around it (viewable: both mapped) and
the first DAMAGE report on the client window after that (first paint: Qt's
windows have no background, so the first damage is the program's first
flush of its picture). Before every press the new window must have the
focus (_NET_ACTIVE_WINDOW) and the screen must have stayed undrawn for the
settle time. The first round warms the disk caches and is not counted.

Measures, each from the spawn or the key press to the new window:
- start: spawn to the main window (Frm1; the bare window 1);
- button -> box: Enter on the main window's button to the first box;
- box -> box: Enter on an information box's OK to the next information box;
- switch: Enter on the last box's OK to the next, newly built window
  (Frm1 -> Frm2 and Frm2 -> Frm3; the bare window 1 -> window 2).
The table gives medians with the interquartile range, and the ratio of the
medians, program over bare Qt, with a 90% bootstrap interval. "bare, no box"
switches straight from the button, for reference.
"""

import argparse
import json
import os
import random
import statistics
import subprocess
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "..", "tests", "desktop"))

import desktop  # noqa: E402

# The program from Frm1: Tab from the focused "Выход" to "Начать"; Enter on
# it; then Enter on each box: the start question (Yes), three information
# boxes, the hydrochloric-acid instruction, the gas question (Yes) and the
# result, whose OK switches to Frm2. There Enter on "Продолжить" shows Frm1
# again with the magnesia instruction over it, then the question (Yes) and the
# result, whose OK switches to Frm3.
PROGRAM_STEPS = [
    ("Tab", "repaint", "-"),
    ("Return", "window", "button_box"),
    ("Return", "window", "-"),
    ("Return", "window", "box"),
    ("Return", "window", "box"),
    ("Return", "window", "box"),
    ("Return", "window", "-"),
    ("Return", "window", "-"),
    ("Return", "window", "switch"),
    ("Return", "window", "-"),
    ("Return", "window", "-"),
    ("Return", "window", "-"),
    ("Return", "window", "switch_frm3"),
]
# The bare program: its button, two information boxes, window 2.
BARE_STEPS = [
    ("Return", "window", "button_box"),
    ("Return", "window", "box"),
    ("Return", "window", "switch"),
]
DIRECT_STEPS = [("Return", "window", "switch")]

# Rows of the table: what, the program's label, the bare run and its label.
ROWS = [
    ("start", "start", "bare", "start"),
    ("button -> box", "button_box", "bare", "button_box"),
    ("box -> box", "box", "bare", "box"),
    ("switch Frm1 -> Frm2", "switch", "bare", "switch"),
    ("switch Frm2 -> Frm3", "switch_frm3", "bare", "switch"),
    ("switch, bare no box", None, "direct", "switch"),
]


def probe_command(probe, settle, steps, argv):
    command = [probe, "--settle", str(settle)]
    for step in steps:
        command += ["--step", ",".join(step)]
    return command + ["--"] + argv


def run_once(session_env, command):
    """One timed run; {label: [(viewable, painted), ...]}."""
    done = subprocess.run(command, env=session_env, capture_output=True, text=True, timeout=300)
    if done.returncode != 0:
        raise RuntimeError("%s failed:\n%s" % (" ".join(command), done.stderr.strip()))
    samples = {}
    for line in done.stdout.splitlines():
        label, viewable, painted = line.split()
        samples.setdefault(label, []).append((float(viewable), float(painted)))
    return samples


def quartiles(values):
    q1, median, q3 = statistics.quantiles(values, n=4, method="inclusive")
    return median, q1, q3


def cell(values):
    if not values:
        return "%22s" % "-"
    median, q1, q3 = quartiles(values) if len(values) > 1 else (values[0],) * 3
    return "%7.1f (%6.1f-%6.1f)" % (median, q1, q3)


def ratio_interval(ours, theirs, draws=2000):
    """5th and 95th percentiles of the ratio of medians over resamplings."""
    pick = random.Random(1).choices
    ratios = sorted(statistics.median(pick(ours, k=len(ours)))
                    / statistics.median(pick(theirs, k=len(theirs))) for _ in range(draws))
    return ratios[draws // 20], ratios[draws - 1 - draws // 20]


def report(samples, rounds):
    print("\nMilliseconds, median (interquartile range), %d rounds; ratio of medians "
          "(90%% interval)." % rounds)
    print("%-20s %-8s %22s %22s  %s" % ("measure", "to", "program", "bare Qt", "ratio"))
    for title, label, bare_run, bare_label in ROWS:
        for index, to in ((0, "viewable"), (1, "painted")):
            ours = [s[index] for s in samples["program"].get(label, [])] if label else []
            theirs = [s[index] for s in samples[bare_run].get(bare_label, [])]
            ratio = ""
            if ours and theirs:
                ratio = "%.2f (%.2f-%.2f)" % ((statistics.median(ours) / statistics.median(theirs),)
                                              + ratio_interval(ours, theirs))
            print("%-20s %-8s %22s %22s  %s" % (title if index == 0 else "", to, cell(ours),
                                                cell(theirs), ratio))


def main():
    parser = argparse.ArgumentParser(description=__doc__,
                                     formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--build", required=True, help="the build folder with the benchmarks")
    parser.add_argument("--program", help="the program to time (default: BUILD/tubalon)")
    parser.add_argument("--rounds", type=int, default=30)
    parser.add_argument("--dpi", type=int, default=96)
    parser.add_argument("--settle", type=float, default=150,
                        help="milliseconds undrawn before each press")
    parser.add_argument("--json", help="write every sample to this file")
    options = parser.parse_args()

    build = os.path.abspath(options.build)
    program = os.path.abspath(options.program or os.path.join(build, "tubalon"))
    probe = os.path.join(build, "benchmarks", "bench_first_paint")
    bare = os.path.join(build, "benchmarks", "bench_bare_qt")
    for path in (program, probe, bare):
        if not os.access(path, os.X_OK):
            sys.exit("not built: %s" % path)
    runs = {
        "program": probe_command(probe, options.settle, PROGRAM_STEPS, [program]),
        "bare": probe_command(probe, options.settle, BARE_STEPS, [bare]),
        "direct": probe_command(probe, options.settle, DIRECT_STEPS, [bare, "--direct"]),
    }

    session = desktop.Desktop(options.dpi)
    samples = {name: {} for name in runs}
    try:
        session.start()
        env = dict(session.env, LANG="ru_RU.UTF-8", QT_QPA_PLATFORM="xcb")
        order = list(runs)
        for round_number in range(options.rounds + 1):
            for name in order if round_number % 2 else reversed(order):
                got = run_once(env, runs[name])
                if round_number == 0:
                    continue
                for label, values in got.items():
                    samples[name].setdefault(label, []).extend(values)
            print("round %d of %d" % (round_number, options.rounds), file=sys.stderr)
    finally:
        session.stop()

    print("program: %s" % program)
    report(samples, options.rounds)
    if options.json:
        with open(options.json, "w") as f:
            json.dump({"program": program, "samples": samples}, f, indent=1)


if __name__ == "__main__":
    main()
