#!/usr/bin/env python3
"""Writes N random realistic coals as a batch input table: proximate analysis as received,
ultimate analysis dry (MF), four-decimal mass fractions that sum to 1, and a measured lower
heating value for about half of them.

    python3 bench/make_fuel_table.py N OUTPUT.csv [SEED]
"""
import sys

import numpy as np


def fractions(rng, n, low, high):
    """Rows of shares drawn between low and high, normalised and rounded to four decimals; the
    last share takes what the others leave, so that each row sums to 1 exactly in decimal."""
    shares = rng.uniform(low, high, size=(n, len(low)))
    shares /= shares.sum(axis=1, keepdims=True)
    shares = np.round(shares, 4)
    shares[:, -1] = np.round(1 - shares[:, :-1].sum(axis=1), 4)
    return shares


def main():
    n = int(sys.argv[1])
    output = sys.argv[2]
    rng = np.random.default_rng(int(sys.argv[3]) if len(sys.argv) > 3 else 12)
    prox = fractions(rng, n, [0.35, 0.20, 0.02, 0.04], [0.60, 0.40, 0.25, 0.20])  # FC VM M A
    ult = fractions(rng, n, [0.65, 0.05, 0.035, 0.008, 0.004, 0.05],
                    [0.80, 0.15, 0.060, 0.020, 0.030, 0.20])  # C O H N S ash (dry)
    lhv = np.round(rng.uniform(29000, 36000, size=n))
    has_lhv = rng.uniform(size=n) < 0.5

    with open(output, "w", newline="\n") as out:
        out.write("name,fuel_type,prox_basis,fc,vm,moisture,ash,ult_basis,c,o,h,n,s,ult_ash,"
                  "lhv\n")
        chunk = 100000
        for start in range(0, n, chunk):
            stop = min(n, start + chunk)
            lines = []
            for i in range(start, stop):
                p = prox[i]
                u = ult[i]
                lines.append(
                    f"coal {i + 1},Coal,AR,{p[0]:.4f},{p[1]:.4f},{p[2]:.4f},{p[3]:.4f},MF,"
                    f"{u[0]:.4f},{u[1]:.4f},{u[2]:.4f},{u[3]:.4f},{u[4]:.4f},{u[5]:.4f},"
                    f"{f'{lhv[i]:.0f}' if has_lhv[i] else ''}\n")
            out.write("".join(lines))


if __name__ == "__main__":
    main()
