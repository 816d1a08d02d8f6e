#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <random>

#include "platform/win/file_attributes.h"
#include "platform/win/folders.h"
#include "platform/win/wildcard.h"
#include "support/test_support.h"

namespace fs = std::filesystem;
using namespace vexa;
using vexa::test::readFile;
using vexa::test::TempHome;
using vexa::test::writeFile;

namespace {

mode_t modeOf(const fs::path& p) {
  struct stat st {};
  EXPECT_EQ(::stat(p.c_str(), &st), 0);
  return st.st_mode & 07777;
}

std::vector<std::string> namesIn(const fs::path& folder) {
  std::vector<std::string> names;
  for (const auto& e : fs::directory_iterator(folder)) names.push_back(e.path().filename());
  std::sort(names.begin(), names.end());
  return names;
}

}  // namespace

TEST(FileAttributes, ReadOnlyIsTheOwnerWriteBitAlone) {
  TempHome home;
  const fs::path f = home.path() / "T.DBF";
  writeFile(f, "x");
  struct Case {
    mode_t before;
    bool readOnly;
    mode_t after;
  };
  const Case cases[] = {
      {0664, true, 0464}, {0464, false, 0664}, {0444, false, 0644},
      {0600, true, 0400}, {0777, true, 0577},  {0644, false, 0644},
  };
  for (const auto& c : cases) {
    ASSERT_EQ(::chmod(f.c_str(), c.before), 0);
    EXPECT_TRUE(win::setReadOnly(f, c.readOnly));
    EXPECT_EQ(modeOf(f), c.after) << std::oct << c.before << " -> " << c.readOnly;
    EXPECT_EQ(win::isReadOnly(f), c.readOnly);
  }
}

TEST(FileAttributes, ReportsWindowsBits) {
  TempHome home;
  const fs::path d = home.path();
  writeFile(d / "plain.txt", "x");
  writeFile(d / ".hidden", "x");
  writeFile(d / "ro.txt", "x");
  ::chmod((d / "ro.txt").c_str(), 0444);
  EXPECT_EQ(win::getFileAttributes(d / "plain.txt"), win::kAttrNormal);
  EXPECT_EQ(win::getFileAttributes(d / ".hidden"), win::kAttrHidden);
  EXPECT_EQ(win::getFileAttributes(d / "ro.txt"), win::kAttrReadOnly);
  EXPECT_EQ(win::getFileAttributes(d), win::kAttrDirectory);
  EXPECT_EQ(win::getFileAttributes(d / "missing"), win::kInvalidAttributes);

  // Only read-only acts; hidden, system and archive requests change nothing else.
  EXPECT_TRUE(win::setFileAttributes(d / "ro.txt", win::kAttrNormal));
  EXPECT_EQ(modeOf(d / "ro.txt"), 0644);
  EXPECT_TRUE(win::setFileAttributes(d / "plain.txt",
                                     win::kAttrReadOnly | win::kAttrHidden | win::kAttrSystem));
  EXPECT_EQ(win::getFileAttributes(d / "plain.txt"), win::kAttrReadOnly);
  EXPECT_FALSE(win::setFileAttributes(d / "missing", win::kAttrNormal));
}

TEST(FileAttributes, ExistenceSizeAndTime) {
  TempHome home;
  const fs::path f = home.path() / "a.txt";
  writeFile(f, "12345");
  EXPECT_TRUE(win::fileExists(f));
  EXPECT_FALSE(win::fileExists(home.path()));
  EXPECT_TRUE(win::folderExists(home.path()));
  EXPECT_FALSE(win::folderExists(f));
  EXPECT_EQ(win::fileSize(f), 5u);
  EXPECT_FALSE(win::fileSize(home.path() / "none"));
  const timespec times[2] = {{1000000000, 0}, {1000000000, 0}};
  ASSERT_EQ(::utimensat(AT_FDCWD, f.c_str(), times, 0), 0);
  EXPECT_EQ(win::modificationTime(f), std::time_t{1000000000});
  EXPECT_FALSE(win::modificationTime(home.path() / "none"));
}

