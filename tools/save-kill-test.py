#!/usr/bin/env python3
"""Kills the game at random moments while it saves, and checks that every restart finds a whole save.

A one-off, too slow for ./check:

    tools/save-kill-test.py [--rounds 300] [--saves 200] [--seed 1] [--build build]

Each round starts the game on the same data folder, checks that it restores the coins that the file on disk holds,
then saves a few hundred times with a different number of coins each time and is killed (SIGKILL) somewhere along
the way. The save left behind must decode and hold the coins of one of the saves asked for, never a torn mix, and
no file may have been set aside as unreadable.
"""
import argparse
import functools
import os
import random
import signal
import sys
import tempfile
import time
from pathlib import Path

import killtest

play = functools.partial(killtest.play, timeout=60)


def read_coins(folder: Path) -> int:
    """The coins of the save on disk."""
    coins = killtest.read_save(folder).get("coins")
    if not isinstance(coins, int):
        raise ValueError("no record with coins")
    return coins


def main() -> int:
    options = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    options.add_argument("--rounds", type=int, default=300)
    options.add_argument("--saves", type=int, default=200, help="saves asked for in each round")
    options.add_argument("--seed", type=int, default=1)
    options.add_argument("--build", type=Path, default=killtest.BUILD)
    args = options.parse_args()
    binary = args.build / "bin" / "zorvane-play"
    chance = random.Random(args.seed)

    with tempfile.TemporaryDirectory() as root:
        folder = Path(root) / "data"
        code, output = play(binary, folder, ["load Empty", "given player", "given coins 0"], None)
        if code != 0:
            print(output)
            return 1

        # How long a round takes unkilled, so that the kills fall anywhere inside one.
        started = time.monotonic()
        code, output = play(binary, folder, ["load Empty", "expect coins 0"] +
                            [f"given coins {n}" for n in range(1, args.saves + 1)], None)
        whole = time.monotonic() - started
        if code != 0 or read_coins(folder) != args.saves:
            print(output)
            return 1

        counts = {"killed": 0, "killed_mid_write": 0, "finished": 0, "old": 0, "new": 0, "newest": 0}
        failures = []
        first = args.saves + 1
        for round_number in range(args.rounds):
            before = read_coins(folder)
            asked = list(range(first, first + args.saves))
            first += args.saves
            code, output = play(binary, folder, ["load Empty", f"expect coins {before}"] +
                                [f"given coins {n}" for n in asked], chance.uniform(0, whole))
            if code == -signal.SIGKILL:
                counts["killed"] += 1
                # A write's temporary file is left only by a kill during that write; the next start removes it.
                counts["killed_mid_write"] += any(name.endswith(".zorvane-tmp") for name in os.listdir(folder))
            elif code == 0:
                counts["finished"] += 1
            else:
                failures.append(f"round {round_number}: the restart did not find {before} coins\n{output}")
                break
            try:
                after = read_coins(folder)
            except (OSError, ValueError) as error:
                failures.append(f"round {round_number}: the save is damaged: {error}")
                break
            if code == 0 and after != asked[-1]:
                failures.append(f"round {round_number}: quitting lost saves: {after} coins, not {asked[-1]}")
                break
            if after == before:
                counts["old"] += 1
            elif after in asked:
                counts["new"] += 1
                counts["newest"] += after == asked[-1]
            else:
                failures.append(f"round {round_number}: {after} coins were never saved")
                break
            set_aside = [name for name in os.listdir(folder) if ".unreadable" in name]
            if set_aside:
                failures.append(f"round {round_number}: a save was set aside: {set_aside}")
                break

        print(f"rounds {args.rounds} saves_per_round {args.saves} round_seconds {whole:.2f}")
        print(" ".join(f"{name} {value}" for name, value in counts.items()))
        for failure in failures:
            print(failure)
        passed = counts["killed"] + counts["finished"] - len(failures)
        print(f"{passed} passed, {len(failures)} failed")
        return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
