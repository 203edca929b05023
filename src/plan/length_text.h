#pragma once

#include "plan/plan_content.h"

#include <string>

namespace plan {

// A length in metres as every drawing of the plan labels it: "12,5 m", with
// the content's decimal separator.
std::string LengthText(double metres, const PlanContent& content);

} // namespace plan
