#include "files/read_calculation_set.h"

#include "files/calculation_file_layout.h"

namespace files {

void ReadCalculationSet(CalculationFileReader& file, const CalculationSetFields& fields)
{
    for (const auto length : lengthsInFileOrder)
        fields.length(length, file.ReadLength());
    fields.showDiagonal(file.ReadShowDiagonal());
    fields.heading(file.ReadHeading());
}

CalculationSet ReadCalculationSet(CalculationFileReader& file)
{
    CalculationSet set;
    ReadCalculationSet(file, {[&set](double geometry::Measurements::*length, double value) {
                                  set.lengths.*length = value;
                              },
                              [&set](bool showDiagonal) { set.showDiagonal = showDiagonal; },
                              [&set](const std::string& heading) { set.heading = heading; }});
    return set;
}

} // namespace files
