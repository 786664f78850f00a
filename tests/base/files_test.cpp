/*
 * Exercises reading, appending, replacing and keeping files against real temporary folders, with
 * links, pipes, folders and devices in the way. Failures are compared as error numbers, which
 * ErrorOf takes out of the exception. After a refused operation the tests look at the disk again,
 * since an error that leaves damage behind counts as a failure too.
 */
#include "base/files.h"

#include <system_error>

#include <gmock/gmock.h>
#include <sys/stat.h>

#include "support/folders.h"
#include "support/full_disk.h"

namespace {

namespace fs = std::filesystem;

// Turns the outcome of an operation into one number: the code of the system_error it threw, or 0
// if it threw nothing. Exceptions of other types pass through and fail the test.
int ErrorOf(const std::function<void()>& operation) {
    try {
        operation();
    } catch (const std::system_error& failure) {
        return failure.code().value();
    }
    return 0;
}

TEST(Files, AReadRefusesAFileAboveItsCapWithoutTakingItsSize) {
    const TemporaryFolder folder;
    const fs::path file = folder.Path() / "values.json";
    ReplaceFile(file, AsBytes("{}"));
    // The cap is inclusive: two bytes pass a cap of 2 and fail a cap of 1.
    EXPECT_EQ(AsText(ReadFile(file, 2)), "{}");
    EXPECT_EQ(ErrorOf([&] { ReadFile(file, 1); }), EFBIG);

    // Far more than memory holds, and no disk space at all.
    fs::resize_file(file, std::uint64_t{64} << 30);
    // The file now claims 64 GiB against a cap of 1 MiB, so a reader that made room for the whole
    // size first would fail in another way than EFBIG.
    EXPECT_EQ(ErrorOf([&] { ReadFile(file, 1 << 20); }), EFBIG);
}

TEST(Files, ASourceGivesTheSameBytesFromMemoryAndFromItsFileAtAnyPlace) {
    const TemporaryFolder folder;
    const fs::path file = folder.Path() / "song.mp3";
    const std::string text = "0123456789";
    ReplaceFile(file, AsBytes(text));
    const ByteSource inMemory(Bytes(AsBytes(text).begin(), AsBytes(text).end()));
    const ByteSource inFile(file);

    const std::uint64_t size = text.size();
    // The offsets take in the first and last byte, the end, and places beyond it. With UINT64_MAX
    // or SIZE_MAX, a sum of offset and count would wrap round and could look like a valid range.
    for (const std::uint64_t offset : {std::uint64_t{0}, std::uint64_t{3}, size - 1, size, size + 5, UINT64_MAX}) {
        for (const std::size_t count : {std::size_t{0}, std::size_t{1}, std::size_t{4}, SIZE_MAX}) {
            SCOPED_TRACE(std::to_string(offset) + " " + std::to_string(count));
            // substr throws for an offset beyond the end, hence the condition; a count that is too
            // large it cuts by itself.
            const std::string expected = offset < size ? text.substr(offset, count) : "";
            Bytes buffer;
            EXPECT_EQ(AsText(inMemory.Read(offset, count, buffer)), expected);
            EXPECT_EQ(AsText(inFile.Read(offset, count, buffer)), expected);
        }
    }

    EXPECT_EQ(ErrorOf([&] { ByteSource(file, size - 1); }), EFBIG);
    fs::create_directory(folder.Path() / "folder");
    mkfifo((folder.Path() / "pipe").c_str(), 0600);
    // A blocking open of a pipe that has no writer would wait for ever, so a source that opened it
    // that way would hang here.
    for (const char* name : {"folder", "pipe", "absent"}) {
        EXPECT_NE(ErrorOf([&] { ByteSource(folder.Path() / name); }), 0) << name;
    }
}

TEST(Files, AnAppendThatTheDiskRefusesLeavesTheFileAsItWas) {
    const TemporaryFolder folder;
    const fs::path file = folder.Path() / "lines";
    AppendToFile(file, AsBytes("one\n"));
    {
        // The refused line has 32 bytes and the disk is given 10, so part of it could be written
        // before the error comes. The scope ends the shortage before the next append, which has to
        // succeed.
        const FullDisk disk(10);
        EXPECT_EQ(ErrorOf([&] { AppendToFile(file, AsBytes("a line far longer than the room\n")); }), EFBIG);
    }
    EXPECT_EQ(AsText(ReadFile(file)), "one\n");
    AppendToFile(file, AsBytes("two\n"));
    EXPECT_EQ(AsText(ReadFile(file)), "one\ntwo\n");
}

TEST(Files, AnAppendToAFolderOrANamedPipeFailsAtOnce) {
    const TemporaryFolder folder;
    fs::create_directory(folder.Path() / "folder");
    mkfifo((folder.Path() / "pipe").c_str(), 0600);
    for (const char* name : {"folder", "pipe"}) {
        SCOPED_TRACE(name);
        EXPECT_NE(ErrorOf([&] { AppendToFile(folder.Path() / name, AsBytes("x\n")); }), 0);
    }
}

TEST(Files, AReplacementWritesThroughASymbolicLinkAndKeepsIt) {
    const TemporaryFolder folder;
    fs::create_directory(folder.Path() / "elsewhere");
    const fs::path target = folder.Path() / "elsewhere/save";
    const fs::path link = folder.Path() / "save";
    ReplaceFile(target, AsBytes("old"));
    // A relative target counts from the folder of the link, not from the working directory, so a
    // replacement has to resolve it the same way.
    fs::create_symlink("elsewhere/save", link);
    ReplaceFile(link, AsBytes("new"));
    EXPECT_TRUE(fs::is_symlink(link));
    EXPECT_EQ(AsText(ReadFile(target)), "new");

    // A second name for it holds the bytes it has now, whatever is written there next.
    KeepUnderAnotherName(link, folder.Path() / "kept", UINT64_MAX);
    // If the replacement overwrote the bytes in place, a second name for the same file would show
    // "newer" as well.
    ReplaceFile(link, AsBytes("newer"));
    EXPECT_EQ(AsText(ReadFile(folder.Path() / "kept")), "new");
    EXPECT_FALSE(fs::is_symlink(folder.Path() / "kept"));
    EXPECT_EQ(ErrorOf([&] { KeepUnderAnotherName(link, folder.Path() / "kept", UINT64_MAX); }), EEXIST);
}

}  // namespace

