#pragma once

// Outlet temperatures of a gas that is compressed or expanded, treated as an ideal-gas mixture
// whose heat capacity is the mole-fraction-weighted sum of the components' mean heat capacities.
// Temperatures in K, pressures in bar. Failures throw CoreError; an iteration that has not
// settled within 1000 rounds throws "no convergence".

#include <tervalo/core/bounded_array.h>
#include <tervalo/thermo/component_table.h>

namespace tervalo {

// A process stream as the compressor sees it: pressure, temperature, mole fractions of the
// component slots 1..21 (index 0, the total, is unused here) and a value passed through.
struct ProcessStream {
    double P = 0;
    double T = 0;
    double Ratio = 0;
    BoundedArray<double, 22> molf;

    double& Molf(int i) { return molf(i); }
    double Molf(int i) const { return molf(i); }
};

// The process streams of a simulator (stream 0..7, property 0..6, component 0..21): property 1
// holds a stream's mole fractions of the slots 1..21, (3, 0) its temperature, (4, 0) its pressure.
using StreamTable = BoundedArray<double, 8, 7, 22>;

// Isentropic outlet temperature from stream Inlet to the pressure of stream Outlet of `streams`,
// with the heat capacities of the table Data; reads only.
double Tisentropic(const ComponentData& Data, const StreamTable& streams, int Inlet, int Outlet);
// The same on the built-in table and the streams as start-up leaves them (all zero: nothing in
// this program writes a stream, so that any two streams fail as pressures of 0).
double Tisentropic(int Inlet, int Outlet);

// Outlet temperature of a compressor or expander with isentropic efficiency 0.87 from Feed to the
// pressure of Prod. Writes Prod's temperature, mole fractions and Ratio, except when both
// pressures are equal: then Feed.T is returned and Prod is left alone. Feed and Prod may be the
// same object; every member is read afresh at each use.
double TCompressor(const ComponentData& Data, const ProcessStream& Feed, ProcessStream& Prod);

} // namespace tervalo
