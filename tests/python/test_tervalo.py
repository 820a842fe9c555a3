"""The Python module against the command line: the same numbers, bit for bit, and the same
messages. TERVALO_CLI names tervalo-cli (the tests that compare with it are skipped without it),
TERVALO_SOURCE the source folder."""

import io
import json
import math
import os
import pathlib
import random
import subprocess
import sys

import numpy as np
import pandas as pd
import pytest

import tervalo

SOURCE = pathlib.Path(os.environ.get("TERVALO_SOURCE", pathlib.Path(__file__).parents[2]))
CLI = os.environ.get("TERVALO_CLI")
needs_cli = pytest.mark.skipif(not CLI or not os.path.exists(CLI), reason="no tervalo-cli")
BASES = ["MAF", "AF", "MF", "AR"]
PUBLISHED = SOURCE / "examples" / "published-coals.csv"


def cli(*args, check=True):
    run = subprocess.run([CLI, *args], capture_output=True, text=True,
                         env={**os.environ, "LC_ALL": "C", "LANG": "C"})
    if check and run.returncode not in (0, 1):
        raise AssertionError(f"{args}: exit {run.returncode}: {run.stderr}")
    return run


def fractions(rng, count, total=1.0):
    """`count` positive fractions that sum to `total` in decimal, each with up to 4 digits."""
    cuts = sorted(rng.sample(range(1, 10000), count - 1))
    parts = [b - a for a, b in zip([0] + cuts, cuts + [10000])]
    return [p / 10000 * total for p in parts]


def random_fuel(rng, prox_basis, ult_basis):
    """A coal whose analyses fit their bases: no moisture on MAF and MF, no ash on MAF and AF."""
    moisture = rng.uniform(0.02, 0.3) if prox_basis in ("AF", "AR") else 0.0
    ash = rng.uniform(0.03, 0.2) if prox_basis in ("MF", "AR") else 0.0
    organic = 1 - moisture - ash
    volatile = rng.uniform(0.25, 0.55) * organic
    prox = [organic - volatile, volatile, moisture, ash]
    ult_ash = rng.uniform(0.03, 0.2) if ult_basis in ("MF", "AR") else 0.0
    c, o, h, n, s = fractions(rng, 5, 1 - ult_ash)
    c, o = c + o * 0.7, o * 0.3  # mostly carbon
    ult = [c, o, h * 0.5, n * 0.2, s * 0.2]
    ult[0] += (1 - ult_ash) - sum(ult)
    return prox, ult + [ult_ash]


def numbers(values):
    return ",".join(repr(float(v)) for v in values)


@needs_cli
def test_calc_gives_what_calc_json_gives_for_every_basis_combination():
    rng = random.Random(24)
    compared = 0
    for prox_basis in BASES:
        for ult_basis in BASES:
            for variant in range(3):
                prox, ult = random_fuel(rng, prox_basis, ult_basis)
                kwargs = dict(prox=(prox_basis, prox), ult=(ult_basis, ult))
                args = ["calc", "--json", "--type", "Coal", "--prox",
                        f"{prox_basis}:{numbers(prox)}", "--ult", f"{ult_basis}:{numbers(ult)}"]
                if variant == 1:
                    kwargs.update(lhv=rng.uniform(25000, 34000))
                    args += ["--lhv", repr(kwargs["lhv"])]
                elif variant == 2:
                    kwargs.update(hhv=rng.uniform(9000, 14000), hv_basis=prox_basis,
                                  hv_unit="Btu/lb")
                    args += ["--hhv", repr(kwargs["hhv"]), "--hv-basis", prox_basis,
                             "--hv-unit", "Btu/lb"]
                expected = json.loads(cli(*args).stdout)
                if expected["status"] == "ok":
                    got = dict(tervalo.calc(**kwargs))
                    assert isinstance(got.pop("notes"), list)
                    expected.pop("notes", None)
                    assert got == expected, (prox_basis, ult_basis, variant)
                    compared += 1
                else:
                    with pytest.raises(tervalo.CalculationError) as refused:
                        tervalo.calc(**kwargs)
                    assert refused.value.message == expected["status"]
    assert compared >= 20


