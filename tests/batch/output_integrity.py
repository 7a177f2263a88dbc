"""Both tools as a user meets them in pipes and with hostile input: write
errors end the run with status 3 and the reason, charts are written whole or
not at all, and input lines of any length keep memory small.

Usage: output_integrity.py NBLCALC NBLSWEEP WORK_DIR SANITIZED(0|1)
"""

import os
import signal
import subprocess
import sys
import tempfile
import threading
import time
import xml.etree.ElementTree as ElementTree

NBLCALC, NBLSWEEP, WORK_DIR, SANITIZED = sys.argv[1], sys.argv[2], sys.argv[3], sys.argv[4] == "1"

TYPICAL_RUN = b"N\n" + b"\n" * 12 + b"N\n"
SMALL_SWEEP = ["--vary", "velocity=1000:2000:100"]
# A map of nearly a million points; interrupted sweeps write it into a pipe
# nobody reads, so they are sure to be still running when the signal comes.
BIG_MAP = ["--vary", "obliquity=0:80:0.1", "--vary", "velocity=100:3500:3"]

failures = []


def check(condition, what):
    if not condition:
        failures.append(what)
        print("FAIL:", what)


def run(command, stdin=b"", stdout=subprocess.PIPE, **kwargs):
    return subprocess.run(command, input=stdin, stdout=stdout, stderr=subprocess.PIPE, **kwargs)


def leftovers(folder):
    """Temporary chart files left in a folder."""
    return [name for name in os.listdir(folder) if name.startswith(".")]


def fresh_folder(name):
    folder = os.path.join(WORK_DIR, name)
    os.makedirs(folder, exist_ok=True)
    for entry in os.listdir(folder):
        os.remove(os.path.join(folder, entry))
    return folder


def write_failures():
    cases = [
        ("nblcalc", [NBLCALC], TYPICAL_RUN),
        ("nblsweep", [NBLSWEEP] + SMALL_SWEEP, b""),
    ]
    for tool, command, answers in cases:
        with open("/dev/full", "wb") as full:
            result = run(command, answers, stdout=full)
        check(result.returncode == 3, f"{tool} > /dev/full: status {result.returncode}")
        check(result.stderr == f"{tool}: cannot write the output: No space left on device\n".encode(),
              f"{tool} > /dev/full: message {result.stderr!r}")

        closed = subprocess.run(command, input=answers, stderr=subprocess.PIPE,
                                stdout=subprocess.DEVNULL, pass_fds=(), close_fds=True,
                                preexec_fn=lambda: os.close(1))
        check(closed.returncode == 3, f"{tool} >&-: status {closed.returncode}")
        check(closed.stderr == f"{tool}: cannot write the output: Bad file descriptor\n".encode(),
              f"{tool} >&-: message {closed.stderr!r}")

    # An input that ends mid-run and an output that cannot be written: the
    # write failure is what the status reports.
    with open("/dev/full", "wb") as full:
        result = run([NBLCALC], b"N\n\n\n", stdout=full)
    check(result.returncode == 3, f"input ended early into /dev/full: status {result.returncode}")


def closed_pipe(ignore_sigpipe):
    """nblsweep into a pipe whose reader has gone."""
    reader, writer = os.pipe()
    os.close(reader)

    def child_setup():
        signal.signal(signal.SIGPIPE, signal.SIG_IGN if ignore_sigpipe else signal.SIG_DFL)

    result = subprocess.run([NBLSWEEP] + SMALL_SWEEP, stdin=subprocess.DEVNULL, stdout=writer,
                            stderr=subprocess.PIPE, preexec_fn=child_setup)
    os.close(writer)
    return result


def pipes():
    ignored = closed_pipe(True)
    check(ignored.returncode == 3, f"SIGPIPE ignored: status {ignored.returncode}")
    check(ignored.stderr == b"nblsweep: cannot write the output: Broken pipe\n",
          f"SIGPIPE ignored: message {ignored.stderr!r}")
    default = closed_pipe(False)
    check(default.returncode == -signal.SIGPIPE, f"SIGPIPE default: status {default.returncode}")
    check(default.stderr == b"", f"SIGPIPE default: message {default.stderr!r}")


