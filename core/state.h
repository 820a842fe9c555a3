#pragma once

// The program-wide state: plain global data with fixed bounds (lower bound 0), alive for the whole
// run. InitProgram gives every value its start-up value again.

#include "core/bounded_array.h"

#include <cstdint>
#include <string>

namespace tervalo {

// Basis codes (also the basis columns 1..4 of the analyses; column 0 holds the given values).
inline constexpr int16_t BasisNone = 0;
inline constexpr int16_t BasisMAF = 1;
inline constexpr int16_t BasisAF = 2;
inline constexpr int16_t BasisMF = 3;
inline constexpr int16_t BasisAR = 4;

// Per-feed fuel state: (component, basis column, feed). Component 0 holds the column total.
inline BoundedArray<double, 5, 5, 3> ProxAnalysis; // 0 total, 1 FC, 2 VM, 3 moisture, 4 ash
inline BoundedArray<double, 7, 5, 3> UltAnalysis;  // 0 total, 1 C, 2 O, 3 H, 4 N, 5 S, 6 ash
inline BoundedArray<double, 4, 3> CoalLHV;         // 1 entered, 2 correlation 1, 3 correlation 2
inline BoundedArray<std::string, 3> FeedType;      // "Coal", "Oil" or empty

// Which result cells the last calculation of a feed wrote, with the layout of the arrays above:
// the converted columns 1..4 of both analyses and the correlated heating values 2 and 3. A cell
// that was not written holds 0 and is shown empty, never as a result.
inline BoundedArray<bool, 5, 5, 3> ProxWritten;
inline BoundedArray<bool, 7, 5, 3> UltWritten;
inline BoundedArray<bool, 4, 3> LhvWritten;

// Selection and status.
inline int16_t ProxBasis = 0;
inline int16_t UltBasis = 0;
inline bool ResultsValid = false;
inline int16_t CurFeedNr = 0;

// File state.
inline std::string FileName;
inline std::string FileExt;
inline std::string FileMode;
inline std::string Version;

inline constexpr const char* kModeOpen = "Open Coal file";
inline constexpr const char* kModeSave = "Save Coal file";
inline constexpr const char* kModeExport = "Export Coal file";

// Locale state: the separators read from the profile at start-up.
inline std::string DecimalSep;
inline std::string ThousandSep;

// Process streams of the simulator that shares the component-data module:
// (stream 0..7, property 0..6, component 0..21).
inline BoundedArray<double, 8, 7, 22> StreamData;

} // namespace tervalo
