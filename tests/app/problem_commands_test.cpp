// The File commands of the main window on problem files on disk: New, Open, Close, Save,
// Save As, the ration-code box, the conversion of old files and the nutrient definitions of
// the selected matrix.
#include "app/problem_commands.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "matrices/matrix_backup.h"
#include "common/operation_state.h"
#include "operations/ration_register.h"
#include "platform/prompt/scripted_prompter.h"
#include "platform/win/places.h"
#include "problem/active_problem.h"
#include "common/data_servers.h"
#include "problem/nutrient_definitions.h"
#include "problem/openers.h"
#include "problem/problem_layout.h"
#include "problem/problem_reader.h"
#include "problem/problem_writer.h"
#include "common/record_image.h"
#include "problem/problem_fixture.h"
#include "support/test_support.h"

namespace vexa::app {
namespace {

using namespace vexa::problem;

namespace fs = std::filesystem;
using operations::RationDetails;

// The main window as the commands see it: it records what it was asked to do, and empties the
// active problem when the menu state finds no problem open, as the real window does.
class FakeShell : public ProblemShell {
 public:
  void closeChildWindows() override { ++closed; }
  bool closeChildWindowsAsking(const std::function<bool()>& askProblem) override {
    ++commits;
    if (!askProblem()) return false;
    ++closed;
    return true;
  }
  void commitChildWindows() override { ++commits; }
  void updateMenuState() override {
    ++menuUpdates;
    if (!activeProblem().problemFileServer) activeProblem().reset();
  }
  void setCaption(const std::string& c) override { caption = c; }
  void openFirstEntryWindow(bool nutrients) override { windows.push_back(nutrients ? "BM" : "YM"); }

  int closed = 0, commits = 0, menuUpdates = 0;
  std::string caption;
  std::vector<std::string> windows;
};

class ProblemCommandsTest : public ::testing::Test {
 protected:
  ProblemCommandsTest() : commands(shell, box) {
    resetOperationState();
    activeProblem() = ActiveProblem{};
    activeProblem().nutrientSystem = kStandardSystem;
    matrices::matrixSelection().reset();
    fs::create_directories(data());
    EXPECT_TRUE(operations::createRationRegisterTable(baseRegisterPath()));
    box.refillRationCodes();
  }
  ~ProblemCommandsTest() override {
    activeProblem() = ActiveProblem{};
    ProblemWriter::setWriteHook({});
    closeServer(rationRegisterServer);
    closeServer(nutrientDescSrv);
    resetOperationState();
    matrices::matrixSelection().reset();
  }

  static fs::path data() { return win::dataRoot() / "Data"; }

  // A problem file holding `p`, written as the program writes it; nothing stays open.
  fs::path saved(const std::string& name, const ActiveProblem& p) {
    const fs::path file = data() / name;
    RecordImage image = fixture::emptyImage();
    ProblemWriter writer(p, std::move(image));
    EXPECT_TRUE(writer.succeeded()) << writer.errorText();
    storeImage(file, writer.image());
    return file;
  }
  // The problem in a file, read by the reader without the commands.
  ActiveProblem readBack(const fs::path& file) {
    ActiveProblem back;
    ProblemReader reader(loadImage(file), back, false);
    EXPECT_EQ(reader.readStatus, 1);
    return back;
  }
  static RationDetails details(const std::string& code, const std::string& file,
                               const char* database = "NRC") {
    return {code, "Ration " + code, database, "05/05/15", "19/05/15", file};
  }
  RationDetailsAsker answer(const RationDetails& d) {
    return [d] { return std::optional<RationDetails>(d); };
  }