@needs_cli
def test_air_dried_analyses_give_what_calc_json_gives():
    coal = ("MF", [0.72, 0.09, 0.045, 0.027, 0.018, 0.10])
    cases = [
        (dict(prox=("AD", [0.50, 0.30, 0.08, 0.12]), ult=coal, total_moisture=0.2),
         ["--prox", "AD:0.5,0.3,0.08,0.12", "--ult", "MF:0.72,0.09,0.045,0.027,0.018,0.1",
          "--total-moisture", "0.2"]),
        (dict(prox=("AD", [0.50, 0.30, 0.08, 0.12]),
              ult=("AD", [0.66, 0.08, 0.05, 0.02, 0.01, 0.11]), total_moisture=0.2,
              lhv=24000, hv_basis="AD"),
         ["--prox", "AD:0.5,0.3,0.08,0.12", "--ult", "AD:0.66,0.08,0.05,0.02,0.01,0.11",
          "--total-moisture", "0.2", "--lhv", "24000", "--hv-basis", "AD"]),
        (dict(prox=("AR", [0.48, 0.32, 0.10, 0.10]),
              ult=("AD", [0.66, 0.08, 0.05, 0.02, 0.01, 0.11]), ult_moisture=0.07),
         ["--prox", "AR:0.48,0.32,0.1,0.1", "--ult", "AD:0.66,0.08,0.05,0.02,0.01,0.11",
          "--ult-moisture", "0.07"]),
    ]
    for kwargs, args in cases:
        expected = json.loads(cli("calc", "--json", "--type", "Coal", *args).stdout)
        if expected["status"] == "ok":
            assert dict(tervalo.calc(**kwargs)) == expected, kwargs
        else:
            with pytest.raises(tervalo.CalculationError) as refused:
                tervalo.calc(**kwargs)
            assert refused.value.message == expected["status"]
    # Without the total moisture an air-dried proximate analysis is refused.
    with pytest.raises(tervalo.CalculationError, match="total moisture"):
        tervalo.calc(prox=("AD", [0.50, 0.30, 0.08, 0.12]), ult=coal)


@needs_cli
@pytest.mark.parametrize("case", [
    dict(prox=("AR", [0.9, 0.32, 0.10, 0.10])),                  # the sum is not 1
    dict(prox=("MF", [0.48, 0.32, 0.10, 0.10])),                 # moisture on a dry basis
    dict(ult_moisture=0.05),                                     # moisture beside an MF analysis
    dict(cl=-0.01),                                              # negative chlorine
    dict(prox=("MAF", [0.6, 0.4, 0, 0]), ult=("AF", [0.8, 0.1, 0.05, 0.03, 0.02, 0])),
])
def test_a_refused_fuel_raises_with_the_programs_exact_message(case):
    given = dict(prox=("AR", [0.48, 0.32, 0.10, 0.10]),
                 ult=("MF", [0.72, 0.09, 0.045, 0.027, 0.018, 0.10]))
    given.update(case)
    with pytest.raises(tervalo.CalculationError) as refused:
        tervalo.calc(**given)
    assert isinstance(refused.value, ValueError)
    table = pd.DataFrame([{
        "name": "x", "prox_basis": given["prox"][0],
        **dict(zip(["fc", "vm", "moisture", "ash"], given["prox"][1])),
        "ult_basis": given["ult"][0],
        **dict(zip(["c", "o", "h", "n", "s", "ult_ash"], given["ult"][1])),
        "ult_moisture": given.get("ult_moisture"), "cl": given.get("cl")}])
    run = subprocess.run([CLI, "batch", "--jobs", "1"], input=table.to_csv(index=False),
                         capture_output=True, text=True)
    status = pd.read_csv(io.StringIO(run.stdout))["status"][0]
    assert refused.value.message == status
    assert tervalo.batch(table)["status"][0] == status


def random_table(rows, seed, gasifier=False):
    rng = random.Random(seed)
    records = []
    for i in range(rows):
        prox_basis, ult_basis = rng.choice(BASES), rng.choice(BASES)
        prox, ult = random_fuel(rng, prox_basis, ult_basis)
        record = {"name": f"fuel {i}", "fuel_type": rng.choice(["Coal", "Oil", ""]),
                  "prox_basis": prox_basis,
                  **dict(zip(["fc", "vm", "moisture", "ash"], prox)), "ult_basis": ult_basis,
                  **dict(zip(["c", "o", "h", "n", "s", "ult_ash"], ult)),
                  "lhv": "", "hhv": "", "hv_basis": "", "hv_unit": ""}
        kind = rng.random()
        if kind < 0.3:
            record["lhv"] = repr(rng.uniform(25000, 34000))
        elif kind < 0.5:
            record.update(hhv=repr(rng.uniform(20, 34)), hv_basis=prox_basis, hv_unit="MJ/kg")
        elif kind < 0.55:
            record["fc"] = "x"  # a field that is not a number
        elif kind < 0.6:
            record["vm"] = repr(float(record["vm"]) + 0.2)  # the sum is not 1
        if gasifier:
            record.update(oxygen=repr(rng.uniform(0.3, 1.0)), steam=repr(rng.uniform(0, 0.4)),
                          water=rng.choice(["", repr(rng.uniform(0, 0.4))]),
                          pressure=repr(rng.uniform(1, 40)),
                          temperature=rng.choice(["", repr(rng.uniform(1100, 1700))]))
        records.append({k: (repr(v) if isinstance(v, float) else v) for k, v in record.items()})
    header = list(records[0])
    lines = [",".join(header)] + [",".join(r[h] for h in header) for r in records]
    return "\n".join(lines) + "\n"


