/*
 * Checks the optional block that a saved calculation file carries after its heading. The test
 * builds the expected block by hand (signature, version, entry length, CRC-32 of the entries, then
 * tagged entries) and compares it with what SaveCalculationFile writes. It also round-trips a full
 * supplement through SaveCalculationFile, CalculationFileReader and ReadCalculationSet. It then
 * feeds the reader foreign, trailing and damaged bytes. A damaged block must be dropped and
 * flagged while the heading and lengths still read; bytes without the exact signature are ignored
 * and not flagged.
 */
#include "files/calculation_file_layout.h"
#include "files/calculation_file_reader.h"
#include "files/read_calculation_set.h"
#include "files/save_calculation_file.h"
#include "support/hex_bytes.h"
#include "support/start_values.h"
#include "support/temporary_folder.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <limits>
#include <optional>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

namespace {

using accuracy::CheckDiagonal;
using geometry::Reading;

// CRC-32 as zlib and PNG compute it, bit by bit: the checksum the block
// must carry, worked out without the program's own code.
std::uint32_t Crc32(const std::string& bytes)
{
    // The register starts with all bits set and is inverted at the end. Each byte is folded in low
    // bit first: the register shifts right and takes the reflected polynomial 0xEDB88320 whenever
    // a one bit falls out.
    std::uint32_t crc = 0xFFFFFFFFu;
    for (const char byte : bytes) {
        crc ^= static_cast<unsigned char>(byte);
        for (int bit = 0; bit < 8; ++bit)
            crc = (crc & 1u) != 0 ? (crc >> 1) ^ 0xEDB88320u : crc >> 1;
    }
    return ~crc;
}

// Least significant byte first; for example 258 becomes the bytes 02 01 00 00.
std::string Number32(std::uint32_t value)
{
    std::string bytes;
    for (int i = 0; i < 4; ++i)
        bytes += static_cast<char>((value >> (8 * i)) & 0xFFu);
    return bytes;
}

// The double's bit pattern is written least significant byte first, eight bytes, so an entry's
// number is always exactly eight bytes long.
std::string Binary64(double value)
{
    const auto bits = std::bit_cast<std::uint64_t>(value);
    std::string bytes;
    for (int i = 0; i < 8; ++i)
        bytes += static_cast<char>((bits >> (8 * i)) & 0xFFu);
    return bytes;
}

// Tag, value length, then the value itself; for example Entry(6, Binary64(512.0)) is 4 + 4 + 8 =
// 16 bytes.
std::string Entry(std::uint32_t tag, const std::string& value)
{
    return Number32(tag) + Number32(static_cast<std::uint32_t>(value.size())) + value;
}

// A block written out by hand: signature, version, length, checksum, entries.
std::string Block(const std::string& entries, std::uint32_t version = 1)
{
    // The head is 20 bytes: the 8-byte signature, the version at 8, the entry length at 12 and the
    // checksum at 16. The checksum covers only the entries, not the head.
    return "Parzello" + Number32(version) + Number32(static_cast<std::uint32_t>(entries.size())) +
           Number32(Crc32(entries)) + entries;
}

// The block that Everything() below is saved as, entry by entry.
const std::string everyEntry =
    Entry(1, FromHex("02")) + Entry(2, Binary64(0.02)) + Entry(3, Binary64(28.31)) +
    Entry(4, Binary64(29.04)) + Entry(5, FromHex("01") + Binary64(22.36)) +
    Entry(5, FromHex("08") + Binary64(29.05)) + Entry(6, Binary64(512.0)) +
    Entry(7, "Gemarkung Süd, Flurstück 12/3") + Entry(8, "2026-12-17");

// Gives every field a value, so every tag appears in the saved block. The two repeats are listed
// in the same order as the two tag-5 entries in everyEntry, whose codes 01 and 08 lead their
// numbers.
files::Supplement Everything()
{
    files::Supplement supplement;
    supplement.tapeClass = accuracy::TapeClass::II;
    supplement.handling = 0.02;
    supplement.checkTopLeftToBottomRight = 28.31;
    supplement.checkBottomLeftToTopRight = 29.04;
    supplement.repeats = {{Reading::Right, 22.36}, {CheckDiagonal::BottomLeftToTopRight, 29.05}};
    supplement.officialArea = 512.0;
    supplement.place = "Gemarkung Süd, Flurstück 12/3";
    supplement.measuredOn = "2026-12-17";
    return supplement;
}

class SupplementTest : public ::testing::Test {
protected:
    // Overwrites read.ber on each call. A file the reader cannot open throws, so a test never goes
    // on with a default set.
    files::CalculationSet Read(const std::string& bytes) const
    {
        folder.Write("read.ber", bytes);
        std::optional<files::CalculationFileReader> reader =
            files::CalculationFileReader::Open(folder.Path("read.ber"));
        if (!reader)
            throw std::runtime_error("cannot open read.ber");
        return files::ReadCalculationSet(*reader);
    }

    std::string Saved(const files::CalculationSet& set) const
    {
        // EXPECT rather than ASSERT, so the helper can still return the bytes and the caller's
        // comparison shows what was written.
        EXPECT_TRUE(files::SaveCalculationFile(folder.Path("saved.ber"), set));
        return folder.Read("saved.ber");
    }

