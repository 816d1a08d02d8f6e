// The reader and writer on problem files on disk: save and reopen, failed and refused saves,
// damaged, foreign and old files.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include "platform/prompt/scripted_prompter.h"
#include "common/data_servers.h"
#include "common/operation_state.h"
#include "problem/file_conversion.h"
#include "problem/item_list.h"
#include "problem/matrix_edits.h"
#include "problem/matrix_tables.h"
#include "problem/problem_reader.h"
#include "problem/problem_writer.h"
#include "problem_fixture.h"
#include "support/process_state.h"
#include "support/test_support.h"

namespace vexa::problem {
namespace {

namespace fs = std::filesystem;
using fixture::num;
using fixture::sampleProblem;

class ProblemFile : public ::testing::Test {
 protected:
  void SetUp() override { activeProblem() = ActiveProblem{}; }
  void TearDown() override {
    ProblemWriter::setWriteHook({});
    activeProblem() = ActiveProblem{};
  }

  // A new, empty problem file.
  fs::path newFile(const std::string& name = "ÖRNEK.RVD") {
    const fs::path file = home_.path() / name;
    dbf::Table::create(file, rvdLayoutFields());
    return file;
  }
  // Opens a file as the active problem's file.
  void open(const fs::path& file) {
    activeProblem().problemFileServer = std::make_shared<TableServer>(file, /*shared=*/true);
    ASSERT_TRUE(activeProblem().problemFileServer->isOpen()) << activeProblem().problemFileServer->status();
  }
  // Saves `p` as the active problem into `file`.
  void save(const ActiveProblem& p, const fs::path& file) {
    activeProblem() = p;
    open(file);
    ProblemWriter writer;
    ASSERT_TRUE(writer.succeeded()) << writer.errorText();
  }
  // Closes the problem and reads the file again into an empty active problem.
  ActiveProblem reopen(const fs::path& file) {
    activeProblem().reset();
    open(file);
    ProblemReader reader;
    EXPECT_EQ(reader.readStatus, 1) << reader.errorText;
    return activeProblem();
  }

