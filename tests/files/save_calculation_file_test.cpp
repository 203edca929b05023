#include "files/calculation_file_layout.h"
#include "files/io_error.h"
#include "files/save_calculation_file.h"
#include "temporary_folder.h"

#include <gtest/gtest.h>

#include <csignal>
#include <filesystem>
#include <string>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace {

namespace fs = std::filesystem;

files::CalculationSet NewSet()
{
    files::CalculationSet set;
    set.lengths = {1, 2, 3, 4, 5, 6, 7};
    set.heading = "neue Überschrift";
    return set;
}

const std::string oldContent = "the old file, which must survive";

// Saves in a child process whose files may not grow beyond the limit, so
// that a write fails for real, and returns what the save reported.
std::string SaveWithFileSizeLimit(const std::string& path, rlim_t limit)
{
    int channel[2];
    if (::pipe(channel) != 0)
        return "no pipe";
    const pid_t child = ::fork();
    if (child == 0) {
        ::close(channel[0]);
        // Without this the system ends the process instead of failing the write.
        std::signal(SIGXFSZ, SIG_IGN);
        const rlimit fileSize{limit, limit};
        ::setrlimit(RLIMIT_FSIZE, &fileSize);
        std::string outcome;
        try {
            outcome = files::SaveCalculationFile(path, NewSet()) ? "saved" : "not created";
        } catch (const files::IoError& error) {
            outcome = error.what();
        }
        const ssize_t written = ::write(channel[1], outcome.data(), outcome.size());
        ::_exit(written == static_cast<ssize_t>(outcome.size()) ? 0 : 1);
    }
    ::close(channel[1]);
    std::string outcome;
    char buffer[256];
    ssize_t count = 0;
    while ((count = ::read(channel[0], buffer, sizeof buffer)) > 0)
        outcome.append(buffer, static_cast<std::size_t>(count));
    ::close(channel[0]);
    int status = 0;
    ::waitpid(child, &status, 0);
    return WIFEXITED(status) && WEXITSTATUS(status) == 0 ? outcome : "child failed";
}

class SaveCalculationFileTest : public ::testing::Test {
protected:
    TemporaryFolder folder;
};

TEST_F(SaveCalculationFileTest, FailingWriteLeavesTheOldFileWholeAndNothingBeside)
{
    // Limits that stop the lengths, the heading's length and the heading itself.
    for (const rlim_t limit : {std::size_t{0}, std::size_t{20}, files::headingLengthOffset + 2,
                               files::headingOffset + 9}) {
        SCOPED_TRACE(limit);
        folder.Write("plot.ber", oldContent);
        EXPECT_EQ(SaveWithFileSizeLimit(folder.Path("plot.ber"), limit), "Disk full");
        EXPECT_EQ(folder.Read("plot.ber"), oldContent);
        EXPECT_EQ(folder.Names(), std::vector<std::string>{"plot.ber"});
    }
}

TEST_F(SaveCalculationFileTest, FailingWriteOfANewFileLeavesNoFile)
{
    EXPECT_EQ(SaveWithFileSizeLimit(folder.Path("new.ber"), 40), "Disk full");
    EXPECT_TRUE(folder.Names().empty());
}

TEST_F(SaveCalculationFileTest, ReplacesAnExistingFileKeepingItsPermissions)
{
    folder.Write("plot.ber", oldContent);
    fs::permissions(folder.Path("plot.ber"), fs::perms::owner_read | fs::perms::owner_write);
    ASSERT_TRUE(files::SaveCalculationFile(folder.Path("plot.ber"), NewSet()));
    EXPECT_EQ(folder.Read("plot.ber").size(), files::headingOffset + 16u);
    EXPECT_EQ(fs::status(folder.Path("plot.ber")).permissions(),
              fs::perms::owner_read | fs::perms::owner_write);
    EXPECT_EQ(folder.Names(), std::vector<std::string>{"plot.ber"});
}

TEST_F(SaveCalculationFileTest, SymbolicLinkStaysALinkToTheNewContent)
{
    folder.Write("real.ber", oldContent);
    fs::create_symlink(folder.Path("real.ber"), folder.Path("link.ber"));
    ASSERT_TRUE(files::SaveCalculationFile(folder.Path("link.ber"), NewSet()));
    EXPECT_TRUE(fs::is_symlink(folder.Path("link.ber")));
    EXPECT_EQ(folder.Read("real.ber").size(), files::headingOffset + 16u);
}

TEST_F(SaveCalculationFileTest, TargetThatCannotBeWrittenIsLeftUntouched)
{
    // No write bit counts as read-only even for root, who could write anyway.
    folder.Write("read-only.ber", oldContent);
    fs::permissions(folder.Path("read-only.ber"), fs::perms::owner_read | fs::perms::group_read);
    fs::create_directory(folder.Path("folder.ber"));
    ASSERT_EQ(::mkfifo(folder.Path("pipe.ber").c_str(), 0666), 0);
    const std::vector<std::string> before = folder.Names();

    for (const char* name : {"read-only.ber", "folder.ber", "pipe.ber", "missing/plot.ber"}) {
        SCOPED_TRACE(name);
        EXPECT_FALSE(files::SaveCalculationFile(folder.Path(name), NewSet()));
    }
    EXPECT_EQ(folder.Read("read-only.ber"), oldContent);
    EXPECT_EQ(folder.Names(), before);
}

} // namespace
