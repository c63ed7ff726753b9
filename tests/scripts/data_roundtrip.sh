#!/usr/bin/env bash
# Two headless runs on one data folder: the first quit leaves the marker and a saved record that
# decodes to the default record; the second run reads the saved record back and saves it again.
set -euo pipefail
bin="$1"
root="$2"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

fail() {
    echo "data_roundtrip: $*" >&2
    exit 1
}

run() {
    printf 'quit\n' | "$bin" --headless --data-dir "$work/data" 2>>"$work/log" >/dev/null ||
        fail "exit code $? (log: $(cat "$work/log"))"
}

# Checks prefs.json against the default record; with COIN set, the saved coins instead.
check() {
    python3 - "$work/data/prefs.json" "$root/assets/data/PlayerData.json" "${1:-}" <<'PY'
import base64, json, sys
store = json.load(open(sys.argv[1]))
default = json.load(open(sys.argv[2]))["PlayerDataDefault"]
assert store.get("DataDefault") == 1, "DataDefault is %r" % store.get("DataDefault")
text = base64.b64decode(store["DataPlayer"], validate=True).decode("utf-8")
assert text.startswith('{"Coin":'), text[:40]
assert "\n" not in text and ": " not in text, "not compact"
record = json.loads(text)
assert list(record) == list(default), "keys out of order: %s" % list(record)
if sys.argv[3]:
    assert record["Coin"] == int(sys.argv[3]), "Coin %r" % record["Coin"]
    record["Coin"] = default["Coin"]
assert record == default, "the saved record is not the default record"
PY
}

run
check || fail "after the first run"

# Change the saved coins behind the game's back: the next run must load them and save them again.
python3 - "$work/data/prefs.json" <<'PY'
import base64, json, sys
path = sys.argv[1]
store = json.load(open(path))
record = json.loads(base64.b64decode(store["DataPlayer"]))
record["Coin"] = 4321
store["DataPlayer"] = base64.b64encode(json.dumps(record, separators=(",", ":"),
                                                  ensure_ascii=False).encode()).decode()
json.dump(store, open(path, "w"))
PY
run
check 4321 || fail "the second run did not read the saved record back"
