#!/usr/bin/python3
"""Reference values for the gasifier tests, worked out apart from the C++ code.

Run once by hand (python3 with numpy): python3 tests/gasify/reference_values.py
It prints the rows of the table in gasifier_test.cpp. Nothing in the test suite runs it.

Independent of the engine's way: the equilibrium constants come from dG = dH - T dS with the
heat-capacity integrals taken numerically (Gauss-Legendre), not from the closed-form van 't Hoff
integral; the equilibrium is a damped Newton iteration on the logarithms of all five amounts at
once; the adiabatic temperature is a plain bisection. The fuel's heating values as received:
LHV_AR = LHV_MAF (1 - M - A) - L_w M and HHV_AR = (LHV_MAF + H_MAF / MW(H2) L) (1 - M - A), with
L = Ho(H2O vapour) - Ho(H2O liquid) per kmol and L_w = L / MW(H2O); the gas counts CO, H2 and
CH4, its HHV adds L for each kmol of water its H2 and CH4 form. The ash's Cp is held at its
value at the maximum of its correlation (764.3 K) above that temperature.
"""
import numpy as np

R = 8.31441
T0 = 298.15
# slot: MW, Ho, So, HV, Cp coefficients c1..c8 (the program's component table)
TABLE = {
    "CO2": (44.011, -393785.0, 213.82, 0.0, [28.2643, 0.0565957, -4.40444e-05, 1.92261e-08, -4.49284e-12, 4.38269e-16, -1816.87, 138754.0]),
    "CO": (28.011, -110615.0, 197.659, 282989.0, [28.1555, -0.0077106, 2.90157e-05, -2.40369e-08, 8.36303e-12, -1.07228e-15, 470.573, -32536.9]),
    "H2": (2.016, 0.0, 130.67, 241827.0, [45.5007, -0.0366258, 3.86736e-05, -1.84508e-08, 4.34747e-12, -4.11034e-16, -2952.27, 98794.3]),
    "CH4": (16.043, -74922.8, 186.229, 802620.0, [-35.8653, 0.166304, -9.21765e-05, 2.74351e-08, -4.08663e-12, 2.23495e-16, 10486.3, -514756.0]),
    "N2": (28.016, 0.0, 191.63, 0.0, [32.2834, -0.0183495, 3.98854e-05, -2.94741e-08, 9.69405e-12, -1.19975e-15, -172.023, 48.7501]),
    "O2": (31.999, 0.0, 205.153, 0.0, [9.82419, 0.0472424, -3.8427e-05, 1.65863e-08, -3.50292e-12, 2.82948e-16, 3019.15, -152607.0]),
    "H2S": (34.082, -20431.6, 205.781, 518520.0, [28.7061, 0.00422929, 3.25557e-05, -2.91964e-08, 1.0027e-11, -1.24909e-15, 715.139, -33193.2]),
    "H2O": (18.016, -241988.0, 188.85, 0.0, [28.8121, 0.00550576, 1.17455e-05, -6.79341e-09, 1.23253e-12, -4.57857e-17, 818.921, -43533.5]),
    "C": (12.011, 0.0, 5.68986, 393776.0, [-19.5731, 0.101573, -0.000107288, 6.01919e-08, -1.72098e-11, 1.96804e-15, 2040.75, -83245.7]),
    "H2Ol": (18.016, -285840.0, 69.9565, 0.0, [-7652.83, 28.4499, -0.0461253, 2.78678e-05, 0.0, 0.0, 778852.0, 0.0]),
}
NODES, WEIGHTS = np.polynomial.legendre.leggauss(64)


def integrate(f, a, b):
    if a == b:
        return 0.0
    x = 0.5 * (b - a) * NODES + 0.5 * (a + b)
    return 0.5 * (b - a) * float(np.sum(WEIGHTS * f(x)))


def cp_of(c):
    return lambda T: c[0] + c[1] * T + c[2] * T**2 + c[3] * T**3 + c[4] * T**4 + c[5] * T**5 + c[6] / T + c[7] / T**2


def cp(name):
    return cp_of(TABLE[name][4])


def enthalpy(name, T):
    return TABLE[name][1] + integrate(cp(name), T0, T)


