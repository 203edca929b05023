#include "files/calculation_file_layout.h"
#include "files/io_error.h"
#include "files/save_calculation_file.h"
#include "support/temporary_folder.h"

#include <gtest/gtest.h>

#include <csignal>
#include <filesystem>
#include <grp.h>
#include <optional>
#include <pwd.h>
#include <string>
#include <sys/resource.h>
#include <sys/stat.h>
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

// How a save runs in a child process of its own.
struct SaveConditions {
    // Files may not grow beyond this many bytes, so that a write fails for real.
    std::optional<rlim_t> fileSizeLimit;
    // Run by a user who is not root: as "nobody" when the test runs as root.
    bool notRoot = false;
};

std::optional<passwd> Nobody()
{
    const passwd* nobody = ::getpwnam("nobody");
    return nobody != nullptr ? std::optional<passwd>(*nobody) : std::nullopt;
}

// Saves NewSet() in a child process under those conditions and returns what
// the save reported.
std::string SaveInChild(const std::string& path, const SaveConditions& conditions)
{
    int channel[2];
    if (::pipe(channel) != 0)
        return "no pipe";
    const pid_t child = ::fork();
    if (child == 0) {
        ::close(channel[0]);
        std::string outcome;
        if (conditions.notRoot && ::geteuid() == 0) {
            const std::optional<passwd> nobody = Nobody();
            if (!nobody || ::setgroups(0, nullptr) != 0 || ::setgid(nobody->pw_gid) != 0 ||
                ::setuid(nobody->pw_uid) != 0)
                ::_exit(2);
        }
        if (conditions.fileSizeLimit) {
            // Without this the system ends the process instead of failing the write.
            std::signal(SIGXFSZ, SIG_IGN);
            const rlimit fileSize{*conditions.fileSizeLimit, *conditions.fileSizeLimit};
            ::setrlimit(RLIMIT_FSIZE, &fileSize);
        }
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

std::string SaveWithFileSizeLimit(const std::string& path, rlim_t limit)
{
    return SaveInChild(path, {.fileSizeLimit = limit});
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

// A user who is not root saves over their own file in two places: a shared
// folder in which they may not create files, and a folder of their own. As
// root the test hands both files and the own folder to "nobody", who saves;
// otherwise it takes the write permission of the shared folder from itself.
class SaveAsAnotherUserTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        shared = fs::path(folder.Path("plot.ber")).parent_path();
        folder.Write("plot.ber", oldContent);
        fs::create_directory(folder.Path("own"));
        folder.Write("own/plot.ber", oldContent);
        if (::geteuid() == 0) {
            const std::optional<passwd> nobody = Nobody();
            ASSERT_TRUE(nobody) << "no user nobody";
            owner = nobody->pw_uid;
            group = nobody->pw_gid;
            for (const char* name : {"plot.ber", "own", "own/plot.ber"})
                ASSERT_EQ(::chown(folder.Path(name).c_str(), owner, group), 0) << name;
            // Others may enter the folder, but not create files in it.
            fs::permissions(shared, fs::perms::owner_all | fs::perms::group_read |
                                        fs::perms::group_exec | fs::perms::others_read |
                                        fs::perms::others_exec);
        } else {
            owner = ::geteuid();
            group = ::getegid();
            fs::permissions(shared, fs::perms::owner_read | fs::perms::owner_exec);
        }
        TemporaryFolder elsewhere;
        ASSERT_TRUE(files::SaveCalculationFile(elsewhere.Path("new.ber"), NewSet()));
        newContent = elsewhere.Read("new.ber");
        ASSERT_GT(newContent.size(), oldContent.size());
    }

    // The folder is removed with all it holds.
    void TearDown() override
    {
        if (!shared.empty())
            fs::permissions(shared, fs::perms::owner_all);
    }

    static ino_t FileNumber(const std::string& path)
    {
        struct stat status {};
        return ::stat(path.c_str(), &status) == 0 ? status.st_ino : 0;
    }

    TemporaryFolder folder;
    fs::path shared;
    uid_t owner = 0;
    gid_t group = 0;
    std::string newContent;
};

TEST_F(SaveAsAnotherUserTest, OwnFileInAFolderThatRefusesNewFilesIsWrittenInPlace)
{
    const std::string path = folder.Path("plot.ber");
    const ino_t before = FileNumber(path);
    ASSERT_EQ(SaveInChild(path, {.fileSizeLimit = std::nullopt, .notRoot = true}), "saved");
    EXPECT_EQ(folder.Read("plot.ber"), newContent);
    EXPECT_EQ(FileNumber(path), before);
    struct stat status {};
    ASSERT_EQ(::stat(path.c_str(), &status), 0);
    EXPECT_EQ(status.st_uid, owner);
    EXPECT_EQ(status.st_gid, group);
}

TEST_F(SaveAsAnotherUserTest, ReadOnlyFileInASharedFolderIsRefused)
{
    fs::permissions(folder.Path("plot.ber"),
                    fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
    EXPECT_EQ(
        SaveInChild(folder.Path("plot.ber"), {.fileSizeLimit = std::nullopt, .notRoot = true}),
        "not created");
    EXPECT_EQ(folder.Read("plot.ber"), oldContent);
}

// In place the new size is reserved before anything is written; beside the
// file the new one is dropped. Limits that stop the reservation or the
// lengths, the heading's length and the heading.
TEST_F(SaveAsAnotherUserTest, FullDiskLeavesTheOldFileWholeOnBothPaths)
{
    for (const char* name : {"plot.ber", "own/plot.ber"}) {
        for (const rlim_t limit : {std::size_t{0}, std::size_t{20}, files::headingLengthOffset + 2,
                                   files::headingOffset + 9}) {
            SCOPED_TRACE(std::string(name) + ", limit " + std::to_string(limit));
            EXPECT_EQ(SaveInChild(folder.Path(name), {.fileSizeLimit = limit, .notRoot = true}),
                      "Disk full");
            EXPECT_EQ(folder.Read(name), oldContent);
        }
    }
    EXPECT_EQ(folder.Names(), (std::vector<std::string>{"own", "plot.ber"}));
    std::vector<std::string> inOwnFolder;
    for (const auto& entry : fs::directory_iterator(folder.Path("own")))
        inOwnFolder.push_back(entry.path().filename().string());
    EXPECT_EQ(inOwnFolder, std::vector<std::string>{"plot.ber"});
}

// Put in place by rename, root's new file would belong to root.
TEST_F(SaveAsAnotherUserTest, FileOfAnotherUserKeepsItsOwnerAndGroup)
{
    if (::geteuid() != 0)
        GTEST_SKIP() << "only root may write another user's file in a folder of its own";
    ASSERT_TRUE(files::SaveCalculationFile(folder.Path("own/plot.ber"), NewSet()));
    EXPECT_EQ(folder.Read("own/plot.ber"), newContent);
    struct stat status {};
    ASSERT_EQ(::stat(folder.Path("own/plot.ber").c_str(), &status), 0);
    EXPECT_EQ(status.st_uid, owner);
    EXPECT_EQ(status.st_gid, group);
}

} // namespace
