"""tervalo.blend: the command line's blend, bit for bit, a Fuel that calc and gasify take again,
and the program's refusals as CalculationError."""

import json
import os
import pathlib
import subprocess

import pytest

import tervalo

SOURCE = pathlib.Path(os.environ.get("TERVALO_SOURCE", pathlib.Path(__file__).parents[2]))
CLI = os.environ.get("TERVALO_CLI")
needs_cli = pytest.mark.skipif(not CLI or not os.path.exists(CLI), reason="no tervalo-cli")

# Two coals of examples/published-coals.csv, in percent.
PITTSBURGH = dict(prox=("AR", [52.05, 37.20, 1.65, 9.10]),
                  ult=("MF", [75.50, 6.63, 4.83, 1.49, 2.19, 9.25]), cl=0.11, hhv=13404,
                  hv_basis="AR", hv_unit="Btu/lb", percent=True)
WYODAK = dict(prox=("AR", [33.43, 32.17, 28.09, 6.31]),
              ult=("MF", [68.43, 16.24, 4.88, 1.02, 0.63, 8.77]), cl=0.03, hhv=8426,
              hv_basis="AR", hv_unit="Btu/lb", percent=True)
NAMES = ["Pittsburgh No. 8", "Wyodak-Anderson"]


def test_blend_is_the_command_lines_and_calculates_again():
    fuels = [tervalo.calc(**PITTSBURGH), tervalo.calc(**WYODAK)]
    blend = tervalo.blend([(fuels[0], 0.6), (fuels[1], 0.4)], names=NAMES)
    assert blend["name"] == "60 % Pittsburgh No. 8 + 40 % Wyodak-Anderson"
    # 0.6 x 13404 Btu/lb + 0.4 x 8426 Btu/lb, at 2.326 kJ/kg per Btu/lb
    assert blend["hhv_ar"] == pytest.approx(26546.1728, abs=1e-6)
    assert blend["prox_ar_moisture"] == pytest.approx(0.12226, abs=1e-12)
    assert blend["notes"][0] == ("Note: a blend by mass as received of 0.6 Pittsburgh No. 8, "
                                 "0.4 Wyodak-Anderson")
    assert "name" not in blend.units and blend.units["hhv_ar"] == "kJ/kg"
    # A dict of calc's keyword arguments is a part too.
    assert tervalo.blend([(PITTSBURGH, 0.6), (WYODAK, 0.4)], names=NAMES) == blend

    again = tervalo.calc(**blend.given)
    for key, value in again.items():
        if key != "notes":
            assert blend[key] == value, key
    assert tervalo.gasify(blend, oxygen=0.6) == tervalo.gasify(again, oxygen=0.6)


@needs_cli
def test_blend_gives_the_numbers_of_the_command_line():
    run = subprocess.run([CLI, "blend", "--table", str(SOURCE / "examples" / "published-coals.csv"),
                          "--percent", "Pittsburgh No. 8:0.6", "Wyodak-Anderson:0.4", "--json"],
                         capture_output=True, text=True, check=True)
    expected = {key: float(value) if isinstance(value, int) else value
                for key, value in json.loads(run.stdout).items()}
    assert dict(tervalo.blend([(PITTSBURGH, 0.6), (WYODAK, 0.4)], names=NAMES)) == expected


@pytest.mark.parametrize("parts, error, message", [
    ([(PITTSBURGH, 0.5), (WYODAK, 0.6)], tervalo.CalculationError,
     "The mass fractions of a blend sum to 1, these to 1.1"),
    ([(PITTSBURGH, 1.5), (WYODAK, -0.5)], tervalo.CalculationError,
     "The fraction of 'part 2' is negative (-0.5)"),
    ([(PITTSBURGH, 0.5), (dict(WYODAK, prox=("MF", [46.49, 44.74, 0, 8.77]), hhv=None, hv_basis="MAF",
                              hv_unit="kJ/kg"), 0.5)],
     tervalo.CalculationError,
     "'part 2' cannot be blended: its proximate analysis is not as received (AR, or AD with the "
     "total moisture), and a blend is weighed as received"),
    ([(PITTSBURGH, 0.5), (dict(WYODAK, fuel_type="Oil"), 0.5)], tervalo.CalculationError,
     "'part 1' is a coal and 'part 2' is not: a blend is of one fuel type"),
    ([(PITTSBURGH, 0.5), (WYODAK, "half")], TypeError, "parts[1]'s fraction is a number, not str"),
    ([(PITTSBURGH, 0.5), WYODAK], TypeError, "parts[1] is (fuel, fraction)"),
    ([(PITTSBURGH, 0.5), ("coal.cpf", 0.5)], TypeError,
     "parts[1]: the fuel is a result of tervalo.calc or a dict of calc's keyword arguments"),
])
def test_refusals(parts, error, message):
    with pytest.raises(error) as raised:
        tervalo.blend(parts)
    assert str(raised.value) == message
