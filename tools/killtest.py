"""What the kill tests share: a play script run in the real game and killed (SIGKILL) after a while if asked, and the
save that it leaves behind.

    from killtest import BUILD, play, read_save
"""
import json
import os
import signal
import subprocess
import tempfile
from pathlib import Path

SAVE_NAME = "save.dat"
BUILD = Path(__file__).resolve().parent.parent / "build"  # Where `--build` points unless told otherwise.


def play(binary: Path, folder: Path, lines: list[str], kill_after: float | None = None, *,
         backend: Path | None = None, environment: dict | None = None, timeout: float = 120) -> tuple[int, str]:
    """Plays the lines on the data folder, with no display; the exit code (-SIGKILL when killed) and the output.

    The game sees `environment` (the caller's own by default) with the offscreen video driver."""
    with tempfile.NamedTemporaryFile("w", suffix=".play", delete=False) as script:
        script.write("\n".join(lines) + "\n")
    env = dict(os.environ if environment is None else environment, SDL_VIDEODRIVER="offscreen")
    command = [str(binary), script.name, "--data-dir", str(folder)]
    if backend is not None:
        command += ["--backend", str(backend)]
    process = subprocess.Popen(command, env=env, stdout=subprocess.PIPE, stderr=subprocess.STDOUT, text=True)
    try:
        if kill_after is not None:
            try:
                process.wait(timeout=kill_after)
            except subprocess.TimeoutExpired:
                process.send_signal(signal.SIGKILL)
        output, _ = process.communicate(timeout=timeout)
        return process.returncode, output
    finally:
        os.unlink(script.name)


def read_save(folder: Path) -> dict:
    """The save record on disk, decoded as the game stores it: ASCII bytes as 8 binary digits apart.

    ValueError when it is no such record."""
    pieces = (folder / SAVE_NAME).read_text(encoding="ascii").split(" ")
    if any(len(piece) != 8 or set(piece) - {"0", "1"} for piece in pieces):
        raise ValueError("a piece is no byte")
    record = json.loads(bytes(int(piece, 2) for piece in pieces).decode("ascii"))
    if not isinstance(record, dict):
        raise ValueError("no record")
    return record
