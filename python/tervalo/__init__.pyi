# Type stub of the tervalo package for editors and type checkers.
from os import PathLike
from typing import Any, Mapping, Optional, Sequence, Tuple, Union

import pandas

from . import thermo as thermo

__version__: str

_Analysis = Tuple[Optional[str], Sequence[Optional[float]]]
_Number = Union[int, float]
_Numbers = Union[_Number, Sequence[_Number]]
_Table = Union[pandas.DataFrame, Mapping[str, Any]]

class CalculationError(ValueError):
    message: str
    def __init__(self, message: str) -> None: ...

class Fuel(dict[str, Any]):
    given: dict[str, Any]
    units: dict[str, str]

def calc(prox: _Analysis = ..., ult: _Analysis = ..., lhv: Optional[_Number] = None,
         hhv: Optional[_Number] = None, hv_basis: str = "MAF", hv_unit: str = "kJ/kg",
         ult_moisture: Optional[_Number] = None, total_moisture: Optional[_Number] = None,
         cl: Optional[_Number] = None, fuel_type: str = "Coal", estimate: str = "corr2",
         keep_measured: bool = False, net: str = "latent",
         bed_moisture: Optional[_Number] = None, percent: bool = False) -> Fuel: ...

def blend(parts: Sequence[Tuple[Union[Fuel, Mapping[str, Any]], _Number]], *,
          names: Optional[Sequence[str]] = None) -> Fuel: ...

def units(column: str) -> Optional[str]: ...

def gasify(fuel: Union[Fuel, _Table, None] = None, *, oxygen: _Numbers = 0.0,
           oxygen_purity: _Numbers = 1.0, air: _Numbers = 0.0, steam: _Numbers = 0.0,
           water: _Numbers = 0.0, fuel_t: _Numbers = 298.15, agent_t: _Numbers = 298.15,
           steam_t: Optional[_Numbers] = None, pressure: _Numbers = 1.01325,
           temperature: Optional[_Numbers] = None, heat_loss: Optional[_Numbers] = None,
           carbon_conversion: _Numbers = 1.0, shift_approach: _Numbers = 0.0,
           methane_approach: _Numbers = 0.0, percent: bool = False,
           **fuel_arguments: Any) -> Union[dict[str, Any], pandas.DataFrame]: ...

def oxygen_for_temperature(fuel: Optional[Fuel] = None, temperature: Optional[_Number] = None,
                           **agents: Any) -> float: ...

def batch(table: _Table, *, percent: bool = False, jobs: Optional[int] = None,
          strict: bool = False) -> pandas.DataFrame: ...

def open_fuel_file(path: Union[str, PathLike[str]], *, decimal_sep: str = ".") -> dict[str, Any]: ...

def save_fuel_file(path: Union[str, PathLike[str]], *, decimal_sep: str = ".",
                   percent: bool = False, **given: Any) -> None: ...

def components() -> pandas.DataFrame: ...

def to_cantera(fuel: Fuel, path: Optional[Union[str, PathLike[str]]] = None, *,
               name: Optional[str] = None) -> str: ...

def to_chemkin(fuel: Fuel, path: Optional[Union[str, PathLike[str]]] = None, *,
               name: Optional[str] = None) -> str: ...
