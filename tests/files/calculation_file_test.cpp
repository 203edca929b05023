/*
 * Checks that SaveCalculationFile writes the byte layout of the worked example, and that
 * CalculationFileReader reads such files back field by field. Each test works in its own
 * TemporaryFolder. The fixture opens a reader, and ReadInto fills a CalculationSet in file order:
 * the lengths, then the switch byte, then the counted heading. A damaged file must keep the fields
 * read before the break and raise IoError. Open refuses paths it cannot write, while OpenToRead
 * takes a read-only file.
 */
#include "files/calculation_file_layout.h"
#include "files/calculation_file_reader.h"
#include "files/io_error.h"
#include "files/save_calculation_file.h"
#include "support/hex_bytes.h"
#include "support/start_values.h"
#include "support/temporary_folder.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <sys/stat.h>
#include <optional>
#include <string>

namespace {

// Built once; tests compare against it or edit a copy, and it must equal what the start values
// save to.
const std::string workedExample = WorkedExample();

// Reads field after field into the set, as the window does, and returns the
// error that stopped it, if any.
std::optional<std::string> ReadInto(files::CalculationFileReader& reader,
                                    files::CalculationSet& set)
{
    // Each field is assigned as soon as it is read. When a read throws, earlier fields keep their
    // new values and later ones keep what the caller put there.
    try {
        // lengthsInFileOrder holds pointers to members of lengths, in the order the file stores
        // them; .* applies each one to the set.
        for (const auto length : files::lengthsInFileOrder)
            set.lengths.*length = reader.ReadLength();
        set.showDiagonal = reader.ReadShowDiagonal();
        set.heading = reader.ReadHeading();
    } catch (const files::IoError& error) {
        return error.what();
    }
    return std::nullopt;
}

// Lengths compare with ==, which counts -0.0 equal to 0.0, so a sign has to be checked on its own.
void ExpectSameSet(const files::CalculationSet& actual, const files::CalculationSet& expected)
{
    for (const auto length : files::lengthsInFileOrder)
        EXPECT_EQ(actual.lengths.*length, expected.lengths.*length);
    EXPECT_EQ(actual.showDiagonal, expected.showDiagonal);
    EXPECT_EQ(actual.heading, expected.heading);
}

class CalculationFileTest : public ::testing::Test {
protected:
    files::CalculationFileReader Reader(const std::string& name) const
    {
        std::optional<files::CalculationFileReader> reader =
            files::CalculationFileReader::Open(folder.Path(name));
        // A plain runtime_error, not IoError, so an unopenable file fails the test instead of
        // looking like a read error to ReadInto.
        if (!reader)
            throw std::runtime_error("cannot open " + name);
        return std::move(*reader);
    }

    files::CalculationSet Load(const std::string& name) const
    {
        files::CalculationFileReader reader = Reader(name);
        files::CalculationSet set;
        // A read error is reported, but the partly filled set is still returned.
        const std::optional<std::string> error = ReadInto(reader, set);
        EXPECT_EQ(error, std::nullopt);
        return set;
    }