  test::TempHome home_;
  ScriptedPrompter prompter_;
};

TEST_F(ProblemFile, SavedProblemReadsBackFromDisk) {
  const fs::path file = newFile();
  const ActiveProblem built = sampleProblem(12, 9, 3, 2);
  save(built, file);
  EXPECT_FALSE(activeProblem().anyChanged());

  const ActiveProblem back = reopen(file);
  EXPECT_EQ(back.feedNames, built.feedNames);
  EXPECT_EQ(back.feedEntry, built.feedEntry);
  EXPECT_EQ(back.feedInStock, built.feedInStock);
  EXPECT_EQ(back.manualFeedAmounts, built.manualFeedAmounts);
  EXPECT_EQ(back.nutrientEntry, built.nutrientEntry);
  EXPECT_EQ(back.ratioEntry, built.ratioEntry);
  EXPECT_EQ(back.groupEntry, built.groupEntry);
  EXPECT_EQ(back.activeMatrix.size(), built.activeMatrix.size());
  EXPECT_EQ(back.groupMembership.size(), built.groupMembership.size());
  EXPECT_EQ(back.parameterItems, built.parameterItems);
  EXPECT_EQ(back.animalDescriptionLines, built.animalDescriptionLines);
  EXPECT_EQ(back.nrcBeefLactationEntries, built.nrcBeefLactationEntries);
  EXPECT_TRUE(prompter_.messages().empty());
  EXPECT_FALSE(fs::exists(file.string() + ".new"));

  // An independent dBASE reader sees the records and the whole 1024-wide matrix column.
  int status = 0;
  const std::string out = test::runCommand(
      std::string(test::kSystemPython) +
          " -c \"import dbfread,sys; t=dbfread.DBF(sys.argv[1], encoding='cp1254');"
          " r=list(t); print(len(r)); print([f.length for f in t.fields if f.name=='YMBMAT'][0]);"
          " print(r[9]['YMBMAT']); print(r[0]['YMADI'])\" '" + file.string() + "'",
      &status);
  ASSERT_EQ(status, 0) << out;
  EXPECT_EQ(out, "20\n1024\nPrm_Bilgileri_Kaydi\nBuğday kepeği\n");
}

// Groups added without marking them changed (the activity groups, which follow from the feeds)
// are written with the membership matrix whenever it is written, so the file's group list and
// matrix always agree.
// The opening of a problem is what belongs to it as long as it is open: a save (which gives
// the problem a new handle on its replaced file) and a Save As (another file) keep it; closing
// the file ends it, and the next problem opened is another one.
TEST_F(ProblemFile, SaveAndSaveAsKeepTheProblemsOpeningAndCloseEndsIt) {
  const fs::path file = newFile("OPENING.RVD");
  save(sampleProblem(3, 4, 0, 1), file);
  const std::uint64_t opening = problemOpening();
  const auto handle = activeProblem().problemFileServer;
  activeProblem().feedChanged = true;
  ASSERT_TRUE(ProblemWriter().succeeded());
  ASSERT_NE(activeProblem().problemFileServer, handle) << "the save opened the replaced file again";
  EXPECT_EQ(problemOpening(), opening);
  const fs::path copy = newFile("COPY.RVD");
  moveProblemFile(std::make_shared<TableServer>(copy, /*shared=*/true));
  EXPECT_EQ(activeProblem().problemFileServer->path(), copy);
  EXPECT_EQ(problemOpening(), opening);
  closeProblemFile();
  EXPECT_FALSE(activeProblem().problemFileServer);
  EXPECT_NE(problemOpening(), opening);
  const std::uint64_t closed = problemOpening();
  closeProblemFile();  // nothing open: nothing ends
  EXPECT_EQ(problemOpening(), closed);
}

TEST_F(ProblemFile, GroupsGoWithTheMembershipMatrix) {
  const fs::path file = newFile();
  save(sampleProblem(3, 4, 0, 1), file);
  ActiveProblem p = reopen(file);
  p.groupNames.push_back("Roughage Act.");
  problem::Row row(grp::READ_CELLS, std::string(11, ' '));
  row[grp::NAME] = rt::PadR("Roughage Act.", 20);
  p.groupEntry.push_back(row);
  p.groupMembership.push_back(problem::Cells(p.feedNames.size(), num(1, 4)));
  p.groupChanged = false;
  p.matChanged = true;
  p.problemFileServer.reset();
  activeProblem().reset();
  save(p, file);
  const ActiveProblem back = reopen(file);
  EXPECT_EQ(back.groupNames, (std::vector<std::string>{"Grup 1", "Roughage Act."}));
  EXPECT_EQ(back.groupMembership.size(), 2u);
  EXPECT_EQ(back.groupEntry.size(), 2u);
}

TEST_F(ProblemFile, SaveFailingHalfWayLeavesThePreviousFileReadable) {
  const fs::path file = newFile();
  save(sampleProblem(6, 5, 2, 1), file);
  const std::string before = test::readFile(file);

  activeProblem().feedEntry[0][feedCell::PRICE] = num(9.5);
  activeProblem().feedChanged = true;
  ProblemWriter::setWriteHook([](long rec) {
    if (rec == 4) throw dbf::DbfError("ÖRNEK.RVD.new", "No space left on device");
  });
  ProblemWriter failed;
  EXPECT_FALSE(failed.succeeded());
  ASSERT_EQ(prompter_.messages().size(), 1u);
  EXPECT_NE(prompter_.messages()[0].find("Could not save ÖRNEK.RVD"), std::string::npos);
  EXPECT_NE(prompter_.messages()[0].find("keeps its previous contents"), std::string::npos);
  EXPECT_TRUE(activeProblem().feedChanged);  // the change is still to be saved
  EXPECT_EQ(test::readFile(file), before);
  EXPECT_FALSE(fs::exists(file.string() + ".new"));

  // The open problem goes on working: the next save succeeds.
  ProblemWriter::setWriteHook({});
  ASSERT_TRUE(ProblemWriter().succeeded());
  EXPECT_EQ(reopen(file).feedEntry[0][feedCell::PRICE], num(9.5));
}

// Another program saves the same file while this one has it open: its save is not silently
// undone. No keeps the other program's file; Yes writes this problem over it.
TEST_F(ProblemFile, FileSavedByAnotherProgramMeanwhileIsNotOverwrittenUnasked) {
  const fs::path file = newFile();
  save(sampleProblem(3, 3, 0, 0), file);
  open(file);
  activeProblem().feedEntry[0][feedCell::PRICE] = num(7.25);
  activeProblem().feedChanged = true;

  // The other program: its own problem, stored over the file by the same mechanism.
  ProblemWriter other(sampleProblem(5, 2, 0, 0), [&] {
    RecordImage fresh;
    fresh.fields = rvdLayoutFields();
    return fresh;
  }());
  ASSERT_TRUE(other.succeeded()) << other.errorText();
  storeImage(file, other.image());
  const std::string theirs = test::readFile(file);

  prompter_.answer(Answer::No);
  EXPECT_FALSE(ProblemWriter().succeeded());
  ASSERT_EQ(prompter_.messages().size(), 1u);
  EXPECT_NE(prompter_.messages()[0].find("ÖRNEK.RVD was changed by another program"), std::string::npos)
      << prompter_.messages()[0];
  EXPECT_EQ(test::readFile(file), theirs);
  EXPECT_TRUE(activeProblem().feedChanged) << "the change is still to be saved";

  prompter_.answer(Answer::Yes);
  ASSERT_TRUE(ProblemWriter().succeeded());
  EXPECT_EQ(reopen(file).feedEntry[0][feedCell::PRICE], num(7.25));
}

// A save of this program's own does not count as a change by another program, and what an
// interrupted save left beside the file goes at the next save.
TEST_F(ProblemFile, RepeatedSavesAskNothingAndClearLeftoverTemporaryFiles) {
  const fs::path file = newFile();
  save(sampleProblem(3, 3, 0, 0), file);
  const fs::path leftover = home_.path() / ".ÖRNEK.RVD.q7Zk2a";
  const fs::path leftoverTable = home_.path() / ".ÖRNEK.RVD.q7Zk2a.4711-0.tmp";
  const fs::path unrelated = home_.path() / ".OTHER.RVD.q7Zk2a";
  for (const auto& f : {leftover, leftoverTable, unrelated}) test::writeFile(f, "half");
  for (int i = 0; i < 3; ++i) {
    activeProblem().feedEntry[0][feedCell::PRICE] = num(1.0 + i);
    activeProblem().feedChanged = true;
    ASSERT_TRUE(ProblemWriter().succeeded());
  }
  EXPECT_TRUE(prompter_.messages().empty());
  EXPECT_FALSE(fs::exists(leftover));
  EXPECT_FALSE(fs::exists(leftoverTable));
  EXPECT_TRUE(fs::exists(unrelated));
  EXPECT_EQ(reopen(file).feedEntry[0][feedCell::PRICE], num(3.0));
}

// Two programs storing one file at once: every store is whole, the file is always one of them,
// never an empty or mixed table.
TEST_F(ProblemFile, TwoProcessesStoringOneFileNeverLeaveItBroken) {
  const fs::path file = newFile();
  const auto imageOf = [](int feeds) {
    RecordImage fresh;
    fresh.fields = rvdLayoutFields();
    ProblemWriter w(sampleProblem(feeds, 4, 1, 1), std::move(fresh));
    return w.image();
  };
  const RecordImage a = imageOf(12);
  const RecordImage b = imageOf(30);
  std::vector<pid_t> children;
  for (const RecordImage* image : {&a, &b}) {
    const pid_t pid = ::fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
      int failures = 0;
      for (int i = 0; i < 40; ++i) {
        try {
          storeImage(file, *image);
        } catch (...) {
          ++failures;
        }
      }
      ::_exit(failures == 0 ? 0 : 1);
    }
    children.push_back(pid);
  }
  // Meanwhile the file reads whole whenever it is read.
  int reads = 0;
  for (bool running = true; running;) {
    running = false;
    for (pid_t pid : children) running = running || ::waitpid(pid, nullptr, WNOHANG) == 0;
    try {
      const RecordImage now = loadImage(file);
      if (now.count() > 0 || reads > 0) {
        EXPECT_TRUE(now.records == a.records || now.records == b.records) << now.count() << " records";
        ++reads;
      }
    } catch (const std::exception& e) {
      ADD_FAILURE() << e.what();
    }
  }
  for (pid_t pid : children) {
    int status = 0;
    if (::waitpid(pid, &status, 0) == pid) {
      EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    }
  }
  const RecordImage last = loadImage(file);
  EXPECT_TRUE(last.records == a.records || last.records == b.records);
  std::vector<std::string> names;
  for (const auto& entry : fs::directory_iterator(home_.path())) names.push_back(entry.path().filename().string());
  EXPECT_EQ(names, std::vector<std::string>{"ÖRNEK.RVD"}) << "no temporary file is left";
}

TEST_F(ProblemFile, AnimalTypeOutOfRangeIsRefusedNamingTheFile) {
  const fs::path file = newFile();
  for (const char* stored : {"NRC_BC_01,99999999999,", "NRC_DC_89,-99999999999,1,2"}) {
    ActiveProblem p = sampleProblem(3, 3, 0, 0);
    p.modelTag = kTagNrcBeef;
    p.nrcBeefAnimalType = 1;
    save(p, file);
    activeProblem().reset();
    RecordImage image = loadImage(file);
    long block = -1;
    for (long r = 0; r < image.count(); ++r)
      if (rt::AllTrim(image.get(r, fld::kFeedNutrientMatrixField)) == kBitMarker) block = r + 1;  // the record after the marker
    ASSERT_GE(block, 0);
    image.put(block, fld::kFeedNutrientMatrixField, stored);
    storeImage(file, image);

    const std::size_t shown = prompter_.messages().size();
    open(file);
    ProblemReader reader;
    EXPECT_EQ(reader.readStatus, 1) << "the rest of the problem is read";
    ASSERT_EQ(prompter_.messages().size(), shown + 1) << stored;
    const std::string text = prompter_.messages().back();
    EXPECT_NE(text.find("ÖRNEK.RVD"), std::string::npos) << text;
    EXPECT_NE(text.find(rt::AllTrim(splitItems(stored)[1])), std::string::npos) << text;
    EXPECT_EQ(activeProblem().modelTag, "") << stored;
    EXPECT_EQ(activeProblem().nrcBeefAnimalType, 0);
    EXPECT_EQ(activeProblem().nrc89AnimalType, 0);

    activeProblem().setAllChanged();
    ASSERT_TRUE(ProblemWriter().succeeded());
    EXPECT_EQ(test::readFile(file).find("2147483648"), std::string::npos) << "no wrapped value is saved";
  }
}

// A problem saved while the roughage list of another nutrient system was in use holds its
// forages in "Concentrate Act.": read again, they stand in "Roughage Act.".
TEST_F(ProblemFile, ActivityGroupsSavedWrongAreReadRight) {
  test::ProcessState state;
  resetOperationState();
  fs::create_directories(currentFolder());
  ASSERT_TRUE(createInraMatrixTable());
  {
    EncipheredTableServer m(currentFolder() / "IFUSKUMAD.DBF", false, false);
    m->goTop();
    m.writeField("INR_FKOD", "FV1000");
  }
  ActiveProblem p = sampleProblem(2, 3, 0, 0, kInraSystem);  // feeds FV1000 and FV1001
  p.groupNames = {"Roughage Act.", "Concentrate Act."};
  for (const std::string& name : p.groupNames) {
    Row row(grp::READ_CELLS, fixture::kBlank);
    row[grp::NAME] = fixture::pad(name, 20);
    p.groupEntry.push_back(row);
  }
  p.groupMembership = {{num(0, 4), num(0, 4)}, {num(1, 4), num(1, 4)}};
  const fs::path file = newFile();
  save(p, file);

  const ActiveProblem back = reopen(file);
  EXPECT_EQ(back.groupMembership, (std::vector<Cells>{{num(1, 4), num(0, 4)}, {num(0, 4), num(1, 4)}}));
  EXPECT_TRUE(back.groupChanged);
  EXPECT_TRUE(prompter_.messages().empty());
}

// The open file's folder is gone (a pulled stick): the message names the file and folder and
// says the system's reason once, and does not claim the file keeps its contents.
TEST_F(ProblemFile, ASaveIntoAFolderThatIsGoneSaysWhatIsTrue) {
  const fs::path stick = home_.path() / "stick";
  fs::create_directories(stick);
  const fs::path file = stick / "ÖRNEK.RVD";
  dbf::Table::create(file, rvdLayoutFields());
  save(sampleProblem(3, 3, 0, 0), file);
  activeProblem().feedEntry[0][feedCell::PRICE] = num(9.5);
  activeProblem().feedChanged = true;
  fs::remove_all(stick);
  EXPECT_FALSE(ProblemWriter().succeeded());
  ASSERT_EQ(prompter_.messages().size(), 1u);
  const std::string text = prompter_.messages()[0];
  EXPECT_EQ(text.rfind("Could not save ÖRNEK.RVD in " + stick.string() + ":\r\n\r\n", 0), 0u) << text;
  EXPECT_EQ(text.find(stick.string() + "/"), std::string::npos) << "the path is said once: " << text;
  EXPECT_NE(text.find("No such file or directory."), std::string::npos) << text;
  EXPECT_NE(text.find("The folder " + stick.string() + " cannot be found; nothing was written."),
            std::string::npos)
      << text;
  EXPECT_EQ(text.find("keeps its previous contents"), std::string::npos) << text;
  EXPECT_TRUE(activeProblem().feedChanged);
}

TEST_F(ProblemFile, RowTooLongIsRefusedBeforeAnythingIsWritten) {
  const fs::path file = newFile();
  save(sampleProblem(4, 3, 0, 1), file);
  const std::string before = test::readFile(file);

  ActiveProblem wide = sampleProblem(90, 3, 0, 1);
  wide.activeMatrix[1].assign(90, num(1, 4));
  activeProblem() = wide;
  open(file);
  EXPECT_FALSE(ProblemWriter().succeeded());
  ASSERT_EQ(prompter_.messages().size(), 1u);
  const std::string text = prompter_.messages()[0];
  EXPECT_NE(text.find("Could not save ÖRNEK.RVD"), std::string::npos) << text;
  EXPECT_NE(text.find("active-matrix row of nutrient \"DMI\""), std::string::npos) << text;
  EXPECT_NE(text.find("Nothing was written"), std::string::npos) << text;
  EXPECT_EQ(test::readFile(file), before);
  EXPECT_TRUE(activeProblem().matChanged);
}

TEST_F(ProblemFile, ForeignTableIsRefusedAndTheProblemStaysAsItWas) {
  const fs::path good = newFile();
  save(sampleProblem(3, 4, 1, 1), good);
  const ActiveProblem open = reopen(good);

  const fs::path foreign = home_.path() / "BAŞKA.RVD";
  dbf::Table::create(foreign, {{"NAME", dbf::FieldType::Character, 30, 0},
                               {"YMBMAT", dbf::FieldType::Character, 100, 0}});
  activeProblem().problemFileServer = std::make_shared<TableServer>(foreign, true);
  ProblemReader reader;
  EXPECT_EQ(reader.readStatus, 0);
  ASSERT_EQ(prompter_.messages().size(), 1u);
  EXPECT_NE(prompter_.messages()[0].find("BAŞKA.RVD is not a problem data file"),
            std::string::npos);
  EXPECT_EQ(activeProblem().feedEntry, open.feedEntry);
  EXPECT_EQ(activeProblem().activeMatrix, open.activeMatrix);
  EXPECT_EQ(activeProblem().parameterItems, open.parameterItems);
}

TEST_F(ProblemFile, TruncatedFileIsRefusedNamingIt) {
  const fs::path file = newFile("KESİK.RVD");
  save(sampleProblem(5, 5, 1, 1), file);
  activeProblem() = ActiveProblem{};
  const std::string bytes = test::readFile(file);
  test::writeFile(file, bytes.substr(0, bytes.size() / 2));

  TableServer server(file, true);
  EXPECT_FALSE(server.isOpen());
  EXPECT_NE(server.status().find("KESİK.RVD"), std::string::npos) << server.status();

  EXPECT_FALSE(convertOldProblemFile(file));
  ASSERT_EQ(prompter_.messages().size(), 1u);
  EXPECT_NE(prompter_.messages()[0].find("KESİK.RVD"), std::string::npos);
  EXPECT_EQ(test::readFile(file).size(), bytes.size() / 2);
}

TEST_F(ProblemFile, OldFileIsConvertedToTheCurrentLayout) {
  // A file of an earlier version: no INRA codes, stock flags or saved solutions, and a feed
  // name field of 25 characters.
  std::vector<dbf::Field> fields;
  for (const auto& f : rvdLayoutFields()) {
    if (f.name == fld::kInraFeedCodeField || f.name == fld::kFeedInStockField || f.name == fld::kFeedSavedSolutionField ||
        f.name == fld::kFeedManualSolutionField || f.name == fld::kNutrientSavedSolutionField || f.name == fld::kRatioSavedSolutionField ||
        f.name == fld::kGroupSavedSolutionField) {
      continue;
    }
    fields.push_back(f);
    if (f.name == fld::kFeedNameField) fields.back().width = 25;
  }
  const fs::path file = home_.path() / "ESKİ.RVD";
  dbf::Table::create(file, fields);
  {
    auto t = dbf::Table::open(file, dbf::OpenMode::Exclusive);
    const std::vector<std::string> column = {
        "    10.0000,     2.5000,", "     0.5000,     0.2500,", kPrmMarker,
        "G,1.000,TL,Kg,    100.000,     20.000,1,    25.0000,Eski satır,", kGroupMarker,
        "     1.0000,     0.0000,"};
    for (const auto& text : column) {
      t.appendBlank();
      t.put(fld::kFeedNutrientMatrixField, text);
    }
    t.goTo(1);
    t.put(fld::kFeedNameField, "Arpa");
    t.put(fld::kNutrientNameField, "KMO");
    t.put(fld::kGroupNameField, "Kaba");
    t.goTo(2);
    t.put(fld::kFeedNameField, "Mısır silajı");
    t.put(fld::kNutrientNameField, "KMT");
    t.commit();
  }
  EXPECT_EQ(checkLayout(loadImage(file).fields).kind, LayoutKind::Old);

  ASSERT_TRUE(convertOldProblemFile(file));
  EXPECT_EQ(loadImage(file).fields, rvdLayoutFields());
  const ActiveProblem p = reopen(file);
  EXPECT_EQ(p.feedNames, (std::vector<std::string>{"Arpa", "Mısır silajı"}));
  EXPECT_EQ(p.nutrientNames, (std::vector<std::string>{"DM", "DMI"}));
  EXPECT_EQ(p.groupNames, std::vector<std::string>{"Kaba"});
  EXPECT_EQ(p.animalDescriptionLines, std::vector<std::string>{"Eski satır"});
  EXPECT_FLOAT_EQ(p.nrcBeefNe, 25.0f);
  EXPECT_EQ(p.feedInStock, (std::vector<bool>{true, true}));
  EXPECT_EQ(p.activeMatrix.size(), 2u);
  EXPECT_EQ(p.groupMembership.size(), 1u);
}

TEST_F(ProblemFile, ManualAmountsStayWithTheirFeedsWhenABlankFeedRecordCloses) {
  // Feeds in records 1, 2 and 4, each with its manual amount; record 3 has no feed.
  const fs::path file = newFile();
  {
    auto t = dbf::Table::open(file, dbf::OpenMode::Exclusive);
    const std::vector<std::pair<std::string, std::string>> feeds = {
        {"Arpa", "1.500"}, {"Mısır", "2.000"}, {"", ""}, {"Saman", "3.250"}};
    for (const auto& [name, amount] : feeds) {
      t.appendBlank();
      if (!name.empty()) t.put(fld::kFeedNameField, name);
      if (!amount.empty()) t.put(fld::kFeedManualAmountField, amount);
    }
    t.appendBlank();
    t.put(fld::kFeedNutrientMatrixField, kPrmMarker);
    t.appendBlank();
    t.put(fld::kFeedNutrientMatrixField, "G,1.000,TL,Kg, , ,1,1,    25.0000,");
    t.appendBlank();
    t.put(fld::kFeedNutrientMatrixField, kGroupMarker);
    t.commit();
  }
  ActiveProblem p = reopen(file);
  ASSERT_EQ(p.feedNames, (std::vector<std::string>{"Arpa", "Mısır", "Saman"}));
  ASSERT_EQ(rt::AllTrim(p.manualFeedAmounts[2]), "3.250");

  // Only a feed price changes; the feed list closes the gap when it is saved.
  p.feedEntry[0][feedCell::PRICE] = num(9.5, 3);
  p.feedChanged = true;
  save(p, file);

  const ActiveProblem back = reopen(file);
  ASSERT_EQ(back.feedNames, p.feedNames);
  EXPECT_EQ(rt::AllTrim(back.manualFeedAmounts[0]), "1.500");
  EXPECT_EQ(rt::AllTrim(back.manualFeedAmounts[1]), "2.000");
  EXPECT_EQ(rt::AllTrim(back.manualFeedAmounts[2]), "3.250");
}

TEST_F(ProblemFile, ConversionKeepsTheSavedSolutionsWhateverTheProblemBeforeSolved) {
  // An earlier layout that already has the saved-solution fields, but no stock flags.
  auto fields = rvdLayoutFields();
  std::erase_if(fields, [](const dbf::Field& f) { return f.name == fld::kFeedInStockField; });
  const fs::path file = home_.path() / "ÇÖZÜMLÜ.RVD";
  dbf::Table::create(file, fields);
  {
    auto t = dbf::Table::open(file, dbf::OpenMode::Exclusive);
    for (const std::string& text : {std::string(kPrmMarker), std::string("G,1.000,TL,Kg, , ,1,1,"),
                                   std::string(kGroupMarker)}) {
      t.appendBlank();
      t.put(fld::kFeedNutrientMatrixField, text);
    }
    t.goTo(1);
    t.put(fld::kFeedNameField, "Arpa");
    t.put(fld::kFeedSavedSolutionField, "12.500");
    t.put(fld::kNutrientNameField, "DM");
    t.put(fld::kNutrientSavedSolutionField, "8.250");
    t.put(fld::kGroupNameField, "Kaba");
    t.put(fld::kGroupSavedSolutionField, "4.000");
    t.commit();
  }
  // The problem closed before this file was opened had been solved.
  activeProblem().solutionCount = 3;
  ASSERT_TRUE(convertOldProblemFile(file));

  const ActiveProblem back = reopen(file);
  ASSERT_EQ(back.feedEntry.size(), 1u);
  EXPECT_EQ(rt::AllTrim(back.feedEntry[0][feedCell::SAVED]), "12.500");
  ASSERT_EQ(back.nutrientEntry.size(), 1u);
  EXPECT_EQ(rt::AllTrim(back.nutrientEntry[0][nutrientCell::SAVED]), "8.250");
  ASSERT_EQ(back.groupEntry.size(), 1u);
  EXPECT_EQ(rt::AllTrim(back.groupEntry[0][grp::SAVED]), "4.000");
}

TEST_F(ProblemFile, SaveWithoutChangesOnlyCommits) {
  const fs::path file = newFile();
  save(sampleProblem(3, 3, 0, 0), file);
  const auto written = fs::last_write_time(file);
  const std::string before = test::readFile(file);
  ASSERT_TRUE(ProblemWriter().succeeded());
  EXPECT_EQ(test::readFile(file), before);
  EXPECT_EQ(fs::last_write_time(file), written);
}

}  // namespace
}  // namespace vexa::problem

