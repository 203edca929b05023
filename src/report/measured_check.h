#pragma once

#include "geometry/accuracy_report.h"

namespace report {

// The check diagonal as the user gave it; 0 where none was given, which
// the report never asks for, as it has an outcome only for given checks.
inline double MeasuredCheck(const geometry::AccuracyRequest& request,
                            geometry::CheckDiagonal diagonal)
{
    const std::optional<double>& measured =
        diagonal == geometry::CheckDiagonal::TopLeftToBottomRight
            ? request.checkTopLeftToBottomRight
            : request.checkBottomLeftToTopRight;
    return measured.value_or(0.0);
}

} // namespace report
