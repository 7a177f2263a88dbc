"""The Navy Ballistic Limit calculator for notebooks and scripts.

Every input is a keyword argument named as nblsweep's options are, dashes
written as underscores (diameter, weight, cap_number, soft_cap, ...,
user_nbl, velocity), in inches, pounds and ft/sec, or in mm, kg and m/s with
metric=True; a Y/N answer is True or False; an input not given keeps the
calculator's start-up value. Each set of inputs is taken as a row of a cases
file and goes through the dialog's rules and the penetration model exactly as
a point of nblsweep, so every value equals nblsweep's cell, to the digit.

    run(...)            one point: every value of its row and its results page
    sweep(...)          any input a NumPy array, broadcast as NumPy does: one
                        array per column; .to_pandas(), .svg()
    solve(what, ...)    the thickest plate or greatest obliquity penetrated
    zone(...)           a ship's immune zone from a gun's range table
    inputs()            the table of inputs: units, start-up values, ranges

A value the calculator refuses raises RefusedInput (a ValueError) in
nblsweep's words, naming the argument as written (and for an array the index
of its first refused element); an unknown name raises TypeError with the
nearest name.
"""
import inspect
import os

from . import _nbl

__version__ = _nbl.__version__
RefusedInput = _nbl.RefusedInput
__all__ = ["run", "sweep", "solve", "zone", "inputs", "Run", "Table", "Zone", "RefusedInput"]

_calculator = _nbl.Calculator()
# The units a metric column's name ends in, so that r.NBLTRUE reads NBLTRUE_m/s.
_UNITS = ("_m/s", "_mm", "_J/cm^3")


def _named(names, name):
    if name in names:
        return name
    for unit in _UNITS:
        if name + unit in names:
            return name + unit
    raise AttributeError("no value is named %s (the values: %s)" % (name, ", ".join(names)))


Run = _nbl.Run


run = _nbl.run


def _split(inputs):
    """The scalars and the arrays among the inputs."""
    import numpy as np

    fixed, arrays = {}, {}
    for name, value in inputs.items():
        if isinstance(value, (list, tuple)) or (hasattr(value, "shape") and np.ndim(value) > 0):
            arrays[name] = np.asarray(value, dtype=np.float64)
        elif hasattr(value, "shape"):
            fixed[name] = np.asarray(value).item()
        else:
            fixed[name] = value
    return fixed, arrays


class Table:
    """Runs over arrays: one numpy array per column in the broadcast shape
    (float32, NaN where nblsweep's cell is empty; VERDICT as strings), by
    name as items or attributes; .mask(name) where the cells are empty,
    .to_pandas() a DataFrame with the inputs given as arrays first, .svg()
    nblsweep's chart of a sweep of one or two evenly varied inputs."""

    def __init__(self, request, names, values, verdicts, words):
        self._request = request
        self.names = list(names)
        self._values = values
        self._verdicts = verdicts
        self._words = words
        self._chart = None
        first = next(iter(values.values()), verdicts)
        self.shape = first.shape if first is not None else ()

    def __getitem__(self, name):
        import numpy as np

        name = _named(self.names, name)
        if name == "VERDICT":
            return np.asarray(self._words)[self._verdicts]
        return self._values[name]

    def __getattr__(self, name):
        if name.startswith("_"):
            raise AttributeError(name)
        return self[name]

    def mask(self, name):
        """Where the column's cells are empty."""
        import numpy as np

        values = self[name]
        return values == "" if _named(self.names, name) == "VERDICT" else np.isnan(values)

    def to_pandas(self):
        import numpy as np
        import pandas as pd

        fixed, arrays = self._request[0], self._request[1]
        columns = {}
        for name, array in arrays.items():
            columns[name] = np.broadcast_to(array, self.shape).ravel()
        for name in self.names:
            columns[name] = np.asarray(self[name]).ravel()
        return pd.DataFrame(columns)

    def _sweep(self):
        if self._chart is None:
            fixed, arrays, metric, solve, jobs = self._request
            self._chart = _calculator.sweep_text(fixed, arrays, metric, solve, jobs)
        return self._chart

    def svg(self):
        """nblsweep's chart of the same points, as SVG text."""
        return self._sweep()[1]

    def csv(self):
        """nblsweep's CSV of the same points."""
        return self._sweep()[0]

    def command_line(self):
        """The nblsweep command that gives the same table."""
        return self._sweep()[2]

    def _repr_svg_(self):
        try:
            return self.svg()
        except ValueError:
            return None

    def __repr__(self):
        return "Table(shape=%r, columns=%s)" % (self.shape, ", ".join(self.names))


def _table(solve, metric, jobs, columns, inputs):
    fixed, arrays = _split(inputs)
    if isinstance(columns, str):
        columns = [columns]
    names, values, verdicts, words = _calculator.runs(
        fixed, arrays, metric, list(columns or []), jobs or 0, solve)
    return Table((fixed, arrays, metric, solve, jobs or 0), names, values, verdicts, words)


