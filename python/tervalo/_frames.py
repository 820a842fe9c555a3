"""Tables in and out of the engine: which columns of a DataFrame are read and how, and the result
frame with the input's index, the text columns' missing values and the units."""

import math
import warnings
from numbers import Real

import numpy as np
import pandas as pd

from . import _checks, _engine, _units

_INPUT_COLUMNS = {name.lower() for name, _ in _engine.input_columns()}
_RESULT_COLUMNS = {name.lower() for name in _engine.result_header(True)} - _INPUT_COLUMNS
# The columns of the rows' messages, which name the columns as the module's keywords do.
_MESSAGE_COLUMNS = ("status", "gasifier_status")


def as_frame(table):
    """(the table as a DataFrame, the index its results keep: None for a dict of columns)."""
    if isinstance(table, pd.DataFrame):
        return table, table.index
    if isinstance(table, dict):
        return pd.DataFrame(table), None
    raise TypeError("table is a pandas DataFrame or a dict of columns, not "
                    f"{type(table).__name__}")


def header_text(header):
    """A column's header as the engine reads it."""
    return header if isinstance(header, str) else str(header)


def _is_bool(column):
    return pd.api.types.is_bool_dtype(column.dtype)


def _left_out(unknown, results, strict):
    """Warns about (or with `strict` refuses) the columns that are not read."""
    parts = []
    if unknown:
        parts.append("unknown column" + ("s " if len(unknown) > 1 else " ") + ", ".join(
            repr(name) + _checks.close_matches(name.lower(), _INPUT_COLUMNS)
            for name in unknown))
    if results:
        parts.append("result column" + ("s " if len(results) > 1 else " ") +
                     ", ".join(repr(name) for name in results) + " (not an input)")
    if not parts:
        return
    message = "; ".join(parts) + (" not read" if not strict else "")
    if strict:
        raise ValueError(message + ": give strict=False to leave them out")
    warnings.warn(message, UserWarning, stacklevel=4)


def columns_of(frame, *, strict=False):
    """The table's columns the engine reads, as it takes them: numbers as float64 arrays (NaN for
    an empty field), any other column as its objects (see field_text), the name as nothing to
    read."""
    columns, unknown, results = [], [], []
    for place, header in enumerate(frame.columns):
        name = header_text(header)
        key = name.lower()
        column = frame.iloc[:, place]
        if key not in _INPUT_COLUMNS:
            (results if key in _RESULT_COLUMNS else unknown).append(name)
            continue
        if _is_bool(column):
            raise TypeError(f"column {name!r} holds bools, not the numbers or texts it is "
                            "read as")
        if key == "name":
            # Only copied to the results (see names_of), never read by the calculation.
            columns.append((name, "empty", None))
        elif pd.api.types.is_numeric_dtype(column.dtype):
            # A float64 column is read as it is (no copy); others with NaN for pandas' NA.
            numbers = (column.to_numpy() if column.dtype == np.float64 else
                       column.to_numpy(dtype=np.float64, na_value=np.nan))
            columns.append((name, "number", numbers))
        else:
            # The engine holds each object while its threads read them.
            columns.append((name, "objects",
                            np.ascontiguousarray(column.to_numpy(dtype=object))))
    _left_out(unknown, results, strict)
    return columns


def field_text(column, value):
    """The field of one value of a column of objects that is not None, a float or a str of ASCII
    characters (the engine reads those itself): a missing value is empty, another number its
    shortest text, a text itself."""
    if _checks.is_missing(value):
        return ""
    if isinstance(value, (bool, np.bool_)):
        raise TypeError(f"column {column!r} holds a bool ({value}), not a number or a text")
    if isinstance(value, str):
        return _checks.text(f"column {column!r}", value)
    if isinstance(value, Real):
        value = float(value)
        return "" if math.isnan(value) else repr(value)
    return _checks.text(f"column {column!r}", str(value))


def _name_text(value):
    """A name as the table gives it: an integral number without ".0", a missing one empty."""
    if _checks.is_missing(value):
        return ""
    if isinstance(value, (bool, np.bool_)):
        return str(value)
    if isinstance(value, float) or isinstance(value, np.floating):
        value = float(value)
        if math.isnan(value):
            return ""
        return str(int(value)) if value.is_integer() else repr(value)
    return str(value)


def names_of(frame, rows):
    """The name column of the results: the input's name field as its text, "" where none."""
    for place, header in enumerate(frame.columns):
        if header_text(header).lower() == "name":
            column = frame.iloc[:, place]
            if column.dtype == object:
                values = np.array(column.to_numpy(dtype=object), dtype=object, copy=True)
                for row in _engine.rows_not_str(values):
                    values[row] = _name_text(values[row])
                return values
            return np.array([_name_text(v) for v in column], dtype=object)
    return np.full(rows, "", dtype=object)


def _texts(codes, texts):
    choices = np.empty(len(texts) + 1, dtype=object)
    choices[:len(texts)] = texts
    choices[len(texts)] = None  # the batch wrote nothing
    return choices[np.where(codes < 0, len(texts), codes)]


def result_frame(out, table):
    """The engine's result columns as a DataFrame with the input's index."""
    frame_in, index = table
    numbers = set(out["number_names"])
    texts = out["texts"]
    # The numbers stay one block (no copy); the text columns go in at their places.
    frame = pd.DataFrame(out["numbers"].T, columns=out["number_names"], copy=False)
    for place, name in enumerate(out["header"]):
        if name == "name":
            frame.insert(place, name, names_of(frame_in, len(frame)))
        elif name not in numbers:
            column = texts[name]
            if isinstance(column, tuple):
                codes, distinct = column
                if name in _MESSAGE_COLUMNS:  # few texts: each once
                    distinct = [_checks.keyword_message(text) for text in distinct]
                column = _texts(codes, distinct)
            frame.insert(place, name, column)
    if index is not None:
        frame.index = index
    frame.attrs["units"] = _units.units_of(out["number_names"])
    return frame


class Accessor:
    """``frame.tervalo``: the package's functions on this DataFrame of fuels."""

    def __init__(self, frame):
        self._frame = frame

    def calc(self, **options):
        """``tervalo.batch(frame, **options)``: every fuel of the frame calculated."""
        from . import batch

        return batch(self._frame, **options)

    def gasify(self, **conditions):
        """``tervalo.gasify(frame, **conditions)``: the gasifier estimate of every fuel."""
        from . import gasify

        return gasify(self._frame, **conditions)
