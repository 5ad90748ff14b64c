#!/usr/bin/env python3
"""Plays whole sessions and kills the game at random moments, and checks that every restart finds a game the player saw.

A one-off, too slow for ./check:

    tools/session-kill-test.py [--rounds 300] [--seed 1] [--build build]

Two data folders share one backend: a guest's game, and a game signed in to an account. Each round starts the game on
one of them (the account's sometimes without a network), goes on from the title screen, and plays a random session:
drag races to their result, instant repairs, paint, and purchases. After every step that saves, the play script prints
the figures of the game (`state`). The game is killed (SIGKILL) at a random moment; the save left behind must then

- read, with nothing set aside as unreadable;
- hold the figures of a step the player saw: the last one printed, the one before it, or the next one complete, whose
  write was under way: never a race's result without its prize, a repair without its payment, paint without its price,
  or a car without its charge;
- still belong to its account, offline spells and failed sign-ins included.
"""
import argparse
import json
import os
import random
import re
import signal
import sys
import tempfile
import time
from pathlib import Path

from killtest import BUILD, SAVE_NAME, read_save as decode
import killtest
# The engine's health is left out: a repair's timer restores it between two saves, and the save keeps the repair.
FIGURES = ("coins", "diamonds", "wins", "losses", "level", "cars", "paint", "owner")
SWATCHES = 8
STEPS = Path(__file__).resolve().parent.parent / "tests" / "play" / "steps"


def encode(folder: Path, record: dict) -> None:
    text = json.dumps(record, separators=(",", ":")).encode("ascii")
    (folder / SAVE_NAME).write_text(" ".join(f"{byte:08b}" for byte in text), encoding="ascii")


def figures_of(record: dict) -> dict:
    """The figures that `state` prints, read from a save record."""
    cars = record.get("ownedCars") or []
    selected = next((car for car in cars if car.get("GaragePos") == record.get("selectedCar")), None)
    colour = (selected or {}).get("bodyColour") or {}
    return {
        "coins": str(record.get("coins", 0)),
        "diamonds": str(record.get("diamonds", 0)),
        "wins": str(record.get("playerWins", 0)),
        "losses": str(record.get("playerLosses", 0)),
        "level": str(record.get("xp", 0)),
        "cars": str(len(cars)),
        "paint": ",".join(f"{colour.get(key, 0):.3f}" for key in "rgb"),
        "owner": "account" if record.get("loginType") == 2 else "guest",
    }


def parse_states(output: str) -> list[dict]:
    states = []
    for line in output.splitlines():
        if line.startswith("state "):
            states.append(dict(re.findall(r"(\w+)=(\S+)", line)))
    return states


# What a step changes, all together; a save that shows a part of it without the rest is a torn step.
def completes(kind: str, before: dict, after: dict) -> bool:
    number = lambda figures, key: float(figures[key])
    spent = lambda key: number(after, key) < number(before, key)
    same = lambda *keys: all(after[key] == before[key] for key in keys)
    if kind == "fee":
        return spent("coins") and same("diamonds", "wins", "losses", "cars", "paint")
    if kind == "result":
        raced = number(after, "wins") + number(after, "losses") == number(before, "wins") + number(before, "losses") + 1
        paid = number(after, "coins") > number(before, "coins") if number(after, "wins") > number(before, "wins") else True
        return raced and paid and same("cars", "paint")
    if kind == "repair":
        return spent("diamonds") and same("coins", "wins", "losses", "cars")
    if kind == "paint":
        return spent("coins") and after["paint"] != before["paint"] and same("diamonds", "wins", "cars")
    if kind == "purchase":
        return (number(after, "cars") > number(before, "cars") and spent("diamonds")) or (
            spent("coins") and same("cars", "diamonds"))  # A parking space bought first.
    return False


def session(chance: random.Random, signed_in: bool, online: bool) -> tuple[list[str], list[str]]:
    """A play script, and the kind of each `state` line after the first."""
    lines, kinds = [], []
    if not online:
        lines.append("network off")
    lines += ["until touchable Start", "tap Start"]
    if signed_in and online:
        lines += ["wait 1", "if touchable Profiles/Alex tap Profiles/Alex"]  # Unless the profile is remembered.
    lines += [f"include {STEPS / 'continue.play'}", "state"]
    for _ in range(chance.randint(2, 5)):
        step = chance.choice(["race", "race", "repair", "paint", "purchase"])
        if step == "race":
            lines += ["given race drag quarter", "open SingePlayer", "tap feeAgree", "state", "launch",
                      'drive until text "OPPONENT TIME" 40', "state", "tap Continue", "until scene Menu", "wait 3",
                      "if shown Collect tap Collect"]
            kinds += ["fee", "result"]
        elif step == "repair":
            lines += ["open Garage", "wait 1", "if shown Collect tap Collect", "if touchable Dock/Engine tap Dock/Engine",
                      "if touchable RepairForDiamonds tap RepairForDiamonds", "state", "wait 2.5"]
            kinds.append("repair")
        elif step == "paint":
            lines += ["open Garage", "wait 1", "if shown Collect tap Collect", "until touchable Tuning", "tap Tuning",
                      "tap PaintTab", "tap Layers/all", f"tap Swatch{chance.randint(1, SWATCHES)}",
                      "if touchable PayPaint tap PayPaint", "state"]
            kinds.append("paint")
        else:
            lines += ["open DelearShip", "tap TunerTab", "wait 2", "tap rightButton", "tap purchaseButton", "wait 1",
                      "if touchable BuySlot tap BuySlot", "wait 1",
                      "if touchable purchaseComformation tap purchaseComformation", "wait 1", "state"]
            kinds.append("purchase")
    lines += ["wait 3", "state"]  # After the timers of the session, such as a repair's, have run out.
    kinds.append("none")
    return lines, kinds


