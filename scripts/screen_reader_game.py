# SPDX-License-Identifier: GPL-3.0-or-later
"""The game played by scripts/check-screen-reader: keys go in through xdotool, and every check
reads the accessible tree, as a screen reader would.

SOLUTION holds the solution's points in the window ("x y" a line), WINDOW_X and WINDOW_Y the
window's place on the screen.
"""

import os
import subprocess
import sys
import time

import pyatspi
from vormaline_tree import find_frame, find_holes, find_message_area


def fail(message):
    print("FAIL: " + message, file=sys.stderr)
    sys.exit(1)


def wait_for(condition, what, seconds=10.0):
    deadline = time.monotonic() + seconds
    while True:
        value = condition()
        if value:
            return value
        if time.monotonic() > deadline:
            fail(what)
        time.sleep(0.05)


def key(*names):
    subprocess.run(["xdotool", "key", *names], check=True)


def fresh(accessible):
    accessible.clearCache()
    return accessible


def name(accessible):
    return fresh(accessible).name


def has(accessible, state):
    return fresh(accessible).getState().contains(state)


def extents(accessible):
    return accessible.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)


frame = wait_for(find_frame, "no frame of vormaline in the accessible tree")
if not name(frame).startswith("Vormaline - Classique"):
    fail("the frame is named %r" % name(frame))
holes = find_holes(frame)
if len(holes) != 33:
    fail("the tree names %d push buttons as holes" % len(holes))
message_area = find_message_area(frame) or fail("the tree has no notification")

# Each hole's row and column, from where the tree puts it.
boxes = [extents(hole) for hole in holes]
columns = sorted({box.x for box in boxes})
rows = sorted({box.y for box in boxes})
if len(columns) != 7 or len(rows) != 7:
    fail("the tree puts the holes on %d columns and %d rows" % (len(columns), len(rows)))
place = [(rows.index(box.y), columns.index(box.x)) for box in boxes]


def hole_at_point(x, y):
    for index, box in enumerate(boxes):
        if box.x <= x < box.x + box.width and box.y <= y < box.y + box.height:
            return index
    fail("no hole of the tree holds the point %d,%d of the screen" % (x, y))


origin_x, origin_y = int(os.environ["WINDOW_X"]), int(os.environ["WINDOW_Y"])
targets = [
    hole_at_point(origin_x + int(x), origin_y + int(y))
    for x, y in (line.split() for line in os.environ["SOLUTION"].splitlines())
]


def focused_hole():
    found = [i for i, hole in enumerate(holes) if has(hole, pyatspi.STATE_FOCUSED)]
    return found[0] if len(found) == 1 else None


def step(arrow, towards):
    before = focused_hole()
    key(arrow)
    wait_for(
        lambda: focused_hole() not in (None, before),
        "%s from hole %d did not move the focus towards hole %d" % (arrow, before, towards),
    )


# The cross's arms are three columns wide: a move goes along the arm it starts on first.
def go_to(target):
    row, column = place[target]
    while True:
        here = focused_hole()
        if here is None:
            fail("no hole has the focus on the way to hole %d" % target)
        if here == target:
            return
        here_row, here_column = place[here]
        vertical_first = 2 <= here_column <= 4
        if here_row != row and (vertical_first or here_column == column):
            step("Down" if row > here_row else "Up", target)
        else:
            step("Right" if column > here_column else "Left", target)


def state_of(index):
    return name(holes[index]).split(", ", 1)[-1]


key("Return")  # "&Jouer" has the focus as the window opens
wait_for(lambda: "[Jeu]" in name(frame), "Enter did not start a game: %r" % name(frame))
key("Tab")  # the board comes right after "&Stop!"
wait_for(lambda: focused_hole() is not None, "Tab after Stop! focused no hole")
print("the game started; the focus is on %r" % name(holes[focused_hole()]))

for move in range(len(targets) // 2):
    origin, destination = targets[2 * move], targets[2 * move + 1]
    go_to(origin)
    key("space")
    wait_for(lambda: state_of(origin) == "pion choisi", "the pick of %r" % name(holes[origin]))
    if move == 0:
        picked = name(holes[origin])
        time.sleep(0.6)  # the peg blinks a few times
        if name(holes[origin]) != picked:
            fail("the picked hole's name changed while it blinked: %r" % name(holes[origin]))
        print("picked %r, its name steady as it blinks" % picked)
    go_to(destination)
    key("space")
    wait_for(lambda: state_of(destination) == "pion", "the jump into %r" % name(holes[destination]))
    if state_of(origin) != "vide":
        fail("after the jump the origin is %r" % name(holes[origin]))
print("the solution played: %d jumps, the centre %r" % (len(targets) // 2, name(holes[16])))

key("Return")  # "&Stop!", the default button
wait_for(lambda: name(frame) == "Vormaline - Classique - scor", "Enter did not stop the game")
verdict = name(message_area)
if not verdict.startswith("Bravo!!!\nVous êtes un vrai vormaline"):
    fail("the message area says %r" % verdict)
if focused_hole() is not None:
    fail("a hole keeps the focus after the game")
print("the verdict: %r" % verdict.replace("\n", " / "))
