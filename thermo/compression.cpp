#include <tervalo/thermo/compression.h>

#include <tervalo/thermo/checked_math.h>
#include <tervalo/thermo/component_table.h>
#include <tervalo/thermo/heat_capacity.h>

#include <cmath>

namespace tervalo {

using namespace thermo_detail;

namespace {

constexpr double R = 8.31441;
constexpr double kEfficiency = 0.87;
constexpr double kTolerance = 0.001;

// Replaces t by step(t) until the change is below the tolerance; t holds every new value as soon
// as it is formed.
template <typename Step> void Iterate(double& t, Step step) {
    for (int round = 1; round <= kMaxRounds; ++round) {
        const double tOld = t;
        t = Finite(step(tOld));
        if (std::fabs(t - tOld) < kTolerance)
            return;
    }
    throw CoreError(kNoConvergence);
}

} // namespace

double Tisentropic(int Inlet, int Outlet) {
    static const StreamTable startup{};
    return Tisentropic(BuiltInComponentData(), startup, Inlet, Outlet);
}

double Tisentropic(const ComponentData& Data, const StreamTable& streams, int Inlet, int Outlet) {
    const auto Tin = [&] { return streams(Inlet, 3, 0); };
    const auto Pin = [&] { return streams(Inlet, 4, 0); };
    const auto Pout = [&] { return streams(Outlet, 4, 0); };
    double t = Pin() < Pout() ? Tin() + 10 : Tin() - 10;
    Iterate(t, [&](double tOld) {
        double S = 0;
        for (int i = SlotCO2; i <= SlotAsh; ++i)
            if (streams(Inlet, 1, i) != 0)
                S = Finite(S + Cpms(Data, i, Tin(), tOld) * streams(Inlet, 1, i));
        const double ratio = Div(Pout(), Pin());
        const double exponent = Div(R, S);
        return Powerr(ratio, exponent) * Tin();
    });
    return t;
}

double TCompressor(const ComponentData& Data, const ProcessStream& Feed, ProcessStream& Prod) {
    if (Prod.P == Feed.P)
        return Feed.T;
    Prod.T = Feed.P < Prod.P ? Feed.T + 10 : Feed.T - 10;

    // Isentropic outlet temperature.
    Iterate(Prod.T, [&](double tOld) {
        double S = 0;
        for (int i = SlotCO2; i <= SlotAsh; ++i)
            if (Feed.Molf(i) != 0)
                S = Finite(S + Cpms(Data, i, Feed.T, tOld) * Feed.Molf(i));
        const double ratio = Div(Prod.P, Feed.P);
        const double exponent = Div(R, S);
        return Powerr(ratio, exponent) * Feed.T;
    });

    // Mean heat capacity for the enthalpy between Feed.T and a temperature.
    const auto meanCp = [&](double t) {
        double H = 0;
        for (int i = SlotCO2; i <= SlotAsh; ++i)
            if (Feed.Molf(i) != 0)
                H = Finite(H + Cpmh(Data, i, Feed.T, t) * Feed.Molf(i));
        return H;
    };

    // Work per kmol; negative when work is done on the gas.
    const double H = meanCp(Prod.T);
    const double W = Feed.P < Prod.P ? Finite(((Prod.T - Feed.T) * (-H)) / kEfficiency)
                                     : Finite(((Prod.T - Feed.T) * (-H)) * kEfficiency);

    // Actual outlet temperature.
    Iterate(Prod.T, [&](double tOld) { return Feed.T - Div(W, meanCp(tOld)); });

    for (int i = SlotCO2; i <= SlotAsh; ++i)
        Prod.Molf(i) = Feed.Molf(i);
    Prod.Ratio = Feed.Ratio;
    return Prod.T;
}

} // namespace tervalo
