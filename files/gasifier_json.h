#pragma once

// The gasifier estimate as a JSON object (RFC 8259): numbers with '.' and all their digits.

#include "gasify/gasifier.h"

#include <string>

namespace tervalo {

// {"status": "ok", "temperature", "pressure", "moles", "wet", "dry" (objects keyed by CO, CO2,
// H2, H2O, CH4, N2, H2S), "gas_yield", "syngas_lhv", "cold_gas_efficiency", "duty",
// "carbon_activity", "char", "warnings"}; a refused estimate gives {"status": "refused",
// "message": the refusal}. Indented by two blanks, ending in a newline.
std::string GasifierJson(const GasifierResult& result);

} // namespace tervalo
