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
    """The quest levels and bounty ranks: where each was first tried, and where and how it was first beaten."""
    print("| mode | level or rank | seed | first tried at stage | tries to the first win | won at stage "
          "| seconds left | best share before |")
    print("|---|---|---|---|---|---|---|---|")
    groups = defaultdict(list)
    for attempt in tries:
        if attempt.mode in ("quest", "bounty"):
            groups[attempt.mode, attempt.level, attempt.seed].append(attempt)
    for (mode, level, seed), group in sorted(groups.items()):
        count, win = first_win(group)
        before = max((attempt.share for attempt in group[: count - (1 if win else 0)]), default=None)
        print(f"| {mode} | {level} | {seed} | {group[0].stage} | {count if win else f'{count}, none won'} "
              f"| {win.stage if win else '-'} | {f'{win.margin:.1f}' if win else '-'} "
              f"| {'-' if before is None else f'{before:.2f}'} |")


def hard_quest(tries):
    """Each run of the hard quest: the floor where it stopped and how many it passed."""
    print("| seed | run | stage | from floor | stopped at floor | floors passed | share of that floor |")
    print("|---|---|---|---|---|---|---|")
    runs = defaultdict(int)
    for attempt in tries:
        if attempt.mode == "hard quest":
            runs[attempt.seed] += 1
            print(f"| {attempt.seed} | {runs[attempt.seed]} | {attempt.stage} | {attempt.note.removeprefix('from floor ')} "
                  f"| {attempt.level} | {attempt.margin:.0f} | {attempt.share:.2f} |")


def tournaments(tries):
    """Each tournament battle: its score, and how its block stood when the round was next looked at."""
    print("| seed | round | stage | battle score | the player's part of its block | block ahead | block over rival |")
    print("|---|---|---|---|---|---|---|")
    for attempt in tries:
        if attempt.mode == "tournament":
            print(f"| {attempt.seed} | {attempt.level} | {attempt.stage} | {attempt.note.removeprefix('battle score ')} "
                  f"| {attempt.share:.2f} | {'yes' if attempt.won else 'no'} | {attempt.margin:.2f} |")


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