TEST(Folders, CreatesATreeAndListsFilesByWildcardIgnoringCase) {
  TempHome home;
  const fs::path d = home.path() / "a" / "b c" / "d";
  std::string error;
  ASSERT_TRUE(win::createFolderTree(d, &error)) << error;
  EXPECT_TRUE(win::createFolderTree(d));  // already there
  writeFile(d / "B.DBF", "");
  writeFile(d / "a.dbf", "");
  writeFile(d / "c.cdx", "");
  writeFile(d / "README", "");
  fs::create_directory(d / "sub.dbf");
  auto names = [](const std::vector<fs::path>& paths) {
    std::vector<std::string> out;
    for (const auto& p : paths) out.push_back(p.filename());
    return out;
  };
  EXPECT_EQ(names(win::listFiles(d, "*.DBF")), (std::vector<std::string>{"B.DBF", "a.dbf"}));
  EXPECT_EQ(names(win::listFiles(d, "?.c*")), (std::vector<std::string>{"c.cdx"}));
  EXPECT_EQ(win::listFiles(d, "*.*").size(), 4u);  // names without a dot too
  EXPECT_TRUE(win::listFiles(home.path() / "none", "*").empty());

  writeFile(home.path() / "file", "");
  EXPECT_FALSE(win::createFolderTree(home.path() / "file" / "sub", &error));
  EXPECT_NE(error.find("file"), std::string::npos);
}

TEST(Folders, MatchesFileNamesIgnoringCase) {
  EXPECT_TRUE(win::wildMatch("Matkumad7.DBF", "MATKUMAD?.dbf", true));
  EXPECT_TRUE(win::wildMatch("ŞEKER.TXT", "şeker.*", true));
  EXPECT_FALSE(win::wildMatch("Matkumad7.DBF", "MATKUMAD?.dbf", false));
  EXPECT_TRUE(win::equalsNoCase("İSTANBUL", "istanbul"));
  EXPECT_FALSE(win::equalsNoCase("ab", "abc"));
}

TEST(Folders, CopiesAtomicallyKeepingModeAndTime) {
  TempHome home;
  const fs::path from = home.path() / "src.dbf";
  const fs::path to = home.path() / "out" / "dst.dbf";
  writeFile(from, std::string(200000, 'x'));
  writeFile(to, "old");
  ::chmod(from.c_str(), 0640);
  const timespec times[2] = {{1200000000, 0}, {1200000000, 0}};
  ::utimensat(AT_FDCWD, from.c_str(), times, 0);
  std::string error;
  ASSERT_TRUE(win::copyFileAtomic(from, to, &error)) << error;
  EXPECT_EQ(readFile(to), readFile(from));
  EXPECT_EQ(modeOf(to), 0640u);
  EXPECT_EQ(win::modificationTime(to), std::time_t{1200000000});
  EXPECT_EQ(namesIn(to.parent_path()), (std::vector<std::string>{"dst.dbf"}));
}

TEST(Folders, FailedCopyLeavesTheTargetAsItWas) {
  TempHome home;
  const fs::path to = home.path() / "dst.dbf";
  writeFile(to, "old");
  std::string error;
  EXPECT_FALSE(win::copyFileAtomic(home.path() / "missing.dbf", to, &error));
  EXPECT_NE(error.find("missing.dbf"), std::string::npos);
  EXPECT_EQ(readFile(to), "old");

  // A read-only target is not replaced, as on Windows.
  writeFile(home.path() / "src.dbf", "new");
  ::chmod(to.c_str(), 0444);
  EXPECT_FALSE(win::copyFileAtomic(home.path() / "src.dbf", to, &error));
  EXPECT_EQ(readFile(to), "old");
  EXPECT_EQ(namesIn(home.path()), (std::vector<std::string>{"dst.dbf", "src.dbf"}));
}

