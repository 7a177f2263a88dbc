"""The Python module against the tools: random points of every covering kind
and random maps give nblsweep's cells to the digit, solves and zones its and
nblzone's tables, charts its SVG; refusals in the sweep's words name the
argument as written; arrays broadcast and run on any number of threads."""
import csv
import io
import json
import math
import os
import random
import shutil
import subprocess
import sys

import numpy as np
import pytest

import nbl

FLAGS = {"soft_cap", "notched", "intact", "edge"}


def page_text(value):
    """The page's number text of a value: "%.7G", negative zero as 0."""
    if value is None or math.isnan(float(value)):
        return ""
    text = "%.7G" % float(value)
    return "0" if text == "-0" else text


def arguments(inputs, metric=False):
    args = []
    for name, value in inputs.items():
        option = "--" + name.replace("_", "-")
        if name in FLAGS:
            if value:
                args.append(option)
        else:
            args += [option, repr(value)]
    return args + (["--metric"] if metric else [])


def tool(program, args):
    done = subprocess.run([program] + args, capture_output=True, text=True)
    return done.returncode, done.stdout, done.stderr


def random_inputs(rng):
    d = round(rng.uniform(1, 17), 1)
    v = {"diameter": d, "weight": round(d ** 3 * 0.5, 1),
         "thickness": round(rng.uniform(0.05, 6.3 * d), 3), "obliquity": round(rng.uniform(0, 82), 2)}
    if rng.random() < 0.5:
        v["windscreen"] = round(rng.uniform(0, 26), 1)
    kind = rng.randrange(3)
    if kind == 1:
        v["hood"] = round(rng.uniform(0, 12), 1)
    elif kind == 2:
        v["cap"] = round(rng.uniform(0.5, 25), 1)
        v["cap_number"] = rng.choice([1, 2])
        if rng.random() < 0.3:
            v["soft_cap"] = True
        else:
            v["notched"] = rng.random() < 0.5
            if rng.random() < 0.5:
                v["edge"] = True
                v["edge_drop"] = round(rng.uniform(-40, -1), 1)
        if rng.random() < 0.5:
            v["intact"] = True
        if rng.random() < 0.5:
            v["decap"] = round(rng.uniform(0.03, 0.25), 4)
    if rng.random() < 0.2:
        v["user_nbl"] = rng.randrange(3000)
    v["velocity"] = rng.randrange(200, 3600)
    return v


def test_random_points_are_nblsweeps_rows_and_refusals(nblsweep):
    rng = random.Random(25)
    compared = refused = 0
    for i in range(120):
        inputs = random_inputs(rng)
        metric = i % 4 == 3
        status, out, err = tool(nblsweep, arguments(inputs, metric) + ["--format", "jsonl"])
        try:
            run = nbl.run(metric=metric, **inputs)
        except nbl.RefusedInput as e:
            assert status == 2, (inputs, str(e))
            # The sweep's words after the argument as written.
            assert err.split(": ", 2)[2] == str(e).split(": ", 1)[1] + "\n", (inputs, err, str(e))
            refused += 1
            continue
        assert status == 0, (inputs, err)
        row = json.loads(out, parse_float=str, parse_int=str)
        assert list(row)[:-1] == run.names
        for k, key in enumerate(run.names):
            value = run[key]
            if key == "VERDICT":
                assert value == row[key]
            elif row[key] is None:
                assert value is None, (key, inputs)
            else:
                assert isinstance(value, np.float32)
                # The stored run (27 and 5 keys) in the shortest text that reads back, the
                # page's values as the page prints them.
                if k < 32:
                    assert value == np.float32(row[key]), (key, inputs, value, row[key])
                else:
                    assert page_text(value) == row[key], (key, inputs, value, row[key])
        assert run.as_dict()["VERDICT"] == row["VERDICT"]
        compared += 1
    assert compared > 60 and refused > 10


