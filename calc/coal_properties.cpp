#include "calc/coal_properties.h"

#include "calc/correlations.h"
#include "core/number_text.h"
#include "core/state.h"
#include "core/user_interface.h"
#include "thermo/component_table.h"

#include <cmath>
#include <string>

namespace tervalo {

namespace {

// Component-table slots whose constants the calculation reads.
constexpr int kSlotCO2 = 1, kSlotH2 = 3, kSlotN2 = 9, kSlotO2 = 11, kSlotSO2 = 16, kSlotS2 = 17,
              kSlotH2O = 18, kSlotC = 19, kSlotH2OLiquid = 22;

constexpr double kSumTolerance = 0.001;

// One run of the calculation for one feed. Each step returns false when it has reported an error
// and the calculation must end.
class Calculation {
public:
    explicit Calculation(int16_t feed) : feed_(feed) {}

    void Run() {
        if (ProximateStage() && UltimateStage())
            DerivedProperties();
    }

private:
    double& P(int c, int b) { return ProxAnalysis(c, b, feed_); }
    double& U(int c, int b) { return UltAnalysis(c, b, feed_); }

    bool Fail(const std::string& message) {
        MsgBox(message);
        ResultsValid = false;
        return false;
    }

    // Unusual input can make a divisor zero; the calculation then ends without a result.
    bool NonZero(double divisor) {
        return divisor != 0 || Fail("Input data leads to a division by zero");
    }

    bool ProximateStage() {
        const int16_t PB = static_cast<int16_t>(Ui().ProxBasisPosition() + 1);
        ProxBasis = PB;
        const double sum = P(1, 0) + P(2, 0) + P(3, 0) + P(4, 0);
        if (std::fabs(sum - 1) > kSumTolerance)
            return Fail("Proximate analysis error: sum of massfractions = " +
                        PlainNumberText(P(0, 0)) + " <> 1.0");
        for (int c = 1; c <= 4; ++c)
            P(c, PB) = P(c, 0);
        return ConvertProximate(PB);
    }

    bool ConvertProximate(int PB) {
        switch (PB) {
        case BasisAR:
            return ConvertProximateAR();
        case BasisMF:
            if (P(3, 3) != 0)
                return Fail("Input error: Moisture in MF analysis not zero");
            if (!NonZero(1 - P(4, 3)))
                return false;
            P(1, 1) = P(1, 3) / (1 - P(4, 3));
            P(2, 1) = P(2, 3) / (1 - P(4, 3));
            return true;
        case BasisAF:
            if (P(4, 2) != 0)
                return Fail("Input error: Ash in AF analysis not zero");
            if (!NonZero(1 - P(3, 2)))
                return false;
            P(1, 1) = P(1, 2) / (1 - P(3, 2));
            P(2, 1) = P(2, 2) / (1 - P(3, 2));
            return true;
        case BasisMAF:
            if (P(4, 1) != 0 || P(3, 1) != 0)
                return Fail("Input error: Moisture or ash in MAF analysis not zero");
            return true;
        default:
            return Fail("Select the basis of the proximate analysis");
        }
    }

    bool ConvertProximateAR() {
        const double M = P(3, 4), A = P(4, 4);
        if (!NonZero(1 - M - A))
            return false;
        P(1, 1) = P(1, 4) / (1 - M - A);
        P(2, 1) = P(2, 4) / (1 - M - A);
        P(4, 1) = 0;
        P(3, 1) = 0;
        if (!NonZero(1 - A))
            return false;
        P(1, 2) = P(1, 4) / (1 - A);
        P(2, 2) = P(2, 4) / (1 - A);
        P(3, 2) = M / (1 - A);
        P(4, 2) = 0;
        if (!NonZero(1 - M))
            return false;
        P(1, 3) = P(1, 4) / (1 - M);
        P(2, 3) = P(2, 4) / (1 - M);
        P(4, 3) = A / (1 - M);
        P(3, 3) = 0;
        return true;
    }

