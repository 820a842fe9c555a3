#pragma once

// Helpers of the file tests: a fresh folder per test, whole-file reads, the fixtures under data/
// and the sample coal most tests save, open and export.

#include "calc/coal_properties.h"
#include "core/state.h"
#include "tests/support/file_bytes.h"
#include "tests/support/sample_coal.h"
#include "tests/support/scratch_folder.h"
#include "thermo/initializing.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace tervalo::testing {

inline std::string Fixture(const std::string& name) {
    return ReadBytes(std::filesystem::path(TERVALO_FILES_DATA) / name);
}

inline void CalculateSampleCoal() {
    EnterSampleCoal();
    CoalProperties(CurFeedNr);
    UpdateSums(CurFeedNr);
    ASSERT_TRUE(ResultsValid);
}

} // namespace tervalo::testing