def read_exact(text):
    return pd.read_csv(io.StringIO(text), float_precision="round_trip", keep_default_na=False,
                       na_values=[""])


def assert_same_table(got, expected):
    assert list(got.columns) == list(expected.columns)
    for column in expected.columns:
        want = expected[column]
        if want.dtype == object or got[column].dtype == object:
            assert got[column].fillna("").astype(str).tolist() == \
                want.fillna("").astype(str).tolist(), column
        else:
            a = got[column].to_numpy(dtype=np.float64)
            b = want.to_numpy(dtype=np.float64)
            same = (a == b) | (np.isnan(a) & np.isnan(b))
            assert same.all(), (column, a[~same][:3], b[~same][:3])


@needs_cli
@pytest.mark.parametrize("gasifier", [False, True], ids=["fuel", "gasifier"])
def test_batch_gives_the_command_lines_doubles_with_one_and_four_jobs(gasifier):
    text = random_table(1500, 7 if gasifier else 8, gasifier)
    expected = read_exact(subprocess.run([CLI, "batch", "--jobs", "3"], input=text,
                                         capture_output=True, text=True).stdout)
    table = read_exact(text)
    assert (expected["status"] == "ok").sum() > 400
    for jobs in (1, 4):
        assert_same_table(tervalo.batch(table, jobs=jobs), expected)
    # A dict of columns is a table too.
    assert_same_table(tervalo.batch({c: table[c] for c in table.columns}, jobs=2), expected)


def test_text_columns_read_alike_whatever_holds_their_texts():
    """Equal texts read the same whether the column shares one object among them (as read_csv
    does), holds a new object in every row, or is a string or category column; a missing
    value is an empty field."""
    table = read_exact(random_table(3000, 11))
    table.loc[::97, "prox_basis"] = np.nan
    expected = tervalo.batch(table, jobs=2)  # NaN is an empty field, as the other tests show
    table.loc[::97, "prox_basis"] = None
    texts = ["fuel_type", "prox_basis", "ult_basis", "hv_basis", "hv_unit"]
    own_objects = table.copy()
    for column in texts:
        own_objects[column] = [v if not isinstance(v, str) else (v + ".")[:-1]
                               for v in table[column]]
    assert len({id(v) for v in own_objects["ult_basis"]}) > 2000  # beyond the identity codes
    for kind in ("string", "category"):
        typed = table.copy()
        typed[texts] = typed[texts].astype(kind)
        assert_same_table(tervalo.batch(typed, jobs=2), expected)
    assert_same_table(tervalo.batch(own_objects, jobs=2), expected)
    assert_same_table(tervalo.batch(table, jobs=2), expected)


@needs_cli
def test_the_published_coals_as_a_table():
    expected = read_exact(subprocess.run([CLI, "batch", "--percent", str(PUBLISHED)],
                                         capture_output=True, text=True).stdout)
    table = pd.read_csv(PUBLISHED, comment="#", float_precision="round_trip")
    with pytest.warns(UserWarning, match="unknown column 'source' not read"):
        got = tervalo.batch(table, percent=True)
    assert_same_table(got, expected)
    assert got["status"].tolist() == ["ok"] * 4
    assert got["name"].tolist() == ["Illinois No. 6", "Pittsburgh No. 8", "Wyodak-Anderson",
                                    "Beulah-Zap"]
    # Illinois No. 6: HHV 27113 kJ/kg as received; the MAF share is 1 - 0.1112 - 0.0970 and the
    # entered MAF value lies between the as-received HHV over that share (the upper bound) and
    # the same less the latent heat of the MAF hydrogen's water (about 2440 x 9 x 0.056).
    maf_hhv = 27113 / (1 - 0.1112 - 0.0970)
    assert maf_hhv - 2500 < got["lhv_entered"][0] < maf_hhv - 900


