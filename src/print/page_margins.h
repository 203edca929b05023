#pragma once

namespace print {

// How the page stands on the paper, as print queues name it: Landscape turns
// the page a quarter turn anticlockwise on the paper, ReverseLandscape a
// quarter turn clockwise, ReversePortrait a half turn.
enum class PageOrientation { Portrait, Landscape, ReverseLandscape, ReversePortrait };

// The strips along the four edges that a printer cannot reach, in any one
// unit.
struct PageMargins {
    double left = 0;
    double top = 0;
    double right = 0;
    double bottom = 0;

    friend bool operator==(const PageMargins&, const PageMargins&) = default;
};

// The paper's strips as they lie around the page once it is turned: after
// the anticlockwise quarter turn of Landscape, the page's top lies along the
// paper's left edge and its left along the paper's bottom.
PageMargins MarginsOnTurnedPage(const PageMargins& paper, PageOrientation orientation);

} // namespace print
