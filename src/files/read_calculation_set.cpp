/*
 * Builds a CalculationSet by taking each field from the reader in file order: the lengths in
 * lengthsInFileOrder, as SaveCalculationFile writes them, then the switch, the heading and the
 * supplement.
 */
#include "files/read_calculation_set.h"

#include "files/calculation_file_layout.h"

namespace files {

CalculationSet ReadCalculationSet(CalculationFileReader& file)
{
    CalculationSet set;
    for (const auto length : lengthsInFileOrder)
        set.lengths.*length = file.ReadLength();
    set.showDiagonal = file.ReadShowDiagonal();
    set.heading = file.ReadHeading();
    CalculationFileReader::SupplementFound found = file.ReadSupplement();
    set.supplement = std::move(found.supplement);
    set.supplementDamaged = found.damaged;
    return set;
}

} // namespace files
