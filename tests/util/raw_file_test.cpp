/*
 * Checks RawFile, a file object that wraps a system handle and keeps the error of its last
 * operation. An open or create comes first, then reads, writes and seeks move one shared position,
 * and closeHandle ends use of the handle. Errors are system codes plus two of the object's own
 * above them, and errorString turns any of them into text.
 */
#include "util/raw_file.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>

#include "support/test_support.h"

namespace fs = std::filesystem;
using namespace vexa;
using vexa::test::readFile;
using vexa::test::TempHome;
using vexa::test::writeFile;

namespace {

class FileObject : public ::testing::Test {
 protected:
  TempHome home;
  fs::path path = home.path() / "file.txt";
};

}  // namespace

TEST_F(FileObject, ANewObjectHasNoErrorAndNoLines) {
  RawFile file(home.path() / "never.txt");
  EXPECT_FALSE(file.hasError());
  EXPECT_EQ(file.errorCode(), 0u);
  EXPECT_EQ(file.lineCount(), 0u);
  EXPECT_FALSE(file.exists());
  EXPECT_FALSE(fs::exists(home.path() / "never.txt"));
}

TEST_F(FileObject, AFailedOpenSetsTheErrorAndCountsNoLines) {
  RawFile file(home.path() / "missing.txt");
  EXPECT_EQ(file.openFile(), RawFile::kFailure);
  EXPECT_TRUE(file.hasError());
  // A failed open stores the system's code, and the object then reports end of file.
  EXPECT_EQ(file.errorCode(), static_cast<std::uint32_t>(ENOENT));
  EXPECT_EQ(file.errorString(), DosErrString(ENOENT));
  EXPECT_EQ(file.lineCount(), 0u);  // the loop ends on a file that is not open
  EXPECT_TRUE(file.atEndOfFile());
}

TEST_F(FileObject, CountsLines) {
  struct Case {
    const char* content;
    std::uint32_t lines;
  };
  const Case cases[] = {
      {"", 0}, {"one\n", 1}, {"one\ntwo", 2}, {"one\r\ntwo\r\n", 2}, {"\n\n", 2}, {"x", 1},
  };
  for (const auto& c : cases) {
    writeFile(path, c.content);
    RawFile file(path);
    ASSERT_GE(file.openFile(), 0);
    EXPECT_EQ(file.lineCount(), c.lines) << c.content;
    EXPECT_TRUE(file.atEndOfFile());
    EXPECT_EQ(file.tell(), static_cast<std::int64_t>(std::string(c.content).size()));
    file.closeHandle();
  }
}

TEST_F(FileObject, WritesAndReadsLines) {
  RawFile file(path);
  ASSERT_GE(file.createFile(), 0);
  EXPECT_EQ(file.writeText("head "), 5u);  // the whole text without a count
  EXPECT_EQ(file.writeText("abcdef", 3), 3u);
  EXPECT_EQ(file.writeLine(" end"), 5u);  // the line end is added
  EXPECT_EQ(file.putLine(std::string(70000, 'p')), 70001u);  // the true count, past 16 bits
  EXPECT_EQ(file.writeLine("cut here", 3), 4u);
  // 5 + 3 + 5 + 70001 + 4 is 70018, the whole file's size.
  EXPECT_EQ(file.seekToEnd(), 5 + 3 + 5 + 70001 + 4);
  EXPECT_EQ(file.seekToStart(), 0);
  // Only writeLine and putLine add line ends, so the first three writes read back as one line.
  EXPECT_EQ(file.readLine(), "head abc end");
  EXPECT_EQ(file.readLine(10), std::string(10, 'p'));  // a maximum cuts the line
  // The rest of a cut line comes back on the next read.
  EXPECT_EQ(file.readLine(), std::string(69990, 'p'));
  EXPECT_EQ(file.readLine(), "cut");
  // Reaching the end sets no error; only the next read does.
  EXPECT_TRUE(file.atEndOfFile());
  EXPECT_FALSE(file.hasError());
  EXPECT_EQ(file.readLine(), "");
  EXPECT_TRUE(file.hasError());
  EXPECT_EQ(file.errorCode(), RawFile::kReadPastEof);
  EXPECT_EQ(file.errorString(), "EOF was already reached when a read was tried");
  EXPECT_EQ(file.rewindToStart().tell(), 0);
  EXPECT_FALSE(file.hasError());  // the rewind updated the state
  EXPECT_EQ(file.commitToDisk(), 0u);
  EXPECT_EQ(file.closeHandle(), 0u);
  EXPECT_EQ(readFile(path).substr(0, 15), "head abc end\npp");
}

TEST_F(FileObject, ReadsBlocksAndSeeks) {
  writeFile(path, "0123456789");
  RawFile file(path);
  // Mode 2 allows both the reads and the write below.
  ASSERT_GE(file.openFile(2), 0);
  std::string buffer(4, '.');
  EXPECT_EQ(file.readIntoBuffer(buffer), 4u);  // fills the whole buffer
  EXPECT_EQ(buffer, "0123");
  // A count limits how much of the buffer is filled, and the rest keeps its old bytes.
  EXPECT_EQ(file.readTextIntoBuffer(buffer, 2), 2u);
  EXPECT_EQ(buffer, "4523");
  // Origin 2 counts from the end, 1 from the current position and the default from the start; a
  // read asking past the end returns what is left.
  EXPECT_EQ(file.seek(-3, 2), 7);
  EXPECT_EQ(file.readChars(10), "789");
  EXPECT_EQ(file.position(), 10);
  EXPECT_EQ(file.seek(2), 2);
  EXPECT_EQ(file.seek(1, 1), 3);
  // Writing at offset 3 overwrites the 3 and the 4 in place.
  EXPECT_EQ(file.writeText("xy"), 2u);
  file.closeHandle();
  EXPECT_EQ(readFile(path), "012xy56789");
}

TEST_F(FileObject, CloseKeepsTheHandleButNeverUsesItAgain) {
  writeFile(path, "data\n");
  RawFile file(path);
  const std::intptr_t handle = file.openFile();
  ASSERT_GE(handle, 0);
  EXPECT_EQ(file.closeHandle(), 0u);
  EXPECT_EQ(file.fileHandle(), handle);
  // Another file takes the number over; the closed object does not reach it.
  RawFile other(home.path() / "other.txt");
  // The system hands the freed number to the new file.
  ASSERT_EQ(other.createFile(), handle);
  EXPECT_EQ(file.writeText("lost"), 0u);
  EXPECT_TRUE(file.hasError());
  EXPECT_EQ(file.closeHandle(), static_cast<std::uint32_t>(EBADF));
  other.closeHandle();
  // Nothing the closed object tried reached the other file.
  EXPECT_EQ(readFile(home.path() / "other.txt"), "");
}

TEST_F(FileObject, ErrorTexts) {
  RawFile file(path);
  EXPECT_EQ(file.errorString(), DosErrString(0));
  // 256 and 257 have texts of their own, and other codes fall through to DosErrString.
  EXPECT_EQ(RawFile::errorText(256), "Disk Full");
  EXPECT_EQ(RawFile::errorText(257), "EOF was already reached when a read was tried");
  EXPECT_EQ(RawFile::errorText(ENOSPC), DosErrString(ENOSPC));
  writeFile(path, "");
  ASSERT_GE(file.openFile(1), 0);  // write only: a read fails with the system's code
  std::string buffer(3, ' ');
  EXPECT_EQ(file.readIntoBuffer(buffer), 0u);
  EXPECT_EQ(file.errorCode(), static_cast<std::uint32_t>(EBADF));
}