    bool UltimateStage() {
        const int16_t UB = static_cast<int16_t>(Ui().UltBasisPosition() + 1);
        UltBasis = UB;
        const double sum = U(1, 0) + U(2, 0) + U(3, 0) + U(4, 0) + U(5, 0) + U(6, 0);
        if (std::fabs(sum - 1) > kSumTolerance)
            return Fail("Ultimate analysis: sum of massfractions = " + PlainNumberText(U(0, 0)) +
                        " <> 1.0");
        for (int c = 1; c <= 6; ++c)
            U(c, UB) = U(c, 0);
        if (!ConvertUltimate(UB))
            return false;
        for (int c = 1; c <= 5; ++c)
            if (U(c, 1) < 0)
                return Fail(
                    "Input data leads to negative MAF weight fractions.  Is AR actually MF?");
        return true;
    }

    bool ConvertUltimate(int UB) {
        switch (UB) {
        case BasisMAF:
            if (U(6, 1) != 0)
                return Fail("Input error: Moisture or ash in MAF analysis not zero");
            return true;
        case BasisAF:
            if (ProxBasis != BasisAF && ProxBasis != BasisAR)
                return Fail("Proximate MF or MAF not allowed with  Ultimate AF");
            return ConvertUltimateAF();
        case BasisMF:
            return MafFromDry();
        case BasisAR:
            if (ProxBasis != BasisAR)
                return Fail("Only Proximate AR allowed with Ultimate AR");
            return ConvertUltimateAR();
        default:
            return Fail("Select the basis of the ultimate analysis");
        }
    }

    // kg of oxygen and of hydrogen per kg of water.
    static double OxygenPerWater() {
        return 0.5 * CompData(kSlotO2, PropMW) / CompData(kSlotH2O, PropMW);
    }
    static double HydrogenPerWater() {
        return CompData(kSlotH2, PropMW) / CompData(kSlotH2O, PropMW);
    }

    bool ConvertUltimateAF() {
        const double M = P(3, 2);
        if (!NonZero(1 - M))
            return false;
        for (int c = 1; c <= 6; ++c)
            U(c, 1) = U(c, 2) / (1 - M);
        U(2, 1) = U(2, 1) - M * OxygenPerWater() / (1 - M);
        U(3, 1) = U(3, 1) - M * HydrogenPerWater() / (1 - M);
        return true;
    }

    // MAF column from the MF column.
    bool MafFromDry() {
        if (!NonZero(1 - U(6, 3)))
            return false;
        for (int c = 1; c <= 5; ++c)
            U(c, 1) = U(c, 3) / (1 - U(6, 3));
        U(6, 1) = 0;
        return true;
    }

    bool ConvertUltimateAR() {
        const double M = P(3, 4), A = P(4, 4);
        if (!NonZero(1 - A))
            return false;
        for (int c = 1; c <= 5; ++c)
            U(c, 2) = U(c, 4) / (1 - A);
        U(6, 2) = 0;
        if (!NonZero(1 - M))
            return false;
        for (int c = 1; c <= 6; ++c)
            U(c, 3) = U(c, 4) / (1 - M);
        U(2, 3) = U(2, 3) - M * OxygenPerWater() / (1 - M);
        U(3, 3) = U(3, 3) - M * HydrogenPerWater() / (1 - M);
        if (!MafFromDry())
            return false;
        const double T = U(1, 1) + U(2, 1) + U(3, 1) + U(4, 1) + U(5, 1);
        if (!NonZero(T))
            return false;
        for (int c = 1; c <= 5; ++c)
            U(c, 1) = U(c, 1) / T;
        return true;
    }

