#!/usr/bin/env python3
"""The calculator at a real terminal, through a pseudo-terminal.

Checks the colour and clear sequences, single-key Y/N answers without ENTER,
a special key that neither answers a question nor leaks into the next line,
Backspace at a numeric prompt, and that the terminal mode is put back
after the last key, after Ctrl-C at a numeric prompt and at a Y/N question,
after each signal whose default ends the program, and after the input ends
(Ctrl-D), whose message starts a line of its own.
"""
import signal
import sys
import termios

from need_pexpect import pexpect

from pty_checks import QUESTION, answer_every_prompt, check, environment, finish, local_flags
from pty_checks import spawn as spawn_binary

BINARY = sys.argv[1]


def spawn():
    return spawn_binary(BINARY)


def line_mode_restored(child, what):
    lflag = local_flags(child)
    check(lflag & termios.ICANON, what + ": line mode (ICANON) restored")
    check(lflag & termios.ECHO, what + ": echo restored")


def whole_session():
    child = spawn()
    child.expect_exact(QUESTION)
    opening = child.before
    check("\x1b[95m" in opening, "light magenta colour sent at start-up")
    check("\x1b[H\x1b[2J" in opening, "clear screen sent at start-up")
    # An arrow key at a Y/N question is ignored; a single y answers without ENTER.
    child.send("\x1b[A")
    child.send("y")
    child.expect_exact("Yes")
    child.expect_exact(QUESTION)
    child.send("Y")
    child.expect_exact(QUESTION)
    child.send("y")
    child.expect_exact("==>> TYPE ANY CHARACTER TO BEGIN INPUTS")
    # An arrow as the any key: its whole sequence is taken, nothing reaches the diameter.
    child.send("\x1b[B")
    child.expect_exact("Projectile Diameter (Inches): ")
    # Backspace at a numeric prompt: 5, erase, 4.
    child.send("5\x7f4\r")
    answer_every_prompt(child)
    child.send("x")
    child.expect_exact("BEGIN OUTPUTS:")
    child.expect_exact(">>>>**** ANOTHER RUN (Y or N)? ")
    page = child.before
    check("Projectile Diameter = 4 inches" in page, "diameter edited to 4 and no key leaked")
    child.send("n")
    child.expect_exact("No")
    child.expect(pexpect.EOF)
    check(child.before.endswith("\x1b[0m"), "attributes reset at the end")
    line_mode_restored(child, "after the last key")
    child.close()
    check(child.exitstatus == 0, "exit status 0 after No")


def interrupted(at_numeric_prompt):
    what = "Ctrl-C at a numeric prompt" if at_numeric_prompt else "Ctrl-C at a Y/N question"
    child = spawn()
    child.expect_exact(QUESTION)
    if at_numeric_prompt:
        child.send("n")
        child.expect_exact("Projectile Diameter (Inches): ")
    child.sendintr()
    child.expect(pexpect.EOF)
    check(child.before.endswith("\x1b[0m"), what + ": attributes reset")
    line_mode_restored(child, what)
    child.close()
    check(child.signalstatus == signal.SIGINT, what + ": ended by SIGINT")


# Every signal whose default action ends the program, beside Ctrl-C's.
DEADLY = ("SIGQUIT", "SIGUSR1", "SIGUSR2", "SIGXCPU", "SIGXFSZ", "SIGALRM", "SIGVTALRM", "SIGPROF",
          "SIGIO", "SIGPWR", "SIGTERM", "SIGHUP", "SIGPIPE", "SIGRTMIN")


def restore_default_actions():
    for name in ("SIGPIPE", "SIGXFSZ"):
        signal.signal(getattr(signal, name), signal.SIG_DFL)


def signalled(name):
    """A signal while a numeric prompt holds the terminal in raw mode: the
    mode and colours put back, then the program ends by that signal."""
    sig = getattr(signal, name)
    # Python ignores SIGPIPE and SIGXFSZ, and a program started so keeps them
    # ignored: they get their default action back first.
    child = pexpect.spawn(BINARY, [], encoding="utf-8", codec_errors="replace",
                          dimensions=(43, 80), timeout=10, env=environment(),
                          preexec_fn=restore_default_actions)
    child.expect_exact(QUESTION)
    child.send("n")
    child.expect_exact("Projectile Diameter (Inches): ")
    child.kill(sig)
    child.expect(pexpect.EOF)
    check(child.before.endswith("\x1b[0m"), name + ": attributes reset")
    line_mode_restored(child, name)
    child.close()
    check(child.signalstatus == sig, name + ": ended by it, not " + str(child.signalstatus))


def input_ended():
    child = spawn()
    child.expect_exact(QUESTION)
    child.send("n")
    child.expect_exact("Projectile Diameter (Inches): ")
    child.sendeof()
    child.expect(pexpect.EOF)
    # The message starts a line of its own, under the tool's name.
    check(child.before.startswith("\r\nnblcalc: input ended before the run was complete\r\n"),
          "input ended: the message on a line of its own: %r" % child.before)
    line_mode_restored(child, "after the input ends")
    child.close()
    check(child.exitstatus == 1, "exit status 1 when the input ends mid-run")


whole_session()
interrupted(at_numeric_prompt=True)
interrupted(at_numeric_prompt=False)
for deadly in DEADLY:
    signalled(deadly)
input_ended()
finish("terminal session")
