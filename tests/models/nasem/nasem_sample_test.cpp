// The sample ration file of the NASEM evaluation window and the window's file commands without a
// window: the record roles, round trips read back by dbfread, the names of new files, the
// feed-library rows of a file read, the menu state, the description lines, and every way a
// command keeps the user's data when a step fails.
#include <gtest/gtest.h>

#include <filesystem>

#include "common/operation_state.h"
#include "common/record_image.h"
#include "matrices/library/starting_tables.h"
#include "models/nasem/nasem_animal_lines.h"
#include "models/nasem/nasem_library.h"
#include "models/nasem/nasem_sample.h"
#include "models/nasem/nasem_sample_fixture.h"
#include "models/nasem/nsm_file.h"
#include "operations/tables_fixture.h"
#include "platform/prompt/scripted_prompter.h"
#include "platform/rt/numbers.h"
#include "platform/rt/strings.h"
#include "platform/win/places.h"
#include "problem/sample_library.h"
#include "support/test_support.h"

namespace vexa::nasem {
namespace {

namespace fs = std::filesystem;
using problem::sampleAnimalDefined;
using problem::sampleRation;
using problem::sampleFeedMat;
const std::string kBlank(11, ' ');

std::string n(const char* text) { return rt::PadL(text, 11); }

// What a file holds, read from a copy (the window holds the file itself exclusively).
NsmContent onDisk(const fs::path& file) {
  const fs::path copy = fs::path(file).replace_extension(".COPY");
  fs::copy_file(file, copy, fs::copy_options::overwrite_existing);
  NsmContent c = readNsm(loadImage(copy));
  fs::remove(copy);
  return c;
}

AnimalDefinition lactatingCow() {
  AnimalDefinition a{};
  const char* items[31] = {"Lactating Cow", "Holstein", "700.00", ".F.",  "54.00", "700.00",
                           "3.00",          "33.00",    "150.00", "24.00", "50.00", "22",
                           ".F.",           "Mild",     "",       "",      "44.10", ".F.",
                           "0.10",          "0.00",     "35.00",  "2.00",  ".T.",   "3.80",
                           ".F.",           ".T.",      "3.10",   "4.85",  ".F.",   ".T.",
                           "396.00"};
  for (std::size_t i = 0; i < 31; ++i) a[i] = items[i];
  return a;
}

class NsmFiles : public test::SampleTest {
 protected:
  static fs::path data(const char* name) { return win::dataFolder() / name; }
  // A window state describing a lactating cow on rows of the given feed indexes.
  void describe(std::initializer_list<double> codes) {
    sample->animalValues = lactatingCow();
    sample->animalDescriptionLines = descriptionLines(sample->animalValues);
    sampleAnimalDefined = true;
    double qty = 1;
    for (double code : codes) {
      sampleRation.push_back({code, rt::PadR("Feed " + rt::Str(code, 0, 0), 35),
                          rt::Str(qty++, 11, 3), kBlank, n("0.25")});
    }
    sample->hasUnsavedChanges = true;
  }
  // A file written by the state as it stands, then the state emptied.
  void saveAs(const char* name, int answers = 0) {
    prompter.path(data(name).string());
    for (int i = 0; i < answers; ++i) prompter.answer(Answer::Yes);
  }
};

TEST_F(NsmFiles, RecordRolesReadBackByDbfread) {
  describe({48, 25});
  sample->animalValues[14] = "";  // an empty value is written "nil"
  ASSERT_TRUE(NasemSample::createDataFile(data("COW.NSM")));
  sample->hooks.askNewName = [] { return std::optional<std::string>("cow"); };
  // Save with no file open makes one through New.
  prompter.answer(Answer::Yes);  // "COW.NSM file available! Should it be written on?"
  ASSERT_TRUE(sample->saveFile());
  EXPECT_FALSE(sample->hasUnsavedChanges);
  const std::string dump = vexa::test::dbfreadDump(data("COW.NSM"));
  EXPECT_EQ(dump.substr(0, dump.find("R|")),
            "F|FEEDCODE|N|4|0\nF|FEEDNAME|C|35|0\nF|FEEDQTY|C|11|0\nF|FEEDPERC|C|11|0\n"
            "F|FEEDPRIC|C|11|0\nF|ANIMDESC|C|320|0\n");
  EXPECT_NE(dump.find("R|48|'Feed 48'|'      1.000'|''|'       0.25'|'.T.,Type: Pregnant/Lact. "
                      "Cow,Age (month): 54.00,"),
            std::string::npos)
      << dump;
  EXPECT_NE(dump.find("'Lactating Cow,Holstein,700.00,.F.,54.00,700.00,3.00,33.00,150.00,24.00,"
                      "50.00,22,.F.,Mild,nil,"),
            std::string::npos)
      << dump;
  // Read back: the rows, the lines, the basis and the values ("nil" empty, ".T." as text).
  const NsmContent c = onDisk(data("COW.NSM"));
  ASSERT_EQ(c.ration.size(), 2u);
  EXPECT_EQ(std::get<double>(c.ration[1][0]), 25);
  EXPECT_EQ(c.lines, sample->animalDescriptionLines);
  EXPECT_EQ(c.dmBase, true);
  ASSERT_EQ(c.values.size(), 31u);
  EXPECT_EQ(c.values[14], "");
  EXPECT_EQ(c.values[22], ".T.");
}

TEST_F(NsmFiles, FewerRowsBlankTheSlotsAfterThem) {
  RecordImage image;
  image.fields = nsmFields();
  AnimalRecords animal{".T.,Type: Calf,", "Calf,"};
  std::vector<ArrayRow> five;
  for (double c : {1, 2, 3, 4, 5}) five.push_back({c, std::string("F"), n("1.000"), kBlank, kBlank});
  writeNsm(image, five, animal, true);
  ASSERT_EQ(image.count(), 5);
  writeNsm(image, {five.front()}, animal, true);
  ASSERT_EQ(image.count(), 5);  // never shortened
  EXPECT_EQ(rt::AllTrim(image.get(1, "FEEDCODE")), "0");
  EXPECT_EQ(rt::AllTrim(image.get(4, "FEEDNAME")), "");
  EXPECT_EQ(rt::AllTrim(image.get(1, "ANIMDESC")), "Calf,");  // record 2 keeps its values
  EXPECT_EQ(readNsm(image).ration.size(), 1u);
  // An empty ration with an animal: both animal records, all feed slots blank.
  RecordImage empty;
  empty.fields = nsmFields();
  writeNsm(empty, {}, animal, true);
  ASSERT_EQ(empty.count(), 2);
  const NsmContent c = readNsm(empty);
  EXPECT_TRUE(c.ration.empty());
  EXPECT_EQ(c.lines, std::vector<std::string>{"Type: Calf"});
  // A header without the basis flag reads as dry matter, marked changed by the window.
  empty.put(0, "ANIMDESC", "Type: Calf,");
  EXPECT_FALSE(readNsm(empty).dmBase.has_value());
  empty.put(0, "ANIMDESC", ".F.,Type: Calf,");
  EXPECT_EQ(readNsm(empty).dmBase, false);
}

TEST_F(NsmFiles, ItemsThatCannotBeKeptAreRefusedBeforeWriting) {
  AnimalDefinition a = lactatingCow();
  a[5] = "650,5";  // a number typed with a comma is kept with a point
  AnimalRecords out;
  ASSERT_FALSE(animalRecords("A.NSM", true, {"Type: Calf"}, a, out).has_value());
  EXPECT_NE(out.values.find(",650.5,"), std::string::npos);
  a[1] = "Holstein, red";
  EXPECT_NE(animalRecords("A.NSM", true, {"x"}, a, out), std::nullopt);
  const auto longLines = std::vector<std::string>(40, "Condition Score (CS): 3.00");
  const auto error = animalRecords("A.NSM", true, longLines, lactatingCow(), out);
  ASSERT_TRUE(error.has_value());
  EXPECT_NE(error->find("A.NSM"), std::string::npos);
  EXPECT_NE(error->find("320"), std::string::npos);
}

TEST_F(NsmFiles, NamesOfNewAndSavedAsFiles) {
  struct Case {
    const char* typed;
    const char* name;
  };
  for (const Case& c : {Case{"Cow1.nsm", "Cow1.NSM"}, Case{"Cow1", "Cow1.NSM"},
                        Case{"A.NSM", "A.NSM"}, Case{".NSM", "_NSM.NSM"},
                        Case{"my:ration?", "my_ration_.NSM"}}) {
    EXPECT_EQ(newSampleFileName(c.typed), c.name) << c.typed;
  }
  EXPECT_EQ(saveAsSamplePath("/data/cow one.nsm"), "/data/COW ONE.NSM");
  EXPECT_EQ(saveAsSamplePath("/data/ration"), "/data/RATION.NSM");
  EXPECT_EQ(saveAsSamplePath("/data/.nsm"), "");
}

TEST_F(NsmFiles, NewOverAnExistingFile) {
  describe({48});
  sample->hooks.askNewName = [] { return std::optional<std::string>("Cow1"); };
  vexa::test::writeFile(data("Cow1.NSM"), "kept");
  // No: the file stays as it was, the window unchanged.
  prompter.answer(Answer::No);
  EXPECT_FALSE(sample->startNewNsmFile());
  EXPECT_EQ(vexa::test::readFile(data("Cow1.NSM")), "kept");
  EXPECT_FALSE(sample->isFileOpen());
  // Yes: a new table with the window's ration and animal.
  prompter.answer(Answer::Yes);
  ASSERT_TRUE(sample->startNewNsmFile());
  EXPECT_EQ(sample->openFile().filename(), "Cow1.NSM");
  EXPECT_EQ(onDisk(data("Cow1.NSM")).ration.size(), 1u);
  // Yes on the open file itself: replaced, still open, ration and animal kept.
  sampleRation.push_back({25.0, rt::PadR("Feed 25", 35), n("2.000"), kBlank, kBlank});
  prompter.answer(Answer::Yes);
  ASSERT_TRUE(sample->startNewNsmFile());
  EXPECT_EQ(sample->openFile().filename(), "Cow1.NSM");
  EXPECT_EQ(sampleRation.size(), 2u);
  EXPECT_TRUE(sampleAnimalDefined);
  EXPECT_EQ(onDisk(data("Cow1.NSM")).ration.size(), 2u);
}

TEST_F(NsmFiles, ReadingTakesTheLibraryRowsByFeedIndex) {
  writeLibrary();
  describe({48, 9999, 25, 48});
  std::get<std::string>(sampleRation[0][1]) = rt::PadR("Corn silage, typical but renamed", 35);
  std::get<std::string>(sampleRation[2][1]) = rt::PadR("Old name", 35);
  sample->hooks.askNewName = [] { return std::optional<std::string>("ration"); };
  ASSERT_TRUE(sample->saveFile());
  clear();
  sample = std::make_unique<NasemSample>();
  ASSERT_TRUE(sample->openFileAtPath(data("ration.nsm").string()));  // any case on disk
  // The missing feed is named once and left out; the duplicate keeps both rows.
  ASSERT_EQ(sampleRation.size(), 3u);
  ASSERT_EQ(sampleFeedMat.size(), 3u);
  EXPECT_NE(prompter.messages().back().find("Feed 9999"), std::string::npos);
  EXPECT_EQ(std::get<double>(sampleFeedMat[2][1]), 48);
  // A name equal in its first 20 characters stays; another takes the library's.
  EXPECT_EQ(rt::AllTrim(std::get<std::string>(sampleRation[0][1])), "Corn silage, typical but renamed");
  EXPECT_EQ(rt::AllTrim(std::get<std::string>(sampleRation[1][1])),
            rt::AllTrim(std::get<std::string>(sampleFeedMat[1][2])));
  EXPECT_TRUE(sample->hasUnsavedChanges);
  EXPECT_TRUE(sampleAnimalDefined);
  EXPECT_EQ(sample->animalValues, lactatingCow());
  EXPECT_EQ(sample->caption, std::string(kBuiltCaption) + " - ration.NSM");
}

TEST_F(NsmFiles, ALibraryThatCannotBeOpenedEndsTheOpen) {
  describe({48});
  sample->hooks.askNewName = [] { return std::optional<std::string>("r"); };
  ASSERT_TRUE(sample->saveFile());
  ASSERT_TRUE(sample->closeFile());
  sampleFeedMat.push_back({std::string("stale")});  // rows of another ration
  EXPECT_FALSE(sample->openFileAtPath(data("R.NSM").string()));
  EXPECT_NE(prompter.messages().back().find("NASEMKUMAD.DBF"), std::string::npos);
  EXPECT_TRUE(sampleFeedMat.empty());
  EXPECT_TRUE(sampleRation.empty());
  EXPECT_FALSE(sample->isFileOpen());
}

TEST_F(NsmFiles, AFailedSaveStopsCloseOpenAndTheWindowsClosing) {
  writeLibrary();
  describe({48});
  sample->hooks.askNewName = [] { return std::optional<std::string>("a"); };
  ASSERT_TRUE(sample->saveFile());
  // The animal goes away (as after a failed description): nothing can be written.
  sampleAnimalDefined = false;
  sample->hasUnsavedChanges = true;
  prompter.answer(Answer::Yes);
  EXPECT_FALSE(sample->closeFile());
  EXPECT_TRUE(sample->isFileOpen());
  EXPECT_EQ(sampleRation.size(), 1u);
  EXPECT_EQ(prompter.messages().back(), kNoAnimalDefinitionText);
  prompter.answer(Answer::Yes);
  EXPECT_FALSE(sample->closeWindow());
  EXPECT_EQ(sampleRation.size(), 1u);
  vexa::test::writeFile(data("B.NSM"), "");
  ASSERT_TRUE(NasemSample::createDataFile(data("B.NSM")));
  prompter.answer(Answer::Yes);
  EXPECT_FALSE(sample->openFileAtPath(data("B.NSM").string()));
  EXPECT_EQ(sample->openFile().filename(), "a.NSM");
  // No keeps nothing: the close goes on.
  prompter.answer(Answer::No);
  EXPECT_TRUE(sample->closeWindow());
  EXPECT_TRUE(sampleRation.empty());
}

TEST_F(NsmFiles, OpenOverAnUnsavedRationAsksFirst) {
  describe({48});
  ASSERT_TRUE(NasemSample::createDataFile(data("OTHER.NSM")));
  sample->hooks.askNewName = [] { return std::optional<std::string>(); };  // Cancel
  prompter.answer(Answer::Yes);  // save first? Yes, then the name dialog is cancelled
  EXPECT_FALSE(sample->openFileAtPath(data("OTHER.NSM").string()));
  EXPECT_EQ(sampleRation.size(), 1u);
  EXPECT_FALSE(sample->isFileOpen());
  prompter.answer(Answer::No);  // No: the file's ration replaces it
  EXPECT_TRUE(sample->openFileAtPath(data("OTHER.NSM").string()));
  EXPECT_TRUE(sample->isFileOpen());
}

TEST_F(NsmFiles, SaveAsWithoutAnAnimalKeepsTheOldFile) {
  writeLibrary();
  describe({48});
  sample->hooks.askNewName = [] { return std::optional<std::string>("first"); };
  ASSERT_TRUE(sample->saveFile());
  sampleAnimalDefined = false;
  sample->hasUnsavedChanges = true;
  saveAs("second");
  EXPECT_FALSE(sample->saveFileAs());
  EXPECT_EQ(sample->openFile().filename(), "first.NSM");
  EXPECT_FALSE(fs::exists(data("SECOND.NSM")));
  // With the animal: the new file is complete and becomes the window's file.
  sampleAnimalDefined = true;
  saveAs("second");
  ASSERT_TRUE(sample->saveFileAs());
  EXPECT_EQ(sample->openFile().filename(), "SECOND.NSM");
  // The caption names the file once, by its name, not its whole path.
  EXPECT_EQ(sample->caption, std::string(kBuiltCaption) + " - SECOND.NSM");
  EXPECT_EQ(onDisk(data("SECOND.NSM")).ration.size(), 1u);
  // Unchanged: a copy, reopened.
  saveAs("third");
  ASSERT_TRUE(sample->saveFileAs());
  EXPECT_EQ(prompter.shown()[prompter.shown().size() - 2].text, "File saved successfully...");
  EXPECT_EQ(sample->openFile().filename(), "THIRD.NSM");
  EXPECT_EQ(sample->caption, std::string(kBuiltCaption) + " - THIRD.NSM");
}

TEST_F(NsmFiles, OpenRefusals) {
  EXPECT_FALSE(sample->openFileAtPath(data("ration.txt").string()));
  EXPECT_EQ(prompter.messages().back(),
            "ration.txt file is not an Vexa_Qlv 2.7E sample ration file...");
  EXPECT_FALSE(sample->openFileAtPath(data("none.NSM").string()));
  EXPECT_EQ(prompter.messages().back(), "none.NSM file cannot be found...");
  // A table without records opens and reads nothing.
  ASSERT_TRUE(NasemSample::createDataFile(data("EMPTY.NSM")));
  ASSERT_TRUE(sample->openFileAtPath(data("EMPTY.NSM").string()));
  const auto shownBefore = prompter.shown().size();
  EXPECT_FALSE(sample->openFileAtPath(data("EMPTY.NSM").string()));  // already open: nothing
  EXPECT_EQ(prompter.shown().size(), shownBefore);
}

TEST_F(NsmFiles, MenuStateByFileAnimalLinesAndRows) {
  NasemMenuState s = sample->windowMenuState();
  EXPECT_FALSE(s.close || s.save || s.saveAs || s.addFeed || s.deleteFeed || s.feedMatrix);
  describe({});
  s = sample->windowMenuState();
  EXPECT_TRUE(s.save);
  EXPECT_FALSE(s.saveAs);
  EXPECT_TRUE(s.addFeed);
  sampleFeedMat.push_back({std::string("U")});
  EXPECT_TRUE(sample->windowMenuState().deleteFeed);
  EXPECT_TRUE(sample->windowMenuState().feedMatrix);
}

TEST(NasemLibraryStructure, ShortNamesOnceEachAndCheckedByName) {
  const LibraryStructure s = buildMatrixFields({{"A", "%"}, {"B", "g"}, {" ", "x"}, {"B", "kg"}});
  ASSERT_EQ(s.fields.size(), 9u);
  EXPECT_EQ(s.fields[7].name, "A");
  EXPECT_EQ(s.fields[8], (ArrayField{"B", 'N', 11, 4}));
  EXPECT_EQ(s.units, (std::vector<std::string>{"%", "g"}));
  EXPECT_EQ(countFieldsNamed(s.fields, " B "), 1);
  const std::vector<std::string> descriptive{"UID", "FD_INDEX", "FD_NAME", "FD_CATEGRY",
                                             "FD_TYPE", "FD_CONC", "FD_PRICE"};
  auto library = descriptive;
  library.insert(library.end(), {"A", "B"});
  EXPECT_FALSE(structureMismatch(s, library).has_value());
  library[8] = "C";
  const auto mismatch = structureMismatch(s, library);
  ASSERT_TRUE(mismatch.has_value());
  EXPECT_NE(mismatch->find("column 9 is C"), std::string::npos);
  library.pop_back();
  EXPECT_TRUE(structureMismatch(s, library).has_value());
}

TEST_F(NsmFiles, TheStartingLibraryAgreesWithItsDefinitions) {
  writeLibrary();
  const auto defs = readNasemDefinitions();
  const auto fields = readNasemLibraryFields();
  ASSERT_TRUE(defs && fields);
  EXPECT_FALSE(structureMismatch(buildMatrixFields(*defs), *fields).has_value());
}

TEST(NasemDescriptionLines, LinesOfTheFourTypes) {
  AnimalDefinition a = lactatingCow();
  a[4] = "  54.00";
  a[1] = " Jersey ";
  const auto cow = descriptionLines(a);
  ASSERT_EQ(cow.size(), 9u);
  EXPECT_EQ(cow[0], "Type: Pregnant/Lact. Cow");
  EXPECT_EQ(cow[1], "Age (month): 54.00");
  EXPECT_EQ(cow[2], "Genotype: Jersey");
  EXPECT_EQ(cow[7], "Milk Fat (%): 3.80");
  a[0] = "Dry Cow";
  const auto dry = descriptionLines(a);
  ASSERT_EQ(dry.size(), 6u);
  EXPECT_EQ(dry[1], "Genotype: Jersey ");  // leading blanks only
  EXPECT_EQ(dry[5], "Number of Days in Pregnancy: 50.00");
  a[0] = "Heifer";
  const auto heifer = descriptionLines(a);
  ASSERT_EQ(heifer.size(), 6u);
  EXPECT_EQ(heifer[1], "Age (month): 54.00");
  a[0] = "Calf";
  a[16] = "";
  const auto calf = descriptionLines(a);
  EXPECT_EQ(calf, (std::vector<std::string>{"Type: Calf", "Calf Birth Weight (Kg): ",
                                            "Env. Temperature (oC): 22"}));
  a[0] = "Other";
  EXPECT_TRUE(descriptionLines(a).empty());
  const auto texts = descriptionTexts(calf);
  ASSERT_EQ(texts.size(), 12u);
  EXPECT_EQ(texts[2], calf[2]);
  EXPECT_EQ(texts[3], "");
}

}  // namespace
}  // namespace vexa::nasem