def test_a_given_value_that_is_not_a_number_is_refused():
    with pytest.raises(tervalo.CalculationError, match="lhv"):
        tervalo.calc(prox=("AR", [0.48, 0.32, 0.10, 0.10]),
                     ult=("MF", [0.72, 0.09, 0.045, 0.027, 0.018, 0.10]), lhv=float("nan"))


def test_batch_refuses_a_table_as_the_command_line_does():
    table = random_table(3, 1)
    frame = read_exact(table).drop(columns=["vm"])
    with pytest.raises(ValueError, match="required column vm is missing"):
        tervalo.batch(frame)
    duplicated = read_exact(table)
    duplicated["VM"] = duplicated["vm"]
    with pytest.raises(ValueError, match="column vm is given twice"):
        tervalo.batch(duplicated)
    with pytest.raises(ValueError, match="jobs"):
        tervalo.batch(read_exact(table), jobs=0)


def test_an_empty_table_gives_the_columns_and_no_rows():
    frame = read_exact(random_table(2, 3)).iloc[0:0]
    out = tervalo.batch(frame)
    assert len(out) == 0
    assert list(out.columns[:3]) == ["name", "status", "prox_maf_fc"]


@needs_cli
def test_gasify_gives_what_gasify_json_gives():
    fuel = tervalo.calc(prox=("AR", [0.551, 0.304, 0.05, 0.095]),
                        ult=("MF", [0.76, 0.06, 0.048, 0.016, 0.016, 0.10]), lhv=31500)
    fuel_args = ["--prox", "AR:0.551,0.304,0.05,0.095", "--ult",
                 "MF:0.76,0.06,0.048,0.016,0.016,0.10", "--lhv", "31500", "--type", "Coal"]
    cases = [
        (dict(oxygen=0.8, steam=0.2, pressure=30, heat_loss=1),
         ["--oxygen", "0.8", "--steam", "0.2", "--pressure", "30", "--heat-loss", "1"]),
        (dict(air=3.0, temperature=1200, steam_t=500),
         ["--air", "3.0", "--temperature", "1200", "--steam-t", "500"]),
        (dict(oxygen=0.9, oxygen_purity=0.95, water=0.3, shift_approach=-50,
              methane_approach=20, pressure=40),
         ["--oxygen", "0.9", "--oxygen-purity", "0.95", "--water", "0.3", "--shift-approach",
          "-50", "--methane-approach", "20", "--pressure", "40"]),
        (dict(oxygen=0.05), ["--oxygen", "0.05"]),  # refused: not enough oxygen
    ]
    for kwargs, args in cases:
        expected = json.loads(cli("gasify", "--json", *fuel_args, *args).stdout)
        assert tervalo.gasify(fuel, **kwargs) == expected, kwargs
    # The fuel's keyword arguments instead of its result.
    assert tervalo.gasify(prox=fuel.given["prox"], ult=fuel.given["ult"], lhv=31500,
                          oxygen=0.8) == tervalo.gasify(fuel, oxygen=0.8)
    with pytest.raises(ValueError):
        tervalo.gasify(fuel, oxygen=-1)
    with pytest.raises(tervalo.CalculationError):
        tervalo.gasify(prox=("AR", [0.9, 0.3, 0.1, 0.1]), ult=fuel.given["ult"], oxygen=0.8)


@needs_cli
def test_fuel_files_round_trip_through_the_programs_reader_and_writer(tmp_path):
    # A file the command line wrote opens to the values calc takes from it.
    example = SOURCE / "examples" / "bituminous-coal.cpf"
    opened = tervalo.open_fuel_file(example)
    expected = json.loads(cli("calc", "--json", "--open", str(example)).stdout)
    got = dict(tervalo.calc(**opened))
    got.pop("notes")
    expected.pop("notes", None)
    assert got == expected
    # Saved by the module, read by the command line and the module alike.
    path = tmp_path / "lignite.cpf"
    given = dict(prox=("AR", [0.17, 0.21, 0.58, 0.04]),
                 ult=("AR", [0.269, 0.60, 0.085, 0.003, 0.003, 0.04]), lhv=25000,
                 fuel_type="Coal")
    tervalo.save_fuel_file(path, **given)
    assert path.read_bytes().count(b"\r\n") > 20
    back = tervalo.open_fuel_file(path)
    assert back["prox"] == given["prox"] and back["ult"] == given["ult"]
    assert back["lhv"] == 25000 and back["fuel_type"] == "Coal"
    from_cli = json.loads(cli("calc", "--json", "--open", str(path)).stdout)
    again = dict(tervalo.calc(**back))
    again.pop("notes")
    from_cli.pop("notes", None)
    assert again == from_cli
    # A file that is refused raises with the program's message and changes nothing on disk.
    bad = tmp_path / "bad.cpf"
    bad.write_bytes(b"not a fuel file\r\n")
    with pytest.raises(ValueError) as refused:
        tervalo.open_fuel_file(bad)
    assert refused.value.args[0]
    with pytest.raises(FileNotFoundError):
        tervalo.save_fuel_file(tmp_path / "missing" / "x.cpf", **given)


