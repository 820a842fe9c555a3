#pragma once

// Empirical fuel correlations: pure functions with fixed constants.

namespace tervalo {

// Cp = A0 + A1 T + A2 T^2 per kg of MAF coal, from its MAF volatile matter (mass fraction).
void CpCoalCoeff(double MAFVM, double& A0, double& A1, double& A2);

// Cp = A0 + A1 T + A2 T^2 per kg of oil (constant coefficients).
void CpOilCoeff(double& A0, double& A1, double& A2);

// MAF lower heating value in kJ/kg from the atomic ratios O/C and O/H.
double HvCoal1(double OC, double OH);

// Higher heating value in kJ/kg from mass fractions on one basis.
double HvCoal2(double C, double O, double h, double n, double S, double a);

} // namespace tervalo
