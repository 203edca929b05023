#pragma once

#include "geometry/plan_corners.h"

#include <span>
#include <vector>

namespace corners {

// Right-circle samples that follow each other in scan order and whose X
// never falls along them (a rising run) or never rises (a falling one), so
// that the ones close to a given X across can be found by bisection.
class PartnerRun {
public:
    PartnerRun(std::span<const geometry::TPlanPoint> partners, bool rising);

    // The partners from the first one that does not lie before x beyond the
    // tolerance across (GapExceeds decides) to the end of the run. Along the
    // run the horizontal gap to x falls until the run passes x and rises after
    // it, also once rounded, since rounding keeps order: so the partners within
    // the tolerance come first, and after the first one past x beyond the
    // tolerance none is within it.
    std::span<const geometry::TPlanPoint> FromWithinAcross(double x, double tolerance) const;

    // Whether a partner X lies beyond x in the run's direction.
    bool Past(double x, double partnerX) const { return rising_ ? partnerX > x : partnerX < x; }

    std::span<const geometry::TPlanPoint> Partners() const { return partners_; }
    bool Rising() const { return rising_; }

private:
    std::span<const geometry::TPlanPoint> partners_;
    bool rising_;
};

// Splits the partners, kept in their order, into runs each as long as it can
// be. Equal neighbours belong to either kind of run, so a stretch of equal X
// stays in one run. The runs view the partners and live no longer than they.
std::vector<PartnerRun> SplitIntoRuns(std::span<const geometry::TPlanPoint> partners);

} // namespace corners
