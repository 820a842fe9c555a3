#pragma once

// The Tervalo engine for C++ programs: one fuel in, its results out.
//
//   tervalo::InitProgram();                 // once per thread, before the first fuel
//   tervalo::FuelInput coal;
//   coal.proxBasis = tervalo::BasisAR;      // FC, VM, moisture, ash as mass fractions
//   coal.prox = {0.48, 0.32, 0.10, 0.10};
//   coal.ultBasis = tervalo::BasisMF;       // C, O, H, N, S, ash
//   coal.ult = {0.72, 0.09, 0.045, 0.027, 0.018, 0.10};
//   const tervalo::FuelResult result = tervalo::Calculate(coal);
//   if (result.ok()) use(*result.Value("lhv_used"));
//
// Every thread has its own program state; a thread beside the main one starts it with
// StartEngineThread. Messages go to the installed UserInterface (stderr by default) and are kept
// in the result.

#include "batch/batch_run.h"
#include "calc/calculate.h"
#include "core/indexes.h"
#include "core/state.h"
#include "core/user_interface.h"
#include "files/fuel_file.h"
#include "files/gasifier_json.h"
#include "files/result_table.h"
#include "gasify/gasify.h"
#include "thermo/engine_thread.h"
#include "thermo/initializing.h"