def test_random_maps_are_nblsweeps_cell_for_cell(nblsweep):
    rng = np.random.default_rng(26)
    for i in range(6):
        n, m = int(rng.integers(2, 40)), int(rng.integers(2, 60))
        obliquity = np.linspace(0, 80, n)
        velocity = 100.0 + 25.0 * np.arange(m)
        fixed = {"thickness": 0.3, "windscreen": 5.1, "hood": 5.2} if i % 2 else {
            "thickness": 1.5, "cap": 20, "cap_number": 1, "edge": True}
        table = nbl.sweep(obliquity=obliquity[:, None], velocity=velocity, jobs=1 + i % 3,
                          **fixed)
        status, out, err = tool(nblsweep, arguments(fixed) + [
            "--vary", "obliquity=0:80:%r" % (80 / (n - 1)), "--vary",
            "velocity=100:%r:25" % float(velocity[-1])])
        assert status == 0, err
        rows = list(csv.DictReader(io.StringIO(out)))
        assert table.shape == (n, m) and len(rows) == n * m
        for name in table.names:
            values = table[name].ravel()
            cells = [r[name] for r in rows]
            if name == "VERDICT":
                assert list(values) == cells
            else:
                assert [page_text(v) for v in values] == cells, name
                assert list(table.mask(name).ravel()) == [c == "" for c in cells]
        # The chart is nblsweep's.
        if i < 2:
            chart = os.path.join(os.path.dirname(nblsweep), "tests", "python_map.svg")
            tool(nblsweep, arguments(fixed) + [
                "--vary", "obliquity=0:80:%r" % (80 / (n - 1)), "--vary",
                "velocity=100:%r:25" % float(velocity[-1]), "--svg", chart])
            with open(chart) as f:
                assert table.svg() == f.read()
            assert table._repr_svg_() == table.svg()


# With an answer at every point, and with none (no obliquity lets an 18-inch
# plate through): the rows without a run at their answer have empty cells.
@pytest.mark.parametrize("what, fixed", [
    ("thickness", {"windscreen": 25, "hood": 50}),
    ("obliquity", {"thickness": 18}),
])
def test_solve_is_the_solved_sweep(nblsweep, what, fixed):
    velocity = np.arange(1000, 3501, 250.0)
    table = nbl.solve(what, velocity=velocity, **fixed)
    options = []
    for name, value in fixed.items():
        options += ["--" + name, str(value)]
    command = options + ["--vary", "velocity=1000:3500:250", "--solve", what]
    status, out, _ = tool(nblsweep, command)
    rows = list(csv.DictReader(io.StringIO(out)))
    for name in table.names:
        cells = [r[name] for r in rows]
        values = table[name]
        assert (list(values) if name == "VERDICT" else [page_text(v) for v in values]) == cells
    assert table.command_line() == "nblsweep " + " ".join(command)


def test_zone_from_a_path_a_frame_and_a_mapping(nblzone, source, tmp_path):
    path = os.path.join(source, "docs", "range_table", "16in_2700lb_2500fps.csv")
    ship = ["--diameter", "16", "--weight", "2700", "--belt", "12.2", "--belt-incline", "19",
            "--deck", "6", "--step", "1000"]
    table = tool(nblzone, ["--range-table", path] + ship)[1]
    summary = tool(nblzone, ["--range-table", path, "--summary"] + ship)[1]
    # A table given as columns is named "range_table" in the summary: the tool's summary of a
    # file of that name.
    shutil.copy(path, tmp_path / "range_table")
    named = subprocess.run([nblzone, "--range-table", "range_table", "--summary"] + ship,
                           capture_output=True, text=True, cwd=tmp_path).stdout
    pandas = pytest.importorskip("pandas")
    frame = pandas.read_csv(path)
    for given in (path, frame, {c: frame[c].to_numpy() for c in frame.columns}):
        z = nbl.zone(range_table=given, diameter=16, weight=2700, belt=12.2, belt_incline=19,
                     deck=6, step=1000)
        if given is path:
            assert z.csv == table
        else:
            assert z.csv.split("\n", 1)[1] == table.split("\n", 1)[1]
        assert z.summary == (summary if given is path else named)
        rows = list(csv.DictReader(io.StringIO(table)))
        assert list(z.table) == list(rows[0])
        assert [page_text(v) for v in z.table["DECKTPEN"]] == [r["DECKTPEN"] for r in rows]
        assert list(z.table["BELTVERDICT"]) == [r["BELTVERDICT"] for r in rows]
        assert list(z.to_pandas().columns) == list(rows[0])
        assert z.svg().startswith("<?xml") or z.svg().startswith("<svg")


