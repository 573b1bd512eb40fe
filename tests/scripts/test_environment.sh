#!/usr/bin/env bash
# Every listed test runs with all of its binary's settings and carries its
# time limit: a fixture binary built and run as the suite's are.
set -u
root=$(cd "$(dirname "$0")/../.." && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*"; exit 1; }

cmake -S "$root/tests/scripts/env-fixture" -B "$work" -G Ninja -DPELAGORA_SOURCE="$root" >"$work/log" 2>&1 ||
  { cat "$work/log"; fail "configure"; }
cmake --build "$work" >"$work/log" 2>&1 || { cat "$work/log"; fail "build"; }
(cd "$work" && ctest --output-on-failure --no-tests=error) >"$work/log" 2>&1 ||
  { cat "$work/log"; fail "a test did not see every setting"; }
grep -q "2 tests passed\|100% tests passed, 0 tests failed out of 2" "$work/log" || { cat "$work/log"; fail "not both tests ran"; }
(cd "$work" && ctest --show-only=json-v1) >"$work/tests.json" || fail "listing"
python3 - "$work/tests.json" <<'PY' || fail "a test lacks its time limit"
import json, sys
tests = json.load(open(sys.argv[1]))["tests"]
assert len(tests) == 2, tests
for t in tests:
    props = {p["name"]: p["value"] for p in t.get("properties", [])}
    assert props.get("TIMEOUT") == 77, (t["name"], props)
PY
echo "PASS: every setting and the time limit reach every test"
