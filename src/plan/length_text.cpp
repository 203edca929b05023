#include "plan/length_text.h"

#include "text/number_text.h"

namespace plan {

std::string LengthText(double metres, const PlanContent& content)
{
    return text::FormatGeneral(metres, content.decimalSeparator) + " m";
}

} // namespace plan
