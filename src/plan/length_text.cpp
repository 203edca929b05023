#include "plan/length_text.h"

#include "geometry/number_text.h"

namespace plan {

std::string LengthText(double metres, const PlanContent& content)
{
    return geometry::FormatGeneral(metres, content.decimalSeparator) + " m";
}

} // namespace plan