TEST(Folders, AtomicWriteKeepsThePermissionsAndFollowsLinks) {
  TempHome home;
  const fs::path f = home.path() / "a.ini";
  writeFile(f, "old");
  ::chmod(f.c_str(), 0600);
  ASSERT_TRUE(win::writeFileAtomic(f, "new"));
  EXPECT_EQ(readFile(f), "new");
  EXPECT_EQ(modeOf(f), 0600u);
  const fs::path link = home.path() / "link.ini";
  fs::create_symlink(f, link);
  ASSERT_TRUE(win::writeFileAtomic(link, "via link"));
  EXPECT_TRUE(fs::is_symlink(link));
  EXPECT_EQ(readFile(f), "via link");
  ASSERT_TRUE(win::writeFileAtomic(home.path() / "fresh", "x"));
  EXPECT_EQ(modeOf(home.path() / "fresh"), 0644u);
}

// What killed replacements left (temporary files, the table layer's own temporaries, scratch
// folders) goes at the next replacement of any file of the folder, or when the folder is
// cleared at start; other files, and names of that shape beside no such file, stay.
TEST(Folders, LeftoversOfKilledReplacementsAreRemoved) {
  TempHome home;
  const fs::path folder = home.path() / "op";
  writeFile(folder / "MATKUMAD7.DBF", "matrix");
  writeFile(folder / "OTHER.DBF", "other");
  const auto leaveLeftovers = [&] {
    writeFile(folder / ".MATKUMAD7.DBF.a1B2c3", "half");
    writeFile(folder / ".MATKUMAD7.DBF.d4E5f6.123-4.tmp", "half");
    writeFile(folder / ".MATKUMAD7.DBF.g7H8i9.d" / "MATKUMAD7.DBF", "scratch");
    writeFile(folder / ".OTHER.DBF.j1K2l3.d" / "OTHER.DBF", "scratch");
  };
  writeFile(folder / ".GONE.DBF.x1y2z3", "not a leftover: there is no GONE.DBF");
  writeFile(folder / ".MATKUMAD7.DBF.group-a1b2c3", "a copy group's, settled with the folder's litter");
  leaveLeftovers();

  std::string error;
  ASSERT_TRUE(win::writeFileAtomic(folder / "MATKUMAD7.DBF", "matrix 2", &error)) << error;
  EXPECT_EQ(namesIn(folder), (std::vector<std::string>{".GONE.DBF.x1y2z3", "MATKUMAD7.DBF", "OTHER.DBF"}));

  leaveLeftovers();
  EXPECT_TRUE(win::removeReplacementLeftovers(folder));
  EXPECT_EQ(namesIn(folder), (std::vector<std::string>{".GONE.DBF.x1y2z3", "MATKUMAD7.DBF", "OTHER.DBF"}));
  EXPECT_EQ(readFile(folder / "MATKUMAD7.DBF"), "matrix 2");
}

namespace {

// A process id that no program has any more: a child that ended.
pid_t endedProcess() {
  const pid_t child = ::fork();
  if (child == 0) ::_exit(0);
  int status = 0;
  ::waitpid(child, &status, 0);
  return child;
}

// A child that runs until it is killed.
struct RunningProcess {
  RunningProcess() : pid(::fork()) {
    if (pid == 0) {
      for (;;) ::pause();
    }
  }
  ~RunningProcess() {
    ::kill(pid, SIGKILL);
    int status = 0;
    ::waitpid(pid, &status, 0);
  }
  RunningProcess(const RunningProcess&) = delete;
  RunningProcess& operator=(const RunningProcess&) = delete;
  pid_t pid;
};

}  // namespace