    TemporaryFolder folder;
};

TEST_F(CalculationFileTest, StartValuesGiveTheWorkedExample)
{
    ASSERT_TRUE(files::SaveCalculationFile(folder.Path("start.ber"), StartValues()));
    EXPECT_EQ(folder.Read("start.ber"), workedExample);
}

TEST_F(CalculationFileTest, WorkedExampleReadsAsStartValues)
{
    folder.Write("start.ber", workedExample);
    ExpectSameSet(Load("start.ber"), StartValues());
}

TEST_F(CalculationFileTest, RoundTripKeepsEveryValueExactly)
{
    files::CalculationSet set;
    // Extremes of double: near the largest magnitude, the smallest subnormal, an irrational root,
    // a value with no exact binary form, and negative zero. Only a bit-exact store keeps all of
    // them.
    set.lengths = {.left = -3.5, .right = 0.0, .top = 1e308, .bottom = 5e-324,
                   .partLeft = std::sqrt(200.0), .partBottom = -0.0, .crossPiece = 0.1};
    set.showDiagonal = false;
    set.heading = "Garten „Süd“ – 2 €";
    ASSERT_TRUE(files::SaveCalculationFile(folder.Path("set.ber"), set));
    ExpectSameSet(Load("set.ber"), set);
    // ExpectSameSet would pass for 0.0 too, so the sign bit of the negative zero is checked here.
    EXPECT_TRUE(std::signbit(Load("set.ber").lengths.partBottom));
}

TEST_F(CalculationFileTest, EmptyHeadingGivesSixtyOneBytes)
{
    files::CalculationSet set = StartValues();
    set.heading.clear();
    ASSERT_TRUE(files::SaveCalculationFile(folder.Path("empty.ber"), set));
    // With no heading, the file is the worked example up to the heading length, then a count of
    // zero and nothing more.
    EXPECT_EQ(folder.Read("empty.ber"),
              workedExample.substr(0, files::headingLengthOffset) + FromHex("00 00 00 00"));
    EXPECT_EQ(Load("empty.ber").heading, "");
}

TEST_F(CalculationFileTest, UmlautsTakeOneByteEach)
{
    files::CalculationSet set = StartValues();
    set.heading = "Äöüß";
    ASSERT_TRUE(files::SaveCalculationFile(folder.Path("umlauts.ber"), set));
    // The source text holds each letter as two UTF-8 bytes, yet the file holds a count of four and
    // one byte per letter, so saving does not store UTF-8.
    EXPECT_EQ(folder.Read("umlauts.ber").substr(files::headingLengthOffset),
              FromHex("04 00 00 00 C4 F6 FC DF"));
}

TEST_F(CalculationFileTest, AnySwitchByteButZeroMeansTicked)
{
    for (const char* byte : {"00", "01", "02", "FF"}) {
        SCOPED_TRACE(byte);
        std::string bytes = workedExample;
        // Only the switch byte changes. 00 must read as unticked and every other value as ticked.
        bytes[files::switchOffset] = FromHex(byte)[0];
        folder.Write("switch.ber", bytes);
        EXPECT_EQ(Load("switch.ber").showDiagonal, std::string(byte) != "00");
    }
}

TEST_F(CalculationFileTest, BytesAfterTheHeadingAreIgnored)
{
    // Reading stops after the heading's counted bytes, so extra bytes neither fail nor show up.
    folder.Write("longer.ber", workedExample + "trailing bytes");
    ExpectSameSet(Load("longer.ber"), StartValues());
}

struct DamagedFile {
    const char* name;
    std::string bytes;
    // How many of the nine fields (seven lengths, switch, heading) are read
    // before the break.
    int fieldsRead;
};

// ThirtyBytes holds three whole lengths and six bytes of the fourth. SixtyBytes stops inside the
// heading count. The last two give counts that the three bytes after them cannot fill.
const DamagedFile damagedFiles[] = {
    {"Empty", "", 0},
    {"ThirtyBytes", workedExample.substr(0, 3 * files::lengthSize + 6), 3},
    {"SixtyBytes", workedExample.substr(0, files::headingOffset - 1), 8},
    {"HeadingOneByteShort", workedExample.substr(0, workedExample.size() - 1), 8},
    {"BillionByteHeading",
     workedExample.substr(0, files::headingLengthOffset) + FromHex("00 CA 9A 3B") + "abc", 8},
    {"NegativeHeadingLength",
     workedExample.substr(0, files::headingLengthOffset) + FromHex("FE FF FF FF") + "abc", 8},
};

TEST_F(CalculationFileTest, DamagedFileDeliversTheFieldsBeforeTheBreak)
{
    const files::CalculationSet fileValues = StartValues();
    for (const DamagedFile& damaged : damagedFiles) {
        SCOPED_TRACE(damaged.name);
        folder.Write("damaged.ber", damaged.bytes);
        files::CalculationFileReader reader = Reader("damaged.ber");

        files::CalculationSet set;
        // Preset to values no file read gives here, so a field read before the break shows. With
        // eight fields read the switch turns true, and the heading stays old because it is never
        // read whole.
        set.showDiagonal = false;
        set.heading = "old";
        EXPECT_EQ(ReadInto(reader, set), "Read beyond end of file");

        int index = 0;
        for (const auto length : files::lengthsInFileOrder) {
            // With fieldsRead 3, lengths 0 to 2 come from the file and 3 to 6 keep a default set's
            // 0.0.
            const bool read = index++ < damaged.fieldsRead;
            EXPECT_EQ(set.lengths.*length, read ? fileValues.lengths.*length : 0.0);
        }
        EXPECT_EQ(set.showDiagonal, damaged.fieldsRead > 7);
        EXPECT_EQ(set.heading, "old");
    }
}

TEST_F(CalculationFileTest, FileThatCannotBeOpenedForWritingIsNotOpened)
{
    folder.Write("read-only.ber", workedExample);
    std::filesystem::permissions(folder.Path("read-only.ber"), std::filesystem::perms::owner_read);
    std::filesystem::create_directory(folder.Path("folder.ber"));
    // A FIFO exists on disk but is not a regular file; mkfifo needs a POSIX system.
    ASSERT_EQ(::mkfifo(folder.Path("pipe.ber").c_str(), 0666), 0);

    for (const char* name : {"missing.ber", "read-only.ber", "folder.ber", "pipe.ber"}) {
        SCOPED_TRACE(name);
        // Open needs write access, so a missing name, a file without write permission, a directory
        // and a pipe each give no reader.
        EXPECT_FALSE(files::CalculationFileReader::Open(folder.Path(name)).has_value());
    }
}

TEST_F(CalculationFileTest, ReaderThatOnlyReadsTakesAReadOnlyFileButNoFolderOrPipe)
{
    folder.Write("read-only.ber", workedExample);
    std::filesystem::permissions(folder.Path("read-only.ber"), std::filesystem::perms::owner_read);
    std::filesystem::create_directory(folder.Path("folder.ber"));
    ASSERT_EQ(::mkfifo(folder.Path("pipe.ber").c_str(), 0666), 0);

    std::optional<files::CalculationFileReader> file =
        files::CalculationFileReader::OpenToRead(folder.Path("read-only.ber"));
    ASSERT_TRUE(file.has_value());
    // The first length of the worked example reads as 20.0.
    EXPECT_EQ(file->ReadLength(), 20.0);
    for (const char* name : {"missing.ber", "folder.ber", "pipe.ber"}) {
        SCOPED_TRACE(name);
        EXPECT_FALSE(files::CalculationFileReader::OpenToRead(folder.Path(name)).has_value());
    }
}

} // namespace
