/*
 * Finds or makes the image list for a cell size, and drops a list once none of its slots is in
 * use.
 */
#include "controls/glyph_cache.h"

#include <algorithm>

TGlyphList& TGlyphCache::ListForSize(int width, int height)
{
    // Searching from the back returns the newest list of the size, should more than one exist.
    const auto found = std::find_if(FLists.rbegin(), FLists.rend(), [&](const auto& list) {
        return list->Width() == width && list->Height() == height;
    });
    if (found != FLists.rend())
        return **found;
    FLists.push_back(std::make_unique<TGlyphList>(width, height));
    return *FLists.back();
}

void TGlyphCache::DropListIfUnused(const TGlyphList* list)
{
    if (list == nullptr || list->UsedCount() != 0)
        return;
    std::erase_if(FLists, [list](const auto& owned) { return owned.get() == list; });
}