// The litter of a folder goes when no running program owns it: the scratch folders, copy-group
// placeholders, half-written journals and staged copies of a program that ended (its complete
// journal is carried out), while a running program's files stay, and a file whose replacement
// is running now keeps its temporary file.
TEST(Folders, LitterGoesUnlessARunningProgramOwnsIt) {
  TempHome home;
  const fs::path folder = home.path() / "backup";
  const RunningProcess running;
  const std::string live = std::to_string(running.pid);
  const std::string dead = std::to_string(endedProcess());
  writeFile(folder / "A.DBF", "old a");
  writeFile(folder / "B.DBF", "old b");
  for (const std::string& owner : {live, dead}) {
    writeFile(folder / (".copy-group-" + owner + "-aB3dE5"), "");
    writeFile(folder / ("..copy-group-" + owner + "-aB3dE5.journal.x1Y2z3"), "half a journ");
    writeFile(folder / (".B.DBF.group-" + owner + "-q1W2e3"), "half of new b");
    writeFile(folder / (".scratch-" + owner) / "NEWMAT.DBF", "scratch");
  }
  // A complete journal of the ended program: its group is carried out.
  writeFile(folder / (".A.DBF.group-" + dead + "-k9L8m7"), "new a");
  writeFile(folder / (".copy-group-" + dead + "-zZ9yY8.journal"), ".A.DBF.group-" + dead + "-k9L8m7\tA.DBF\n");
  writeFile(folder / ".copy-group-fF4gG5", "");  // the earlier form, without an owner
  // A replacement of B.DBF running in another program (its lock held here) keeps its file.
  writeFile(folder / ".B.DBF.r4T5y6", "being written");
  const int held = ::open((folder / "B.DBF").c_str(), O_RDWR);
  struct flock fl {};
  fl.l_type = F_WRLCK;
  fl.l_whence = SEEK_SET;
  ASSERT_EQ(::fcntl(held, F_OFD_SETLK, &fl), 0);

  EXPECT_FALSE(win::removeLitter(folder));  // the running replacement's file is left
  EXPECT_EQ(namesIn(folder),
            (std::vector<std::string>{"..copy-group-" + live + "-aB3dE5.journal.x1Y2z3", ".B.DBF.group-" + live + "-q1W2e3",
                                      ".B.DBF.r4T5y6", ".copy-group-" + live + "-aB3dE5", ".scratch-" + live, "A.DBF",
                                      "B.DBF"}));
  EXPECT_EQ(readFile(folder / "A.DBF"), "new a");
  EXPECT_EQ(readFile(folder / "B.DBF"), "old b");

  // Once that replacement is over, the next save of any file of the folder takes its leftover.
  ::close(held);
  ASSERT_TRUE(win::writeFileAtomic(folder / "C.DBF", "c"));
  EXPECT_FALSE(fs::exists(folder / ".B.DBF.r4T5y6"));
  EXPECT_TRUE(fs::exists(folder / (".scratch-" + live)));
}

// A save of a file that did not exist yet has no file to lock: its temporary file names the
// program writing it. While that program runs the file stays (also through a save of another
// file of the folder); once it was killed, the next clean-up of the folder takes it.
TEST(Folders, AKilledFirstSaveLeavesNothingOnceItsProgramIsGone) {
  TempHome home;
  const fs::path folder = home.path() / "prg";
  writeFile(folder / "OTHER.INI", "old");
  test::SaveUnderWay save(folder / "ZQVFTP.KEY");
  EXPECT_EQ(save.temp().parent_path(), folder);
  EXPECT_EQ(save.temp().filename().string().rfind(".ZQVFTP.KEY." + std::to_string(save.pid()) + "-", 0), 0u)
      << save.temp();
  EXPECT_FALSE(win::removeLitter(folder)) << "a running save's file is left";
  ASSERT_TRUE(win::writeFileAtomic(folder / "OTHER.INI", "other"));
  EXPECT_EQ(namesIn(folder), (std::vector<std::string>{save.temp().filename(), "OTHER.INI"}));

  save.kill();
  EXPECT_TRUE(win::removeLitter(folder));
  EXPECT_EQ(namesIn(folder), (std::vector<std::string>{"OTHER.INI"}));
  // The file itself is saved whole by the next program.
  ASSERT_TRUE(win::writeFileAtomic(folder / "ZQVFTP.KEY", "key"));
  EXPECT_EQ(readFile(folder / "ZQVFTP.KEY"), "key");
}

