/*
 * Moves a paper's unprintable strips onto the edges of a page turned as the orientation says.
 */
#include "print/page_margins.h"

namespace print {

PageMargins MarginsOnTurnedPage(const PageMargins& paper, PageOrientation orientation)
{
    switch (orientation) {
    case PageOrientation::Landscape:
        // Landscape puts the page's left on the paper's bottom and its top on the paper's left.
        // The page's margins are therefore bottom, left, top and right of the paper.
        return {paper.bottom, paper.left, paper.top, paper.right};
    case PageOrientation::ReverseLandscape:
        return {paper.top, paper.right, paper.bottom, paper.left};
    case PageOrientation::ReversePortrait:
        return {paper.right, paper.bottom, paper.left, paper.top};
    case PageOrientation::Portrait:
        break;
    }
    return paper;
}

} // namespace print
