"""Shared by the pseudo-terminal tests of the real binary: spawning it at a
terminal of a given size and environment, its terminal mode, and the checks."""
import os
import sys
import termios

from need_pexpect import pexpect

QUESTION = "CONTINUE INTRODUCTION?  Type 'Y' to continue or 'N' to begin inputs: "
DIAMETER = "Projectile Diameter (Inches): "
WEIGHT = "Projectile Total Weight (Pounds): "
PRINT_OUTPUTS = "==>> TYPE ANY CHARACTER TO PRINT OUTPUTS"
ANOTHER_RUN = ">>>>**** ANOTHER RUN (Y or N)? "
LIGHT_MAGENTA = "\x1b[95m"
DEFAULT_COLOURS = "\x1b[0m"
CLEAR = "\x1b[H\x1b[2J"
LEFT = "\x1b[D"
RIGHT = "\x1b[C"
UP = "\x1b[A"
DOWN = "\x1b[B"
HOME = "\x1b[H"

FAILURES = []


def check(condition, what):
    if not condition:
        FAILURES.append(what)
        print("FAIL:", what)
    return condition


def finish(name):
    if FAILURES:
        print(len(FAILURES), "failed")
        sys.exit(1)
    print(name + ": all checks passed")


def environment(**changes):
    """The test's own environment: an xterm with colour unless a test says
    otherwise (a value of None removes the variable)."""
    env = dict(os.environ)
    env["TERM"] = "xterm"
    env.pop("NO_COLOR", None)
    for name, value in changes.items():
        if value is None:
            env.pop(name, None)
        else:
            env[name] = value
    return env


def spawn(command, args=(), lines=43, columns=80, **env_changes):
    return pexpect.spawn(command, list(args), encoding="utf-8", codec_errors="replace",
                         dimensions=(lines, columns), timeout=10,
                         env=environment(**env_changes))


def local_flags(child):
    return termios.tcgetattr(child.child_fd)[3]


def in_line_mode(child):
    flags = local_flags(child)
    return bool(flags & termios.ICANON) and bool(flags & termios.ECHO)


def in_raw_mode(child):
    flags = local_flags(child)
    return not flags & termios.ICANON and not flags & termios.ECHO


def to_diameter(child):
    """From the start to the diameter prompt: N at the first question."""
    child.expect_exact(QUESTION)
    child.send("n")
    child.expect_exact(DIAMETER)


def answer_every_prompt(child):
    """ENTER at every numeric prompt up to the key wait before the page."""
    while True:
        index = child.expect([r"\): $", r": $", PRINT_OUTPUTS])
        if index == 2:
            return
        child.send("\r")
