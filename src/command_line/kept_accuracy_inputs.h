#pragma once

#include "accuracy/accuracy_request.h"
#include "files/calculation_set.h"

#include <optional>

namespace command_line {

// The accuracy inputs that a calculation file keeps with its readings (tape,
// checks, repeats, official area), the usual tape where it keeps none; empty
// when it keeps none of them at all.
std::optional<accuracy::AccuracyRequest> KeptAccuracyInputs(const files::CalculationSet& set);

} // namespace command_line
