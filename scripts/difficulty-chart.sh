#!/usr/bin/env bash
# Draws the bots' report as a PNG: the win rate of each level for each bot with its 95 % interval,
# and the hero's hit points left.
#   olympus-forge levels play --jobs 4 --csv report.csv
#   bash scripts/difficulty-chart.sh report.csv [chart.png]
set -euo pipefail
[ $# -ge 1 ] && [ $# -le 2 ] || { echo "usage: $0 REPORT.csv [CHART.png]" >&2; exit 2; }
csv=$1 png=${2:-difficulty-chart.png}
[ -r "$csv" ] || { echo "cannot read $csv" >&2; exit 1; }
# Debian's own Python, which has python3-matplotlib (scripts/setup.sh), even under another one.
python=python3
[ -x /usr/bin/python3 ] && python=/usr/bin/python3
"$python" - "$csv" "$png" <<'PY'
import csv, sys
import matplotlib
matplotlib.use("Agg")
import matplotlib.pyplot as plt

source, target = sys.argv[1], sys.argv[2]
with open(source, newline="") as f:
    rows = list(csv.DictReader(f))
if not rows:
    sys.exit(f"{source} holds no rows")
levels = sorted({int(r["level"]) for r in rows})
place = {level: i for i, level in enumerate(levels)}
kinds = {"hello": "god", "extraction": "forge", "arena": "arena"}
figure, (rates, hp) = plt.subplots(2, 1, figsize=(12, 8), sharex=True, height_ratios=[3, 2])
colours = {"novice": "tab:orange", "skilled": "tab:blue"}
for shift, bot in ((-0.12, "novice"), (0.12, "skilled")):
    mine = [r for r in rows if r["bot"] == bot]
    if not mine:
        continue
    x = [place[int(r["level"])] + shift for r in mine]
    rate = [100 * float(r["win_rate"]) for r in mine]
    low = [100 * (float(r["win_rate"]) - float(r["win_low"])) for r in mine]
    high = [100 * (float(r["win_high"]) - float(r["win_rate"])) for r in mine]
    rates.errorbar(x, rate, yerr=[low, high], fmt="o", capsize=3, color=colours[bot],
                   label=f"{bot} ({mine[0]['runs']} runs, 95 % Wilson interval)")
    hp.bar(x, [float(r["hp_left"]) for r in mine], width=0.24, color=colours[bot], label=bot)
rates.set_ylabel("win rate, %")
rates.set_ylim(-2, 102)
rates.grid(axis="y", alpha=0.3)
rates.legend(loc="lower left")
rates.set_title("Olympus Forge: the bots' wins by level")
hp.set_ylabel("median hit points left")
hp.grid(axis="y", alpha=0.3)
hp.legend(loc="upper left")
names = {int(r["level"]): f"{r['level']}\n{kinds.get(r['scene'], r['scene'])}" for r in rows}
hp.set_xticks(range(len(levels)), [names[level] for level in levels])
hp.set_xlabel("level (index in the world file)")
figure.tight_layout()
figure.savefig(target, dpi=100)
print(f"{target}: {len(levels)} levels")
PY
