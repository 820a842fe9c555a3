"""Tables in and out: the index, which columns are read and how, missing values, the text and
number conventions, units and the DataFrame accessor."""

import io
import warnings

import numpy as np
import pandas as pd
import pytest

import tervalo
from tervalo_support import COAL, cli, coal_row, needs_cli


def survey():
    """Three coals that differ in carbon, indexed by laboratory sample."""
    rows = [coal_row("a", c=0.72), coal_row("b", c=0.70, o=0.11), coal_row("c", c=0.74, o=0.07)]
    frame = pd.DataFrame(rows, index=pd.Index(["LIMS-3", "LIMS-1", "LIMS-2"], name="sample"))
    return frame


def test_the_results_keep_the_tables_index_so_values_stay_with_their_samples():
    frame = survey().sort_values("c")
    out = tervalo.batch(frame)
    assert out.index.equals(frame.index) and out.index.name == "sample"
    for sample, row in frame.iterrows():
        fuel = tervalo.calc(prox=(row.prox_basis, [row.fc, row.vm, row.moisture, row.ash]),
                            ult=(row.ult_basis, [row.c, row.o, row.h, row.n, row.s, row.ult_ash]))
        assert out.loc[sample, "lhv_used"] == fuel["lhv_used"]
    # The assignment a user writes puts each value on its own sample.
    frame["lhv"] = tervalo.batch(frame)["lhv_used"]
    assert (frame["lhv"] == out["lhv_used"]).all()
    assert pd.concat([frame, out.drop(columns="name")], axis=1).notna()["status"].all()
    # A dict of columns has no index of its own.
    as_dict = tervalo.batch({c: frame[c].to_numpy() for c in frame.columns})
    assert isinstance(as_dict.index, pd.RangeIndex)


@pytest.mark.parametrize("column, values, expected", [
    ("name", [10000, 10001, 10002], ["10000", "10001", "10002"]),
    ("name", [10000.0, np.nan, 2.5], ["10000", "", "2.5"]),
    ("name", pd.array([7, None, 9], dtype="Int64"), ["7", "", "9"]),
    ("name", ["x", None, np.nan], ["x", "", ""]),
])
def test_names_keep_their_text(column, values, expected):
    frame = pd.DataFrame([coal_row(), coal_row(), coal_row()])
    frame[column] = values
    assert tervalo.batch(frame)["name"].tolist() == expected


@needs_cli
def test_a_missing_name_comes_back_as_the_command_line_writes_it():
    frame = pd.DataFrame([coal_row(""), coal_row("b")])
    written = cli("batch", input=frame.to_csv(index=False)).stdout
    expected = pd.read_csv(io.StringIO(written), keep_default_na=False)["name"].tolist()
    assert expected == ["", "b"]
    frame.loc[0, "name"] = None
    assert tervalo.batch(frame)["name"].tolist() == expected


def test_bool_columns_are_ignored_unless_read():
    frame = pd.DataFrame([coal_row(), coal_row()])
    frame["selected"] = [True, False]
    with pytest.warns(UserWarning, match="'selected'"):
        out = tervalo.batch(frame)
    assert out["status"].tolist() == ["ok", "ok"]
    frame["ash"] = [True, False]
    with pytest.raises(TypeError, match="'ash'"):
        tervalo.batch(frame.drop(columns="selected"))
    frame["ash"] = pd.Series([0.1, True], dtype=object)
    with pytest.raises(TypeError, match="'ash'"):
        tervalo.batch(frame.drop(columns="selected"))
    frame = pd.DataFrame([coal_row(hv_basis=True, lhv=30000)])
    with pytest.raises(TypeError, match="'hv_basis'"):
        tervalo.batch(frame)


def test_unknown_and_result_columns_warn_and_are_not_read():
    frame = pd.DataFrame([coal_row(lhv=30000)])
    expected = tervalo.batch(frame)
    typo = frame.assign(**{"hv basis": "AR", "steam_t": 500.0, "lhv_used": 1.0})
    with warnings.catch_warnings(record=True) as caught:
        warnings.simplefilter("always")
        out = tervalo.batch(typo)
    (warning,) = caught
    text = str(warning.message)
    assert issubclass(warning.category, UserWarning)
    assert "'hv basis' (did you mean 'hv_basis'?)" in text and "'steam_t'" in text
    assert "result column 'lhv_used'" in text
    pd.testing.assert_frame_equal(out, expected)
    with pytest.raises(ValueError, match="hv basis"):
        tervalo.batch(typo, strict=True)


def test_missing_analysis_values_are_empty_fields_in_calc_and_batch_alike():
    zero = tervalo.calc(prox=COAL["prox"], ult=("MF", [0.72, 0.09, 0.045, 0.027, 0.0, 0.118]))
    for missing in (None, np.nan, pd.NA):
        fuel = tervalo.calc(prox=COAL["prox"],
                            ult=("MF", [0.72, 0.09, 0.045, 0.027, missing, 0.118]))
        assert fuel == zero
    frame = pd.DataFrame([coal_row(s=np.nan, ult_ash=0.118), coal_row(s=0.0, ult_ash=0.118)])
    out = tervalo.batch(frame)
    assert out.iloc[0].drop("name").equals(out.iloc[1].drop("name"))
    assert out["lhv_used"][0] == zero["lhv_used"]
    # A sum it spoils names the missing fields, in calc, in batch and on the command line.
    with pytest.raises(tervalo.CalculationError, match=r"<> 1.0 \(c and s are missing\)$"):
        tervalo.calc(prox=COAL["prox"], ult=("MF", [None, 0.09, 0.045, 0.027, np.nan, 0.10]))
    spoiled = pd.DataFrame([coal_row(c=pd.NA, s=None)]).astype({"c": "Float64"})
    assert tervalo.batch(spoiled)["status"][0].endswith("<> 1.0 (c and s are missing)")