def test_refusals_name_the_argument_as_written():
    with pytest.raises(nbl.RefusedInput) as e:
        nbl.run(diameter=0)
    assert str(e.value).startswith("diameter=0: refused (accepted: ")
    assert e.value.input == "diameter" and isinstance(e.value, ValueError)
    with pytest.raises(TypeError, match=r"no input is named thicknes \(did you mean thickness\?\)"):
        nbl.run(thicknes=2)
    for bad in (math.nan, math.inf):
        with pytest.raises(nbl.RefusedInput, match="not a number"):
            nbl.run(velocity=bad)
    with pytest.raises(nbl.RefusedInput, match=r"diameter='14': not a number"):
        nbl.run(diameter="14")
    with pytest.raises(nbl.RefusedInput, match="hood and cap exclude each other"):
        nbl.run(hood=5, cap=3)
    with pytest.raises(nbl.RefusedInput, match="cap above 0 needs cap_number 1 or 2"):
        nbl.run(cap=3)
    with pytest.raises(nbl.RefusedInput, match="windscreen_mult has no effect"):
        nbl.run(windscreen_mult=2)
    with pytest.raises(nbl.RefusedInput) as e:
        nbl.sweep(thickness=np.array([[1, 2], [20, 3]]))
    assert e.value.index == (1, 0)
    assert str(e.value).startswith("thickness[1, 0]=20: refused")
    with pytest.raises(nbl.RefusedInput, match=r"velocity\[2\]=nan: not a number"):
        nbl.sweep(velocity=[1000, 1200, math.nan])
    with pytest.raises(ValueError, match="do not broadcast"):
        nbl.sweep(diameter=[1, 2, 3], weight=[10, 20])


def test_threads_and_metric_give_the_same_values():
    obliquity = np.linspace(0, 80, 101)[:, None]
    velocity = np.arange(100, 3500, 17.0)
    one = nbl.sweep(obliquity=obliquity, velocity=velocity, thickness=0.3, jobs=1, columns="all")
    many = nbl.sweep(obliquity=obliquity, velocity=velocity, thickness=0.3, jobs=4, columns="all")
    for name in one.names:
        assert np.array_equal(one[name], many[name], equal_nan=name != "VERDICT"), name
    # A point of the arrays is the run of its inputs.
    r = nbl.run(obliquity=float(obliquity[40, 0]), velocity=float(velocity[77]), thickness=0.3)
    assert r.NBLTRUE == one.NBLTRUE[40, 77] and r.verdict == one.VERDICT[40, 77]
    m = nbl.run(metric=True, diameter=152.4, weight=58.967, thickness=38.1, obliquity=60,
                velocity=400)
    assert m["NBLTRUE_m/s"] == m.NBLTRUE == np.float32(358)


def test_help_lists_every_input_and_the_stub_too(source):
    names = [s.info.keyword for s in nbl.inputs()]
    assert len(names) == 23
    doc = nbl.run.__doc__
    for name in names:
        assert "    %s: " % name in doc
    assert "accepts " in doc and "ft/sec" in doc
    import inspect
    assert list(inspect.signature(nbl.sweep).parameters) == names + ["metric", "jobs", "columns"]
    with open(os.path.join(source, "python", "nbl", "__init__.pyi")) as f:
        stub = f.read()
    for name in names:
        assert "    %s: " % name in stub


def test_pandas_is_optional_and_a_table_makes_a_frame(build):
    code = ("import sys; sys.modules['pandas'] = None; import nbl; "
            "t = nbl.sweep(velocity=[1000, 2000]); print(t.NBLTRUE.tolist())")
    done = subprocess.run([sys.executable, "-c", code], capture_output=True, text=True,
                          env=dict(os.environ))
    assert done.returncode == 0, done.stderr
    pandas = pytest.importorskip("pandas")
    frame = nbl.sweep(velocity=[1000, 2000], obliquity=[[0], [60]]).to_pandas()
    assert list(frame.columns[:3]) == ["velocity", "obliquity", "NBLM79"]
    assert len(frame) == 4 and frame["VERDICT"].dtype == object
