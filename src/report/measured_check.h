#pragma once

#include "accuracy/accuracy_report.h"

namespace report {

// The check diagonal as the user gave it; 0 where none was given, which
// the report never asks for, as it has an outcome only for given checks.
inline double MeasuredCheck(const accuracy::AccuracyRequest& request,
                            accuracy::CheckDiagonal diagonal)
{
    const std::optional<double>& measured =
        diagonal == accuracy::CheckDiagonal::TopLeftToBottomRight
            ? request.checkTopLeftToBottomRight
            : request.checkBottomLeftToTopRight;
    return measured.value_or(0.0);
}

} // namespace report
