#include "geometry/partner_run.h"

#include "geometry/sample_gap.h"

#include <algorithm>
#include <cstddef>

namespace geometry {

PartnerRun::PartnerRun(std::span<const TPlanPoint> partners, bool rising)
    : partners_(partners), rising_(rising)
{
}

std::span<const TPlanPoint> PartnerRun::WithinAcross(double x, double tolerance) const
{
    // Along the run the gap to x falls until the run reaches x and rises after
    // it, also once rounded, since rounding keeps order. So the partners within
    // the tolerance lie together, between those too far away before x and
    // those too far away after it.
    const auto beforeX = [&](double partnerX) { return rising_ ? partnerX < x : partnerX > x; };
    const auto afterX = [&](double partnerX) { return rising_ ? partnerX > x : partnerX < x; };
    const auto farBefore = [&](const TPlanPoint& p) {
        return beforeX(p.X) && GapExceeds(x, p.X, tolerance);
    };
    // Most top-circle samples lie far from a whole run, on one side of it;
    // asking its ends first spares the bisection then.
    auto first = partners_.begin();
    if (!partners_.empty() && farBefore(partners_.front()))
        first = farBefore(partners_.back())
                    ? partners_.end()
                    : std::partition_point(partners_.begin(), partners_.end(), farBefore);
    // Once the tolerance has fallen the window is mostly a partner or two wide,
    // so walking it costs less than bisecting the rest of the run.
    auto last = first;
    while (last != partners_.end() && !(afterX(last->X) && GapExceeds(x, last->X, tolerance)))
        ++last;
    return {first, last};
}

std::vector<PartnerRun> SplitIntoRuns(std::span<const TPlanPoint> partners)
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

} // namespace geometry
