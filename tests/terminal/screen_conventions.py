#!/usr/bin/env python3
"""NO_COLOR, TERM=dumb (or unset) and the note on a terminal smaller than the
results page, at a pseudo-terminal: under the banner and again under the input
header, right before the first question, where it is still on the screen;
and none of the note when the answers come from a file."""
import os
import sys
import tempfile

from need_pexpect import pexpect

from pty_checks import (ANOTHER_RUN, CLEAR, DEFAULT_COLOURS, DIAMETER, LIGHT_MAGENTA, QUESTION,
                        answer_every_prompt, check, finish, spawn)

BINARY = sys.argv[1]
BANNER_END = "AND IT HAS A PLATE QUALITY FACTOR OF 1.00 & A PERCENT ELONGATION OF 25% (BEST).\r\n"
PAGE_1_START = "\r\nThe current program assumes no projectile damage occurs."
HEADER_END = "Press ENTER with no entry to repeat last legal number (must enter a 'Y or N').\r\n\r\n"
SIZE_REQUEST = "\x1b[8;43;80t"


def note(columns, lines):
    return ("NOTE: THE RESULTS PAGE NEEDS 80 BY 43 CHARACTERS; THIS TERMINAL HAS %d BY %d.\r\n"
            % (columns, lines))


def whole_run(child):
    """N, ENTER at every prompt, the page, N; everything the program wrote."""
    child.expect_exact(QUESTION)
    text = child.before + child.after
    child.send("n")
    answer_every_prompt(child)
    text += child.before + child.after
    child.send("x")
    child.expect_exact(ANOTHER_RUN)
    text += child.before + child.after
    child.send("n")
    child.expect(pexpect.EOF)
    text += child.before
    child.close()
    return text


def no_color():
    text = whole_run(spawn(BINARY, NO_COLOR="1"))
    check(LIGHT_MAGENTA not in text and DEFAULT_COLOURS not in text, "NO_COLOR: no colour at all")
    check(CLEAR in text and SIZE_REQUEST in text, "NO_COLOR: clear and size request still sent")
    text = whole_run(spawn(BINARY, NO_COLOR=""))
    check(text.startswith(LIGHT_MAGENTA) and text.endswith(DEFAULT_COLOURS),
          "an empty NO_COLOR does not count")


def dumb_terminal():
    child = spawn(BINARY, TERM="dumb")
    child.expect_exact(QUESTION)
    opening = child.before
    check(opening.startswith("\f"), "TERM=dumb: the screen cleared with a form feed")
    # A single key still answers without ENTER; lines are the terminal's own,
    # with its own erase key.
    child.send("n")
    child.expect_exact("No\r\n\fBEGIN INPUTS:")
    child.expect_exact("Projectile Diameter (Inches): ")
    child.send("5\x7f4\r")
    answer_every_prompt(child)
    text = child.before
    child.send("x")
    child.expect_exact(ANOTHER_RUN)
    text += child.before
    check("Projectile Diameter = 4 inches" in text, "TERM=dumb: the terminal's erase key works")
    child.send("n")
    child.expect(pexpect.EOF)
    text += child.before
    child.close()
    check("\x1b" not in opening + text, "TERM=dumb: no escape sequence at all")
    check(child.exitstatus == 0, "TERM=dumb: exit status 0")
    child = spawn(BINARY, TERM=None)
    child.expect_exact(QUESTION)
    check("\x1b" not in child.before, "TERM unset: no escape sequence")
    child.sendintr()
    child.expect(pexpect.EOF)


def size_note():
    for lines, columns, env in [(24, 80, {}), (50, 79, {}), (24, 80, {"TERM": "dumb"})]:
        child = spawn(BINARY, lines=lines, columns=columns, **env)
        child.expect_exact(QUESTION)
        check(BANNER_END + note(columns, lines) + PAGE_1_START in child.before,
              "note under the banner at %dx%d %s" % (columns, lines, env))
        # N: the screen is cleared for the input header, and the note stands
        # under it, then an empty line and the first question.
        child.send("n")
        child.expect_exact(DIAMETER)
        check(child.before.endswith(HEADER_END + note(columns, lines) + "\r\n"),
              "note again right before the first question at %dx%d %s: %r"
              % (columns, lines, env, child.before[-200:]))
        child.sendintr()
        child.expect(pexpect.EOF)
    # At 80x43 nothing changes: no note anywhere, the question right under the header.
    child = spawn(BINARY, lines=43, columns=80)
    child.expect_exact(QUESTION)
    check(BANNER_END + PAGE_1_START in child.before, "no note at 80x43")
    child.send("n")
    child.expect_exact(DIAMETER)
    check(child.before.endswith(HEADER_END) and "NOTE:" not in child.before,
          "no note before the first question at 80x43")
    child.sendintr()
    child.expect(pexpect.EOF)


def answers_from_a_file():
    # The screen is a small terminal, the answers a file: no note, no delay,
    # the transcript as before (colour and clear included).
    with tempfile.TemporaryDirectory() as folder:
        answers = os.path.join(folder, "answers.txt")
        with open(answers, "w") as f:
            f.write("N\n" + "\n" * 12 + "N\n")
        child = spawn("/bin/sh", ["-c", 'exec "$0" < "$1"', BINARY, answers], lines=24)
        child.expect(pexpect.EOF)
        text = child.before
        child.close()
    check("NOTE: THE RESULTS PAGE" not in text, "answers from a file: no size note")
    check(text.startswith(LIGHT_MAGENTA + SIZE_REQUEST + CLEAR), "answers from a file: same start")
    check(BANNER_END + PAGE_1_START in text, "answers from a file: page 1 right under the banner")
    check(child.exitstatus == 0, "answers from a file: exit status 0")


no_color()
dumb_terminal()
size_note()
answers_from_a_file()
finish("screen conventions")
