// The ".MAK" sample ration file of the NRC-2001 evaluation window and the window's file commands
// without a window: the records as dbfread reads them, the animal's items, the library read of
// a file's feeds, the names and questions of New, Save As and Close, and every refusal that
// leaves file and window as they were.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <memory>

#include "common/operation_state.h"
#include "common/record_image.h"
#include "models/nrc2001/mak_file.h"
#include "models/nrc2001/sample_fixture.h"
#include "models/nrc2001/sample_window.h"
#include "operations/tables_fixture.h"
#include "platform/prompt/scripted_prompter.h"
#include "platform/rt/numbers.h"
#include "platform/rt/strings.h"
#include "platform/win/places.h"
#include "support/test_support.h"

namespace vexa::nrc2001 {
namespace {

namespace fs = std::filesystem;
using problem::sampleAnimalDefined;
using problem::sampleRation;
using problem::sampleFeedMat;

const std::string kBlank(11, ' ');

std::string n(const char* text) { return rt::PadL(text, 11); }

class MakFiles : public ::testing::Test {
 protected:
  void SetUp() override {
    resetOperationState();
    operation().problemFolder = win::dataFolder();
    fs::create_directories(win::dataFolder());
    test::clearSample();
    w->hooks.askNewName = [this]() -> std::optional<std::string> { return newName; };
  }
  void TearDown() override {
    w.reset();
    test::clearSample();
    problem::closeServer(problem::referenceMatrixServer);
    resetOperationState();
  }
  static fs::path data(const char* name) { return win::dataFolder() / name; }
  // The NRC-2001 library and its definitions of a first start.
  static void writeLibrary() {
    using matrices::library::TableRole;
    ASSERT_TRUE(matrices::library::writeStartingTable(currentFolder(), problem::MatrixKind::Nrc,
                                                      TableRole::Matrix));
    ASSERT_TRUE(matrices::library::writeStartingTable(currentFolder(), problem::MatrixKind::Nrc,
                                                      TableRole::Definitions));
  }
  // The window describing an animal of the dialog's type, on rows of the given codes.
  void describe(const char* type, std::initializer_list<double> codes) {
    ASSERT_TRUE(animalFromDialog(test::animalOf(type), w->animal));
    sampleAnimalDefined = true;
    double qty = 1;
    for (double code : codes) {
      sampleRation.push_back({code, rt::PadR("Feed " + rt::Str(code, 0, 0), 35),
                          rt::Str(qty++, 11, 3), kBlank, n("0.25")});
    }
    w->hasUnsavedChanges = true;
  }
  // What a file holds, read from a copy (the window holds the file itself exclusively).
  static entry::SampleFileContent onDisk(const fs::path& file) {
    const fs::path copy = fs::path(file).replace_extension(".COPY");
    fs::copy_file(file, copy, fs::copy_options::overwrite_existing);
    entry::SampleFileContent c = entry::readSampleFile(loadImage(copy));
    fs::remove(copy);
    return c;
  }

