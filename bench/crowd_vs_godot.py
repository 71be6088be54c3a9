#!/usr/bin/env python3
"""The crowd frame beside a mainstream engine doing the same crowd, in one go.

For each crowd (units a side) it runs our stress level (session_bench, the game's own unit
templates under a level session) and the Godot 3.2 peer (../shared/peers/godot-stress), in
turns, and prints the median ms per frame of each, the ratio (ours / peer), our allocations per
frame and, across crowds, how each side grows against the crowd. Fails when a side does not run
or prints no figure.

    python3 bench/crowd_vs_godot.py [--build build/release] [--repetitions 5] [--cpu 2]
"""

import argparse
import json
import os
import re
import shutil
import statistics
import subprocess
import sys
import tempfile

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.dirname(HERE)
DEFAULT_PEER = os.path.normpath(os.path.join(ROOT, "..", "shared", "peers", "godot-stress"))


def fail(message):
    sys.exit(f"crowd_vs_godot: {message}")


def pinned(command, cpu):
    return (["taskset", "-c", cpu] if cpu and shutil.which("taskset") else []) + command


def run(command, what):
    done = subprocess.run(command, capture_output=True, text=True)
    if done.returncode != 0:
        fail(f"{what} failed ({done.returncode}): {' '.join(command)}\n{done.stdout}{done.stderr}")
    return done.stdout


def ours(bench, crowd, cpu):
    """ms per frame and allocations per frame of one run of our stress level."""
    with tempfile.TemporaryDirectory() as folder:
        out = os.path.join(folder, "run.json")
        run(pinned([bench, f"--benchmark_filter=/{crowd}/",
                    "--benchmark_repetitions=1", f"--benchmark_out={out}",
                    "--benchmark_out_format=json"], cpu), f"session_bench at {crowd} a side")
        with open(out) as file:
            runs = [r for r in json.load(file)["benchmarks"]
                    if r["name"].startswith(f"BM_StressLevelFrame/{crowd}")]
    if not runs or "ms_per_frame" not in runs[0]:
        fail(f"session_bench at {crowd} a side printed no ms_per_frame")
    first = runs[0]
    return (first["ms_per_frame"], first["allocs_per_frame"], first["physics_allocs_per_frame"],
            first["bullet_allocs_per_frame"])


def peer(godot, project, crowd, frames, cpu):
    """ms per frame of one run of the Godot peer."""
    printed = run(pinned([godot, "--path", project, "--fixed-fps", "60", "--",
                          f"--units={crowd}", f"--frames={frames}"], cpu),
                  f"the Godot peer at {crowd} a side")
    found = re.search(r"ms_per_frame=([0-9.]+)", printed)
    if not found:
        fail(f"the Godot peer at {crowd} a side printed no ms_per_frame:\n{printed}")
    return float(found.group(1))


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--build", default=os.path.join(ROOT, "build", "release"))
    parser.add_argument("--peer", default=DEFAULT_PEER, help="the Godot project of the peer")
    parser.add_argument("--godot", default="godot3-server")
    parser.add_argument("--crowds", default="250,500,1000", help="units a side")
    parser.add_argument("--repetitions", type=int, default=5)
    parser.add_argument("--frames", type=int, default=300, help="measured frames of the peer")
    parser.add_argument("--cpu", default="2", help="the core both sides run on; empty for any")
    options = parser.parse_args()

    bench = os.path.join(options.build, "bench", "session_bench")
    if not os.access(bench, os.X_OK):
        fail(f"no {bench}; build it first (cmake --build --preset release --target session_bench)")
    if shutil.which(options.godot) is None:
        fail(f"no {options.godot} on the path (apt-get install -y godot3-server)")
    crowds = [int(c) for c in options.crowds.split(",")]

    figures = {}
    for crowd in crowds:
        mine, theirs, allocations, physics, bullet = [], [], [], [], []
        for repetition in range(options.repetitions):
            # Who goes first alternates too, so that a drift of the machine hits both alike.
            sides = ["ours", "peer"] if repetition % 2 == 0 else ["peer", "ours"]
            for side in sides:
                if side == "ours":
                    ms, allocs, physics_allocs, bullet_allocs = ours(bench, crowd, options.cpu)
                    mine.append(ms)
                    allocations.append(allocs)
                    physics.append(physics_allocs)
                    bullet.append(bullet_allocs)
                else:
                    theirs.append(peer(options.godot, options.peer, crowd, options.frames,
                                       options.cpu))
        figures[crowd] = (statistics.median(mine), statistics.median(theirs),
                          statistics.median(allocations), statistics.median(physics),
                          statistics.median(bullet))
        ours_ms, peer_ms, allocs, physics_allocs, bullet_allocs = figures[crowd]
        print(f"{crowd:5d} a side: ours {ours_ms:7.3f} ms/frame, Godot 3.2 {peer_ms:7.3f} ms/frame,"
              f" ratio {ours_ms / peer_ms:.3f}; allocations per frame {allocs:.0f}, of them in"
              f" the physics stage {physics_allocs:.0f} ours (contact delivery and its callbacks),"
              f" {bullet_allocs:.0f} Bullet's"
              f"  [ours {' '.join(f'{m:.2f}' for m in mine)}; peer {' '.join(f'{m:.2f}' for m in theirs)}]",
              flush=True)

    smallest = crowds[0]
    for crowd in crowds[1:]:
        grow = crowd / smallest
        ours_grew = figures[crowd][0] / figures[smallest][0]
        peer_grew = figures[crowd][1] / figures[smallest][1]
        print(f"{smallest} -> {crowd} a side (x{grow:g} units): ours x{ours_grew:.2f}, "
              f"Godot x{peer_grew:.2f}; ours per unit x{ours_grew / grow:.2f}")


if __name__ == "__main__":
    main()
