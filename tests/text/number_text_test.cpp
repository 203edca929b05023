/*
 * Table tests of the number formatting and parsing routines, with each case checked under both a
 * comma and a point as decimal separator.
 */
#include "text/number_text.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace text {
namespace {

struct TextCase {
    double value;
    const char* german;
    const char* english;
};

TEST(FormatGeneral, ShortestFormWithFifteenSignificantDigits)
{
    // The cases pin the switch to exponent form. Fifteen nines stay plain, while 1e15 and
    // 9999999999999999 (rounded to fifteen digits) become 1E15 and 1E16. 0.0001 stays plain but
    // 1.5e-5 does not, and negative zero loses its sign. 0.1 + 0.2 shows as 0,3 because fifteen
    // digits drop its binary tail.
    const TextCase cases[] = {
        {20.0, "20", "20"},
        {400.0, "400", "400"},
        {14.14, "14,14", "14.14"},
        {28.28, "28,28", "28.28"},
        {0.62, "0,62", "0.62"},
        {-12.5, "-12,5", "-12.5"},
        {0.0, "0", "0"},
        {-0.0, "0", "0"},
        {1e15, "1E15", "1E15"},
        {-1e15, "-1E15", "-1E15"},
        {999999999999999.0, "999999999999999", "999999999999999"},
        {9999999999999999.0, "1E16", "1E16"},
        {1.5e-5, "1,5E-5", "1.5E-5"},
        {0.0001, "0,0001", "0.0001"},
        {0.00012345, "0,00012345", "0.00012345"},
        {0.1 + 0.2, "0,3", "0.3"},
        {1.0 / 3.0, "0,333333333333333", "0.333333333333333"},
        {123456789.125, "123456789,125", "123456789.125"},
        {2.5e300, "2,5E300", "2.5E300"},
        {-3e-300, "-3E-300", "-3E-300"},
    };
    for (const TextCase& c : cases) {
        EXPECT_EQ(FormatGeneral(c.value, ','), c.german) << c.value;
        EXPECT_EQ(FormatGeneral(c.value, '.'), c.english) << c.value;
    }
}

TEST(FormatField, TwoDecimalsRoundedHalfAwayFromZero)
{
    // 1.005 and 99.995 are expected to round up to 1,01 and 100,00, and −0.001 gives 0,00 without
    // a minus sign. 1e20 is written out in full rather than in exponent form.
    const TextCase cases[] = {
        {20.0, "20,00", "20.00"},
        {14.14, "14,14", "14.14"},
        {std::sqrt(200.0), "14,14", "14.14"},
        {0.0, "0,00", "0.00"},
        {0.125, "0,13", "0.13"},
        {-0.125, "-0,13", "-0.13"},
        {1.005, "1,01", "1.01"},
        {99.995, "100,00", "100.00"},
        {0.005, "0,01", "0.01"},
        {0.0049, "0,00", "0.00"},
        {0.0004, "0,00", "0.00"},
        {-0.001, "0,00", "0.00"},
        {-7.5, "-7,50", "-7.50"},
        {1e20, "100000000000000000000,00", "100000000000000000000.00"},
    };
    for (const TextCase& c : cases) {
        EXPECT_EQ(FormatField(c.value, ','), c.german) << c.value;
        EXPECT_EQ(FormatField(c.value, '.'), c.english) << c.value;
    }
}

TEST(FormatAtLeastTwoDecimals, KeepsEveryDigitAndPadsToTwo)
{
    // Digits beyond the second are kept, as in 19,705, and values in exponent form such as 1E15
    // get no padding.
    const TextCase cases[] = {
        {19.7, "19,70", "19.70"},
        {19.705, "19,705", "19.705"},
        {5.0, "5,00", "5.00"},
        {28.45, "28,45", "28.45"},
        {0.0, "0,00", "0.00"},
        {-3.1, "-3,10", "-3.10"},
        {0.0001, "0,0001", "0.0001"},
        {1e15, "1E15", "1E15"},
        {1.5e-5, "1,5E-5", "1.5E-5"},
    };
    for (const TextCase& c : cases) {
        EXPECT_EQ(FormatAtLeastTwoDecimals(c.value, ','), c.german) << c.value;
        EXPECT_EQ(FormatAtLeastTwoDecimals(c.value, '.'), c.english) << c.value;
    }
}

TEST(ParseNumber, ReadsTypedNumbersWithTheLocalesSeparator)
{
    struct Case {
        const char* text;
        char separator;
        double expected;
    };
    // Any faulty text reads as 0: the other locale's separator, grouping, a second separator, a
    // dangling exponent, trailing units, inner spaces, hex, inf and nan. 1E400, beyond the double
    // range, also reads as 0. Surrounding spaces, a leading plus and a bare leading or trailing
    // separator are accepted.
    const Case cases[] = {
        {"20", ',', 20.0},
        {"14,14", ',', 14.14},
        {"14.14", '.', 14.14},
        {"  -3,5  ", ',', -3.5},
        {"+7", ',', 7.0},
        {"1,5E-5", ',', 1.5e-5},
        {"2e3", '.', 2000.0},
        {"1E+2", ',', 100.0},
        {",5", ',', 0.5},
        {"5,", ',', 5.0},
        {"0,00", ',', 0.0},
        {"1E400", ',', 0.0},
        // Not numbers: all read as 0.
        {"", ',', 0.0},
        {"   ", ',', 0.0},
        {"abc", ',', 0.0},
        {"14.14", ',', 0.0},
        {"14,14", '.', 0.0},
        {"1.000,5", ',', 0.0},
        {"1,2,3", ',', 0.0},
        {"1E", ',', 0.0},
        {"E5", ',', 0.0},
        {"--1", ',', 0.0},
        {"12m", ',', 0.0},
        {",", ',', 0.0},
        {"1 2", ',', 0.0},
        {"0x10", '.', 0.0},
        {"inf", '.', 0.0},
        {"nan", '.', 0.0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ParseNumber(c.text, c.separator), c.expected) << '"' << c.text << '"';
}

TEST(ParseNumber, ReadsBackEveryFieldText)
{
    // Each value has at most two decimals, so FormatField's rounding loses nothing and the parsed
    // text must equal the value exactly.
    for (const double value : {20.0, 14.14, -0.5, 123456.78, 0.01}) {
        EXPECT_EQ(ParseNumber(FormatField(value, ','), ','), value);
        EXPECT_EQ(ParseNumber(FormatGeneral(value, '.'), '.'), value);
    }
}

} // namespace
} // namespace text
