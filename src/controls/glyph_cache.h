#pragma once

#include "controls/glyph_list.h"

#include <memory>
#include <vector>

// The image lists of all glyphs, one list per cell size, so that glyphs of
// the same size share one list.
class TGlyphCache {
public:
    // The newest list of that cell size, made and kept when there is none.
    // Throws like TGlyphList for a size no list can hold, adding nothing.
    TGlyphList& ListForSize(int width, int height);

    // Frees the list once no glyph uses any of its slots; nullptr is allowed.
    void DropListIfUnused(const TGlyphList* list);

    bool IsEmpty() const { return FLists.empty(); }

private:
    std::vector<std::unique_ptr<TGlyphList>> FLists;
};
