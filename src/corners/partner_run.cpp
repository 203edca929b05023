#include "corners/partner_run.h"

#include "corners/sample_gap.h"

#include <algorithm>
#include <cstddef>

namespace corners {

PartnerRun::PartnerRun(std::span<const geometry::TPlanPoint> partners, bool rising)
    : partners_(partners), rising_(rising)
{
}

std::span<const geometry::TPlanPoint> PartnerRun::FromWithinAcross(double x, double tolerance) const
{
    // x lies past the partner, farther than the tolerance.
    const auto farBefore = [&](const geometry::TPlanPoint& p) {
        return Past(p.X, x) && GapExceeds(x, p.X, tolerance);
    };
    // Most top-circle samples lie far from a whole run, on one side of it;
    // asking its ends first spares the bisection then.
    if (partners_.empty() || !farBefore(partners_.front()))
        return partners_;
    if (farBefore(partners_.back()))
        return {};
    return {std::partition_point(partners_.begin(), partners_.end(), farBefore), partners_.end()};
}

std::vector<PartnerRun> SplitIntoRuns(std::span<const geometry::TPlanPoint> partners)
{
    std::vector<PartnerRun> runs;
    std::size_t begin = 0;
    while (begin < partners.size()) {
        std::size_t end = begin + 1;
        while (end < partners.size() && partners[end].X == partners[end - 1].X)
            ++end;
        // The first step that changes X decides the kind of run.
        const bool rising = end < partners.size() && partners[end].X > partners[end - 1].X;
        while (end < partners.size() && (rising ? partners[end].X >= partners[end - 1].X
                                                : partners[end].X <= partners[end - 1].X))
            ++end;
        runs.emplace_back(partners.subspan(begin, end - begin), rising);
        begin = end;
    }
    return runs;
}

} // namespace corners
