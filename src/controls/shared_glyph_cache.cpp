#include "controls/shared_glyph_cache.h"

#include "controls/glyph_cache.h"

#include <memory>

namespace controls {

namespace {

// Glyphs live on the user-interface thread only, so no lock guards this.
std::unique_ptr<TGlyphCache> sharedCache;

} // namespace

TGlyphCache* SharedGlyphCache()
{
    return sharedCache.get();
}

TGlyphCache& EnsureSharedGlyphCache()
{
    if (!sharedCache)
        sharedCache = std::make_unique<TGlyphCache>();
    return *sharedCache;
}

void FreeSharedGlyphCacheIfEmpty()
{
    if (sharedCache && sharedCache->IsEmpty())
        sharedCache.reset();
}

} // namespace controls