    TemporaryFolder folder;
};

TEST_F(SupplementTest, SavedBlockFollowsTheHeadingByteForByte)
{
    files::CalculationSet set = StartValues();
    set.supplement = Everything();
    // The heading bytes must stay exactly those of the worked example, with the block appended
    // directly after them.
    EXPECT_EQ(Saved(set), WorkedExample() + Block(everyEntry));
}

TEST_F(SupplementTest, RoundTripKeepsEveryValue)
{
    files::CalculationSet set = StartValues();
    set.supplement = Everything();
    const files::CalculationSet read = Read(Saved(set));
    EXPECT_EQ(read.heading, set.heading);
    EXPECT_EQ(read.supplement, set.supplement);
    EXPECT_FALSE(read.supplementDamaged);
}

TEST_F(SupplementTest, EachFieldAloneMakesABlockOfItsOwn)
{
    // Each row gives a value to one field only, so every tag alone must be enough to produce a
    // block that reads back equal.
    const std::vector<std::pair<std::string, std::function<void(files::Supplement&)>>> fields = {
        {"tape class", [](files::Supplement& s) { s.tapeClass = accuracy::TapeClass::Unknown; }},
        {"handling", [](files::Supplement& s) { s.handling = 0.0; }},
        {"check top left", [](files::Supplement& s) { s.checkTopLeftToBottomRight = 1.0; }},
        {"check bottom left", [](files::Supplement& s) { s.checkBottomLeftToTopRight = 1.0; }},
        {"repeat", [](files::Supplement& s) { s.repeats = {{Reading::CrossPiece, 6.3}}; }},
        {"official area", [](files::Supplement& s) { s.officialArea = 1.0; }},
        {"place", [](files::Supplement& s) { s.place = "x"; }},
        {"date", [](files::Supplement& s) { s.measuredOn = "2024-02-29"; }},
    };
    for (const auto& [name, setField] : fields) {
        SCOPED_TRACE(name);
        files::CalculationSet set = StartValues();
        // emplace makes the supplement present but empty; setField then fills in just the one
        // field.
        set.supplement.emplace();
        setField(*set.supplement);
        const std::string bytes = Saved(set);
        EXPECT_EQ(bytes.substr(0, WorkedExample().size()), WorkedExample());
        EXPECT_GT(bytes.size(), WorkedExample().size());
        EXPECT_EQ(Read(bytes).supplement, set.supplement);
    }
}

// A missing supplement and an empty one both leave the file as the bare worked example, without a
// block head.
TEST_F(SupplementTest, NothingGivenWritesNoBlock)
{
    files::CalculationSet set = StartValues();
    EXPECT_EQ(Saved(set), WorkedExample());
    set.supplement = files::Supplement{};
    EXPECT_EQ(Saved(set), WorkedExample());
}

TEST_F(SupplementTest, OtherBytesAfterTheHeadingAreIgnoredSilently)
{
    // A text without the signature, the first four signature bytes only, and a lowercase signature
    // with a zeroed 20-byte head. None of them carries the exact signature, so none is flagged as
    // damaged.
    for (const std::string& trailing :
         {std::string("no block of ours"), std::string("Parz"), std::string("parzello") +
                                                                  std::string(12, '\0')}) {
        SCOPED_TRACE(trailing);
        const files::CalculationSet read = Read(WorkedExample() + trailing);
        EXPECT_EQ(read.heading, StartValues().heading);
        EXPECT_FALSE(read.supplement.has_value());
        EXPECT_FALSE(read.supplementDamaged);
    }
}

TEST_F(SupplementTest, BytesAfterTheBlockAreIgnored)
{
    // The block's length field bounds the entries, so the four trailing bytes are never parsed as
    // an entry.
    const files::CalculationSet read = Read(WorkedExample() + Block(everyEntry) + "more");
    EXPECT_EQ(read.supplement, Everything());
    EXPECT_FALSE(read.supplementDamaged);
}

TEST_F(SupplementTest, UnknownTagsAreSkipped)
{
    // Tags 99, 0 and 0xFFFFFFFF have no meaning here. Each is stepped over by its length, a
    // zero-length value included, so only tag 6 gives a field.
    const std::string entries = Entry(99, "from a later version") + Entry(6, Binary64(512.0)) +
                                Entry(0, "") + Entry(0xFFFFFFFFu, "x");
    const files::CalculationSet read = Read(WorkedExample() + Block(entries));
    files::Supplement expected;
    expected.officialArea = 512.0;
    EXPECT_EQ(read.supplement, expected);
    EXPECT_FALSE(read.supplementDamaged);
}

// A block with our signature that is not sound, and why.
struct DamagedBlock {
    // Becomes the suffix of the test's name, so it may only hold letters, digits and underscores.
    std::string name;
    std::string bytes;
};

// Google Test prints a parameter through this overload, so a failure names the row instead of
// dumping its bytes.
void PrintTo(const DamagedBlock& block, std::ostream* out)
{
    *out << block.name;
}

std::string WithByteChanged(std::string bytes, std::size_t offset)
{
    // Flipping the lowest bit changes the byte but keeps the length, so only the checksum or the
    // content is wrong.
    bytes[offset] = static_cast<char>(bytes[offset] ^ 0x01);
    return bytes;
}

std::string WithLength(std::uint32_t length)
{
    // Replaces the length field at bytes 12 to 15 and leaves the checksum alone, which still
    // matches the entries because it does not cover the head.
    return Block(everyEntry).replace(12, 4, Number32(length));
}

const std::string goodBlock = Block(everyEntry);

// Offset 16 is the first checksum byte, and the last byte lies inside the date entry.
// EntryRunsPastTheBlock declares 9 bytes but only 8 follow, and HeadCutShort stops at 15 of the 20
// head bytes.
const std::vector<DamagedBlock> damagedBlocks = {
    {"HeadCutShort", goodBlock.substr(0, 15)},
    {"EntriesCutShort", goodBlock.substr(0, goodBlock.size() - 1)},
    {"LengthBeyondTheFile", WithLength(static_cast<std::uint32_t>(everyEntry.size() + 1))},
    {"LengthShorterThanTheEntries", WithLength(static_cast<std::uint32_t>(everyEntry.size() - 1))},
    {"LengthOfFourGigabytes", WithLength(std::numeric_limits<std::uint32_t>::max())},
    {"WrongChecksum", WithByteChanged(goodBlock, 16)},
    {"EntryChanged", WithByteChanged(goodBlock, goodBlock.size() - 1)},
    {"UnknownVersion", Block(everyEntry, 2)},
    {"EntryRunsPastTheBlock", Block(Number32(6) + Number32(9) + Binary64(512.0))},
    {"EntryHeadCutShort", Block(Entry(6, Binary64(512.0)) + Number32(6))},
    {"NumberOfSevenBytes", Block(Entry(2, Binary64(0.02).substr(0, 7)))},
    {"NumberNotFinite", Block(Entry(3, Binary64(std::numeric_limits<double>::infinity())))},
    {"NumberNotANumber", Block(Entry(6, Binary64(std::numeric_limits<double>::quiet_NaN())))},
    {"UnknownTapeClass", Block(Entry(1, FromHex("04")))},
    {"TapeClassOfTwoBytes", Block(Entry(1, FromHex("01 00")))},
    {"UnknownRepeatedLength", Block(Entry(5, FromHex("09") + Binary64(1.0)))},
    {"RepeatWithoutItsLength", Block(Entry(5, Binary64(1.0)))},
    {"OfficialAreaTwice", Block(Entry(6, Binary64(1.0)) + Entry(6, Binary64(2.0)))},
    {"PlaceTwice", Block(Entry(7, "a") + Entry(7, "b"))},
    {"EmptyPlace", Block(Entry(7, ""))},
    {"DateNotInTheCalendar", Block(Entry(8, "2026-02-29"))},
    {"DateInAnotherForm", Block(Entry(8, "17.12.2026"))},
    {"DateWithATime", Block(Entry(8, "2026-12-17T10:00"))},
};

// Deriving from SupplementTest gives each row the Read helper and a temporary folder of its own.
class DamagedBlockTest : public SupplementTest,
                         public ::testing::WithParamInterface<DamagedBlock> {};

TEST_P(DamagedBlockTest, IsIgnoredAndSaidToBeDamaged)
{
    // Besides the flag, the heading and the cross-piece length must still come out as saved, so
    // damage never costs the rest of the file.
    const files::CalculationSet read = Read(WorkedExample() + GetParam().bytes);
    EXPECT_TRUE(read.supplementDamaged);
    EXPECT_FALSE(read.supplement.has_value());
    EXPECT_EQ(read.heading, StartValues().heading);
    EXPECT_EQ(read.lengths.crossPiece, StartValues().lengths.crossPiece);
}

INSTANTIATE_TEST_SUITE_P(EveryKindOfDamage, DamagedBlockTest,
                         ::testing::ValuesIn(damagedBlocks),
                         [](const ::testing::TestParamInfo<DamagedBlock>& row) {
                             // The row's name becomes the test's name.
                             return row.param.name;
                         });

// Every cut of a file with a block reads the whole heading or fails, and a
// cut inside the block never gives values that were not saved.
TEST_F(SupplementTest, EveryCutOfTheBlockIsIgnored)
{
    const std::string whole = WorkedExample() + goodBlock;
    // Starts one byte past the heading and stops one short of the whole, so every cut holds part
    // of the block but never all of it.
    for (std::size_t size = WorkedExample().size() + 1; size < whole.size(); ++size) {
        SCOPED_TRACE(size);
        const files::CalculationSet read = Read(whole.substr(0, size));
        EXPECT_FALSE(read.supplement.has_value());
        // A cut of up to 7 bytes past the heading holds only part of the signature, for example
        // "Parzell", and counts as foreign. From 8 bytes on, the signature is whole but the block
        // is not, so the file is flagged.
        EXPECT_EQ(read.supplementDamaged, size >= WorkedExample().size() + 8);
    }
}

} // namespace
