#!/usr/bin/python3
"""Sums up the tries at the modes beside the descent that lanterndeep-balance prints, as a Markdown table: for each
quest level, the hard quest's runs, each bounty rank and each tournament round, where a seed first tried it, where it
first won, and by how much.

    build/lanterndeep-balance --seed 1 --hours 7 > seed1.txt   (and so on)
    bench/balance/modes.py seed1.txt seed2.txt seed3.txt
"""

import sys
from collections import defaultdict
from typing import NamedTuple


class Try(NamedTuple):
    seed: int
    minutes: float
    mode: str
    level: int
    stage: int
    prestiges: int
    won: bool
    share: float
    margin: float
    note: str


def read(path):
    with open(path) as lines:
        for line in lines:
            if line.startswith("try,"):
                _, seed, minutes, mode, level, stage, prestiges, won, share, margin, note = line.rstrip("\n").split(
                    ",", 10
                )
                yield Try(int(seed), float(minutes), mode, int(level), int(stage), int(prestiges), won == "won",
                          float(share), float(margin), note)  # fmt: skip


def first_win(tries):
    """The tries up to the first win, and that win; None for the win when there was none."""
    for count, attempt in enumerate(tries, 1):
        if attempt.won:
            return count, attempt
    return len(tries), None


def wins_and_losses(tries):
    """The quest levels and bounty ranks, a row each and a cell a seed: the stage of the first try, then the stage of the
    first win, on which try and with how many seconds left, or the best share of the HP dealt when none was won."""
    groups = defaultdict(list)
    for attempt in tries:
        if attempt.mode in ("quest", "bounty"):
            groups[attempt.mode, attempt.level, attempt.seed].append(attempt)
    seeds = sorted({seed for _, _, seed in groups})
    print("| mode | level or rank | " + " | ".join(f"seed {seed}" for seed in seeds) + " |")
    print("|---" * (len(seeds) + 2) + "|")
    for mode, level in sorted({(mode, level) for mode, level, _ in groups}):
        cells = []
        for seed in seeds:
            group = groups.get((mode, level, seed))
            if not group:
                cells.append("-")
                continue
            count, win = first_win(group)
            if win:
                cells.append(f"tried at {group[0].stage}; won at {win.stage}, try {count}, {win.margin:.1f} s left")
            else:
                best = max(attempt.share for attempt in group)
                cells.append(f"tried at {group[0].stage}; {count} lost, the best at {best:.2f}")
        print(f"| {mode} | {level} | " + " | ".join(cells) + " |")


def hard_quest(tries):
    """The hard quest's runs, a row a seed: where each stopped."""
    print("| seed | runs | at stages | stopped at floors |")
    print("|---|---|---|---|")
    runs = defaultdict(list)
    for attempt in tries:
        if attempt.mode == "hard quest":
            runs[attempt.seed].append(attempt)
    for seed, group in sorted(runs.items()):
        floors = ", ".join(str(attempt.level) for attempt in group)
        print(f"| {seed} | {len(group)} | {group[0].stage} to {group[-1].stage} | {floors} |")


def tournaments(tries):
    """The tournament's battles, a row a round that a seed played: their scores, and how its block stood when the round
    was last looked at."""
    print("| seed | round | battles | at stages | their scores | the player's part of its block | block ahead "
          "| block over rival |")
    print("|---|---|---|---|---|---|---|---|")
    rounds = defaultdict(list)
    for attempt in tries:
        if attempt.mode == "tournament":
            rounds[attempt.seed, attempt.level].append(attempt)
    for (seed, round_id), group in sorted(rounds.items()):
        total = sum(int(attempt.note.removeprefix("battle score ")) for attempt in group)
        last = group[-1]
        print(f"| {seed} | {round_id} | {len(group)} | {group[0].stage} to {last.stage} | {total:,} | {last.share:.2f} "
              f"| {'yes' if last.won else 'no'} | {last.margin:.2f} |")


def tournament_rounds(tries):
    """Each round that the player joined, once it was settled."""
    print("| seed | tournament | round | stage | block won | the player's part of its score | its score over its rival's |")
    print("|---|---|---|---|---|---|---|")
    for attempt in tries:
        if attempt.mode == "tournament round":
            print(f"| {attempt.seed} | {attempt.note.removeprefix('tournament ')} | {attempt.level} | {attempt.stage} "
                  f"| {'yes' if attempt.won else 'no'} | {attempt.share:.2f} | {attempt.margin:.2f} |")


def main():
    tries = [attempt for path in sys.argv[1:] for attempt in read(path)]
    wins_and_losses(tries)
    print()
    hard_quest(tries)
    print()
    tournaments(tries)
    print()
    tournament_rounds(tries)


if __name__ == "__main__":
    main()
