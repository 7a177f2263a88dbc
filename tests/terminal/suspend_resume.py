#!/usr/bin/env python3
"""Ctrl-Z and fg at a Y/N question and at a numeric prompt, under a job-control
shell at a pseudo-terminal (dash, which leaves the terminal as the stopped
program left it, and bash).

While the program is stopped the terminal is back in line mode with echo and
the default colours; after fg the raw mode and the colour are back, the row
(question, or prompt and what was typed) is printed again on a new line, and
the next single key answers without ENTER.
"""
import shutil
import sys

from need_pexpect import pexpect

from pty_checks import (ANOTHER_RUN, DEFAULT_COLOURS, DIAMETER, HOME, LIGHT_MAGENTA, QUESTION,
                        answer_every_prompt, check, finish, in_line_mode, in_raw_mode, spawn)

BINARY = sys.argv[1]
PROMPT = "shell$ "


def stop_and_continue(shell, name, checks_mode):
    """Ctrl-Z, then fg; the text up to the shell's prompt and after fg."""
    shell.sendcontrol("z")
    shell.expect("Stopped")
    stopped = shell.before
    shell.expect_exact(PROMPT)
    if checks_mode:
        check(in_line_mode(shell), name + ": line mode and echo while stopped")
    check(DEFAULT_COLOURS in stopped, name + ": default colours before stopping")
    shell.send("fg\r")
    return stopped


def session_under(shell_command, name, checks_mode):
    shell = spawn(shell_command[0], shell_command[1:], PS1=PROMPT)
    shell.expect_exact(PROMPT)
    shell.send(BINARY + "\r")
    shell.expect_exact(QUESTION)

    # At a Y/N question.
    stop_and_continue(shell, name + ", Y/N question", checks_mode)
    shell.expect_exact("\r\n" + QUESTION)
    check(LIGHT_MAGENTA in shell.before, name + ": colour sent again after fg")
    check(in_raw_mode(shell), name + ": raw mode back after fg")
    shell.send("y")  # one key, no ENTER
    shell.expect_exact("Yes")
    shell.expect_exact("**>>AP Cap is a solid steel crash helmet")
    shell.expect_exact(QUESTION)
    shell.send("n")
    shell.expect_exact(DIAMETER)

    # At a numeric prompt, with a line half typed.
    shell.send("42")
    shell.expect_exact("42\x1b[K")
    stop_and_continue(shell, name + ", numeric prompt", checks_mode)
    shell.expect_exact("\r\n" + DIAMETER + "\r\x1b[30C42\x1b[K\r\x1b[32C")
    check(in_raw_mode(shell), name + ": raw mode back at the numeric prompt")
    shell.send(HOME + "1\r")
    answer_every_prompt(shell)
    shell.send("x")
    shell.expect_exact(ANOTHER_RUN)
    check("Projectile Diameter = 142 inches" in shell.before,
          name + ": the line typed before the stop, edited after it")
    shell.send("n")  # one key, no ENTER, ends the program
    shell.expect_exact(PROMPT)
    shell.send("echo status=$?\r")
    shell.expect(r"status=(\d+)")
    check(shell.match.group(1) == "0", name + ": exit status 0")
    shell.sendeof()
    shell.expect(pexpect.EOF)
    shell.close()


dash = shutil.which("dash")
check(dash is not None, "dash is installed")
if dash:
    session_under([dash, "-i"], "dash", checks_mode=True)
session_under([shutil.which("bash"), "--norc", "--noprofile", "-i"], "bash", checks_mode=False)
finish("suspend and resume")
