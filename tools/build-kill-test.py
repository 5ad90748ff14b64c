#!/usr/bin/env python3
"""Kills the game around the start and the end of a blueprint build, and checks what every restart finds.

A one-off, too slow for ./check:

    tools/build-kill-test.py [--rounds 40] [--seed 1] [--build build]

Each round begins from a save with a claimed blueprint, its placeholder and the money for the build. The game starts
the build by touch and is killed (SIGKILL) at a random moment around the tap; the next launch must find the money
back or the build running, never the money gone without a build. It is then killed at a random moment around the
build's end; the launch after that must find the finished car, never a car marked as being built with no timer.
"""
import argparse
import functools
import json
import random
import sys
import tempfile
import time
from pathlib import Path

import killtest
from killtest import read_save

PREFERENCES = "preferences.json"
START = ["open Garage", "until shown BuildBadge", "tap BuildBadge", "tap StartBuild", "wait 3"]
END = ["open Menu", "clock +118", "wait 4"]
CHECK = ["clock +400", "open Menu", "wait 1"]


def car_models() -> list[str]:
    """The car models in the order of their numbers in a save."""
    enums = (Path(__file__).resolve().parent.parent / "src/core/model/CarEnums.h").read_text()
    body = enums[enums.index("enum class CarModel"):]
    body = body[body.index("{") + 1:body.index("}")]
    return [name.split("=")[0].strip() for name in body.replace("\n", " ").split(",") if name.strip()]


MODELS = car_models()


def read_preferences(folder: Path) -> dict:
    path = folder / PREFERENCES
    return json.loads(path.read_text()) if path.exists() else {}


def state(folder: Path) -> dict:
    record = read_save(folder)
    cars = {car["GaragePos"]: MODELS[car["carType"]] for car in record.get("ownedCars", [])}
    preferences = read_preferences(folder)
    return {
        "coins": record["coins"], "diamonds": record["diamonds"], "cars": cars,
        "building": preferences.get("IsCarBuilding") == 1, "slot": preferences.get("BuildCarIndex"),
        "started": "BuildStartTime" in preferences,
    }


# The game sees a bare environment here, none of the caller's settings.
play = functools.partial(killtest.play, environment={"PATH": "/usr/bin:/bin"})


def timed(binary: Path, folder: Path, lines: list[str]) -> float:
    started = time.monotonic()
    code, output = play(binary, folder, lines, None)
    if code != 0:
        raise RuntimeError(output)
    return time.monotonic() - started


def main() -> int:
    options = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    options.add_argument("--rounds", type=int, default=40)
    options.add_argument("--seed", type=int, default=1)
    options.add_argument("--build", type=Path, default=killtest.BUILD)
    args = options.parse_args()
    binary = args.build / "bin" / "zorvane-play"
    chance = random.Random(args.seed)
    setup = ["given player", "given car Polo", "given blueprint 0", "given coins 5000", "given diamonds 5000",
             "open Garage", "wait 1"]
    failures, counts = [], {"money back": 0, "running": 0, "finished": 0}

    with tempfile.TemporaryDirectory() as root:
        # How long each part takes unkilled, so that the kills fall anywhere inside one.
        sample = Path(root) / "sample"
        timed(binary, sample, setup)
        start_seconds = timed(binary, sample, START)
        end_seconds = timed(binary, sample, END)

        for round_number in range(args.rounds):
            folder = Path(root) / f"round{round_number}"
            play(binary, folder, setup, None)
            before = state(folder)

            play(binary, folder, START, chance.uniform(0.6 * start_seconds, 1.05 * start_seconds))
            play(binary, folder, ["open Menu", "wait 1"], None)
            after = state(folder)
            polo = after["cars"].get(1)
            running = after["building"] and after["started"] and after["slot"] == 1 and polo == "Polo"
            refunded = (after["coins"], after["diamonds"]) == (before["coins"], before["diamonds"]) and polo == "Polo"
            if running:
                counts["running"] += 1
            elif refunded and not after["building"]:
                counts["money back"] += 1
                continue
            else:
                failures.append(f"round {round_number}: after a kill at the start: {after}")
                continue

            play(binary, folder, END, chance.uniform(0.5 * end_seconds, 1.05 * end_seconds))
            play(binary, folder, CHECK, None)
            finished = state(folder)
            if finished["cars"].get(1) != "VT_Polo" or finished["building"] or finished["started"]:
                failures.append(f"round {round_number}: after a kill at the end: {finished}")
            else:
                counts["finished"] += 1

    print(f"rounds {args.rounds} start_seconds {start_seconds:.2f} end_seconds {end_seconds:.2f}")
    print(" ".join(f"{name.replace(' ', '_')} {value}" for name, value in counts.items()))
    for failure in failures:
        print(failure)
    print(f"{args.rounds - len(failures)} passed, {len(failures)} failed")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