  test::TempHome home;
  ScriptedPrompter prompts;
  FakeShell shell;
  RationCodeBox box;
  ProblemCommands commands;
};

TEST_F(ProblemCommandsTest, NewRegistersCreatesAndOpensTheFile) {
  // The name is made safe and upper-cased as a file name: "i" becomes "I", never "İ".
  commands.newProblemFile(answer(details("R1", " süt inek:1.rvd ")));
  const fs::path file = data() / "SÜT INEK_1.RVD";
  ASSERT_TRUE(fs::exists(file));
  EXPECT_EQ(ProblemCommands::openFile(), file);
  EXPECT_EQ(shell.caption, "Vexa_Qlv 2.7E - [Base Operation]> SÜT INEK_1.RVD");
  EXPECT_EQ(shell.windows, std::vector<std::string>{"BM"});  // a new problem opens on nutrients
  EXPECT_FALSE(commands.newProblem());
  EXPECT_TRUE(prompts.messages().empty());

  // Registered, listed and shown in the box.
  const auto pairs = operations::rationCodeFileList();
  ASSERT_EQ(pairs.size(), 1u);
  EXPECT_EQ(pairs[0], std::make_pair(std::string("R1"), std::string("SÜT INEK_1.RVD")));
  ASSERT_EQ(box.rationCodeCb().size(), 2u);
  EXPECT_EQ(box.rationCodeCb()[1].first, "    1.- R1");
  EXPECT_EQ(box.current(), 2);

  // The empty file received the default parameters of a new problem; the number of animals is
  // one animal, never the mixer capacity.
  const ActiveProblem back = readBack(file);
  ASSERT_GE(back.parameterItems.size(), 4u);
  EXPECT_EQ(back.parameterItems[0], "G");
  EXPECT_EQ(rt::AllTrim(back.parameterItems[1]), "1.000");
  EXPECT_EQ(rt::AllTrim(back.parameterItems[2]), "TL");
  EXPECT_EQ(rt::AllTrim(back.parameterItems[3]), "Kg");
  EXPECT_EQ(back.nutrientSystem, kStandardSystem);
  EXPECT_EQ(back.entryMode, kAirDry);
}

TEST_F(ProblemCommandsTest, NewAnsweredNoToOverwriteChangesNothing) {
  const fs::path file = saved("MAMA1.RVD", fixture::sampleProblem(3, 3, 0, 0));
  const std::string before = test::readFile(file);
  prompts.answer(Answer::No);
  commands.newProblemFile(answer(details("R1", "mama1")));
  EXPECT_EQ(prompts.messages(),
            std::vector<std::string>{"MAMA1.RVD file available!\n\nOverwrite?"});
  EXPECT_EQ(test::readFile(file), before);
  EXPECT_TRUE(operations::rationCodeFileList().empty());
  EXPECT_FALSE(activeProblem().problemFileServer);
}

TEST_F(ProblemCommandsTest, NewWithADuplicateCodeKeepsTheFileItWouldOverwrite) {
  const fs::path file = saved("MAMA1.RVD", fixture::sampleProblem(3, 3, 0, 0));
  const std::string before = test::readFile(file);
  ASSERT_TRUE(box.addFeedCode(details("ABC", "OTHER.RVD"), "OTHER.RVD"));
  prompts.answer(Answer::Yes);
  commands.newProblemFile(answer(details("abc", "MAMA1.RVD")));
  ASSERT_EQ(prompts.messages().size(), 2u);
  EXPECT_EQ(prompts.messages()[1],
            "A ration with the same code is available...\r\n\r\nPlease change this code...");
  EXPECT_EQ(test::readFile(file), before);
  EXPECT_EQ(operations::rationCodeFileList().size(), 1u);
}

TEST_F(ProblemCommandsTest, NewOverTheOpenFileReplacesItOnlyOnceRegistered) {
  const fs::path file = saved("MAMA1.RVD", fixture::sampleProblem(4, 4, 0, 0));
  ASSERT_TRUE(commands.openFileAtPath(file.string(), "E"));
  ASSERT_EQ(activeProblem().feedNames.size(), 4u);
  prompts.answer(Answer::Yes);
  // The dialog chose the INRA database; the new problem is made in that system.
  commands.newProblemFile(answer(details("NEW", "MAMA1", "INRA")));
  EXPECT_EQ(ProblemCommands::openFile(), file);
  EXPECT_TRUE(activeProblem().feedNames.empty());
  const ActiveProblem back = readBack(file);
  EXPECT_TRUE(back.feedNames.empty());
  EXPECT_EQ(back.nutrientSystem, kInraSystem);
  EXPECT_FALSE(fs::exists(data() / "MAMA1.RVD.new"));
  EXPECT_EQ(prompts.messages().size(), 1u);  // only "Overwrite?": the open problem is dropped
}

TEST_F(ProblemCommandsTest, NewThatEndsWithoutAFileKeepsTheNutrientSystemOfTheOpenProblem) {
  const fs::path file = saved("OPEN.RVD", fixture::sampleProblem(3, 3, 0, 0));
  ASSERT_TRUE(commands.openFileAtPath(file.string(), "E"));
  ASSERT_TRUE(box.addFeedCode(details("TAKEN", "X.RVD"), "X.RVD"));
  commands.newProblemFile(answer(details("TAKEN", "OTHER", "INRA")));
  EXPECT_EQ(activeProblem().nutrientSystem, kStandardSystem);
  EXPECT_EQ(ProblemCommands::openFile(), file);
  EXPECT_FALSE(fs::exists(data() / "OTHER.RVD"));

  commands.newProblemFile([] { return std::optional<RationDetails>(); });  // Cancel
  EXPECT_EQ(activeProblem().nutrientSystem, kStandardSystem);
}

// New whose problem file cannot be made: the message names the file by its whole path and the
// system's reason, and the ration registered a moment before goes again.
TEST_F(ProblemCommandsTest, NewThatCannotCreateItsFileSaysWhyAndLeavesNoRecord) {
  ASSERT_TRUE(box.addFeedCode(details("OLD", "OLD.RVD"), "OLD.RVD"));
  fs::create_directories(data() / "NB NEW.RVD");  // a folder stands where the file would go
  commands.newProblemFile(answer(details("NB", "nb new")));
  ASSERT_EQ(prompts.messages().size(), 1u);
  const std::string text = prompts.messages()[0];
  // The file is named where it was meant, not its folder.
  const std::string head = "Failed to create NB NEW.RVD data File...\r\n\r\n" + (data() / "NB NEW.RVD").string() + ": ";
  EXPECT_EQ(text.rfind(head, 0), 0u) << text;
  EXPECT_GT(text.size(), head.size() + 3) << "the system's reason: " << text;
  EXPECT_EQ(operations::rationCodeFileList(),
            (std::vector<std::pair<std::string, std::string>>{{"OLD", "OLD.RVD"}}));
  EXPECT_FALSE(activeProblem().problemFileServer);
}

TEST_F(ProblemCommandsTest, OpeningRefusals) {
  const fs::path file = saved("A.RVD", fixture::sampleProblem(3, 3, 0, 0));
  EXPECT_FALSE(commands.openFileAtPath((data() / "ABC.TXT").string(), "E"));
  EXPECT_FALSE(commands.openFileAtPath((data() / "GONE.RVD").string(), "E"));
  EXPECT_EQ(prompts.messages(),
            (std::vector<std::string>{"ABC.TXT ile is not an Vexa_Qlv 2.7E data file...",
                                      "GONE.RVD file could not be found..."}));
  EXPECT_EQ(box.current(), 1);

  ASSERT_TRUE(commands.openFileAtPath(file.string(), "E"));
  const int windowsBefore = static_cast<int>(shell.windows.size());
  EXPECT_FALSE(commands.openFileAtPath(file.string(), "E"));  // already open: nothing happens
  EXPECT_EQ(static_cast<int>(shell.windows.size()), windowsBefore);
  EXPECT_EQ(prompts.messages().size(), 2u);
  EXPECT_EQ(ProblemCommands::openFile(), file);
}

TEST_F(ProblemCommandsTest, OpeningAnotherFileAsksToSaveTheChangedOneFirst) {
  const fs::path a = saved("A.RVD", fixture::sampleProblem(3, 3, 0, 0));
  const fs::path b = saved("B.RVD", fixture::sampleProblem(5, 4, 0, 0));
  prompts.path(a.string());
  ASSERT_TRUE(commands.openFileFromDialog());
  EXPECT_EQ(shell.windows, std::vector<std::string>{"YM"});
  activeProblem().feedEntry[0][feedCell::PRICE] = fixture::num(7.25);
  activeProblem().feedChanged = true;

  prompts.answer(Answer::Yes);
  ASSERT_TRUE(commands.openFileAtPath(b.string(), "E"));
  EXPECT_EQ(prompts.messages(),
            std::vector<std::string>{"The data in the A.RVD file has changed...\n\nDo you want to save?"});
  EXPECT_EQ(activeProblem().feedNames.size(), 5u);
  EXPECT_EQ(readBack(a).feedEntry[0][feedCell::PRICE], fixture::num(7.25));
}

TEST_F(ProblemCommandsTest, AnEmptyFileOpenedByOpenIsNeitherReadNorWritten) {
  const fs::path file = data() / "EMPTY.RVD";
  dbf::Table::create(file, rvdLayoutFields());
  const std::string before = test::readFile(file);
  prompts.path(file.string());
  ASSERT_TRUE(commands.openFileFromDialog());
  EXPECT_EQ(test::readFile(file), before);
  EXPECT_EQ(shell.caption, "Vexa_Qlv 2.7E - [Base Operation]> EMPTY.RVD");
  EXPECT_EQ(shell.windows, std::vector<std::string>{"YM"});
}

TEST_F(ProblemCommandsTest, AFileTheReaderRefusesLeavesNoProblemOpen) {
  const fs::path file = data() / "FOREIGN.RVD";
  dbf::Table::create(file, {{"NAME", dbf::FieldType::Character, 10, 0}});
  {
    auto t = dbf::Table::open(file, dbf::OpenMode::Exclusive);
    t.appendBlank();
    t.put("NAME", "x");
  }
  box.select(1);
  EXPECT_FALSE(commands.openFileAtPath(file.string(), "E"));
  EXPECT_FALSE(activeProblem().problemFileServer);
  EXPECT_EQ(box.current(), 1);
  EXPECT_TRUE(shell.windows.empty());
  EXPECT_EQ(prompts.messages().size(), 1u);  // the reader's own message
}

// A problem file of a former version: the feed-name field narrower and no INRA feed codes.
fs::path oldLayoutFile(const fs::path& file, const ActiveProblem& p) {
  ProblemWriter writer(p, fixture::emptyImage());
  std::vector<dbf::Field> fields;
  for (dbf::Field f : rvdLayoutFields()) {
    if (f.name == fld::kInraFeedCodeField) continue;
    if (f.name == fld::kFeedNameField) f.width = 25;
    fields.push_back(f);
  }
  storeImage(file, withFields(writer.image(), fields));
  return file;
}

TEST_F(ProblemCommandsTest, AnOldFileIsConvertedThenRead) {
  const fs::path file = oldLayoutFile(data() / "OLD.RVD", fixture::sampleProblem(4, 4, 1, 1));
  ASSERT_EQ(checkLayout(loadImage(file).fields).kind, LayoutKind::Old);
  ASSERT_TRUE(commands.openFileAtPath(file.string(), "E"));
  EXPECT_EQ(activeProblem().feedNames.size(), 4u);
  EXPECT_EQ(activeProblem().feedNames[0], "Buğday kepeği");
  EXPECT_EQ(checkLayout(loadImage(file).fields).kind, LayoutKind::Current);
  EXPECT_TRUE(prompts.messages().empty());
}

TEST_F(ProblemCommandsTest, AFailedConversionKeepsTheOriginal) {
  const fs::path file = oldLayoutFile(data() / "OLD.RVD", fixture::sampleProblem(4, 4, 1, 1));
  const std::string before = test::readFile(file);
  // The converted copy cannot be written to the end.
  ProblemWriter::setWriteHook([](long rec) {
    if (rec == 2) throw dbf::DbfError("OLD.RVD", "No space left on device");
  });
  EXPECT_FALSE(commands.openFileAtPath(file.string(), "E"));
  ProblemWriter::setWriteHook({});
  ASSERT_FALSE(prompts.messages().empty());
  EXPECT_EQ(prompts.messages().back(), "Former versions data file conversion failed...");
  EXPECT_EQ(test::readFile(file), before);
  EXPECT_FALSE(activeProblem().problemFileServer);
}

TEST_F(ProblemCommandsTest, CloseAsksForAChangedEntryModeToo) {
  ActiveProblem p = fixture::sampleProblem(3, 3, 0, 0);
  p.entryMode = kAirDry;
  const fs::path file = saved("A.RVD", p);
  ASSERT_TRUE(commands.openFileAtPath(file.string(), "E"));
  ASSERT_FALSE(activeProblem().anyChanged());

  activeProblem().entryMode = kDryMatter;
  activeProblem().entryModeChanged = true;
  prompts.answer(Answer::Yes);
  EXPECT_TRUE(commands.closeFile());
  EXPECT_EQ(prompts.messages().size(), 1u);
  EXPECT_FALSE(activeProblem().problemFileServer);
  EXPECT_EQ(readBack(file).entryMode, kDryMatter);
  EXPECT_EQ(box.current(), 1);

  // Nothing changed: no question.
  ASSERT_TRUE(commands.openFileAtPath(file.string(), "E"));
  EXPECT_TRUE(commands.closeFile());
  EXPECT_EQ(prompts.messages().size(), 1u);

  // A mode change left unsaved (No) does not follow the next file, which brings its own mode.
  ASSERT_TRUE(commands.openFileAtPath(file.string(), "E"));
  activeProblem().entryMode = kAirDry;
  activeProblem().entryModeChanged = true;
  prompts.answer(Answer::No);
  EXPECT_TRUE(commands.closeFile());
  activeProblem().entryModeChanged = true;  // the menu state keeps the flag with no problem open
  ASSERT_TRUE(commands.openFileAtPath(file.string(), "E"));
  EXPECT_EQ(activeProblem().entryMode, kDryMatter);
  EXPECT_TRUE(commands.closeFile());
  EXPECT_EQ(prompts.messages().size(), 2u);
}

TEST_F(ProblemCommandsTest, CloseKeepsTheProblemOpenWhenItsSaveFails) {
  const fs::path file = saved("A.RVD", fixture::sampleProblem(3, 3, 0, 0));
  ASSERT_TRUE(commands.openFileAtPath(file.string(), "E"));
  activeProblem().feedChanged = true;
  ProblemWriter::setWriteHook([](long) { throw dbf::DbfError("A.RVD.new", "No space left on device"); });
  prompts.answer(Answer::Yes);
  EXPECT_FALSE(commands.closeFile());
  EXPECT_TRUE(activeProblem().problemFileServer);
  EXPECT_TRUE(activeProblem().feedChanged);
}

// A variant saved under another name: the edits go into the copy only, and the file it was
// read from keeps its bytes as last saved.
TEST_F(ProblemCommandsTest, SaveAsRvdMakesTheCopyTheOpenFileAndLeavesTheOriginal) {
  const fs::path file = saved("A.RVD", fixture::sampleProblem(3, 3, 0, 0));
  const std::string before = test::readFile(file);
  ASSERT_TRUE(commands.openFileAtPath(file.string(), "E"));
  const std::string priceBefore = activeProblem().feedEntry[1][feedCell::PRICE];
  activeProblem().feedEntry[1][feedCell::PRICE] = fixture::num(4.5);
  activeProblem().feedChanged = true;

  prompts.path((data() / "copy of a").string());
  ASSERT_TRUE(commands.saveAs());
  const fs::path copy = data() / "COPY OF A.RVD";
  EXPECT_EQ(ProblemCommands::openFile(), copy);
  EXPECT_EQ(shell.caption, "Vexa_Qlv 2.7E - [Base Operation]> COPY OF A.RVD");
  EXPECT_EQ(readBack(copy).feedEntry[1][feedCell::PRICE], fixture::num(4.5));
  EXPECT_EQ(test::readFile(file), before) << "the original is as last saved";
  EXPECT_EQ(readBack(file).feedEntry[1][feedCell::PRICE], priceBefore);
  EXPECT_FALSE(activeProblem().anyChanged()) << "the problem in memory is the copy's content";
  EXPECT_EQ(shell.commits, 1) << "the entry windows' rows go into the copy";
  EXPECT_EQ(prompts.shown().back().text, "The file was successfully saved as...");

  // Closing asks nothing, and a later save goes to the copy.
  EXPECT_TRUE(commands.closeFile());
  EXPECT_TRUE(prompts.messages().empty());
  EXPECT_EQ(test::readFile(file), before);
}

// The original's folder is gone (a pulled stick): Save As to a good folder rescues the work.
// Save As into a folder that is gone names the file and the reason, and the problem stays open
// with its changes.
TEST_F(ProblemCommandsTest, SaveAsRescuesTheProblemWhenTheOriginalsFolderIsGone) {
  const fs::path stick = win::dataRoot() / "stick";
  fs::create_directories(stick);
  const fs::path file = stick / "A.RVD";
  fs::rename(saved("A.RVD", fixture::sampleProblem(3, 3, 0, 0)), file);
  ASSERT_TRUE(commands.openFileAtPath(file.string(), "E"));
  activeProblem().feedEntry[2][feedCell::PRICE] = fixture::num(7.25);
  activeProblem().feedChanged = true;
  fs::remove_all(stick);

  const fs::path lost = win::dataRoot() / "gone" / "LOST.RVD";
  prompts.path(lost.string());
  EXPECT_FALSE(commands.saveAs());
  ASSERT_EQ(prompts.messages().size(), 1u);
  const std::string refusal = prompts.messages()[0];
  EXPECT_EQ(refusal.rfind("Could not save LOST.RVD in " + lost.parent_path().string() + ":", 0), 0u)
      << refusal;
  EXPECT_NE(refusal.find("No such file or directory."), std::string::npos) << refusal;
  EXPECT_EQ(refusal.find(lost.parent_path().string() + "/"), std::string::npos)
      << "the path is said once: " << refusal;
  EXPECT_EQ(refusal.find("keeps its previous contents"), std::string::npos) << refusal;
  EXPECT_EQ(ProblemCommands::openFile(), file);
  EXPECT_TRUE(activeProblem().feedChanged);

  const fs::path rescued = data() / "RESCUED.RVD";
  prompts.path(rescued.string());
  ASSERT_TRUE(commands.saveAs());
  EXPECT_EQ(prompts.messages().size(), 1u) << prompts.messages().back();
  EXPECT_EQ(ProblemCommands::openFile(), rescued);
  EXPECT_EQ(readBack(rescued).feedEntry[2][feedCell::PRICE], fixture::num(7.25));
  EXPECT_FALSE(fs::exists(stick));
}

TEST_F(ProblemCommandsTest, SaveAsOvdWritesTheSiblingLayoutAndKeepsTheOpenFile) {
  const fs::path file = saved("A.RVD", fixture::sampleProblem(3, 3, 0, 0));
  ASSERT_TRUE(commands.openFileAtPath(file.string(), "E"));
  const std::string caption = shell.caption;
  // The ".OVD" filter decides the layout even when "X.RVD" was typed.
  prompts.path((data() / "X.RVD").string(), 1);
  ASSERT_TRUE(commands.saveAs());
  EXPECT_FALSE(fs::exists(data() / "X.RVD"));
  const fs::path ovd = data() / "X.OVD";
  ASSERT_TRUE(fs::exists(ovd));
  const RecordImage image = loadImage(ovd);
  EXPECT_EQ(image.fields, ovdLayoutFields());
  EXPECT_EQ(image.count(), loadImage(file).count());
  EXPECT_EQ(ProblemCommands::openFile(), file);
  EXPECT_EQ(shell.caption, caption);
}

TEST_F(ProblemCommandsTest, SaveAsRefusals) {
  const fs::path file = saved("A.RVD", fixture::sampleProblem(3, 3, 0, 0));
  const fs::path other = saved("B.RVD", fixture::sampleProblem(5, 3, 0, 0));
  const std::string otherBefore = test::readFile(other);
  ASSERT_TRUE(commands.openFileAtPath(file.string(), "E"));

  prompts.path(file.string());
  EXPECT_FALSE(commands.saveAs());
  EXPECT_EQ(prompts.shown().back().text, "Attempting to save an open file onto itself...");

  prompts.path((data() / ".RVD").string());
  EXPECT_FALSE(commands.saveAs());
  EXPECT_EQ(prompts.shown().back().text, "No valid filename entered...");

  prompts.path(other.string()).answer(Answer::No);
  EXPECT_FALSE(commands.saveAs());
  EXPECT_EQ(prompts.messages().back(), "B.RVD File available!\n\nOverwrite?");
  EXPECT_EQ(test::readFile(other), otherBefore);

  prompts.path(other.string()).answer(Answer::Yes);
  EXPECT_TRUE(commands.saveAs());
  EXPECT_EQ(readBack(other).feedNames.size(), 3u);
  EXPECT_EQ(ProblemCommands::openFile(), other);
}

TEST_F(ProblemCommandsTest, RationCodeBoxFollowsTheOpenProblem) {
  const fs::path a = saved("A.RVD", fixture::sampleProblem(3, 3, 0, 0));
  const fs::path b = saved("B.RVD", fixture::sampleProblem(3, 3, 0, 0));
  ASSERT_TRUE(box.addFeedCode(details("CODE A", "A.RVD"), "A.RVD"));
  ASSERT_TRUE(box.addFeedCode(details("CODE B", "B.RVD"), "B.RVD"));
  EXPECT_EQ(box.rationCodeCb()[2].first, "    2.- CODE B");

  commands.listSelectionChanged(3);
  EXPECT_EQ(ProblemCommands::openFile(), b);
  EXPECT_EQ(box.current(), 3);

  // The header entry while a problem is open selects the open problem's entry again.
  box.select(1);
  commands.listSelectionChanged(1);
  EXPECT_EQ(box.current(), 3);
  EXPECT_EQ(ProblemCommands::openFile(), b);

  commands.listSelectionChanged(2);
  EXPECT_EQ(ProblemCommands::openFile(), a);
  EXPECT_EQ(box.current(), 2);

  // An entry window passes a pick on with mode "H": the box is left alone.
  box.select(1);
  ASSERT_TRUE(commands.openFileAtPath(b.string(), "H"));
  EXPECT_EQ(box.current(), 1);
}

TEST_F(ProblemCommandsTest, RegisteringARationRefusesWhatTheRegisterCannotHold) {
  ASSERT_TRUE(box.addFeedCode(details("ABC", "A.RVD"), "A.RVD"));
  EXPECT_FALSE(box.addFeedCode(details(" abc ", "B.RVD"), "B.RVD"));
  const std::string longName(51, 'N');
  EXPECT_FALSE(box.addFeedCode(details("LONG", longName), longName));
  EXPECT_EQ(operations::rationCodeFileList().size(), 1u);
  ASSERT_EQ(prompts.messages().size(), 2u);
  EXPECT_NE(prompts.messages()[1].find("longer than the 50 characters"), std::string::npos);
  EXPECT_EQ(box.rationCodeCb().size(), 2u);
}

TEST_F(ProblemCommandsTest, ACodeInOtherLettersIsTaken) {
  // Turkish upper-casing alone tells "kirmizi" (KİRMİZİ) from "KIRMIZI".
  ASSERT_TRUE(box.addFeedCode(details("KIRMIZI", "A.RVD"), "A.RVD"));
  EXPECT_FALSE(box.addFeedCode(details("kirmizi", "B.RVD"), "B.RVD"));
  EXPECT_FALSE(box.addFeedCode(details("Kırmızı", "C.RVD"), "C.RVD"));
  EXPECT_EQ(operations::rationCodeFileList().size(), 1u);
}

TEST_F(ProblemCommandsTest, NutrientDefinitionsOfTheSelectedMatrix) {
  nutrientDesc.clear();
  commands.getNutrientDesc();  // no matrix selected: no table is opened
  EXPECT_TRUE(nutrientDesc.empty());
  EXPECT_TRUE(prompts.messages().empty());

  ASSERT_TRUE(createNutrientDefinitionTable(MatrixKind::Program));
  matrices::matrixSelection().select("RMSELECT_PRG");
  commands.getNutrientDesc();
  EXPECT_EQ(nutrientDesc, (std::vector<NutrientDefinition>{{1, "DM", 4}}));
}

}  // namespace
}  // namespace vexa::app
