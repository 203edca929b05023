#pragma once

class TGlyphCache;

namespace controls {

// The one TGlyphCache that every glyph of the program uses. It is made on
// demand and freed by the glyph that is destroyed while it holds no list, so
// a program without buttons keeps none.

// The cache, or nullptr while none exists.
TGlyphCache* SharedGlyphCache();

// The cache, made first if none exists.
TGlyphCache& EnsureSharedGlyphCache();

// Frees the cache when it holds no list; a later glyph makes a new one.
void FreeSharedGlyphCacheIfEmpty();

} // namespace controls