def test_row_messages_name_columns_not_options():
    frame = pd.DataFrame([coal_row(prox_basis="AD")])
    assert tervalo.batch(frame)["status"][0] == ("Input error: an air-dried analysis needs the "
                                                 "total moisture (total_moisture)")


@needs_cli
def test_the_command_line_names_the_missing_fields_too():
    table = pd.DataFrame([coal_row(c=None)]).to_csv(index=False)
    status = pd.read_csv(io.StringIO(cli("batch", input=table).stdout))["status"][0]
    assert status.endswith("(c is missing)")
    assert status == tervalo.batch(pd.DataFrame([coal_row(c=None)]))["status"][0]


def test_one_convention_for_missing_texts_notes_and_numbers():
    fuel = tervalo.calc(prox=("MAF", [0.6, 0.4, 0, 0]), ult=("MAF", [0.8, 0.1, 0.05, 0.03, 0.02, 0]))
    assert fuel["rank"] is None and fuel["notes"] == [
        "Note: no heating value entered: the heating values, the rank, the heat of formation and "
        "the gasifier rest on correlation 2, an estimate"]
    assert fuel["heating_value_source"] == "corr2" and fuel["lhv_entered"] is None
    assert all(isinstance(v, float) for k, v in fuel.items()
               if k not in tervalo._units.TEXTS and v is not None)
    assert isinstance(fuel["mole_weight"], float)
    frame = pd.DataFrame([coal_row("maf", prox_basis="MAF", fc=0.6, vm=0.4, moisture=0, ash=0,
                                   ult_basis="MAF", c=0.8, o=0.1, h=0.05, n=0.03, s=0.02,
                                   ult_ash=0),
                          coal_row("noted")])
    out = tervalo.batch(frame)
    assert out["rank"][0] is None and out["notes"][0].startswith("Note: no heating value")
    noted = tervalo.calc(**COAL)["notes"]
    assert noted and out["notes"][1] == "; ".join(noted)
    assert out["rank"][1] == "high volatile B bituminous"
    assert out["mole_weight"].dtype == np.float64


def test_units_name_every_number():
    frame = pd.DataFrame([coal_row(oxygen=0.8)])
    out = tervalo.batch(frame)
    units = out.attrs["units"]
    numbers = [c for c in out.columns if out[c].dtype == np.float64]
    assert sorted(units) == sorted(numbers)
    assert units["prox_ar_fc"] == "kg/kg" and units["lhv_used"] == "kJ/kg"
    assert units["hhv_mmmf"] == "Btu/lb" and units["gasifier_temperature"] == "K"
    assert units["gasifier_dry_co"] == "mol/mol" and units["mole_weight"] == "kg/kmol"
    fuel = tervalo.calc(**COAL)
    assert fuel.units["lhv_ar"] == "kJ/kg"
    assert sorted(fuel.units) == sorted(
        k for k in fuel if k not in tervalo._units.TEXTS)


def test_the_dataframe_accessor_runs_the_package_on_the_frame():
    frame = survey()
    pd.testing.assert_frame_equal(frame.tervalo.calc(), tervalo.batch(frame))
    gasified = frame.tervalo.gasify(oxygen=0.8, steam=0.2)
    assert gasified.index.equals(frame.index)
    one = tervalo.gasify(tervalo.calc(prox=COAL["prox"], ult=COAL["ult"]), oxygen=0.8, steam=0.2)
    assert gasified.loc["LIMS-3", "temperature"] == one["temperature"]
    assert gasified.loc["LIMS-3", "dry_CO"] == one["dry"]["CO"]


def test_numbers_and_objects_read_as_their_texts_would():
    """A number column, a column of objects of any kind and the same values given as texts give
    the same results: the engine takes the numbers as numbers and reads them as their texts."""
    lhv = [30000.5, 30000, np.float64(30000.25), "30000.75", "\uff13\uff10\uff10\uff10\uff10",
           None, pd.NA, float("nan"), float("inf"), 1e-310, -0.0, "x"]

    def text(value):
        if value is None or value is pd.NA or (isinstance(value, float) and np.isnan(value)):
            return ""
        return value if isinstance(value, str) else repr(float(value)) if isinstance(
            value, float) else str(value)

    rows = [coal_row(f"row {i}") for i in range(len(lhv))]
    objects = pd.DataFrame(rows).assign(lhv=pd.Series(lhv, dtype=object))
    texts = pd.DataFrame(rows).assign(lhv=[text(v) for v in lhv])
    numbers = pd.DataFrame(rows).assign(
        c=[0.72, float("inf"), 1e-310, -0.0, np.nan, 0.72, 0.72, 0.72, 0.72, 0.72, 0.72, 0.72])
    number_texts = numbers.assign(c=[text(v) for v in numbers["c"]])
    for jobs in (1, 4):
        by_objects, by_texts = tervalo.batch(objects, jobs=jobs), tervalo.batch(texts, jobs=jobs)
        assert by_objects.equals(by_texts)
        assert tervalo.batch(numbers, jobs=jobs).equals(tervalo.batch(number_texts, jobs=jobs))
    status = by_objects["status"]
    assert status[4] == "Value of lhv is not a number: \uff13\uff10\uff10\uff10\uff10"
    assert status[8] == "Value of lhv is not a number: inf"
    assert (status[[0, 1, 2, 3, 5, 6, 7, 9, 10]] == "ok").all()