def interrupted_charts():
    folder = fresh_folder("interrupted")
    chart = os.path.join(folder, "m.svg")
    old = b"<svg>an earlier chart</svg>\n"

    # `| head -3`: the reader goes away after three lines.
    with open(chart, "wb") as f:
        f.write(old)
    sweep = subprocess.Popen([NBLSWEEP] + BIG_MAP + ["--svg", chart], stdout=subprocess.PIPE,
                             stderr=subprocess.PIPE, stdin=subprocess.DEVNULL)
    for _ in range(3):
        sweep.stdout.readline()
    sweep.stdout.close()
    sweep.wait()
    check(sweep.returncode == -signal.SIGPIPE, f"| head -3: status {sweep.returncode}")
    check(open(chart, "rb").read() == old, "| head -3 changed the existing chart")
    check(leftovers(folder) == [], f"| head -3 left {leftovers(folder)}")

    # SIGTERM and SIGINT in the middle of the sweep.
    for sig in (signal.SIGTERM, signal.SIGINT, signal.SIGHUP):
        sweep = subprocess.Popen([NBLSWEEP] + BIG_MAP + ["--svg", chart], stdout=subprocess.PIPE,
                                 stderr=subprocess.PIPE, stdin=subprocess.DEVNULL)
        sweep.stdout.readline()
        time.sleep(0.2)
        sweep.send_signal(sig)
        sweep.wait()
        sweep.stdout.close()
        check(sweep.returncode == -sig, f"signal {sig}: status {sweep.returncode}")
        check(open(chart, "rb").read() == old, f"signal {sig} changed the existing chart")
        check(leftovers(folder) == [], f"signal {sig} left {leftovers(folder)}")

    # Refused before anything is written, and a table that cannot be written.
    refused = run([NBLSWEEP, "--vary", "velocity=0:100:10", "--svg", chart])
    check(refused.returncode == 2, f"refused value with --svg: status {refused.returncode}")
    with open("/dev/full", "wb") as full:
        failed = run([NBLSWEEP] + SMALL_SWEEP + ["--svg", chart], stdout=full)
    check(failed.returncode == 3, f"table into /dev/full with --svg: status {failed.returncode}")
    check(open(chart, "rb").read() == old, "a failed sweep changed the existing chart")
    check(leftovers(folder) == [], f"a failed sweep left {leftovers(folder)}")

    missing = run([NBLSWEEP] + SMALL_SWEEP + ["--svg", os.path.join(folder, "no", "m.svg")])
    check(missing.returncode == 3, f"chart in a missing folder: status {missing.returncode}")
    check(missing.stdout == b"", "chart in a missing folder: rows written before the failure")
    check(missing.stderr.endswith(b": No such file or directory\n"),
          f"chart in a missing folder: message {missing.stderr!r}")
    directory = run([NBLSWEEP] + SMALL_SWEEP + ["--svg", folder])
    check(directory.returncode == 3, f"chart onto a folder: status {directory.returncode}")
    check(leftovers(folder) == [], f"a chart onto a folder left {leftovers(folder)}")


def chart_targets():
    folder = fresh_folder("targets")
    real = os.path.join(folder, "real.svg")
    link = os.path.join(folder, "link.svg")
    with open(real, "wb") as f:
        f.write(b"old")
    os.chmod(real, 0o640)
    os.symlink("real.svg", link)
    result = run([NBLSWEEP] + SMALL_SWEEP + ["--svg", link])
    check(result.returncode == 0, f"chart through a link: status {result.returncode}")
    check(os.path.islink(link), "the symbolic link was replaced instead of its target")
    check(open(real, "rb").read().rstrip().endswith(b"</svg>"), "the link's target holds no chart")
    check(os.stat(real).st_mode & 0o777 == 0o640, f"mode not kept: {oct(os.stat(real).st_mode)}")

    # Written directly: standard output and a FIFO.
    through_stdout = run([NBLSWEEP] + SMALL_SWEEP + ["--svg", "/dev/stdout"])
    check(through_stdout.returncode == 0 and through_stdout.stdout.rstrip().endswith(b"</svg>"),
          "chart to /dev/stdout")
    fifo = os.path.join(folder, "chart.fifo")
    os.mkfifo(fifo)
    received = []
    reader = threading.Thread(target=lambda: received.append(open(fifo, "rb").read()))
    reader.start()
    result = run([NBLSWEEP] + SMALL_SWEEP + ["--svg", fifo])
    reader.join(10)
    check(result.returncode == 0 and received and received[0].rstrip().endswith(b"</svg>"),
          "chart into a FIFO")
    check(leftovers(folder) == [], f"charts written directly left {leftovers(folder)}")