  vexa::test::TempHome home;
  ScriptedPrompter prompter;
  std::optional<std::string> newName = "ration";
  std::unique_ptr<SampleWindow> w = std::make_unique<SampleWindow>();
};

TEST_F(MakFiles, OneFeedGivesTwoRecordsAsDbfreadReadsThem) {
  describe("Lactating Cow", {48});
  // Save with no file open makes one through New.
  ASSERT_TRUE(w->saveFile());
  EXPECT_FALSE(w->hasUnsavedChanges);
  ASSERT_TRUE(w->files.isFileOpen());
  EXPECT_EQ(w->files.openFile(), data("ration.MAK"));
  EXPECT_EQ(w->files.caption, "NRC-2001 Ration Evaluation Module - ration.MAK");
  const std::string dump = vexa::test::dbfreadDump(data("ration.MAK"));
  EXPECT_EQ(dump.substr(0, dump.find("R|")),
            "F|FEEDCODE|N|4|0\nF|FEEDNAME|C|35|0\nF|FEEDQTY|C|11|0\nF|FEEDPERC|C|11|0\n"
            "F|FEEDPRIC|C|11|0\nF|ANIMDESC|C|320|0\n");
  EXPECT_NE(dump.find("R|48|'Feed 48'|'      1.000'|''|'       0.25'|'.T.,Type: Pregnant/"
                      "Lactating Cow,Age (month): 48.00,"),
            std::string::npos)
      << dump;
  EXPECT_NE(dump.find("R|0|''|''|''|''|'Lactating Cow,48.00,650.00,0,3.00,24,13,680,.T.,43,.F.,"
                      "Holstein,20,20,5,.F.,nil,nil,nil,Clean/Dry,None,1,.T.,nil,nil,100,2,35.00,"
                      "3.50,3.00,.T.,4.85,'"),
            std::string::npos)
      << dump;
  EXPECT_NE(dump.find("\nN 0"), std::string::npos);  // no record deleted
  // The wide ANIMDESC: its width's low byte 64 in the length byte, the high byte 1 beside it.
  const std::string header = vexa::test::readFile(data("ration.MAK"));
  ASSERT_GT(header.size(), 32u * 7);
  const std::size_t animdesc = 32 + 5 * 32;
  EXPECT_EQ(static_cast<unsigned char>(header[animdesc + 16]), 64);
  EXPECT_EQ(static_cast<unsigned char>(header[animdesc + 17]), 1);
  // Read back: one ration row.
  const entry::SampleFileContent c = onDisk(data("ration.MAK"));
  ASSERT_EQ(c.ration.size(), 1u);
  EXPECT_EQ(c.dmBase, true);
  EXPECT_EQ(c.lines, w->animal.animalDescriptionLines);
  ASSERT_EQ(c.items.size(), kAdultArrayLength);
}

TEST_F(MakFiles, ItemsOfALactatingCowNotGrazing) {
  AnimalInputs cow;
  ASSERT_TRUE(animalFromDialog(test::animalOf("Lactating Cow"), cow));
  const std::vector<std::string> items = makItems(cow.animalValues);
  ASSERT_EQ(items.size(), kAdultArrayLength);
  for (std::size_t p : {17, 18, 19, 24, 25}) EXPECT_EQ(items[p - 1], "nil") << p;
  for (std::size_t p : {9, 11, 16, 23, 31}) {
    EXPECT_TRUE(items[p - 1] == ".T." || items[p - 1] == ".F.") << p << " " << items[p - 1];
  }
  // Read back: "nil" absent, the logicals as their texts.
  const std::vector<AnimalValue> back = makInputs(items);
  EXPECT_TRUE(std::holds_alternative<std::monostate>(back[16]));
  EXPECT_EQ(std::get<std::string>(back[8]), ".T.");
  // Inputs padded as the dialog's entries are (11 wide) are written trimmed: the record fits.
  AnimalInputs padded = cow;
  for (AnimalValue& v : padded.animalValues) {
    if (auto* s = std::get_if<std::string>(&v); s && rt::Val(*s) != 0) *s = rt::PadL(*s, 11);
  }
  entry::SampleAnimalRecords out;
  ASSERT_EQ(makAnimalRecords("COW.MAK", true, padded, out), std::nullopt);
  EXPECT_LE(rt::Len(out.values), entry::kAnimDescWidth);
  EXPECT_EQ(out.values.rfind("Lactating Cow,48.00,650.00,", 0), 0u) << out.values;
}

TEST_F(MakFiles, ACalfOnTheAirDryBaseReadsBack) {
  writeLibrary();
  describe("Calf/Veal", {});
  w->ration.dryMatterBasis = false;
  ASSERT_TRUE(w->saveFile());
  const entry::SampleFileContent c = onDisk(data("ration.MAK"));
  ASSERT_GE(c.lines.size(), 1u);
  EXPECT_EQ(c.dmBase, false);
  EXPECT_EQ(c.lines.front(), "Type: Calf/Veal");
  ASSERT_EQ(c.items.size(), 4u);
  EXPECT_EQ(c.items.front(), "Young Calf");
  // Closed and opened again: the calf's inputs, the air-dry base, the animal described.
  ASSERT_TRUE(w->closeFile());
  EXPECT_FALSE(sampleAnimalDefined);
  EXPECT_TRUE(w->ration.dryMatterBasis);
  w->animal = {};
  ASSERT_TRUE(w->openFileAtPath(data("ration.MAK").string()));
  EXPECT_TRUE(sampleAnimalDefined);
  EXPECT_FALSE(w->ration.dryMatterBasis);
  ASSERT_EQ(w->animal.calfValues.size(), 4u);
  EXPECT_EQ(std::get<std::string>(w->animal.calfValues[1]), "45.00");
  EXPECT_TRUE(w->animal.animalValues.empty());
  EXPECT_FALSE(w->hasUnsavedChanges);
}

TEST_F(MakFiles, ThreeRowsOverFiveLeaveFiveRecords) {
  writeLibrary();
  describe("Dry Cow", {48, 141, 254, 205, 12});
  ASSERT_TRUE(w->saveFile());
  sampleRation.resize(3);
  w->hasUnsavedChanges = true;
  ASSERT_TRUE(w->saveFile());
  const std::string dump = vexa::test::dbfreadDump(data("ration.MAK"));
  std::size_t records = 0;
  for (std::size_t at = dump.find("R|"); at != std::string::npos; at = dump.find("\nR|", at + 1)) {
    ++records;
  }
  EXPECT_EQ(records, 5u) << dump;
  EXPECT_NE(dump.find("R|0|''|''|''|''|''\nR|0|''|''|''|''|''\nN 0"), std::string::npos) << dump;
  EXPECT_EQ(onDisk(data("ration.MAK")).ration.size(), 3u);
}

TEST_F(MakFiles, ATableWithoutPricesOrBaseItem) {
  writeLibrary();
  // A table of the five fields without FEEDPRIC, its record 1 without a base item.
  std::vector<dbf::Field> fields = entry::sampleFileFields();
  fields.erase(fields.begin() + 4);
  RecordImage image;
  image.fields = fields;
  image.appendBlank();
  image.appendBlank();
  image.put(0, "FEEDCODE", "48");
  image.put(0, "FEEDNAME", "Corn silage, typical");
  image.put(0, "FEEDQTY", n("8.000"));
  image.put(0, "ANIMDESC", "Type: Dry Cow,Genotype: Holstein,");
  image.put(1, "ANIMDESC", "Dry Cow,60,700,");
  storeImage(data("OLD.MAK"), image);
  ASSERT_TRUE(w->openFileAtPath(data("OLD.MAK").string()));
  ASSERT_EQ(sampleRation.size(), 1u);
  EXPECT_EQ(std::get<std::string>(sampleRation[0][4]), kBlank);
  EXPECT_TRUE(w->ration.dryMatterBasis);
  EXPECT_TRUE(w->hasUnsavedChanges);  // the base was not in the file
  EXPECT_EQ(w->animal.animalDescriptionLines.front(), "Type: Dry Cow");
  // Saved without prices: the table gets no price field.
  sampleRation[0][4] = n("12.00");
  ASSERT_TRUE(w->saveFile());
  const fs::path copy = data("OLD.COPY");
  fs::copy_file(data("OLD.MAK"), copy);
  EXPECT_FALSE(loadImage(copy).hasField("FEEDPRIC"));
  EXPECT_EQ(onDisk(data("OLD.MAK")).lines.size(), 2u);
}

TEST_F(MakFiles, ARecordTooLongIsRefusedBeforeAnythingIsWritten) {
  describe("Dry Cow", {48});
  ASSERT_TRUE(w->saveFile());
  const std::string before = vexa::test::readFile(data("ration.MAK"));
  w->animal.animalDescriptionLines.push_back(std::string(300, 'x'));
  w->hasUnsavedChanges = true;
  EXPECT_FALSE(w->saveFile());
  EXPECT_NE(prompter.messages().back().find("320"), std::string::npos);
  EXPECT_NE(prompter.messages().back().find("ration.MAK"), std::string::npos);
  EXPECT_EQ(vexa::test::readFile(data("ration.MAK")), before);
  EXPECT_TRUE(w->hasUnsavedChanges);
}

TEST_F(MakFiles, LibraryReadOfAFilesFeeds) {
  writeLibrary();
  struct Case {
    const char* what;
    std::vector<std::pair<double, std::string>> rows;  // code, stored name
    std::vector<double> codes;                        // the codes of sampleFeedMat after the read
    bool changed;
  };
  const std::string silage = "Corn silage, typical";
  const Case cases[] = {
      {"all found", {{48, silage}, {141, "Soybean meal, solvent 48CP"}}, {48, 141}, false},
      {"a name differing after 20 characters", {{48, "Corn silage, typical (old)"}}, {48}, false},
      {"a name differing within 20 characters", {{48, "Corn SILAGE"}}, {48}, true},
      {"two of five missing", {{48, silage}, {9991, "Gone"}, {141, "x"}, {9992, "Gone too"}, {254, "y"}},
       {48, 141, 254}, true},  // 141 and 254 take the library's names
      {"one missing, the rest as in the library", {{48, silage}, {9991, "Gone"}}, {48}, false},
      {"a feed twice", {{48, silage}, {48, silage}}, {48, 48}, false},
      {"an empty ration", {}, {}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    test::clearSample();
    for (const auto& [code, name] : c.rows) {
      sampleRation.push_back({code, rt::PadR(name, 35), n("1.000"), kBlank, kBlank});
    }
    w->hasUnsavedChanges = false;
    ASSERT_TRUE(w->readFeedLibraryRecords());
    ASSERT_EQ(sampleFeedMat.size(), c.codes.size());
    ASSERT_EQ(sampleRation.size(), c.codes.size());
    for (std::size_t i = 0; i < c.codes.size(); ++i) {
      EXPECT_EQ(std::get<double>(sampleFeedMat[i][0]), c.codes[i]) << i;
      EXPECT_EQ(std::get<double>(sampleRation[i][0]), c.codes[i]) << i;
    }
    EXPECT_EQ(w->hasUnsavedChanges, c.changed);
    if (c.rows.size() == 1) {
      // A name is brought up to date only when it differs within 20 characters.
      EXPECT_EQ(rt::AllTrim(std::get<std::string>(sampleRation[0][1])),
                c.changed ? silage : c.rows[0].second);
    }
  }
  EXPECT_EQ(problem::sampleFeedMatFields.at(5), "DM");
  // The feeds that left the ration were named, once a read.
  ASSERT_EQ(prompter.messages().size(), 2u);
  EXPECT_EQ(prompter.messages()[0],
            "These feed ingredients are no longer in the ONRC01KUMAD.DBF feed library and were left "
            "out of the ration:\nGone\nGone too\n\nThe ration file keeps them unless the ration is "
            "saved.");
  // The library missing: its message, the lists as they were.
  fs::remove(win::findFileNoCase(currentFolder(), "ONRC01KUMAD.DBF"));
  sampleRation = {{48.0, rt::PadR(silage, 35), n("1.000"), kBlank, kBlank}};
  const std::vector<ArrayRow> library = sampleFeedMat;
  EXPECT_FALSE(w->readFeedLibraryRecords());
  EXPECT_EQ(prompter.messages().back(), "There is no ONRC01KUMAD.DBF file..!");
  EXPECT_EQ(sampleRation.size(), 1u);
  EXPECT_EQ(sampleFeedMat, library);
}

// A .MAK file holding a feed the library lacks: opening it names the feed; closing the window
// untouched asks nothing, and the file keeps the feed.
TEST_F(MakFiles, AFeedTheLibraryLacksIsNamedAndTheUntouchedFileKeepsIt) {
  writeLibrary();
  describe("Dry Cow", {48, 9991});
  sampleRation[0][1] = rt::PadR("Corn silage, typical", 35);  // the library's own name
  ASSERT_TRUE(w->saveFile());
  ASSERT_TRUE(w->closeWindow());
  const std::string before = vexa::test::readFile(data("ration.MAK"));
  const std::size_t messagesBefore = prompter.messages().size();

  w = std::make_unique<SampleWindow>();
  // The file is read under a wait window, which is gone before the feed is named.
  int waitsAtMessage = -1;
  prompter.onMessage([&](const ScriptedPrompter::Shown&) { waitsAtMessage = prompter.waitsOpen(); });
  const std::size_t shownBefore = prompter.shown().size();
  ASSERT_TRUE(w->openFileAtPath(data("ration.MAK").string()));
  ASSERT_GT(prompter.shown().size(), shownBefore);
  EXPECT_EQ(prompter.shown()[shownBefore].kind, "wait");
  EXPECT_EQ(waitsAtMessage, 0) << "the wait window stands behind the message";
  prompter.onMessage({});
  ASSERT_EQ(prompter.messages().size(), messagesBefore + 1);
  EXPECT_NE(prompter.messages().back().find("left out of the ration:\nFeed 9991\n"), std::string::npos)
      << prompter.messages().back();
  EXPECT_EQ(sampleRation.size(), 1u);
  EXPECT_FALSE(w->hasUnsavedChanges);
  ASSERT_TRUE(w->closeWindow());
  EXPECT_EQ(prompter.messages().size(), messagesBefore + 1) << "no save question for an untouched file";
  EXPECT_EQ(vexa::test::readFile(data("ration.MAK")), before);
  EXPECT_EQ(onDisk(data("ration.MAK")).ration.size(), 2u);
}

TEST_F(MakFiles, OpenRefusals) {
  writeLibrary();
  describe("Dry Cow", {48});
  ASSERT_TRUE(w->saveFile());
  fs::copy_file(data("ration.MAK"), data("other.mak"));
  struct Case {
    std::string path;
    bool opens;
    const char* message;  // nullptr: none
  };
  const Case cases[] = {
      {"", false, nullptr},
      {"a.M", false, "a.M File is not an Vexa_Qlv 2.7E sample ration file..."},
      {data("X.TXT").string(), false, "X.TXT File is not an Vexa_Qlv 2.7E sample ration file..."},
      {data("none.MAK").string(), false, "none.MAK file cannot be found..."},
      {data("ration.MAK").string(), false, nullptr},  // the file already open
      {data("other.mak").string(), true, nullptr},    // small letters are accepted
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.path);
    const std::size_t shown = prompter.messages().size();
    EXPECT_EQ(w->openFileAtPath(c.path), c.opens);
    if (c.message) {
      EXPECT_EQ(prompter.messages().back(), c.message);
    } else {
      EXPECT_EQ(prompter.messages().size(), shown);
    }
  }
  EXPECT_EQ(w->files.openFile(), data("other.mak"));
}

TEST_F(MakFiles, ADamagedFileIsRefusedAndKeepsItsBytes) {
  writeLibrary();
  describe("Dry Cow", {48, 141});
  ASSERT_TRUE(w->saveFile());
  const std::string good = vexa::test::readFile(data("ration.MAK"));
  // Cut short, and a table without FEEDQTY.
  vexa::test::writeFile(data("CUT.MAK"), good.substr(0, good.size() - 200));
  std::vector<dbf::Field> fields = entry::sampleFileFields();
  fields.erase(fields.begin() + 2);
  dbf::Table::create(data("NOQTY.MAK"), fields);
  for (const char* name : {"CUT.MAK", "NOQTY.MAK"}) {
    SCOPED_TRACE(name);
    const std::string bytes = vexa::test::readFile(data(name));
    EXPECT_FALSE(w->openFileAtPath(data(name).string()));
    EXPECT_NE(prompter.messages().back().find(name), std::string::npos) << prompter.messages().back();
    EXPECT_EQ(vexa::test::readFile(data(name)), bytes);
    // The window keeps its file and its ration.
    EXPECT_EQ(w->files.openFile(), data("ration.MAK"));
    EXPECT_EQ(sampleRation.size(), 2u);
  }
  EXPECT_NE(prompter.messages().back().find("FEEDQTY"), std::string::npos);
}

TEST_F(MakFiles, NamesQuestionsAndStatusTexts) {
  struct Case {
    const char* typed;
    const char* name;
  };
  for (const Case& c : {Case{"a.b", "a_b.MAK"}, Case{"r.mak", "r.MAK"}, Case{"Cow1", "Cow1.MAK"}}) {
    EXPECT_EQ(entry::newSampleFileName(c.typed, kMakExtension), c.name) << c.typed;
  }
  EXPECT_EQ(entry::saveAsSamplePath((win::dataFolder() / "herd.txt").string(), kMakExtension),
            (win::dataFolder() / "HERD.MAK").string());
  writeLibrary();
  describe("Dry Cow", {48});
  newName = "a.b";
  ASSERT_TRUE(w->saveFile());
  EXPECT_TRUE(fs::exists(data("a_b.MAK")));
  // New over an existing file, No: the old file as it was.
  const std::string before = vexa::test::readFile(data("a_b.MAK"));
  newName = "a_b.mak";
  prompter.answer(Answer::No);
  EXPECT_FALSE(w->startNewFile());
  EXPECT_EQ(prompter.messages().back(), "a_b.MAK file available!\n\nShould it be written on?");
  EXPECT_EQ(vexa::test::readFile(data("a_b.MAK")), before);
  // Save As: cancelled, onto itself, upper-cased.
  prompter.path(std::nullopt);
  EXPECT_FALSE(w->saveFileAs());
  EXPECT_EQ(prompter.shown().back().text, "No valid filename entered...");
  prompter.path(data("a_b.MAK").string());
  EXPECT_FALSE(w->saveFileAs());
  EXPECT_EQ(prompter.shown().back().text, "Attempt to save open file onto itself...");
  prompter.path(data("second.mak").string());
  ASSERT_TRUE(w->saveFileAs());
  EXPECT_EQ(w->files.openFile(), data("SECOND.MAK"));
  EXPECT_TRUE(std::any_of(prompter.shown().begin(), prompter.shown().end(), [](const auto& s) {
    return s.kind == "status" && s.text == "File saved successfully...";
  }));
  // A change, then File > Close: its question.
  w->hasUnsavedChanges = true;
  prompter.answer(Answer::No);
  ASSERT_TRUE(w->closeFile());
  EXPECT_EQ(prompter.messages().back(),
            "The data in the SECOND.MAK file has changed...\n\nDo you want to save?");
  EXPECT_EQ(w->files.caption, "NRC-2001 Ration Evaluation Module");
}

TEST_F(MakFiles, ClosingTheWindowAsksAndAFailedSaveKeepsItOpen) {
  writeLibrary();
  // With a file open.
  describe("Dry Cow", {48});
  ASSERT_TRUE(w->saveFile());
  w->hasUnsavedChanges = true;
  prompter.answer(Answer::No);
  ASSERT_TRUE(w->closeWindow());
  EXPECT_EQ(prompter.messages().back(),
            "Data about the file ration.MAK has changed...\n\nDo you want to save?");
  EXPECT_TRUE(sampleRation.empty());
  // Without a file: Yes asks a name; Cancel there keeps the window open with its ration.
  describe("Dry Cow", {48});
  newName.reset();
  prompter.answer(Answer::Yes);
  EXPECT_FALSE(w->closeWindow());
  EXPECT_EQ(prompter.messages().back(),
            "Active problem data has changed!\n\nDo you want to save to file?");
  EXPECT_EQ(sampleRation.size(), 1u);
  // Yes with no animal described: nothing is saved, the window stays.
  w->animal.animalDescriptionLines.clear();
  w->hasUnsavedChanges = true;
  ASSERT_TRUE(entry::SampleFiles::createDataFile(data("EMPTY.MAK"), entry::sampleFileFields()));
  ASSERT_TRUE(w->openFileAtPath(data("EMPTY.MAK").string(), false));
  w->hasUnsavedChanges = true;
  sampleRation = {{48.0, rt::PadR("Feed", 35), n("1.000"), kBlank, kBlank}};
  prompter.answer(Answer::Yes);
  EXPECT_FALSE(w->closeWindow());
  EXPECT_EQ(prompter.messages().back(), "Animal defination is not made...");
}

}  // namespace
}  // namespace vexa::nrc2001
