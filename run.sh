#!/usr/bin/env bash
# Sets up the machine, builds the game and its local servers, and starts the game in a
# window against a local red-packet server and configuration host on free ports of
# 127.0.0.1. The servers stop when the game closes.
#   ./run.sh                 strategy B
#   ./run.sh --strategy C    another strategy letter (A to F)
#   other arguments go to build/hexmerge
set -euo pipefail
cd "$(dirname "$0")"
strategy=B
args=()
while [ $# -gt 0 ]; do
  case "$1" in
    --strategy) strategy="${2:?--strategy needs a letter A to F}"; shift 2 ;;
    *) args+=("$1"); shift ;;
  esac
done
case "$strategy" in A|B|C|D|E|F) ;; *) echo "run.sh: strategy must be A to F" >&2; exit 2 ;; esac

./scripts/setup.sh
cmake -S . -B build -G Ninja >/dev/null
cmake --build build --target hexmerge redpacket-server config-host

work=$(mktemp -d)
pids=()
cleanup() {
  for p in "${pids[@]}"; do kill "$p" 2>/dev/null || true; done
  wait 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT INT TERM

# The red-packet server prints its port on its first line.
build/redpacket-server --port 0 --strategy "$strategy" --data-dir data >"$work/rp.out" 2>"$work/rp.log" &
pids+=($!)
for _ in $(seq 100); do [ -s "$work/rp.out" ] && break; sleep 0.05; done
rp_port=$(head -n1 "$work/rp.out")
[ -n "$rp_port" ] || { echo "run.sh: the red-packet server did not start" >&2; cat "$work/rp.log" >&2; exit 1; }
rp_url="http://127.0.0.1:$rp_port"

# The configuration host serves the built-in game configuration pointed at the local
# red-packet server, with red packets on and the WeChat login required before play
# (the desktop answers it with a dialog; --config wechat.auth=allow answers at once).
python3 - "$rp_url" data/Configs/GameConfig/GameConfig.json "$work/GameConfig.json" <<'PY'
import json, sys
url, src, dst = sys.argv[1:4]
doc = json.load(open(src, encoding="utf-8"))
for c in doc.get("configs", []):
    rp = c.setdefault("redPacketConfig", {})
    rp["isOpenRedEnvelope"] = True
    rp["isForceWechatLogin"] = True
    rp["redPacketServerUrl"] = [url]
    # The desktop build shows the red rain and the lottery so a player can reach them.
    rp["red2_isOpenRedRain"] = True
    rp["red2_isOpenLottery"] = True
json.dump(doc, open(dst, "w", encoding="utf-8"), ensure_ascii=False, indent=1)
PY
build/config-host --document "$work/GameConfig.json" --port 0 >"$work/ch.out" 2>"$work/ch.log" &
pids+=($!)
for _ in $(seq 100); do grep -q listening "$work/ch.out" 2>/dev/null && break; sleep 0.05; done
config_url=$(sed -n 's/^config-host listening on //p' "$work/ch.out")
[ -n "$config_url" ] || { echo "run.sh: the configuration host did not start" >&2; cat "$work/ch.log" >&2; exit 1; }

echo "red-packet server $rp_url (strategy $strategy), configuration $config_url"
build/hexmerge --data-dir data --config "remoteConfigUrl=$config_url/GameConfig/cn.json?v={0}&t={1}" "${args[@]}"