    void DerivedProperties() {
        const double aC = CompData(kSlotC, PropMW);
        const double aO = CompData(kSlotO2, PropMW) * 0.5;
        const double aH = CompData(kSlotH2, PropMW) * 0.5;
        const double aN = CompData(kSlotN2, PropMW) * 0.5;
        const double aS = CompData(kSlotS2, PropMW) * 0.5;

        const double nC = U(1, 1) / aC, nO = U(2, 1) / aO, nH = U(3, 1) / aH, nN = U(4, 1) / aN,
                     nS = U(5, 1) / aS;
        const double organic = aC * nC + aO * nO + aH * nH + aN * nN + aS * nS;
        if (!NonZero(organic))
            return;
        const double xC = 100 * nC / organic, xO = 100 * nO / organic, xH = 100 * nH / organic,
                     xN = 100 * nN / organic, xS = 100 * nS / organic;
        const double MW = aC * xC + aO * xO + aH * xH + aN * xN + aS * xS;

        const bool isOil = FeedType(feed_) == "Oil";
        double A0 = 0, A1 = 0, A2 = 0;
        if (isOil) {
            CompFormula(kFuelSlot) = "Oil";
            CpOilCoeff(A0, A1, A2);
        } else {
            if (!NonZero(P(2, 1) + 0.1))
                return;
            CpCoalCoeff(P(2, 1), A0, A1, A2);
        }

        if (!NonZero(xC))
            return;
        const double OC = xO / xC;
        const double OH = xH != 0 ? xO / xH : 0;
        CoalLHV(3, feed_) = HvCoal1(OC, OH);

        if (!NonZero(1 - U(6, 3)))
            return;
        CoalLHV(2, feed_) = HvCoal2(U(1, 3), U(2, 3), U(3, 3), U(4, 3), U(5, 3), U(6, 3));
        CoalLHV(2, feed_) = CoalLHV(2, feed_) / (1 - U(6, 3));
        CoalLHV(2, feed_) =
            CoalLHV(2, feed_) - U(3, 3) / CompData(kSlotH2, PropMW) *
                                    (CompData(kSlotH2O, PropHo) - CompData(kSlotH2OLiquid, PropHo));

        if (!isOil && !NonZero(CoalLHV(3, feed_)))
            return;
        const double L = UsesEnteredLhv(FeedType(feed_), CoalLHV(1, feed_), CoalLHV(3, feed_))
                             ? CoalLHV(1, feed_)
                             : CoalLHV(3, feed_);

        CompData(kFuelSlot, PropHV) = L * MW;
        ElemMatrix(kFuelSlot, ElemC) = xC;
        ElemMatrix(kFuelSlot, ElemO) = xO;
        ElemMatrix(kFuelSlot, ElemH) = xH;
        ElemMatrix(kFuelSlot, ElemN) = xN;
        ElemMatrix(kFuelSlot, ElemS) = xS;
        CompData(kFuelSlot, PropMW) = MW;
        CompData(kFuelSlot, CpRow(1)) = MW * A0;
        CompData(kFuelSlot, CpRow(2)) = MW * A1;
        CompData(kFuelSlot, CpRow(3)) = MW * A2;
        for (int k = 4; k <= 8; ++k)
            CompData(kFuelSlot, CpRow(k)) = 0;
        CompData(kFuelSlot, PropHo) =
            CompData(kFuelSlot, PropHV) + xC * CompData(kSlotCO2, PropHo) +
            0.5 * xH * CompData(kSlotH2O, PropHo) + xS * CompData(kSlotSO2, PropHo);
        ResultsValid = true;
    }

    int16_t feed_;
};

} // namespace

bool UsesEnteredLhv(const std::string& feedType, double entered, double correlation2) {
    if (feedType == "Oil")
        return true;
    return correlation2 != 0 && std::fabs(entered - correlation2) / correlation2 < 0.25;
}

void CoalProperties(int16_t FeedNr) {
    ProxAnalysis(0, 0, FeedNr); // an unknown feed stops here, before anything is changed
    Calculation(FeedNr).Run();
}

void UpdateSums(int16_t FeedNr) {
    const int F = FeedNr;
    for (int b = 0; b <= 4; ++b) {
        ProxAnalysis(0, b, F) = 0;
        for (int j = 1; j <= 4; ++j)
            ProxAnalysis(0, b, F) = ProxAnalysis(0, b, F) + ProxAnalysis(j, b, F);
    }
    for (int b = 0; b <= 4; ++b) {
        UltAnalysis(0, b, F) = 0;
        for (int j = 1; j <= 6; ++j)
            UltAnalysis(0, b, F) = UltAnalysis(0, b, F) + UltAnalysis(j, b, F);
    }
}

} // namespace tervalo
