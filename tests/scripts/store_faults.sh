#!/usr/bin/env bash
# The store under an unlucky player's faults, through the headless driver: a second copy on the
# same data folder is refused; a read-only folder and a full file system lose nothing saved
# before, answer `pause` and `quit` with the failure, show the toast and exit non-zero, and the
# game saves once the fault is gone; SIGTERMs at random moments of play leave a record that parses
# and is never older than the last save point. CI sends 20 signals; a soak sends more:
#   tests/scripts/store_faults.sh PROGRAM ROOT [SIGNALS]
set -euo pipefail
bin="$1"
root="$2"
signals="${3:-20}"
exec python3 - "$bin" "$root" "$signals" <<'PY'
import base64, json, os, random, shutil, signal, subprocess, sys, tempfile, time

bin, root, signals = sys.argv[1], sys.argv[2], int(sys.argv[3])
work = tempfile.mkdtemp(prefix="skyshot-store-faults-")
mounts = []
toast = json.load(open(os.path.join(root, "assets/data/text/zh.json")))["Save.Failed"]

def fail(message):
    print("store_faults: " + message, file=sys.stderr)
    sys.exit(1)

class Game:
    """One headless run, driven a line at a time."""
    def __init__(self, data, env=None):
        self.log = open(os.path.join(work, "log"), "a")
        self.p = subprocess.Popen([bin, "--headless", "--data-dir", data, "--script", "-"],
                                  stdin=subprocess.PIPE, stdout=subprocess.PIPE,
                                  stderr=self.log, text=True, env=env)
    def send(self, line):
        self.p.stdin.write(line + "\n")
        self.p.stdin.flush()
        answer = self.p.stdout.readline().strip()
        if not answer:
            fail("no answer to %r (exit %s)" % (line, self.p.wait()))
        return answer
    def state(self):
        return json.loads(self.send("state"))
    def coins_by_play(self):
        """Starts level 1 and shoots a head: coins the store has not seen yet."""
        for line in ("start level 1", "wait 2", "tap", "wait 2", "shoot head", "wait 3"):
            answer = self.send(line)
            if answer != "ok":
                fail("%r answered %r" % (line, answer))
        return self.state()["record"]["Coin"]
    def end(self):
        self.p.stdin.close()
        return self.p.wait(timeout=60)

def saved(data):
    store = json.load(open(os.path.join(data, "prefs.json")))
    text = base64.b64decode(store["DataPlayer"], validate=True).decode("utf-8")
    return json.loads(text)

def expect(cond, message):
    if not cond:
        fail(message)

def mount(*args):
    return subprocess.run(["mount", *args], stderr=subprocess.DEVNULL).returncode == 0

def first_save(data):
    g = Game(data)
    coins = g.coins_by_play()
    expect(g.send("quit") == "ok" and g.end() == 0, "the first save failed")
    expect(saved(data)["Coin"] == coins, "the first save lost coins")
    return coins

def check_fault(name, data, break_it, mend_it):
    """Saved progress survives a fault that stops every flush, and is saved once it is mended."""
    coins = first_save(data)
    before = open(os.path.join(data, "prefs.json"), "rb").read()
    break_it()
    g = Game(data)
    more = g.coins_by_play()
    expect(more > coins, name + ": play earned nothing")
    answer = g.send("pause")
    expect(answer.startswith("error: ") and "could not be saved" in answer,
           name + ": pause answered " + answer)
    expect(g.state()["tip"] == toast, name + ": no toast, tip is %r" % g.state()["tip"])
    g.send("resume")
    expect(open(os.path.join(data, "prefs.json"), "rb").read() == before,
           name + ": the saved store changed")
    mend_it()
    expect(g.send("pause") == "ok", name + ": the save after the fault failed")
    g.send("resume")
    expect(saved(data)["Coin"] == more, name + ": the save after the fault lost coins")
    break_it()
    answer = g.send("quit")
    code = g.end()
    expect(answer.startswith("error: ") and code == 1,
           name + ": quit answered %r and exited %d" % (answer, code))
    mend_it()
    expect(saved(data)["Coin"] == more, name + ": the failed quit save damaged the store")

def second_copy():
    data = os.path.join(work, "shared")
    first = Game(data)
    first.send("state")
    second = subprocess.run([bin, "--headless", "--data-dir", data, "--script", "-"],
                            input="quit\n", capture_output=True, text=True, timeout=60)
    expect(second.returncode == 1 and "in use by another running copy" in second.stderr,
           "a second copy was not refused: %d %s" % (second.returncode, second.stderr))
    expect(first.send("quit") == "ok" and first.end() == 0, "the first copy did not save")

def read_only():
    data = os.path.join(work, "ro")
    os.makedirs(data)
    if os.geteuid() == 0:
        # Root writes through any mode: a read-only bind mount is what stops it.
        if not mount("--bind", data, data):
            print("store_faults: cannot bind-mount; read-only check skipped", file=sys.stderr)
            return
        mounts.append(data)
        on = lambda: mount("-o", "remount,bind,ro", data) or fail("cannot remount read-only")
        off = lambda: mount("-o", "remount,bind,rw", data) or fail("cannot remount writable")
    else:
        on = lambda: os.chmod(data, 0o500)
        off = lambda: os.chmod(data, 0o700)
    check_fault("read-only", data, on, off)

def full_disk():
    data = os.path.join(work, "full")
    os.makedirs(data)
    if os.geteuid() != 0 or not mount("-t", "tmpfs", "-o", "size=256k", "tmpfs", data):
        print("store_faults: no tmpfs; full-disk check skipped", file=sys.stderr)
        return
    mounts.append(data)
    filler = os.path.join(data, "filler")
    def fill():
        fd = os.open(filler, os.O_WRONLY | os.O_CREAT | os.O_APPEND)
        try:
            while os.write(fd, b"\0" * 4096) > 0:
                pass
        except OSError:
            pass
        os.close(fd)
    check_fault("full disk", data, fill, lambda: os.remove(filler))

def sigterms():
    data = os.path.join(work, "signals")
    rng = random.Random(18)
    floor = first_save(data)
    for n in range(signals):
        g = Game(data)
        last_save = None
        g.send("start level 1")
        deadline = time.monotonic() + rng.uniform(0.02, 0.25)
        # Play with save points (pause and resume) until the signal lands mid-command.
        while time.monotonic() < deadline:
            g.send(rng.choice(["wait 0.5", "tap", "shoot head 3", "step 7"]))
            if rng.random() < 0.3 and g.send("pause") == "ok":
                last_save = g.state()["record"]["Coin"]
                g.send("resume")
        if rng.random() < 0.5:
            # Mid-command: frames are running when the signal lands.
            g.p.stdin.write("wait 20\n")
            g.p.stdin.flush()
            time.sleep(rng.uniform(0, 0.03))
        g.p.send_signal(signal.SIGTERM)
        code = g.p.wait(timeout=60)
        g.p.stdin.close()
        expect(code == 128 + signal.SIGTERM, "run %d exited %d" % (n, code))
        coins = saved(data)["Coin"]
        expect(coins >= floor, "run %d: %d coins, older than the %d saved before" % (n, coins, floor))
        expect(last_save is None or coins >= last_save,
               "run %d: %d coins, older than the save point's %s" % (n, coins, last_save))
        floor = coins

try:
    second_copy()
    read_only()
    full_disk()
    sigterms()
finally:
    for m in reversed(mounts):
        subprocess.run(["umount", "-l", m], stderr=subprocess.DEVNULL)
    shutil.rmtree(work, ignore_errors=True)
PY
