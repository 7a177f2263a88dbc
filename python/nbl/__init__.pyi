# The nbl package's interface, for editors and type checkers.
from os import PathLike
from typing import Any, Mapping, Sequence

import numpy as np
from numpy.typing import ArrayLike, NDArray

__version__: str

class RefusedInput(ValueError):
    input: str | None
    index: tuple[int, ...] | None

class Run:
    names: list[str]
    verdict: str
    page: str
    def __getitem__(self, name: str) -> Any: ...
    def __getattr__(self, name: str) -> Any: ...
    def as_dict(self) -> dict[str, Any]: ...

class Table:
    names: list[str]
    shape: tuple[int, ...]
    def __getitem__(self, name: str) -> NDArray[Any]: ...
    def __getattr__(self, name: str) -> NDArray[Any]: ...
    def mask(self, name: str) -> NDArray[np.bool_]: ...
    def to_pandas(self) -> Any: ...
    def svg(self) -> str: ...
    def csv(self) -> str: ...
    def command_line(self) -> str: ...

class Zone:
    csv: str
    summary: str
    table: dict[str, Any]
    command_line: str
    def svg(self) -> str: ...
    def to_pandas(self) -> Any: ...

def run(
    *,
    diameter: float = ...,
    weight: float = ...,
    thickness: float = ...,
    quality: float = ...,
    elongation: float = ...,
    obliquity: float = ...,
    windscreen: float = ...,
    windscreen_mult: float = ...,
    hood: float = ...,
    cap: float = ...,
    cap_number: float = ...,
    soft_cap: bool = ...,
    notched: bool = ...,
    decap: float = ...,
    shatter_mult: float = ...,
    shatter_thickness: float = ...,
    intact: bool = ...,
    intact_mult: float = ...,
    edge: bool = ...,
    edge_drop: float = ...,
    edge_mult: float = ...,
    user_nbl: float = ...,
    velocity: float = ...,
    metric: bool = False,
) -> Run: ...

def sweep(
    *,
    diameter: float | ArrayLike = ...,
    weight: float | ArrayLike = ...,
    thickness: float | ArrayLike = ...,
    quality: float | ArrayLike = ...,
    elongation: float | ArrayLike = ...,
    obliquity: float | ArrayLike = ...,
    windscreen: float | ArrayLike = ...,
    windscreen_mult: float | ArrayLike = ...,
    hood: float | ArrayLike = ...,
    cap: float | ArrayLike = ...,
    cap_number: float | ArrayLike = ...,
    soft_cap: bool | ArrayLike = ...,
    notched: bool | ArrayLike = ...,
    decap: float | ArrayLike = ...,
    shatter_mult: float | ArrayLike = ...,
    shatter_thickness: float | ArrayLike = ...,
    intact: bool | ArrayLike = ...,
    intact_mult: float | ArrayLike = ...,
    edge: bool | ArrayLike = ...,
    edge_drop: float | ArrayLike = ...,
    edge_mult: float | ArrayLike = ...,
    user_nbl: float | ArrayLike = ...,
    velocity: float | ArrayLike = ...,
    metric: bool = False,
    jobs: int | None = None,
    columns: str | Sequence[str] = "csv",
) -> Table: ...

def solve(
    what: str,
    /,
    *,
    diameter: float | ArrayLike = ...,
    weight: float | ArrayLike = ...,
    thickness: float | ArrayLike = ...,
    quality: float | ArrayLike = ...,
    elongation: float | ArrayLike = ...,
    obliquity: float | ArrayLike = ...,
    windscreen: float | ArrayLike = ...,
    windscreen_mult: float | ArrayLike = ...,
    hood: float | ArrayLike = ...,
    cap: float | ArrayLike = ...,
    cap_number: float | ArrayLike = ...,
    soft_cap: bool | ArrayLike = ...,
    notched: bool | ArrayLike = ...,
    decap: float | ArrayLike = ...,
    shatter_mult: float | ArrayLike = ...,
    shatter_thickness: float | ArrayLike = ...,
    intact: bool | ArrayLike = ...,
    intact_mult: float | ArrayLike = ...,
    edge: bool | ArrayLike = ...,
    edge_drop: float | ArrayLike = ...,
    edge_mult: float | ArrayLike = ...,
    user_nbl: float | ArrayLike = ...,
    velocity: float | ArrayLike = ...,
    metric: bool = False,
    jobs: int | None = None,
    columns: str | Sequence[str] = "csv",
) -> Table: ...

def zone(
    *,
    range_table: str | PathLike[str] | Mapping[str, ArrayLike] | Any,
    belt: float | None = None,
    deck: float | None = None,
    belt_quality: float | None = None,
    belt_elongation: float | None = None,
    deck_quality: float | None = None,
    deck_elongation: float | None = None,
    belt_incline: float = 0,
    plan_angle: float = 0,
    step: float | None = None,
    metric: bool = False,
    **projectile: float | bool,
) -> Zone: ...

def inputs(metric: bool = False) -> list[Any]: ...