@needs_cli
def test_thermo_routines_and_the_component_table_are_the_commands():
    cases = [("Cp", 1, 500.0), ("CpAsh", 900.0), ("Cpmh", 3, 300.0, 1500.0), ("DewP", 350.0),
             ("Kp", 1, 1200.0), ("DeltaG", 2, 1000.0), ("HvCoal2", 0.8, 0.1, 0.05, 0.02, 0.01,
                                                         0.02)]
    for name, *args in cases:
        expected = float(cli("thermo", name, *map(repr, args)).stdout)
        assert getattr(tervalo.thermo, name)(*args) == expected, name
    compressed = cli("thermo", "TCompressor", "--feed-t", "300", "--feed-p", "1", "--prod-p", "5",
                     "--molf", "9:0.79,11:0.21").stdout
    assert tervalo.thermo.TCompressor(300.0, 1.0, 5.0, {9: 0.79, 11: 0.21}) == float(compressed)
    assert tervalo.thermo.Enthalpy(18, 300.0, 1.0)[1] == 22  # vapour above its pressure: liquid
    coefficients = cli("thermo", "CpCoalCoeff", "0.4").stdout.split()
    assert tervalo.thermo.CpCoalCoeff(0.4) == tuple(map(float, coefficients))
    table = tervalo.components()
    assert len(table) == 21 and table["formula"][0] == "CO2"
    listed = [line.split()[:2] for line in cli("components").stdout.splitlines()
              if not line.startswith("#")]
    assert table["formula"].tolist() == [row[0] for row in listed]
    assert np.allclose(table["mw"], [float(row[1]) for row in listed], atol=5e-4)
    with pytest.raises(ValueError):
        tervalo.thermo.CpCoalCoeff(-0.1)


def test_the_module_documents_itself():
    assert tervalo.__version__
    for function in (tervalo.calc, tervalo.batch, tervalo.gasify, tervalo.open_fuel_file,
                     tervalo.save_fuel_file, tervalo.components):
        assert function.__doc__ and len(function.__doc__) > 80, function.__name__
    assert "ult_moisture" in tervalo.calc.__doc__
    stub = pathlib.Path(tervalo.__file__).with_name("__init__.pyi")
    assert "def calc(" in stub.read_text()


def test_the_example_survey_runs(tmp_path):
    script = SOURCE / "examples" / "python" / "fuel_survey.py"
    figure = tmp_path / "survey.png"
    run = subprocess.run([sys.executable, str(script), "--figure", str(figure)],
                         capture_output=True, text=True, env={**os.environ, "MPLBACKEND": "Agg"})
    assert run.returncode == 0, run.stderr
    assert "Illinois No. 6" in run.stdout and "lhv_ar" in run.stdout
    assert "Warning" not in run.stderr
    assert figure.read_bytes()[:8] == b"\x89PNG\r\n\x1a\n"


def test_the_engine_threads_run_without_the_gil():
    """While another thread's batch calculates, this thread keeps running: the longest pause
    between two of its turns stays well below the time the batch takes."""
    import threading
    import time

    columns = tervalo._frames.columns_of(read_exact(random_table(200, 5)))
    big = [(h, k, None if d is None else np.tile(d, 500)) for h, k, d in columns]  # 100,000 rows
    start = time.perf_counter()
    tervalo._engine.run_table(big, False, 1)
    duration = time.perf_counter() - start

    worker = threading.Thread(target=tervalo._engine.run_table, args=(big, False, 1))
    longest, last = 0.0, time.perf_counter()
    worker.start()  # waits until the thread runs, which may hold the GIL at once
    while worker.is_alive():
        now = time.perf_counter()
        longest, last = max(longest, now - last), now
    worker.join()
    assert longest < duration / 2, (longest, duration)
