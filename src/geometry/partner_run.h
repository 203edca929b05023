#pragma once

#include "geometry/plan_corners.h"

#include <span>
#include <vector>

namespace geometry {

// Right-circle samples that follow each other in scan order and whose X
// never falls along them (a rising run) or never rises (a falling one), so
// that the ones close to a given X across can be found by bisection.
class PartnerRun {
public:
    PartnerRun(std::span<const TPlanPoint> partners, bool rising);

    // The partners whose horizontal gap to x does not exceed the tolerance
    // (GapExceeds decides), in their scan order: exactly those, no more.
    std::span<const TPlanPoint> WithinAcross(double x, double tolerance) const;

    std::span<const TPlanPoint> Partners() const { return partners_; }
    bool Rising() const { return rising_; }

private:
    std::span<const TPlanPoint> partners_;
    bool rising_;
};

// Splits the partners, kept in their order, into runs each as long as it can
// be. Equal neighbours belong to either kind of run, so a stretch of equal X
// stays in one run. The runs view the partners and live no longer than they.
std::vector<PartnerRun> SplitIntoRuns(std::span<const TPlanPoint> partners);

} // namespace geometry
