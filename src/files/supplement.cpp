/*
 * A supplement is empty when it equals a default-constructed one.
 */
#include "files/supplement.h"

namespace files {

bool Supplement::IsEmpty() const
{
    return *this == Supplement{};
}

} // namespace files