def racing_charts():
    folder = fresh_folder("racing")
    chart = os.path.join(folder, "m.svg")
    maps = [["--vary", "obliquity=0:80:2", "--vary", "velocity=500:2000:50"],
            ["--vary", "obliquity=0:80:1", "--vary", "velocity=500:2000:25"]]
    for _ in range(5):
        sweeps = [subprocess.Popen([NBLSWEEP] + m + ["--svg", chart], stdout=subprocess.DEVNULL,
                                   stderr=subprocess.PIPE, stdin=subprocess.DEVNULL) for m in maps]
        statuses = [s.wait() for s in sweeps]
        check(statuses == [0, 0], f"racing sweeps: statuses {statuses}")
        text = open(chart, "rb").read()
        check(text.count(b"</svg>") == 1, "racing sweeps: not one closing tag")
        try:
            ElementTree.fromstring(text)
        except ElementTree.ParseError as error:
            check(False, f"racing sweeps: the chart is not valid XML: {error}")
        check(leftovers(folder) == [], f"racing sweeps left {leftovers(folder)}")


def peak_kib(pid):
    """The peak resident memory of a running process since it started."""
    with open(f"/proc/{pid}/status") as status_file:
        fields = dict(line.split(":", 1) for line in status_file if ":" in line)
    return int(fields["VmHWM"].split()[0])


def calculator_at_last_question(answer_chunks):
    """nblcalc given the answers, waiting at the another-run question with its
    input still open: its peak memory and, once the input is closed, its
    status and transcript."""
    with tempfile.TemporaryFile() as out:
        child = subprocess.Popen([NBLCALC], stdin=subprocess.PIPE, stdout=out,
                                 stderr=subprocess.DEVNULL)
        for chunk in answer_chunks:
            child.stdin.write(chunk)
        child.stdin.flush()
        deadline = time.monotonic() + 20
        while time.monotonic() < deadline:
            out.seek(0)
            if b"ANOTHER RUN" in out.read():
                break
            time.sleep(0.05)
        peak = peak_kib(child.pid)
        child.stdin.close()
        status = child.wait()
        out.seek(0)
        return status, out.read(), peak


def bounded_input():
    typical = [b"N\n" + b"\n" * 12]
    _, _, baseline = calculator_at_last_question(typical)
    # A 100 MB answer at the diameter prompt: not a number the dialog takes,
    # so refused and asked again; then the typical run's answers.
    block = b"7" * (1024 * 1024)
    long_line = [b"N\n"] + [block] * 100 + [b"\n" + b"\n" * 12]
    status, out, peak = calculator_at_last_question(long_line)
    check(status == 0, f"100 MB line: status {status}")
    check(b"ANOTHER RUN" in out, "100 MB line: the run did not reach its page")
    check(peak - baseline < 8 * 1024, f"100 MB line: peak {peak} KiB against {baseline} KiB")
    check(b"7" * (64 * 1024) in out and b"7" * (64 * 1024 + 1) not in out,
          "100 MB line: the echo does not show exactly its first 64 KiB")

    # /dev/zero never ends a line: the program keeps reading and dropping.
    with open("/dev/zero", "rb") as zero:
        child = subprocess.Popen([NBLCALC], stdin=zero, stdout=subprocess.DEVNULL,
                                 stderr=subprocess.DEVNULL)
        time.sleep(1.5)
        zero_peak = peak_kib(child.pid)
        child.kill()
        child.wait()
    check(zero_peak - baseline < 8 * 1024, f"/dev/zero: peak {zero_peak} KiB against {baseline} KiB")
    if not SANITIZED:
        check(zero_peak < 16 * 1024, f"/dev/zero: peak {zero_peak} KiB, above 16 MB")
    print(f"peak memory: typical run {baseline} KiB, 100 MB line {peak} KiB, /dev/zero {zero_peak} KiB")


def main():
    os.makedirs(WORK_DIR, exist_ok=True)
    for case in (write_failures, pipes, interrupted_charts, chart_targets, racing_charts,
                 bounded_input):
        case()
    if failures:
        print(f"{len(failures)} failure(s)")
        return 1
    print("all output-integrity checks passed")
    return 0


if __name__ == "__main__":
    sys.exit(main())