def entropy(name, T):
    return TABLE[name][2] + integrate(lambda t: cp(name)(t) / t, T0, T)


def ln_k(stoich, T):
    g = sum(n * (enthalpy(s, T) - T * entropy(s, T)) for s, n in stoich.items())
    return -g / (R * T)


SHIFT = {"CO": -1, "H2O": -1, "CO2": 1, "H2": 1}
REFORM = {"CH4": -1, "H2O": -1, "CO": 1, "H2": 3}
WATER_GAS = {"C": -1, "H2O": -1, "CO": 1, "H2": 1}
SPECIES = ["CO", "CO2", "H2", "H2O", "CH4"]
ATOMS = np.array([[1, 1, 0, 0, 1],   # C
                  [1, 2, 0, 1, 0],   # O
                  [0, 0, 2, 2, 4]])  # H


def equilibrium(C, O, H, inert, T, P, shift_dt=0.0, methane_dt=0.0):
    lk4, lk5 = ln_k(SHIFT, T + shift_dt), ln_k(REFORM, T + methane_dt)
    b = np.array([C, O, H])

    def residual(y):
        n = np.exp(y)
        tot = n.sum() + inert
        r = list((ATOMS @ n - b) / b)
        r.append(y[1] + y[2] - y[0] - y[3] - lk4)
        r.append(y[0] + 3 * y[2] - y[4] - y[3] - 2 * np.log(tot) + 2 * np.log(P) - lk5)
        return np.array(r)

    y = np.log(np.full(5, (C + O + H) / 10))
    for _ in range(500):
        r = residual(y)
        if np.max(np.abs(r)) < 1e-15:
            break
        J = np.empty((5, 5))
        for j in range(5):
            d = np.zeros(5)
            d[j] = 1e-7
            J[:, j] = (residual(y + d) - residual(y - d)) / 2e-7
        step = np.linalg.solve(J, -r)
        t = 1.0
        while t > 1e-6 and np.max(np.abs(residual(y + t * step))) >= np.max(np.abs(r)):
            t /= 2
        y = y + t * step
    assert np.max(np.abs(residual(y))) < 1e-13, residual(y)
    return dict(zip(SPECIES, np.exp(y)))


ASH_PEAK = 0.002238 / (2 * 1.464e-06)


def ash_cp(t):
    t = np.minimum(t, ASH_PEAK)
    return (0.1912 + 0.002238 * t) + (-1.464e-06) * t**2


def ash_enthalpy(T):
    if T <= ASH_PEAK:
        return integrate(ash_cp, T0, T)
    return integrate(ash_cp, T0, ASH_PEAK) + ash_cp(ASH_PEAK) * (T - ASH_PEAK)


