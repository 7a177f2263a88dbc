"""The real nblsweep binary's output as other programs read it: every JSON
Lines line parses with Python's json (no NaN or Infinity), each object with
the same keys, its stored values numbers; a cases file gives
one named row per case to the csv module; CSV records end in LF, or CR LF with
--crlf; --metric names its units; a metric chart labels its axes in them; a
bad cases file gives status 2, one line on stderr and nothing on stdout.

usage: check_formats.py NBLSWEEP WORK_DIR
"""
import csv
import io
import json
import os
import subprocess
import sys
import xml.etree.ElementTree as ET


def run(nblsweep, *args):
    """The tool with an empty stdin: (status, stdout bytes, stderr text)."""
    done = subprocess.run([nblsweep, *args], stdin=subprocess.DEVNULL, capture_output=True,
                          check=False)
    return done.returncode, done.stdout, done.stderr.decode()


def ok(nblsweep, *args):
    status, out, err = run(nblsweep, *args)
    if status != 0 or err:
        raise AssertionError(f"nblsweep {' '.join(args)}: status {status}: {err}")
    return out


def no_constant(name):
    raise AssertionError(f"{name} is not JSON")


def check_jsonl(nblsweep, cases_path):
    runs = [
        ["--thickness", "0.3", "--obliquity", "70", "--vary", "velocity=50:3500:50"],
        ["--windscreen", "5", "--vary", "windscreen-mult=1e34:1e35:1e34"],  # huge NBLs, guards
        ["--diameter", "6", "--weight", "130", "--thickness", "1.5", "--obliquity", "60",
         "--cap", "20", "--cap-number", "1", "--edge", "--vary", "edge-drop=-250:-10:20"],
        ["--cases", cases_path, "--vary", "obliquity=0:80:20"],
        ["--cases", cases_path, "--metric"],
    ]
    for args in runs:
        out = ok(nblsweep, *args, "--format", "jsonl").decode("utf-8")
        assert out.endswith("\n") and "\r" not in out, args
        keys = None
        for line in out.splitlines():
            obj = json.loads(line, parse_constant=no_constant)
            assert isinstance(obj, dict), line
            if keys is None:
                keys = list(obj)
            assert list(obj) == keys, f"{args}: keys differ: {line}"
            for key in ("D", "WT", "T", "TD", "TDRAW", "PENWT", "VS", "OB"):
                value = obj[key]
                assert isinstance(value, (int, float)), (key, value)
            assert obj["version"], line
        assert keys[-1] == "version", keys


def check_cases_csv(nblsweep, cases_path):
    out = ok(nblsweep, "--cases", cases_path, "--thickness", "1.5", "--obliquity", "60")
    rows = list(csv.DictReader(io.StringIO(out.decode("utf-8"), newline="")))
    names = [row["case"] for row in rows]
    assert names == ["6-in Mk 35, 130 lb", "3-in M79 shot", '8-in "hooded"'], names
    assert all(row["VERDICT"] for row in rows), rows


def check_line_ends(nblsweep):
    lf = ok(nblsweep, "--vary", "obliquity=0:80:10")
    crlf = ok(nblsweep, "--vary", "obliquity=0:80:10", "--crlf")
    assert b"\r" not in lf and lf.count(b"\n") == 10, lf
    assert crlf.count(b"\r\n") == 10 and crlf.replace(b"\r\n", b"\n") == lf, crlf


def check_metric(nblsweep, work_dir):
    out = ok(nblsweep, "--metric", "--vary", "velocity=100:1000:100").decode()
    header = out.splitlines()[0].split(",")
    assert header[:3] == ["velocity_m/s", "NBLM79_m/s", "NBLTRUE_m/s"], header
    assert "KEDENSITY_J/cm^3" in header and "VR_m/s" in header, header
    chart = os.path.join(work_dir, "metric.svg")
    ok(nblsweep, "--metric", "--vary", "thickness=10:100:10", "--svg", chart)
    titles = [t.text for t in ET.parse(chart).getroot().iter("{http://www.w3.org/2000/svg}text")]
    assert "Plate thickness (mm)" in titles, titles
    assert "Navy ballistic limit, striking velocity (m/s)" in titles, titles


def check_bad_file(nblsweep, work_dir):
    bad = os.path.join(work_dir, "bad_cases.csv")
    with open(bad, "w", encoding="utf-8", newline="") as f:
        f.write("case,velocity\nfast,1500\nslow,0\n")
    status, out, err = run(nblsweep, "--cases", bad)
    assert status == 2 and out == b"", (status, out)
    assert err.count("\n") == 1 and err.startswith(f"nblsweep: {bad} line 3, column \"velocity\""), err


def main():
    nblsweep, work_dir = sys.argv[1], sys.argv[2]
    os.makedirs(work_dir, exist_ok=True)
    cases_path = os.path.join(work_dir, "three_shells.csv")
    with open(cases_path, "w", encoding="utf-8", newline="") as f:
        f.write("case,diameter,weight,cap,cap-number,notched,intact,edge,hood,windscreen\r\n"
                "\"6-in Mk 35, 130 lb\",6,130,20,1,Y,Y,Y,,\r\n"
                "3-in M79 shot,3,15,,,,,,,\r\n"
                "\"8-in \"\"hooded\"\"\",8,260,,,,,,5.2,5.1\r\n")
    check_jsonl(nblsweep, cases_path)
    check_cases_csv(nblsweep, cases_path)
    check_line_ends(nblsweep)
    check_metric(nblsweep, work_dir)
    check_bad_file(nblsweep, work_dir)
    print("formats: ok")


if __name__ == "__main__":
    main()
