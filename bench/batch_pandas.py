#!/usr/bin/env python3
"""The yardstick of the batch benchmark: the same conversions as `tervalo-cli batch` for the one
basis combination bench/make_fuel_table.py writes (coal, proximate AR, ultimate MF), vectorised
with pandas and numpy, writing the same columns (empty where the batch writes nothing).

    python3 bench/batch_pandas.py INPUT.csv OUTPUT.csv
"""
import sys

import numpy as np
import pandas as pd

# Constants of the start-up component table.
MW_C, MW_O2, MW_H2, MW_N2, MW_S2 = 12.011, 31.999, 2.016, 28.016, 64.132
HO_CO2, HO_H2O_VAP, HO_H2O_LIQ, HO_SO2 = -393785.0, -241988.0, -285840.0, -297041.0


def volatile_term(v, a, b, c, d):
    return a + b * v + c * v ** 2 + d / (v + 0.1)


def calculate(t):
    out = pd.DataFrame({"name": t["name"], "status": "ok"})
    fc, vm, m, a = (t[k].to_numpy() for k in ("fc", "vm", "moisture", "ash"))
    zero = np.zeros(len(t))
    empty = np.full(len(t), np.nan)
    prox = {
        "maf": (fc / (1 - m - a), vm / (1 - m - a), zero, zero),
        "af": (fc / (1 - a), vm / (1 - a), m / (1 - a), zero),
        "mf": (fc / (1 - m), vm / (1 - m), zero, a / (1 - m)),
        "ar": (fc, vm, m, a),
    }
    for basis, values in prox.items():
        for key, v in zip(("fc", "vm", "moisture", "ash"), values):
            out[f"prox_{basis}_{key}"] = v

    dry = [t[k].to_numpy() for k in ("c", "o", "h", "n", "s", "ult_ash")]
    ash = dry[5]
    maf = [u / (1 - ash) for u in dry[:5]] + [zero]
    for basis, values in (("maf", maf), ("af", [empty] * 6), ("mf", dry), ("ar", [empty] * 6)):
        for key, v in zip(("c", "o", "h", "n", "s", "ash"), values):
            out[f"ult_{basis}_{key}"] = v

    # The hypothetical molecule of 100 kg/kmol organic matter.
    atomic = np.array([MW_C, MW_O2 / 2, MW_H2 / 2, MW_N2 / 2, MW_S2 / 2])
    moles = np.stack(maf[:5], axis=1) / atomic
    organic = (moles * atomic).sum(axis=1)
    x = 100 * moles / organic[:, None]
    mw = (x * atomic).sum(axis=1)

    corr2 = 37454.1 - 14204.0 * (x[:, 1] / x[:, 0]) - 21292.9 * (x[:, 1] / x[:, 2])
    hv2 = 2.3274 * (14658 * dry[0] + 56878 * dry[2] + 2940 * dry[4] - 658 * ash
                    - 5153 * (dry[1] + dry[3]))
    corr1 = hv2 / (1 - ash) - dry[2] / MW_H2 * (HO_H2O_VAP - HO_H2O_LIQ)
    entered = t["lhv"].fillna(0).to_numpy()
    used = np.where(np.abs(entered - corr2) / corr2 < 0.25, entered, corr2)
    molar = used * mw

    vm_maf = prox["maf"][1]
    a0 = volatile_term(vm_maf, -0.5943, 1.791, -2.07, 0.02985)
    a1 = volatile_term(vm_maf, 0.009092, -0.01507, 0.01744, -0.00052475)
    a2 = volatile_term(vm_maf, -7.34E-6, 1.96E-5, -2.2093E-5, 5.537E-7)

    out["lhv_entered"] = entered
    out["lhv_corr1"] = corr1
    out["lhv_corr2"] = corr2
    out["lhv_used"] = molar / mw
    out["mole_weight"] = mw
    for i, key in enumerate(("c", "o", "h", "n", "s")):
        out[f"atoms_{key}"] = x[:, i]
    out["molar_lhv"] = molar
    out["heat_of_formation"] = (molar + x[:, 0] * HO_CO2 + 0.5 * x[:, 2] * HO_H2O_VAP
                                + x[:, 4] * HO_SO2)
    out["cp_a"] = mw * a0
    out["cp_b"] = mw * a1
    out["cp_c"] = mw * a2
    return out


def main():
    table = pd.read_csv(sys.argv[1])
    # Without a float format pandas writes each number's repr: the shortest round trip, as the
    # batch does.
    calculate(table).to_csv(sys.argv[2], index=False)


if __name__ == "__main__":
    main()