// Nothing but a regular file is read or copied, and nothing but a regular file or a link gives its name to a new one.
TEST(Files, OnlyRegularFilesAreReadCopiedOrReplaced) {
    const TemporaryFolder folder;
    const fs::path& at = folder.Path();
    fs::create_directory(at / "folder");
    ASSERT_EQ(mkfifo((at / "pipe").c_str(), 0600), 0);
    fs::create_symlink("pipe", at / "to-pipe");
    fs::create_symlink("folder", at / "to-folder");
    fs::create_symlink("/dev/zero", at / "to-zero");
    fs::create_symlink("folder/nothing", at / "dangling");
    fs::create_symlink("loop", at / "loop");

    // Reading follows a link, so the error is that of its target: EINVAL for a folder, pipe or
    // device, ENOENT for a missing one, and ELOOP for a link to itself. Replacing differs: these
    // links give way to a regular file, while a link to a regular file is kept and written
    // through, as the test of symbolic links shows.
    const struct {
        const char* name;
        int readError;
        bool isReplaced;
    } cases[] = {{"folder", EINVAL, false},   {"pipe", EINVAL, false},   {"to-pipe", EINVAL, true},
                 {"to-folder", EINVAL, true}, {"to-zero", EINVAL, true}, {"dangling", ENOENT, true},
                 {"loop", ELOOP, true}};
    for (const auto& test : cases) {
        SCOPED_TRACE(test.name);
        const fs::path file = at / test.name;
        EXPECT_EQ(ErrorOf([&] { ReadFile(file); }), test.readError);
        EXPECT_EQ(ErrorOf([&] { ByteSource source(file); }), test.readError);
        // Nor is anything added to, or created where a link points.
        EXPECT_EQ(ErrorOf([&] { AppendToFile(file, AsBytes("entry")); }), EINVAL);
        // A link is replaced itself, and what it leads to is left as it was.
        EXPECT_EQ(ErrorOf([&] { ReplaceFile(file, AsBytes("saved")); }), test.isReplaced ? 0 : EINVAL);
        // symlink_status looks at the name itself; plain status would follow a link and report on
        // its target.
        EXPECT_EQ(fs::is_regular_file(fs::symlink_status(file)), test.isReplaced);
    }
    EXPECT_TRUE(fs::is_fifo(at / "pipe"));
    // The dangling link pointed into this folder, so a file here would mean that something was
    // written through it.
    EXPECT_TRUE(fs::is_empty(at / "folder"));

    // A device gives no copy, however endless, when links to it are refused.
    fs::create_symlink("/dev/zero", at / "zero");
    EXPECT_EQ(ErrorOf([&] { KeepUnderAnotherName(at / "zero", at / "kept", 1 << 20); }), EINVAL);
    EXPECT_FALSE(fs::exists(fs::symlink_status(at / "kept")));

    // Nor is a draft written through whatever an earlier try left with its name, which gives way; nor does a folder
    // there stop the file from being replaced.
    enum class Left { Link, Pipe, Folder, OtherName };
    // The folder comes last because it is still there after its round, and making a link or a pipe
    // under that name would then fail.
    for (const Left left : {Left::Link, Left::Pipe, Left::OtherName, Left::Folder}) {
        SCOPED_TRACE(static_cast<int>(left));
        const fs::path draft = at / "save.new";
        // Without this, the file saved in the round before could pass for the result of this one.
        fs::remove(at / "save");
        if (left == Left::Link) fs::create_symlink("folder/elsewhere", draft);
        if (left == Left::Pipe) mkfifo(draft.c_str(), 0600);
        if (left == Left::Folder) fs::create_directory(draft);
        if (left == Left::OtherName) {
            // The draft's name is here a second name for someone else's file, so emptying and
            // refilling it would destroy that file's bytes. It has to be unlinked instead.
            ReplaceFile(at / "folder/elsewhere", AsBytes("the player's"));
            fs::create_hard_link(at / "folder/elsewhere", draft);
        }
        EXPECT_EQ(ErrorOf([&] { ReplaceFile(at / "save", AsBytes("saved")); }), 0);
        EXPECT_EQ(AsText(ReadFile(at / "save")), "saved");
        if (left == Left::OtherName) {
            EXPECT_EQ(AsText(ReadFile(at / "folder/elsewhere")), "the player's");
        } else {
            EXPECT_FALSE(fs::exists(fs::symlink_status(at / "folder/elsewhere")));
        }
        EXPECT_EQ(fs::is_directory(draft), left == Left::Folder);
        // Clears the other name's file, so that the check after the loop finds the folder empty
        // unless a draft went astray.
        fs::remove(at / "folder/elsewhere");
    }
    EXPECT_TRUE(fs::is_empty(at / "folder"));
}