namespace vexa::problem {
namespace {

TEST(ProblemFileLayout, SavingAnOldFileStoresTheCurrentLayout) {
  test::TempHome home;
  ScriptedPrompter prompter;
  const auto file = home.path() / "ESKİ2.RVD";
  auto fields = rvdLayoutFields();
  std::erase_if(fields, [](const dbf::Field& f) { return f.name == fld::kFeedInStockField; });
  fields[0].width = 20;
  dbf::Table::create(file, fields);
  ActiveProblem p = fixture::sampleProblem(3, 3, 1, 1);
  p.feedEntry[2][feedCell::NAME] = fixture::pad("Yirmi beş karakterlik ad", 30);  // wider than 20
  p.feedNames[2] = "Yirmi beş karakterlik ad";
  p.setAllChanged();
  p.feedChanged = p.feedListChanged = false;  // only the feed list is unchanged: it is written anyway
  activeProblem() = p;
  activeProblem().problemFileServer = std::make_shared<TableServer>(file, true);
  ProblemWriter writer;
  ASSERT_TRUE(writer.succeeded()) << writer.errorText();
  EXPECT_EQ(loadImage(file).fields, rvdLayoutFields());
  activeProblem().reset();
  activeProblem().problemFileServer = std::make_shared<TableServer>(file, true);
  ProblemReader reader;
  EXPECT_EQ(activeProblem().feedNames, p.feedNames);
  EXPECT_EQ(activeProblem().feedInStock, p.feedInStock);
  activeProblem() = ActiveProblem{};
}

}  // namespace
}  // namespace vexa::problem
