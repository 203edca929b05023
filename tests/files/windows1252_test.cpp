/*
 * Checks the conversion of headings between UTF-8 and the Windows-1252 code page. Every
 * convertible string must map both ways, and text that does not fit must become question marks.
 * Every byte value must also survive a trip to UTF-8 and back.
 */
#include "files/windows1252.h"

#include <gtest/gtest.h>

#include <string>

namespace {

struct Heading {
    const char* name;
    std::string utf8;
    std::string bytes;
};

const Heading convertible[] = {
    {"Empty", "", ""},
    {"Ascii", "Plan 7", "Plan 7"},
    {"GermanUmlautsOneByteEach", "Grundflächenberechnung Äöüß",
     "Grundfl\xE4" "chenberechnung \xC4\xF6\xFC\xDF"},
    {"EuroSignAndQuotes", "€ „Garten“ – ‰", "\x80 \x84" "Garten\x93 \x96 \x89"},
    {"LatinOneTop", "\u00A0ÿ", "\xA0\xFF"},
    {"UndefinedBytesAsControlCharacters", "\u0081\u008D\u008F\u0090\u009D",
     "\x81\x8D\x8F\x90\x9D"},
};

TEST(Windows1252Test, ConvertsBothWays)
{
    for (const Heading& heading : convertible) {
        SCOPED_TRACE(heading.name);
        EXPECT_EQ(files::Windows1252FromUtf8(heading.utf8), heading.bytes);
        EXPECT_EQ(files::Utf8FromWindows1252(heading.bytes), heading.utf8);
    }
}

// A valid character outside the code page gives one question mark, even an emoji of four bytes. A
// malformed sequence gives one per byte, so the overlong slash gives two.
const Heading unrepresentable[] = {
    {"Cyrillic", "План", "????"},
    {"ChineseAmongLatin", "A日本B", "A??B"},
    {"EmojiIsOneCharacter", "a\xF0\x9F\x8C\xB3" "b", "a?b"},
    {"ControlCharacterOutsideTheCodePage", "\u0080", "?"},
    {"StrayContinuationByte", "a\x80" "b", "a?b"},
    {"CutOffSequence", "a\xC3", "a?"},
    {"OverlongSlash", "\xC0\xAF", "??"},
    {"Surrogate", "\xED\xA0\x80", "???"},
    {"BeyondUnicode", "\xF4\x90\x80\x80", "????"},
};

TEST(Windows1252Test, StoresWhatTheCodePageCannotHoldAsQuestionMark)
{
    for (const Heading& heading : unrepresentable) {
        SCOPED_TRACE(heading.name);
        EXPECT_EQ(files::Windows1252FromUtf8(heading.utf8), heading.bytes);
    }
}

TEST(Windows1252Test, EveryByteComesBackUnchanged)
{
    std::string everyByte;
    for (int byte = 0; byte < 256; ++byte)
        everyByte += static_cast<char>(byte);
    // This covers all 256 values, the five undefined ones among them.
    EXPECT_EQ(files::Windows1252FromUtf8(files::Utf8FromWindows1252(everyByte)), everyByte);
}

} // namespace
