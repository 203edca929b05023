#pragma once

#include "files/supplement.h"
#include "files/supplement_layout.h"

#include <cstddef>
#include <optional>
#include <span>
#include <vector>

namespace files {

// The block of supplement_layout.h, head and entries, for a supplement that
// is not empty. Throws std::length_error for one longer than a block may be.
std::vector<std::byte> SupplementBlock(const Supplement& supplement);

// What the head of a block says, once its signature is ours.
struct SupplementHead {
    StoredBlockNumber version = 0;
    StoredBlockNumber length = 0;
    StoredBlockNumber crc = 0;
};

// Whether the bytes start with the whole signature.
bool StartsWithSupplementSignature(std::span<const std::byte> bytes);

// Nothing unless the bytes start with the signature.
std::optional<SupplementHead> ReadSupplementHead(std::span<const std::byte, supplementHeadSize> bytes);

// The entries of a block with this head, or nothing when the block is not a
// sound one: another version, a length out of range, a checksum that
// differs, or any entry malformed. Unknown tags are skipped.
std::optional<Supplement> ReadSupplementEntries(const SupplementHead& head,
                                                std::span<const std::byte> entries);

} // namespace files
