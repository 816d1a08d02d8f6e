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
  EXPECT_FALSE(file.ERROR());
  EXPECT_EQ(file.ERRORCODE(), 0u);
  EXPECT_EQ(file.LINECOUNT(), 0u);
  EXPECT_FALSE(file.EXISTS());
  EXPECT_FALSE(fs::exists(home.path() / "never.txt"));
}

TEST_F(FileObject, AFailedOpenSetsTheErrorAndCountsNoLines) {
  RawFile file(home.path() / "missing.txt");
  EXPECT_EQ(file.OPEN(), RawFile::kFailure);
  EXPECT_TRUE(file.ERROR());
  EXPECT_EQ(file.ERRORCODE(), static_cast<std::uint32_t>(ENOENT));
  EXPECT_EQ(file.ERRSTRING(), DosErrString(ENOENT));
  EXPECT_EQ(file.LINECOUNT(), 0u);  // the loop ends on a file that is not open
  EXPECT_TRUE(file.ENDOFFILE());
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
    ASSERT_GE(file.OPEN(), 0);
    EXPECT_EQ(file.LINECOUNT(), c.lines) << c.content;
    EXPECT_TRUE(file.ENDOFFILE());
    EXPECT_EQ(file.TELL(), static_cast<std::int64_t>(std::string(c.content).size()));
    file.CLOSE();
  }
}

TEST_F(FileObject, WritesAndReadsLines) {
  RawFile file(path);
  ASSERT_GE(file.CREATE(), 0);
  EXPECT_EQ(file.WRITE("head "), 5u);  // the whole text without a count
  EXPECT_EQ(file.WRITE("abcdef", 3), 3u);
  EXPECT_EQ(file.WRITELINE(" end"), 5u);  // the line end is added
  EXPECT_EQ(file.PUTS(std::string(70000, 'p')), 70001u);  // the true count, past 16 bits
  EXPECT_EQ(file.WRITELINE("cut here", 3), 4u);
  EXPECT_EQ(file.GOBOTTOM(), 5 + 3 + 5 + 70001 + 4);
  EXPECT_EQ(file.GOTOP(), 0);
  EXPECT_EQ(file.GETS(), "head abc end");
  EXPECT_EQ(file.GETS(10), std::string(10, 'p'));  // a maximum cuts the line
  EXPECT_EQ(file.GETS(), std::string(69990, 'p'));
  EXPECT_EQ(file.GETS(), "cut");
  EXPECT_TRUE(file.ENDOFFILE());
  EXPECT_FALSE(file.ERROR());
  EXPECT_EQ(file.GETS(), "");
  EXPECT_TRUE(file.ERROR());
  EXPECT_EQ(file.ERRORCODE(), RawFile::kReadPastEof);
  EXPECT_EQ(file.ERRSTRING(), "EOF was already reached when a read was tried");
  EXPECT_EQ(file.REWIND().TELL(), 0);
  EXPECT_FALSE(file.ERROR());  // the rewind updated the state
  EXPECT_EQ(file.COMMIT(), 0u);
  EXPECT_EQ(file.CLOSE(), 0u);
  EXPECT_EQ(readFile(path).substr(0, 15), "head abc end\npp");
}

TEST_F(FileObject, ReadsBlocksAndSeeks) {
  writeFile(path, "0123456789");
  RawFile file(path);
  ASSERT_GE(file.OPEN(2), 0);
  std::string buffer(4, '.');
  EXPECT_EQ(file.READ(buffer), 4u);  // fills the whole buffer
  EXPECT_EQ(buffer, "0123");
  EXPECT_EQ(file.READTEXT(buffer, 2), 2u);
  EXPECT_EQ(buffer, "4523");
  EXPECT_EQ(file.SEEK(-3, 2), 7);
  EXPECT_EQ(file.READSTR(10), "789");
  EXPECT_EQ(file.POSITION(), 10);
  EXPECT_EQ(file.SEEK(2), 2);
  EXPECT_EQ(file.SEEK(1, 1), 3);
  EXPECT_EQ(file.WRITETEXT("xy"), 2u);
  file.CLOSE();
  EXPECT_EQ(readFile(path), "012xy56789");
}

TEST_F(FileObject, CloseKeepsTheHandleButNeverUsesItAgain) {
  writeFile(path, "data\n");
  RawFile file(path);
  const std::intptr_t handle = file.OPEN();
  ASSERT_GE(handle, 0);
  EXPECT_EQ(file.CLOSE(), 0u);
  EXPECT_EQ(file.FILEHANDLE(), handle);
  // Another file takes the number over; the closed object does not reach it.
  RawFile other(home.path() / "other.txt");
  ASSERT_EQ(other.CREATE(), handle);
  EXPECT_EQ(file.WRITE("lost"), 0u);
  EXPECT_TRUE(file.ERROR());
  EXPECT_EQ(file.CLOSE(), static_cast<std::uint32_t>(EBADF));
  other.CLOSE();
  EXPECT_EQ(readFile(home.path() / "other.txt"), "");
}

TEST_F(FileObject, ErrorTexts) {
  RawFile file(path);
  EXPECT_EQ(file.ERRSTRING(), DosErrString(0));
  EXPECT_EQ(RawFile::errorText(256), "Disk Full");
  EXPECT_EQ(RawFile::errorText(257), "EOF was already reached when a read was tried");
  EXPECT_EQ(RawFile::errorText(ENOSPC), DosErrString(ENOSPC));
  writeFile(path, "");
  ASSERT_GE(file.OPEN(1), 0);  // write only: a read fails with the system's code
  std::string buffer(3, ' ');
  EXPECT_EQ(file.READ(buffer), 0u);
  EXPECT_EQ(file.ERRORCODE(), static_cast<std::uint32_t>(EBADF));
}
