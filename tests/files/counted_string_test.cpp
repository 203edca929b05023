/*
 * Checks the counted string format: a four-byte little-endian byte count, then the bytes exactly
 * as given, with no conversion and no terminator. Tests write through PosixFile::CreateNew and
 * read through files opened with OpenExisting. ReadCountedString must throw IoError and leave the
 * caller's string as it was whenever the count cannot be met.
 */
#include "files/counted_string.h"
#include "files/io_error.h"
#include "support/hex_bytes.h"
#include "support/temporary_folder.h"

#include <gtest/gtest.h>

#include <string>

namespace {

class CountedStringTest : public ::testing::Test {
protected:
    files::PosixFile Existing(const std::string& bytes) const
    {
        folder.Write("text", bytes);
        return std::move(*files::PosixFile::OpenExisting(folder.Path("text")));
    }

    TemporaryFolder folder;
};

struct StoredText {
    const char* name;
    std::string text;
    std::string bytes;
};

// Bytes are stored as given: E4 stays one byte. The embedded zero is counted, since a std::string
// built with length 3 keeps it.
const StoredText storedTexts[] = {
    {"Empty", "", FromHex("00 00 00 00")},
    {"Ascii", "Plan", FromHex("04 00 00 00 50 6C 61 6E")},
    {"CodePageBytes", "Gr\xE4" "n", FromHex("04 00 00 00 47 72 E4 6E")},
    {"ZeroByteInside", std::string("a\0b", 3), FromHex("03 00 00 00 61 00 62")},
};

TEST_F(CountedStringTest, WritesLengthThenBytesAndReadsThemBack)
{
    for (const StoredText& stored : storedTexts) {
        SCOPED_TRACE(stored.name);
        {
            // The inner block destroys the writing file before its bytes are compared.
            files::PosixFile file = *files::PosixFile::CreateNew(folder.Path(stored.name));
            files::WriteCountedString(file, stored.text);
        }
        EXPECT_EQ(folder.Read(stored.name), stored.bytes);

        files::PosixFile file = Existing(stored.bytes);
        // Preset so that the read must overwrite it, even with an empty text.
        std::string text = "old";
        files::ReadCountedString(file, text);
        EXPECT_EQ(text, stored.text);
    }
}

TEST_F(CountedStringTest, ReadsNothingAfterTheText)
{
    files::PosixFile file = Existing(FromHex("02 00 00 00 61 62 63 64"));
    std::string text;
    files::ReadCountedString(file, text);
    EXPECT_EQ(text, "ab");
    // Exactly the two counted bytes are taken, leaving c and d unread.
    EXPECT_EQ(file.BytesLeft(), 2);
}

struct DamagedText {
    const char* name;
    std::string bytes;
};

// Each fails with the same message and leaves the caller's text alone.
const DamagedText damagedTexts[] = {
    {"NoLength", ""},
    {"CutOffLength", FromHex("05 00 00")},
    {"OneByteShort", FromHex("03 00 00 00 61 62")},
    {"BillionBytesInAShortFile", FromHex("00 CA 9A 3B 61 62 63")},
    {"LargestLength", FromHex("FF FF FF 7F 61")},
    {"MinusOne", FromHex("FF FF FF FF 61 62")},
    {"MostNegative", FromHex("00 00 00 80")},
};

TEST_F(CountedStringTest, DamagedLengthFailsAndKeepsTheText)
{
    for (const DamagedText& damaged : damagedTexts) {
        SCOPED_TRACE(damaged.name);
        files::PosixFile file = Existing(damaged.bytes);
        std::string text = "unchanged";
        // A count that is negative or larger than the bytes left is treated as reading past the
        // end.
        try {
            files::ReadCountedString(file, text);
            ADD_FAILURE() << "no error";
        } catch (const files::IoError& error) {
            EXPECT_STREQ(error.what(), "Read beyond end of file");
        }
        EXPECT_EQ(text, "unchanged");
    }
}

} // namespace
