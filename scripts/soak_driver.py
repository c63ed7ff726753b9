"""One headless Skyshot process under the line driver: send a command, read its one-line answer.

Every line sent is kept, so a failing session can be replayed with `--script`; standard error
goes to a file that is scanned for sanitizer reports once the process has ended.
"""
import base64
import json
import os
import select
import shutil
import subprocess

# What the sanitizers print when they find something (UBSan's "runtime error:" included).
SANITIZER_MARKS = ("ERROR: AddressSanitizer", "ERROR: LeakSanitizer", "runtime error:",
                   "SUMMARY: AddressSanitizer", "SUMMARY: UndefinedBehaviorSanitizer")

CLOCK = "2026-12-23T08:30:00"


class DriverDied(Exception):
    """The process ended, or stopped answering, while an answer was awaited."""


def prepare_data_dir(binary, data_dir, env):
    """A data folder holding the default record, as one run writes it."""
    os.makedirs(data_dir, exist_ok=True)
    subprocess.run([binary, "--headless", "--data-dir", data_dir, "--clock", CLOCK],
                   input=b"quit\n", stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL,
                   env=env, check=True, timeout=300)


def edit_record(data_dir, change):
    """Applies `change` to the saved record, stored as the game stores it (Base64 JSON)."""
    path = os.path.join(data_dir, "prefs.json")
    with open(path) as f:
        store = json.load(f)
    record = json.loads(base64.b64decode(store["DataPlayer"]))
    change(record)
    text = json.dumps(record, separators=(",", ":"), ensure_ascii=False)
    store["DataPlayer"] = base64.b64encode(text.encode()).decode()
    with open(path, "w") as f:
        json.dump(store, f)


class Session:
    """A running `skyshot --headless` reading commands from a pipe."""

    def __init__(self, binary, data_dir, seed, stderr_path, env, answer_timeout=120,
                 extra_args=()):
        self.args = [binary, "--headless", "--data-dir", data_dir, "--seed", str(seed),
                     "--clock", CLOCK, *extra_args, "--script", "-"]
        self.log = []  # every command sent, in order
        self.stderr_path = stderr_path
        self.answer_timeout = answer_timeout
        self._err = open(stderr_path, "wb")
        self._proc = subprocess.Popen(self.args, stdin=subprocess.PIPE, stdout=subprocess.PIPE,
                                      stderr=self._err, env=env)
        self._buffer = b""

    def send(self, line):
        """The answer to one command, without its newline."""
        self.log.append(line)
        try:
            self._proc.stdin.write((line + "\n").encode())
            self._proc.stdin.flush()
        except BrokenPipeError:
            raise DriverDied("the process closed its input")
        return self._read_line()

    def state(self):
        answer = self.send("state")
        try:
            return json.loads(answer)
        except ValueError:
            raise DriverDied("state answered %r" % answer[:200])

    def _read_line(self):
        out = self._proc.stdout
        while b"\n" not in self._buffer:
            ready, _, _ = select.select([out], [], [], self.answer_timeout)
            if not ready:
                raise DriverDied("no answer within %d s" % self.answer_timeout)
            chunk = os.read(out.fileno(), 65536)
            if not chunk:
                raise DriverDied("the process ended (exit code %s)" % self._proc.wait())
            self._buffer += chunk
        line, self._buffer = self._buffer.split(b"\n", 1)
        return line.decode("utf-8", "replace")

    def close(self, timeout=300):
        """Ends the process (closing its input quits it); its exit code, or None if it had to be
        killed."""
        try:
            self._proc.stdin.close()
        except BrokenPipeError:
            pass
        try:
            code = self._proc.wait(timeout=timeout)
        except subprocess.TimeoutExpired:
            self._proc.kill()
            self._proc.wait()
            code = None
        self._err.close()
        return code

    def sanitizer_report(self):
        """The sanitizer lines of standard error (empty if there are none)."""
        with open(self.stderr_path, "rb") as f:
            text = f.read().decode("utf-8", "replace")
        return [line for line in text.splitlines() if any(m in line for m in SANITIZER_MARKS)]

    def save_replay(self, folder, data_template):
        """Writes the commands as a driver script and the starting record beside it; returns the
        command that replays the session."""
        os.makedirs(folder, exist_ok=True)
        script = os.path.join(folder, "commands.txt")
        with open(script, "w") as f:
            f.write("\n".join(self.log) + "\n")
        data = os.path.join(folder, "data")
        shutil.rmtree(data, ignore_errors=True)
        shutil.copytree(data_template, data)
        replay_data = os.path.join(folder, "replay-data")
        args = list(self.args)
        args[args.index("--data-dir") + 1] = replay_data
        args[-1] = script
        return "rm -rf %s && cp -r %s %s && %s" % (replay_data, data, replay_data,
                                                    " ".join(args))