def sweep(*, metric=False, jobs=None, columns="csv", **inputs):
    return _table("", metric, jobs, columns, inputs)


def solve(what, *, metric=False, jobs=None, columns="csv", **inputs):
    if what not in ("thickness", "obliquity"):
        raise ValueError("solve(%r): expected \"thickness\" or \"obliquity\"" % (what,))
    return _table(what, metric, jobs, columns, inputs)


class Zone:
    """An immune zone as nblzone gives it: .table the columns of its table
    (numpy arrays, verdicts as lists of words), .csv the table's text,
    .summary the summary, .svg() the chart, .to_pandas() the table."""

    def __init__(self, csv, summary, svg, table, command_line):
        self.csv = csv
        self.summary = summary
        self._svg = svg
        self.table = table
        self.command_line = command_line

    def svg(self):
        return self._svg

    def _repr_svg_(self):
        return self._svg

    def to_pandas(self):
        import pandas as pd

        return pd.DataFrame(self.table)

    def __repr__(self):
        return self.summary


def _columns_of(table):
    """A range table given as a data frame or a mapping of columns."""
    import numpy as np

    columns = {}
    for name in list(table.columns if hasattr(table, "columns") else table.keys()):
        values = np.asarray(table[name])
        if values.dtype.kind in "biuf":
            columns[str(name)] = np.ascontiguousarray(values, dtype=np.float64)
        else:
            columns[str(name)] = [str(v) for v in values.tolist()]
    return columns


def zone(*, range_table, belt=None, deck=None, belt_quality=None, belt_elongation=None,
         deck_quality=None, deck_elongation=None, belt_incline=0, plan_angle=0, step=None,
         metric=False, **projectile):
    if isinstance(range_table, (str, os.PathLike)):
        table = os.fspath(range_table)
    else:
        table = _columns_of(range_table)
    ship = {"range_table": table, "belt": belt, "deck": deck, "belt_quality": belt_quality,
            "belt_elongation": belt_elongation, "deck_quality": deck_quality,
            "deck_elongation": deck_elongation, "belt_incline": belt_incline,
            "plan_angle": plan_angle, "step": step}
    return Zone(*_calculator.zone(projectile, metric, ship))


def inputs(metric=False):
    """The table of inputs: for each its name, unit, start-up value, what it
    accepts (the plate's range for the start-up diameter) and when the dialog
    asks it."""
    return list(_nbl.describe(metric))


def _document():
    """The inputs in the docstrings, from the library's table of the question
    rows (each one's unit, start-up value and accepted range), and in the
    signatures."""
    inputs_text = _nbl.input_help()
    parameters = []
    for s in _nbl.describe(False):
        default = False if s.info.yes_no else float(s.info.startup)
        parameters.append(inspect.Parameter(s.info.keyword, inspect.Parameter.KEYWORD_ONLY,
                                            default=default))
    extra = [inspect.Parameter("metric", inspect.Parameter.KEYWORD_ONLY, default=False)]
    table = [inspect.Parameter("jobs", inspect.Parameter.KEYWORD_ONLY, default=None),
             inspect.Parameter("columns", inspect.Parameter.KEYWORD_ONLY, default="csv")]
    sweep.__doc__ = ("Runs over arrays: any input may be a NumPy array (or a list), and the "
                     "arrays broadcast together as NumPy broadcasts them; a Table of one array "
                     "per column. jobs= threads (default: every core); columns=\"csv\" the "
                     "sweep's CSV columns, \"all\" every value of a run, or a list of names."
                     "\n\nInputs (keyword arguments):\n" + inputs_text)
    sweep.__signature__ = inspect.Signature(parameters + extra + table)
    solve.__doc__ = ("The inverse question at every point, solve(\"thickness\", ...) or "
                     "solve(\"obliquity\", ...), as nblsweep --solve: TPEN, T, TPENNEXT, "
                     "TPENMAX, TPENGAPS, TPENLIMIT (OBPEN ...) and the run at TPEN.\n\n"
                     "Inputs (keyword arguments, arrays broadcast as for sweep):\n" + inputs_text)
    solve.__signature__ = inspect.Signature(
        [inspect.Parameter("what", inspect.Parameter.POSITIONAL_ONLY)] + parameters + extra +
        table)
    zone.__doc__ = ("A ship's immune zone against a gun, as nblzone gives it: range_table= a "
                    "CSV file's path, a data frame or a mapping of columns (range, velocity, "
                    "fall); belt= and deck= thicknesses (inches, mm in metric) with their "
                    "_quality and _elongation, belt_incline= and plan_angle= in degrees, step= "
                    "in yards (metres); the projectile and its coverings as for run (not the "
                    "plate, obliquity or velocity).")


_document()