// A first save of a new file waits on its folder while another program's first save of a new
// file there runs; when it gives up, it names that cause, and a save of the very file the other
// program is writing names that program's save.
TEST(Folders, AFirstSaveKeptWaitingByTheFolderNamesTheCause) {
  TempHome home;
  const fs::path folder = home.path() / "data";
  fs::create_directories(folder);
  test::SaveUnderWay save(folder / "FIRST.MAK");
  const int wait = win::setReplaceLockWaitMs(100);
  std::string second, first;
  EXPECT_FALSE(win::writeFileAtomic(folder / "SECOND.MAK", "b", &second));
  EXPECT_FALSE(win::writeFileAtomic(folder / "FIRST.MAK", "a", &first));
  win::setReplaceLockWaitMs(wait);
  EXPECT_NE(second.find("SECOND.MAK: the folder is busy with the save of another new file"), std::string::npos)
      << second;
  EXPECT_EQ(second.find("another program is saving the file"), std::string::npos) << second;
  EXPECT_NE(first.find("FIRST.MAK: another program is saving the file"), std::string::npos) << first;
  save.kill();
  ASSERT_TRUE(win::writeFileAtomic(folder / "SECOND.MAK", "b"));
  EXPECT_EQ(readFile(folder / "SECOND.MAK"), "b");
}

// Beside no file, every form a killed first save leaves (its temporary file, the table layer's
// temporary inside it, a writer's scratch folder) goes with the next save of the folder once its
// program is gone; a running program's stays, and so does a name of that shape without a process.
TEST(Folders, FirstSaveLeftoversGoByTheirProgram) {
  TempHome home;
  const fs::path folder = home.path() / "data";
  const RunningProcess running;
  const std::string live = std::to_string(running.pid);
  const std::string dead = std::to_string(endedProcess());
  for (const std::string& owner : {live, dead}) {
    writeFile(folder / (".COW.MAK." + owner + "-a1B2c3"), "half");
    writeFile(folder / (".NEW.DBF." + owner + "-d4E5f6." + owner + "-4.tmp"), "half");
    writeFile(folder / (".NEW.DBF." + owner + "-g7H8i9.d") / "NEW.DBF", "scratch");
  }
  writeFile(folder / ".GONE.DBF.x1y2z3", "not a leftover: no process, no GONE.DBF");
  ASSERT_TRUE(win::writeFileAtomic(folder / "B.MAK", "b"));
  EXPECT_EQ(namesIn(folder), (std::vector<std::string>{".COW.MAK." + live + "-a1B2c3", ".GONE.DBF.x1y2z3",
                                                       ".NEW.DBF." + live + "-d4E5f6." + live + "-4.tmp",
                                                       ".NEW.DBF." + live + "-g7H8i9.d", "B.MAK"}));
}

// Copy groups killed at random points, 60 times: once the folder is settled it holds the two
// tables of one group, never a mix, and nothing else.
TEST(Folders, ACopyGroupKilledAnywhereLeavesNoLitter) {
  TempHome home;
  const fs::path folder = home.path() / "backup";
  const fs::path source = home.path() / "source";
  for (const char* v : {"1", "2"}) {
    writeFile(source / v / "A.DBF", std::string(20000, v[0]) + "a");
    writeFile(source / v / "B.DBF", std::string(20000, v[0]) + "b");
  }
  writeFile(folder / "A.DBF", std::string(20000, '1') + "a");
  writeFile(folder / "B.DBF", std::string(20000, '1') + "b");
  std::mt19937 random(6);
  for (int round = 0; round < 60; ++round) {
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      for (unsigned i = static_cast<unsigned>(round);; ++i) {
        const fs::path from = source / (i % 2 ? "1" : "2");
        win::copyFilesTogether({{from / "A.DBF", folder / "A.DBF"}, {from / "B.DBF", folder / "B.DBF"}});
      }
    }
    ::usleep(std::uniform_int_distribution<useconds_t>(0, 40000)(random));
    ::kill(child, SIGKILL);
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(win::removeLitter(folder)) << "round " << round;
    EXPECT_EQ(namesIn(folder), (std::vector<std::string>{"A.DBF", "B.DBF"})) << "round " << round;
    EXPECT_EQ(readFile(folder / "A.DBF").front(), readFile(folder / "B.DBF").front()) << "round " << round;
  }
}
