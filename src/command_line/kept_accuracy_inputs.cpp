/*
 * Turns the supplement a calculation set may carry into an accuracy request, or gives nothing when
 * there is no supplement or it holds none of the accuracy inputs; tape fields it lacks keep the
 * request's default tape.
 */
#include "command_line/kept_accuracy_inputs.h"

namespace command_line {

std::optional<accuracy::AccuracyRequest> KeptAccuracyInputs(const files::CalculationSet& set)
{
    if (!set.supplement)
        return std::nullopt;
    const files::Supplement& kept = *set.supplement;
    // All six fields empty counts the same as no supplement, so the caller can fall back to its
    // own defaults.
    if (!kept.tapeClass && !kept.handling && !kept.checkTopLeftToBottomRight &&
        !kept.checkBottomLeftToTopRight && kept.repeats.empty() && !kept.officialArea)
        return std::nullopt;
    accuracy::AccuracyRequest request;
    request.readings = set.lengths;
    request.tape.tapeClass = kept.tapeClass.value_or(request.tape.tapeClass);
    request.tape.handling = kept.handling.value_or(request.tape.handling);
    request.checkTopLeftToBottomRight = kept.checkTopLeftToBottomRight;
    request.checkBottomLeftToTopRight = kept.checkBottomLeftToTopRight;
    request.repeats = kept.repeats;
    request.officialArea = kept.officialArea;
    return request;
}

} // namespace command_line