def case(name, fuel, M, A, oxygen=0.0, air=0.0, steam=0.0, fuelT=T0, agentT=T0, steamT=None,
         P=1.01325, T=None, loss=0.0, conversion=1.0, purity=1.0, slurry=0.0, shift_dt=0.0,
         methane_dt=0.0):
    steamT = agentT if steamT is None else steamT
    mw, ho, hv, atoms, cpc = fuel
    nF = (1 - M - A) / mw
    water = (M + slurry) / TABLE["H2Ol"][0]
    air_mw = 0.21 * TABLE["O2"][0] + 0.79 * TABLE["N2"][0]
    o2 = oxygen / TABLE["O2"][0] + 0.21 * air / air_mw
    n2_air = 0.79 * air / air_mw + oxygen / TABLE["O2"][0] * (1 - purity) / purity
    nsteam = steam / TABLE["H2O"][0]
    xC, xO, xH, xN, xS = atoms
    C = nF * xC * conversion
    char = nF * xC - C
    O = nF * xO + water + nsteam + 2 * o2
    H = nF * xH + 2 * water + 2 * nsteam - 2 * nF * xS
    h2s = nF * xS
    n2 = nF * xN / 2 + n2_air
    fuel_h = ho + integrate(cp_of(list(cpc) + [0] * 5), T0, fuelT)
    inlet = (nF * fuel_h + water * enthalpy("H2Ol", fuelT) + A * ash_enthalpy(fuelT)
             + o2 * enthalpy("O2", agentT) + n2_air * enthalpy("N2", agentT)
             + nsteam * enthalpy("H2O", steamT))
    latent = TABLE["H2O"][1] - TABLE["H2Ol"][1]
    fuel_lhv = nF * hv - latent / TABLE["H2O"][0] * M
    h_maf = xH * TABLE["H2"][0] / 2 / mw
    fuel_hhv = (hv / mw + h_maf / TABLE["H2"][0] * latent) * (1 - M - A)

    def outlet(T):
        g = equilibrium(C, O, H, n2 + h2s, T, P, shift_dt, methane_dt)
        g["N2"], g["H2S"] = n2, h2s
        h = sum(n * enthalpy(s, T) for s, n in g.items()) + char * enthalpy("C", T) + A * ash_enthalpy(T)
        return g, h

    if T is None:
        target = inlet - loss / 100 * fuel_lhv
        lo, hi = 400.0, 3500.0
        for _ in range(80):
            mid = 0.5 * (lo + hi)
            if outlet(mid)[1] > target:
                hi = mid
            else:
                lo = mid
        T = 0.5 * (lo + hi)
    g, h = outlet(T)
    total = sum(g.values())
    dry = total - g["H2O"]
    gas_hv = sum(g[s] * TABLE[s][3] for s in ("CO", "H2", "CH4"))
    gas_hhv = gas_hv + (g["H2"] + 2 * g["CH4"]) * latent
    x = {s: n / total for s, n in g.items()}
    activity = x["CO"] * x["H2"] * P / (np.exp(ln_k(WATER_GAS, T)) * x["H2O"])
    order = ["CO", "CO2", "H2", "H2O", "CH4", "N2", "H2S"]
    print(f'    {{"{name}", {T:.10g}, {{{", ".join(f"{g[s] / dry:.10g}" for s in order if s != "H2O")}}}, '
          f'{x["H2O"]:.10g}, {dry * 22.414:.10g}, {gas_hv / fuel_lhv:.10g}, {gas_hhv / fuel_hhv:.10g}, '
          f'{h - inlet:.10g}, {activity:.10g}}},')

# Fuel molecules: MW, Ho, molar LHV, atoms C O H N S, Cp c1 c2 c3 (as the calculation derives them
# for the bundled bituminous coal, lignite and heavy oil).
BITUMINOUS = (100.0, -275190.0, 3150000.0, (7.0306, 0.4167, 5.2910, 0.1269, 0.0554), (-15.36644986, 0.47866480, -0.00019487))
LIGNITE = (100.0, -41349.8, 3172863.1, (6.4672, 0.9395, 5.4624, 0.0765, 0.0223), (-16.655, 0.50424167, -0.00021404))
OIL = (100.0, -41293.0, 4050000.0, (7.1185, 0.0313, 10.4167, 0.0357, 0.0936), (68.535, 0.385186, 0.0))

case("BituminousOxygenSteam30Bar", BITUMINOUS, 0.05, 0.095, oxygen=0.8, steam=0.2, steamT=573.15, P=30, loss=1.0, conversion=0.98)
case("BituminousCoolAndMethaneRich", BITUMINOUS, 0.05, 0.095, oxygen=0.5, steam=0.5, P=30, T=900.0, conversion=0.9)
case("LigniteAirBlownAtmospheric", LIGNITE, 0.30, 0.05, air=2.2, agentT=673.15, P=1.01325, T=1150.0)
case("OilOxygenSteamAdiabatic", OIL, 0.0, 0.001, oxygen=1.1, steam=0.3, fuelT=393.15, agentT=500.0, P=60, conversion=0.99)
case("BituminousSlurry95PercentOxygen", BITUMINOUS, 0.05, 0.095, oxygen=0.9, purity=0.95, slurry=0.5, P=40, loss=1.0, conversion=0.98)
case("LigniteWithApproaches", LIGNITE, 0.30, 0.05, oxygen=0.6, steam=0.3, steamT=573.15, P=25, T=1200.0, shift_dt=-150.0, methane_dt=100.0)