def play(binary: Path, folder: Path, backend: Path, lines: list[str], kill_after: float | None) -> tuple[int, str]:
    return killtest.play(binary, folder, lines, kill_after, backend=backend)


def main() -> int:
    options = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    options.add_argument("--rounds", type=int, default=300)
    options.add_argument("--seed", type=int, default=1)
    options.add_argument("--verbose", action="store_true", help="show how sessions that went another way ended")
    options.add_argument("--build", type=Path, default=BUILD)
    args = options.parse_args()
    binary = args.build / "bin" / "zorvane-play"
    chance = random.Random(args.seed)

    with tempfile.TemporaryDirectory() as root:
        backend = Path(root) / "backend.sqlite"
        folders = {"guest": Path(root) / "guest", "account": Path(root) / "account"}
        for name, folder in folders.items():
            code, output = play(binary, folder, backend, ["given player", "given coins 200000",
                                                          "given diamonds 200000"], None)
            if code != 0:
                print(output)
                return 1
        # A game that asks for its account at the next start, which adopts it.
        record = decode(folders["account"])
        record["loginType"] = 2
        encode(folders["account"], record)

        counts = {"kills": 0, "kills_mid_write": 0, "finished": 0, "script_failures": 0, "killed_before_load": 0, "kept_all": 0,
                  "lost_last": 0, "next_complete": 0}
        losses = {"torn_step": 0, "turned_guest": 0, "unreadable": 0, "older_than_seen": 0}
        failures = []
        whole = {"guest": 2.0, "account": 2.0}  # Seconds of the last unkilled round, so kills fall inside one.
        for round_number in range(args.rounds):
            name = "account" if round_number % 2 else "guest"
            online = name == "guest" or round_number == 1 or chance.random() > 0.3
            lines, kinds = session(chance, name == "account", online)
            kill = round_number % 10 != 9  # Now and then a round runs to its end and quits.
            started = time.monotonic()
            code, output = play(binary, folders[name], backend, lines, chance.uniform(0, 1.1 * whole[name]) if kill else None)
            folder = folders[name]
            states = parse_states(output)
            if code == -signal.SIGKILL:
                counts["kills"] += 1
                counts["kills_mid_write"] += any(entry.endswith(".zorvane-tmp") for entry in os.listdir(folder))
            elif code == 0:
                counts["finished"] += 1
                whole[name] = time.monotonic() - started
            else:
                counts["script_failures"] += 1  # The session went another way than planned; the save is checked alike.
                if args.verbose:
                    print(f"round {round_number} ({name}) ended early:\n" + "\n".join(output.splitlines()[-4:]))
            unreadable = [entry for entry in os.listdir(folder) if ".unreadable" in entry]
            try:
                saved = figures_of(decode(folder))
            except (OSError, ValueError) as error:
                losses["unreadable"] += 1
                failures.append(f"round {round_number} ({name}): the save is damaged: {error}")
                break
            if unreadable:
                losses["unreadable"] += 1
                failures.append(f"round {round_number} ({name}): a save was set aside: {unreadable}")
                break
            if name == "account" and saved["owner"] != "account":
                losses["turned_guest"] += 1
                failures.append(f"round {round_number}: the account's game became a guest's")
            if not states:
                counts["killed_before_load"] += 1
                continue  # Killed before the game had loaded: the next round starts from the same save.
            seen = [{key: state[key] for key in FIGURES} for state in states]
            if saved == seen[-1]:
                counts["kept_all"] += 1
            elif len(seen) > 1 and saved == seen[-2]:
                counts["lost_last"] += 1
            elif len(seen) - 1 < len(kinds) and completes(kinds[len(seen) - 1], seen[-1], saved):
                counts["next_complete"] += 1
            elif code == 0 or code == -signal.SIGKILL:
                kind = kinds[len(seen) - 1] if len(seen) - 1 < len(kinds) else "none"
                losses["torn_step" if kind != "none" else "older_than_seen"] += 1
                failures.append(f"round {round_number} ({name}): the save holds {saved}, not what was seen "
                                f"last ({seen[-1]}) nor a whole '{kind}'")

        print(f"rounds {args.rounds} seed {args.seed}")
        print(" ".join(f"{key} {value}" for key, value in counts.items()))
        print("losses " + " ".join(f"{key} {value}" for key, value in losses.items()))
        for failure in failures[:20]:
            print(failure)
        return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
