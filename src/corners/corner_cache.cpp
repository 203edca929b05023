/*
 * Keeps the last outcome of ChooseCorners, a result or a FloatError, keyed by the inputs' exact
 * bits, and hands it out again until an input changes.
 */
#include "corners/corner_cache.h"

#include "geometry/float_errors.h"

#include <bit>

namespace corners {

CornerCache::CornerCache(const geometry::WholeDegreeTables& tables) : tables_(tables) {}

const ChosenCorners& CornerCache::Choose(const geometry::Measurements& sides, double angle)
{
    const Inputs inputs = InputsOf(sides, angle);
    if (inputs != inputs_) {
        // Forgotten first, so that a search interrupted by anything but its
        // own error leaves nothing stale behind.
        inputs_.reset();
        // A new search starts without an error, so a success after an earlier failure is not
        // rethrown.
        error_ = nullptr;
        try {
            corners_ = ChooseCorners(sides, angle, tables_);
        } catch (const geometry::FloatError&) {
            error_ = std::current_exception();
        }
        // Set after an error too, so the same failing inputs rethrow without searching again.
        inputs_ = inputs;
    }
    if (error_)
        std::rethrow_exception(error_);
    return corners_;
}

CornerCache::Inputs CornerCache::InputsOf(const geometry::Measurements& sides, double angle)
{
    return {std::bit_cast<std::uint64_t>(sides.left), std::bit_cast<std::uint64_t>(sides.bottom),
            std::bit_cast<std::uint64_t>(sides.right), std::bit_cast<std::uint64_t>(sides.top),
            std::bit_cast<std::uint64_t>(angle)};
}

} // namespace corners
