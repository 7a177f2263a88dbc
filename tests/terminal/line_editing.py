#!/usr/bin/env python3
"""The line editor of the numeric prompts, at a pseudo-terminal.

Corrections with the arrows, Home, Delete and the control keys reach the
page as the corrected numbers; Up recalls the lines typed at the same
question (refused ones too); escape sequences of other keys never enter a
line; a paste of several lines answers the prompts in turn, Y/N questions
included; Ctrl-D on an empty line ends the input; and a few exact bytes of
what the row shows while editing.
"""
import sys

from need_pexpect import pexpect

from pty_checks import (ANOTHER_RUN, DIAMETER, HOME, LEFT, PRINT_OUTPUTS, QUESTION, RIGHT, UP,
                        DOWN, WEIGHT, answer_every_prompt, check, finish, in_line_mode, spawn,
                        to_diameter)

BINARY = sys.argv[1]


def page_after(child):
    """The key for the page, then the page up to the another-run question."""
    child.send("x")
    child.expect_exact("BEGIN OUTPUTS:")
    child.expect_exact(ANOTHER_RUN)
    return child.before


def corrections_reach_the_page():
    child = spawn(BINARY)
    to_diameter(child)
    # 35, Left, a point, ENTER: the row shows 35 and then the cursor one
    # column back, exactly; the line is 3.5.
    child.send("35")
    child.expect_exact("\r\x1b[30C35\x1b[K\r\x1b[32C")
    child.send(LEFT)
    child.expect_exact("\r\x1b[30C35\x1b[K\r\x1b[31C")
    child.send(".\r")
    child.expect_exact(WEIGHT)
    # 16, Left, Left, 2 is 216 (not 16 and a lost sequence); then an entry
    # with Home, Delete, Right and Ctrl-K.
    child.send("16" + LEFT + LEFT + "2\r")
    child.expect_exact("Plate Thickness (Inches): ")
    child.send("x29" + HOME + "\x1b[3~" + RIGHT + "\x0b\r")
    answer_every_prompt(child)
    page = page_after(child)
    check("Projectile Diameter = 3.5 inches" in page, "35, Left, point: a 3.5-inch projectile")
    check("Projectile Full Weight = 216 lb" in page, "16, Left, Left, 2: 216 lb")
    check("Actual Plate Thickness = 2 inches" in page, "Home, Delete, Right, Ctrl-K: 2 inches")

    # Run 2: Up recalls this question's lines, newest first, a refused one
    # included; Down comes back to the line being typed.
    child.send("y")
    child.expect_exact(DIAMETER)
    child.send("-4\r")  # refused: asked again
    child.expect_exact(DIAMETER)
    child.send(UP + "\r")  # the refused -4 is the newest line: refused again
    check(child.expect_exact([DIAMETER, WEIGHT]) == 0, "Up recalls the refused line first")
    child.send("7" + UP + UP + DOWN + DOWN + "\x7f" + UP + UP + "\r")
    child.expect_exact(WEIGHT)
    # Up at the weight prompt shows the weight's own line, not the diameter's.
    child.send(UP + "\r")
    answer_every_prompt(child)
    page = page_after(child)
    check("Projectile Diameter = 3.5 inches" in page, "Up twice recalls the diameter before -4")
    check("Projectile Full Weight = 216 lb" in page, "Up at the weight recalls the weight")
    child.send("n")
    child.expect(pexpect.EOF)
    child.close()
    check(child.exitstatus == 0, "exit status 0 after the edited runs")


def other_keys_never_enter_a_line():
    child = spawn(BINARY)
    to_diameter(child)
    # Function keys, Page Up, Insert, a mouse report and paste markers.
    child.send("4\x1bOP\x1b[15~\x1b[5~\x1b[2~\x1b[M !!\x1b[<0;3;4M\x1b[200~5\x1b[201~\r")
    answer_every_prompt(child)
    page = page_after(child)
    check("Projectile Diameter = 45 inches" in page, "only 4 and the pasted 5 reach the line")
    child.send("n")
    child.expect(pexpect.EOF)
    child.close()


def paste_answers_the_prompts_in_turn():
    # The annotated capped run of the user's guide, pasted at once at the
    # diameter prompt: numbers, ENTERs, the Y/N answers and the key.
    child = spawn(BINARY)
    to_diameter(child)
    child.send("6\r130\r1.5\r\r\r60\r\r\r20\r1\rN\rY\r\r\r\rY\r\rY\r\r\r\r\r\r")
    child.expect_exact("BEGIN OUTPUTS:")
    child.expect_exact(ANOTHER_RUN)
    page = child.before
    check("***TRUE Navy Ballistic Limit   = 1115 ft/sec" in page, "pasted run: true NBL 1115")
    check("Remaining Velocity (VR)      = 1068 ft/sec" in page, "pasted run: VR 1068")
    child.send("n")
    child.expect(pexpect.EOF)
    child.close()
    check(child.exitstatus == 0, "exit status 0 after the pasted run")


def ctrl_d_on_an_empty_line_ends_the_input():
    child = spawn(BINARY)
    to_diameter(child)
    child.send("12" + "\x01\x0b")  # typed, then erased: the line is empty again
    child.sendcontrol("d")
    child.expect(pexpect.EOF)
    check(in_line_mode(child), "line mode restored after Ctrl-D")
    child.close()
    check(child.exitstatus == 1, "Ctrl-D on an empty line: status 1")


corrections_reach_the_page()
other_keys_never_enter_a_line()
paste_answers_the_prompts_in_turn()
ctrl_d_on_an_empty_line_ends_the_input()
finish("line editing")
