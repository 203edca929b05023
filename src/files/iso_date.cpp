/*
 * Checks a YYYY-MM-DD text in three steps: its length and dashes, then its eight digits, then the
 * calendar through std::chrono.
 */
#include "files/iso_date.h"

#include <chrono>

namespace files {
namespace {

bool IsDigit(char c)
{
    return c >= '0' && c <= '9';
}

} // namespace

bool IsIsoDate(std::string_view text)
{
    if (text.size() != isoDateSize || text[4] != '-' || text[7] != '-')
        return false;
    for (const std::size_t i : {0, 1, 2, 3, 5, 6, 8, 9})
        if (!IsDigit(text[i]))
            return false;
    const auto number = [&text](std::size_t from, std::size_t count) {
        int value = 0;
        for (std::size_t i = from; i < from + count; ++i)
            value = value * 10 + (text[i] - '0');
        return value;
    };
    // year_month_day::ok rejects days the calendar lacks: month 00 or 13 fails, and so does the
    // 31st of a 30-day month.
    const std::chrono::year_month_day day{
        std::chrono::year(number(0, 4)), std::chrono::month(static_cast<unsigned>(number(5, 2))),
        std::chrono::day(static_cast<unsigned>(number(8, 2)))};
    return day.ok();
}

} // namespace files
