#pragma once

class QLocale;

namespace wording {

// The decimal separator of a locale as the number texts use it. A separator
// that is not a single ASCII character (a few locales use one) falls back
// to the point.
char DecimalSeparatorOf(const QLocale& locale);

} // namespace wording
