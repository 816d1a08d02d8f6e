// Reader and writer over record images: round trips, the record map of the file, old layouts
// and the checks that refuse a save before anything is written.
#include <gtest/gtest.h>

#include "platform/rt/numbers.h"
#include "platform/rt/strings.h"
#include "problem/item_list.h"
#include "problem/problem_reader.h"
#include "problem/problem_writer.h"
#include "problem_fixture.h"

namespace vexa::problem {
namespace {

using fixture::emptyImage;
using fixture::num;
using fixture::sampleProblem;

// Trims both ends of every cell, so two rows compare equal however much padding the reader strips
// or keeps.
std::vector<std::string> trimmedCells(const Cells& row) {
  std::vector<std::string> out;
  for (const auto& c : row) out.push_back(rt::AllTrim(c));
  return out;
}

// Asserts equal row counts first, so the loop never indexes past the shorter matrix. Each
// differing row reports its index.
void expectSameMatrix(const std::vector<Cells>& a, const std::vector<Cells>& b) {
  ASSERT_EQ(a.size(), b.size());
  for (std::size_t i = 0; i < a.size(); ++i) EXPECT_EQ(trimmedCells(a[i]), trimmedCells(b[i])) << i;
}

// Compares lists, tables, parameters and the beef-model inputs field by field. Change flags,
// solution counts and the other models' input lists are not part of this check.
void expectSameProblem(const ActiveProblem& a, const ActiveProblem& b) {
  EXPECT_EQ(a.feedNames, b.feedNames);
  EXPECT_EQ(a.feedEntry, b.feedEntry);
  EXPECT_EQ(a.feedInStock, b.feedInStock);
  EXPECT_EQ(a.manualFeedAmounts, b.manualFeedAmounts);
  EXPECT_EQ(a.nutrientNames, b.nutrientNames);
  EXPECT_EQ(a.nutrientUnits, b.nutrientUnits);
  EXPECT_EQ(a.nutrientEntry, b.nutrientEntry);
  EXPECT_EQ(a.ratioEntry, b.ratioEntry);
  EXPECT_EQ(a.groupNames, b.groupNames);
  EXPECT_EQ(a.groupEntry, b.groupEntry);
  // The first cell of a stored row comes back without its leading blanks.
  expectSameMatrix(a.activeMatrix, b.activeMatrix);
  expectSameMatrix(a.groupMembership, b.groupMembership);
  EXPECT_EQ(a.parameterItems, b.parameterItems);
  EXPECT_EQ(a.animalDescriptionLines, b.animalDescriptionLines);
  EXPECT_EQ(a.nutrientSystem, b.nutrientSystem);
  EXPECT_EQ(a.entryMode, b.entryMode);
  // NE is compared as a float because it travels as a text item with four decimals in the
  // parameter record.
  EXPECT_FLOAT_EQ(a.nrcBeefNe, b.nrcBeefNe);
  EXPECT_EQ(a.modelTag, b.modelTag);
  EXPECT_EQ(a.nrcBeefAnimalType, b.nrcBeefAnimalType);
  EXPECT_EQ(a.nrcBeefAnimalEntries, b.nrcBeefAnimalEntries);
  EXPECT_EQ(a.nrcBeefManagementEntries, b.nrcBeefManagementEntries);
  EXPECT_EQ(a.nrcBeefEnvironmentEntries, b.nrcBeefEnvironmentEntries);
  EXPECT_EQ(a.nrcBeefLactationEntries, b.nrcBeefLactationEntries);
}

// Writes a problem into an image and reads it back into an empty problem.
ActiveProblem roundTrip(const ActiveProblem& p, RecordImage start = emptyImage(),
                        RecordImage* written = nullptr) {
  // The writer builds over the start image it is given, so passing an already written image tests
  // a save onto an existing file.
  ProblemWriter writer(p, std::move(start));
  EXPECT_TRUE(writer.succeeded()) << writer.errorText();
  // The image is copied out before the read, so callers can inspect its records or save onto it
  // again.
  if (written) *written = writer.image();
  ActiveProblem back;
  ProblemReader reader(writer.image(), back);
  // Every successful read in these tests reports a readStatus of 1.
  EXPECT_EQ(reader.readStatus, 1);
  return back;
}

// splitItems ends an item at each comma. Empty items between commas are kept, and only the first
// item loses its leading blanks: "    12.5000" comes back as "12.5000", while "     0.0000" keeps
// its padding.
TEST(ItemList, SplitsAsStored) {
  struct Case {
    const char* text;
    std::vector<std::string> items;
  } cases[] = {
      {"", {}},
      {"a,b,", {"a", "b"}},
      {"a,,c,", {"a", "", "c"}},
      {"a,b,tail", {"a", "b"}},  // text after the last comma is lost
      {"    12.5000,     0.0000,,", {"12.5000", "     0.0000", ""}},
      {"  x , y ,  ", {"x ", " y "}},
  };
  for (const auto& c : cases) EXPECT_EQ(splitItems(c.text), c.items) << c.text;
  // joinItems puts a comma after every item, the empty last one included. Splitting this text
  // again gives the same three items, apart from the first item's leading blanks.
  EXPECT_EQ(joinItems({num(12.5, 4), num(0, 4), ""}), "    12.5000,     0.0000,,");
}

TEST(ProblemImage, StandardProblemRoundTripsFieldByField) {
  // Uses seven feeds, six nutrients, three ratios and two groups in the standard system, saved
  // into an empty image and read back.
  const ActiveProblem p = sampleProblem(7, 6, 3, 2);
  expectSameProblem(p, roundTrip(p));
}

TEST(ProblemImage, InraProblemRoundTripsWithoutAnimalBlock) {
  const ActiveProblem p = sampleProblem(4, 5, 2, 1, kInraSystem);
  RecordImage image;
  const ActiveProblem back = roundTrip(p, emptyImage(), &image);
  expectSameProblem(p, back);
  // The INRA feed code sits in the first record, right-padded to 11 characters. That record is the
  // one a reader checks for a code, as FirstInraCodeMakesAnInraProblem shows.
  EXPECT_EQ(image.get(0, fld::kInraFeedCodeField), fixture::pad("FV1000", 11));
  // Turkish letters in a feed name must survive; RTrim only removes the field padding.
  EXPECT_EQ(rt::RTrim(image.get(0, fld::kFeedNameField)), "Buğday kepeği");
  // An INRA save writes no animal block, so no record may carry the BIT marker.
  for (long r = 0; r < image.count(); ++r) {
    EXPECT_NE(rt::AllTrim(image.get(r, fld::kFeedNutrientMatrixField)), kBitMarker);
  }
}

TEST(ProblemImage, RecordMapOfTheWorkedExample) {
  // 3 feeds, 5 nutrients, 2 ratios, 1 group, a 5 x 3 active matrix, standard system, beef
  // inputs with an empty page 4.
  ActiveProblem p = sampleProblem(3, 5, 2, 1);
  // The lactation inputs are cleared, but their page still takes a record, written empty, so the
  // count stays at 14.
  p.nrcBeefLactationEntries.clear();
  RecordImage image;
  roundTrip(p, emptyImage(), &image);

  ASSERT_EQ(image.count(), 14);  // 9 column records, the marker and four block records
  // Reads the shared column field of a record with its padding cut off.
  auto col = [&](long r) { return rt::RTrim(image.get(r, fld::kFeedNutrientMatrixField)); };
  // The first five records hold the active-matrix rows in nutrient order, each exactly as
  // joinItems renders it.
  for (long r = 0; r < 5; ++r) EXPECT_EQ(col(r), joinItems(p.activeMatrix[static_cast<std::size_t>(r)]));
  EXPECT_EQ(col(5), "Prm_Bilgileri_Kaydi");
  // The parameter items are followed by the NE value with four decimals and each
  // animal-description line as its own item. The "2" and "1" are the entry mode and the system
  // number, in the order the reader takes them in ParameterRecordOfEarlierVersions.
  EXPECT_EQ(col(6), "G,12.000,TL,Kg," + num(123.456) + "," + num(18.75) + ",2,1," +
                        num(1.75, 4) + ",Holstein cow: 650 kg,Milk 32 kg/day; fat 3.6 %,");
  EXPECT_EQ(col(7), "Grup_Bilgileri_Kaydi");
  EXPECT_EQ(col(8), joinItems(p.groupMembership[0]));
  EXPECT_EQ(col(9), "BIT_Bilgileri_Kaydi");
  EXPECT_EQ(col(10), "NRC_BC_01,3,");
  EXPECT_EQ(col(11), "450,,.T.,2,");
  EXPECT_EQ(col(12), "Angus,12.5,");
  // The emptied lactation page is the last block record and holds nothing.
  EXPECT_EQ(col(13), "");
  // Lists from record 1 on, blank after their last row.
  for (long r = 0; r < image.count(); ++r) {
    // Each list fills one record per row from record 0, so its field turns blank exactly at the
    // list length: at 3 for feeds, 5 for nutrients, 2 for ratios and 1 for groups.
    EXPECT_EQ(rt::IsBlank(image.get(r, fld::kFeedNameField)), r >= 3) << r;
    EXPECT_EQ(rt::IsBlank(image.get(r, fld::kNutrientNameField)), r >= 5) << r;
    EXPECT_EQ(rt::IsBlank(image.get(r, fld::kRatioNumeratorField)), r >= 2) << r;
    EXPECT_EQ(rt::IsBlank(image.get(r, fld::kGroupNameField)), r >= 1) << r;
  }
  // Stock flags are single letters. Records past the feed list carry F, not a blank.
  EXPECT_EQ(image.get(0, fld::kFeedInStockField), "T");
  EXPECT_EQ(image.get(1, fld::kFeedInStockField), "F");
  EXPECT_EQ(image.get(3, fld::kFeedInStockField), "F");
}

// Runs for both systems. An empty problem with only parametersChanged set must still get the
// section markers and a default parameter record.
TEST(ProblemImage, NewEmptyFileGetsMarkersAndParameters) {
  for (int system : {kStandardSystem, kInraSystem}) {
    ActiveProblem p;
    p.nutrientSystem = system;
    p.parametersChanged = true;
    ProblemWriter writer(p, emptyImage());
    ASSERT_TRUE(writer.succeeded());
    const RecordImage& image = writer.image();
    // A standard save adds the BIT marker as a fourth record. An INRA save stops after the group
    // marker.
    ASSERT_EQ(image.count(), system == kStandardSystem ? 4 : 3);
    EXPECT_EQ(rt::RTrim(image.get(0, fld::kFeedNutrientMatrixField)), kPrmMarker);
    // The default record has blanks as its fifth and sixth items, the system number as its eighth
    // and a zero NE with four decimals.
    EXPECT_EQ(splitItems(image.get(1, fld::kFeedNutrientMatrixField)),
              (std::vector<std::string>{"G", "1.000", "Krş", "Kg", fixture::kBlank, fixture::kBlank,
                                        "2", std::to_string(system), num(0, 4)}));
    EXPECT_EQ(rt::RTrim(image.get(2, fld::kFeedNutrientMatrixField)), kGroupMarker);
    // After a successful write, the problem handed back has every change flag cleared.
    EXPECT_FALSE(writer.problemAfter().anyChanged());
  }
}

// The first save leaves records for five feeds, six nutrients, three ratios and two groups. A save
// over that image must blank those rows so that none is read back.
TEST(ProblemImage, EmptiedListsStayEmptyAfterSave) {
  ActiveProblem p = sampleProblem(5, 6, 3, 2);
  RecordImage image;
  roundTrip(p, emptyImage(), &image);

  // The user deletes every feed, ratio and group and all but two nutrients.
  ActiveProblem edited = p;
  while (!edited.feedNames.empty()) edited.removeFeedAt(0);
  edited.ratioEntry.clear();
  edited.groupNames.clear();
  edited.groupEntry.clear();
  edited.groupMembership.clear();
  while (edited.nutrientNames.size() > 2) edited.removeNutrientAt(2);
  // Every flag is raised so that every section is rewritten over the old image.
  edited.setAllChanged();
  const ActiveProblem back = roundTrip(edited, image);
  EXPECT_TRUE(back.feedNames.empty());
  EXPECT_TRUE(back.manualFeedAmounts.empty());
  EXPECT_TRUE(back.ratioEntry.empty());
  EXPECT_TRUE(back.groupNames.empty());
  EXPECT_TRUE(back.groupMembership.empty());
  // The survivors are the sample's first two nutrient names.
  EXPECT_EQ(back.nutrientNames, (std::vector<std::string>{"DM", "DMI"}));
}

TEST(ProblemImage, SavedSolutionsSurviveASaveWithoutSolve) {
  ActiveProblem p = sampleProblem(4, 5, 2, 2);
  RecordImage image;
  const ActiveProblem loaded = roundTrip(p, emptyImage(), &image);

  // Without a solve, a save after editing keeps every saved solution, also when a row moved.
  ActiveProblem edited = loaded;
  // Dropping feed 0 moves every later feed up one place. The saved solution of old feed 1 must
  // therefore be found on feed 0.
  edited.removeFeedAt(0);
  // The same shift for ratios: the first ratio removed, the second becomes the first.
  edited.ratioEntry.erase(edited.ratioEntry.begin());
  // A limit of nutrient 2 is edited, while nutrient 4's saved solution is checked for being
  // unchanged.
  edited.nutrientEntry[2][nutrientCell::LOWER] = num(7);
  edited.setAllChanged();
  const ActiveProblem back = roundTrip(edited, image);
  EXPECT_EQ(back.feedEntry[0][feedCell::SAVED], p.feedEntry[1][feedCell::SAVED]);
  EXPECT_EQ(back.ratioEntry[0][ratioCell::SAVED], p.ratioEntry[1][ratioCell::SAVED]);
  // Group 1 did not move, so its saved value stays in place.
  EXPECT_EQ(back.groupEntry[1][grp::SAVED], p.groupEntry[1][grp::SAVED]);
  EXPECT_EQ(back.nutrientEntry[4][nutrientCell::SAVED], p.nutrientEntry[4][nutrientCell::SAVED]);

  // After a solve the current solution becomes the saved one.
  ActiveProblem solved = loaded;
  // A nonzero solutionCount marks the problem as solved, so the writer takes each SOLUTION cell as
  // the new SAVED value.
  solved.solutionCount = 1;
  solved.ratioEntry[0][ratioCell::SOLUTION] = num(0.9);
  solved.groupEntry[0][grp::SOLUTION] = num(11);
  solved.setAllChanged();
  const ActiveProblem after = roundTrip(solved, image);
  EXPECT_EQ(after.ratioEntry[0][ratioCell::SAVED], num(0.9));
  EXPECT_EQ(after.groupEntry[0][grp::SAVED], num(11));
}

TEST(ProblemImage, UnflaggedSectionsKeepTheFileContents) {
  const ActiveProblem p = sampleProblem(3, 4, 1, 1);
  RecordImage image;
  roundTrip(p, emptyImage(), &image);
  // feedChanged is not among the flags cleared below, so only the feed section is written; every
  // other section stays as the image has it.
  ActiveProblem edited = p;
  edited.feedEntry[0][feedCell::PRICE] = num(99);
  edited.nutrientEntry[0][nutrientCell::LOWER] = num(99);  // changed without its flag: not written
  edited.feedAmountChanged = edited.nutrientChanged = edited.ratioChanged = edited.groupChanged = false;
  edited.matChanged = edited.parametersChanged = edited.animalBlockChanged = edited.entryModeChanged = false;
  ProblemWriter writer(edited, image);
  ASSERT_TRUE(writer.succeeded());
  // The new price reaches the image because the feed section's flag is still raised.
  EXPECT_EQ(writer.image().get(0, fld::kFeedPriceField), num(99));
  // The lower limit was edited without nutrientChanged, so the record keeps the value from the
  // earlier save.
  EXPECT_EQ(writer.image().get(0, fld::kNutrientLowerLimitField), image.get(0, fld::kNutrientLowerLimitField));
  // Keeping sections from the file adds no record and removes none.
  EXPECT_EQ(writer.image().records.size(), image.records.size());
}

TEST(ProblemImage, SaveIsRefusedBeforeAnythingIsBuiltWhenARowDoesNotFit) {
  struct Case {
    // For the two row cases, each cell is 11 characters plus its comma. 86 feeds therefore need 86
    // × 12 = 1032 characters, the figure the message quotes.
    const char* name;
    std::function<void(ActiveProblem&)> edit;
    // Only a fragment of the error text, searched for within errorText.
    const char* message;
  } cases[] = {
      {"matrix row of 86 feeds", [](ActiveProblem& p) { p = sampleProblem(86, 3, 0, 0); p.activeMatrix[0].assign(86, num(1, 4)); },
       "The active-matrix row of nutrient \"DM\" needs 1032 characters"},
      {"group row of 86 feeds",
       [](ActiveProblem& p) { p = sampleProblem(86, 3, 0, 1); p.activeMatrix.clear(); },
       "The membership row of feed group \"Grup 1\" needs 1032 characters"},
      {"long description",
       [](ActiveProblem& p) { p.animalDescriptionLines.assign(40, std::string(30, 'x')); },
       "The parameter record with the animal description"},
      {"comma in a description line",
       [](ActiveProblem& p) { p.animalDescriptionLines.push_back("Holstein, 650 kg"); },
       "An animal-description line holds a comma"},
      {"comma in the currency", [](ActiveProblem& p) { p.parameterItems[2] = "T,L"; }, "holds a comma"},
      {"comma in a model input", [](ActiveProblem& p) { p.nrcBeefManagementEntries[0] = "Angus, red"; },
       "A remembered input of the requirement model NRC_BC_01 holds a comma"},
      {"name too long for its field",
       [](ActiveProblem& p) { p.groupEntry[0][grp::NAME] = std::string(21, 'g'); },
       "does not fit the field GADI (20 characters)"},
  };
  // Each case starts from a small valid problem, which its edit then replaces or changes. In the
  // group case the matrix is cleared so that only the membership row can exceed the limit.
  for (const auto& c : cases) {
    ActiveProblem p = sampleProblem(3, 4, 1, 1);
    c.edit(p);
    // Every flag is raised so that every section goes through the writer's checks.
    p.setAllChanged();
    ProblemWriter writer(p, emptyImage());
    EXPECT_FALSE(writer.succeeded()) << c.name;
    EXPECT_NE(writer.errorText().find(c.message), std::string::npos)
        << c.name << ": " << writer.errorText();
  }
}

// A decimal comma inside a cell would split that item in two at the next read. The writer turns it
// into a point, so the row keeps three cells.
TEST(ProblemImage, NumbersInItemListsTakeAPoint) {
  ActiveProblem p = sampleProblem(3, 3, 0, 1);
  p.activeMatrix[1][2] = "1,25";
  p.groupMembership[0][0] = "1,0000";
  const ActiveProblem back = roundTrip(p);
  EXPECT_EQ(rt::AllTrim(back.activeMatrix[1][2]), "1.25");
  EXPECT_EQ(back.activeMatrix[1].size(), 3u);
  EXPECT_EQ(rt::AllTrim(back.groupMembership[0][0]), "1.0000");
}

// An image in the layout of an earlier version: no kInraFeedCodeField, stock flags, saved or available
// solutions, and a kFeedNameField of 25 characters.
RecordImage oldImage() {
  // Starts from the current layout, drops the seven fields the earlier layout lacks and narrows
  // the feed-name field to 25 characters.
  RecordImage image;
  for (const auto& f : rvdLayoutFields()) {
    const std::string& n = f.name;
    if (n == fld::kInraFeedCodeField || n == fld::kFeedInStockField || n == fld::kFeedSavedSolutionField || n == fld::kFeedManualSolutionField ||
        n == fld::kNutrientSavedSolutionField || n == fld::kRatioSavedSolutionField || n == fld::kGroupSavedSolutionField) {
      continue;
    }
    image.fields.push_back(f);
    if (n == fld::kFeedNameField) image.fields.back().width = 25;
  }
  // The column records are two matrix rows, the parameter marker, a nine-item parameter record,
  // the group marker and one membership row.
  const std::vector<std::string> column = {
      "    10.0000,     2.5000,", "     0.5000,     0.2500,", kPrmMarker,
      "G,1.000,TL,Kg,    100.000,     20.000,1,    25.0000,Old line,", kGroupMarker,
      "     1.0000,     0.0000,"};
  // Each record is appended blank and then given its column text.
  for (std::size_t r = 0; r < column.size(); ++r) {
    image.appendBlank();
    image.put(static_cast<long>(r), fld::kFeedNutrientMatrixField, column[r]);
  }
  // Sets two feeds, two nutrients, one unit and one group; only the first feed gets a price.
  image.put(0, fld::kFeedNameField, "Arpa");
  image.put(1, fld::kFeedNameField, "Mısır silajı");
  image.put(0, fld::kFeedPriceField, num(0.3));
  image.put(0, fld::kNutrientNameField, "KMO");
  image.put(1, fld::kNutrientNameField, "KMT");
  image.put(1, fld::kNutrientUnitsField, "Mcal/kg");
  image.put(0, fld::kGroupNameField, "Kaba");
  return image;
}

TEST(ProblemImage, OldLayoutIsRecognisedAndRead) {
  const RecordImage image = oldImage();
  // The field set alone tells the old layout from the current one.
  EXPECT_EQ(checkLayout(image.fields).kind, LayoutKind::Old);
  EXPECT_EQ(checkLayout(rvdLayoutFields()).kind, LayoutKind::Current);

  ActiveProblem p;
  ProblemReader reader(image, p);
  ASSERT_EQ(reader.readStatus, 1);
  EXPECT_EQ(p.nutrientSystem, kStandardSystem);  // earlier layout: item 8 is the NE value
  EXPECT_FLOAT_EQ(p.nrcBeefNe, 25.0f);
  // The seventh item, "1", selects the air-dry entry mode.
  EXPECT_EQ(p.entryMode, kAirDry);
  EXPECT_EQ(p.animalDescriptionLines, std::vector<std::string>{"Old line"});
  // The fifth item, 100.000, is read as the cost of the saved solution.
  EXPECT_DOUBLE_EQ(p.savedSolutionCost, 100.0);
  EXPECT_EQ(p.feedNames, (std::vector<std::string>{"Arpa", "Mısır silajı"}));
  // The 25-character stored name is re-padded to the 30-character cell of the current layout.
  EXPECT_EQ(p.feedEntry[1][feedCell::NAME], fixture::pad("Mısır silajı", 30));
  // Without a stock field, every feed is taken as in stock.
  EXPECT_EQ(p.feedInStock, (std::vector<bool>{true, true}));
  // Without saved-solution fields, the SAVED cells stay blank.
  EXPECT_EQ(p.feedEntry[0][feedCell::SAVED], fixture::kBlank);
  EXPECT_EQ(p.nutrientNames, (std::vector<std::string>{"DM", "DMI"}));  // old names taken over
  // The stored per-kg unit comes back as a per-day unit.
  EXPECT_EQ(p.nutrientUnits[1], "Mcal/Day");
  EXPECT_EQ(p.activeMatrix.size(), 2u);
  EXPECT_EQ(p.groupMembership.size(), 1u);

  // Written again in the current layout, everything comes back.
  p.setAllChanged();
  ActiveProblem again;
  ProblemWriter writer(p, emptyImage());
  ASSERT_TRUE(writer.succeeded()) << writer.errorText();
  ProblemReader(writer.image(), again);
  expectSameProblem(p, again);
}

TEST(ProblemImage, ForeignLayoutsAreTold) {
  // Returns the current layout with one named field removed.
  auto without = [](const char* name) {
    auto fields = rvdLayoutFields();
    std::erase_if(fields, [&](const dbf::Field& f) { return f.name == name; });
    return fields;
  };
  // Missing either of these key fields makes a layout foreign rather than old.
  EXPECT_EQ(checkLayout(without(fld::kFeedNutrientMatrixField)).kind, LayoutKind::Foreign);
  EXPECT_EQ(checkLayout(without(fld::kNutrientNameField)).kind, LayoutKind::Foreign);
  EXPECT_EQ(checkLayout({{"NAME", dbf::FieldType::Character, 30, 0}}).kind, LayoutKind::Foreign);
  auto wrongKind = rvdLayoutFields();
  // A field with the right name but the wrong type also makes the layout foreign.
  wrongKind[0].type = dbf::FieldType::Numeric;
  EXPECT_EQ(checkLayout(wrongKind).kind, LayoutKind::Foreign);
}

// The reader takes the seventh item as the entry mode, the eighth as the system and the ninth as
// NE; further items are description lines. " 2" is read despite its blank. A mode of 3 falls back
// to 1 and raises entryModeChanged. Under system 2 the NE stays unread. An eighth item that is no
// system number, "   25.0000", is taken as NE with system 1.
TEST(ProblemImage, ParameterRecordOfEarlierVersions) {
  struct Case {
    std::vector<std::string> items;
    int system, mode;
    float ne;
    bool modeChanged;
  } cases[] = {
      {{"G", "1", "TL", "Kg", "", "", " 2", "1", "3.5", "d"}, 1, 2, 3.5f, false},
      {{"G", "1", "TL", "Kg", "", "", "3", "2", "3.5"}, 2, 1, 0.5f, true},  // NE only for standard
      {{"G", "1", "TL", "Kg", "", "", "1", "   25.0000"}, 1, 1, 25.0f, false},
      {{"G", "1", "TL", "Kg", "", "", "1", "1.0"}, 1, 1, 0.5f, false},  // reads as 1: NE kept
  };
  for (const auto& c : cases) {
    ActiveProblem p;
    // NE starts at 0.5, so each case shows whether the record overwrote it.
    p.nrcBeefNe = 0.5f;
    RecordImage image = emptyImage();
    // The image gets two records: the parameter marker, then the record under test.
    image.appendBlank();
    image.appendBlank();
    image.put(0, fld::kFeedNutrientMatrixField, kPrmMarker);
    image.put(1, fld::kFeedNutrientMatrixField, joinItems(c.items));
    ProblemReader reader(image, p);
    EXPECT_EQ(p.nutrientSystem, c.system) << joinItems(c.items);
    EXPECT_EQ(p.entryMode, c.mode) << joinItems(c.items);
    EXPECT_FLOAT_EQ(p.nrcBeefNe, c.ne) << joinItems(c.items);
    EXPECT_EQ(p.entryModeChanged, c.modeChanged) << joinItems(c.items);
  }
}

TEST(ProblemImage, FirstInraCodeMakesAnInraProblem) {
  const ActiveProblem inra = sampleProblem(2, 3, 0, 0, kInraSystem);
  RecordImage image;
  // Starts from an INRA save, whose first record carries a feed code.
  roundTrip(inra, emptyImage(), &image);
  // The parameter record says "standard", the first record carries a code.
  ActiveProblem p;
  p.nutrientSystem = kStandardSystem;
  // Finds the parameter marker and sets the system item in the record after it to "1".
  for (long r = 0; r < image.count(); ++r) {
    if (rt::AllTrim(image.get(r, fld::kFeedNutrientMatrixField)) == kPrmMarker) {
      auto items = splitItems(image.get(r + 1, fld::kFeedNutrientMatrixField));
      items[7] = "1";
      image.put(r + 1, fld::kFeedNutrientMatrixField, joinItems(items));
    }
  }
  ProblemReader reader(image, p);
  EXPECT_EQ(p.nutrientSystem, kInraSystem);
  // The switch to INRA raises parametersChanged, so the next save writes the corrected system.
  EXPECT_TRUE(p.parametersChanged);
  EXPECT_EQ(p.feedNames, inra.feedNames);
}

TEST(AnimalBlock, EachTagRoundTrips) {
  ActiveProblem p = sampleProblem(2, 3, 0, 0);
  struct Case {
    const char* tag;
    int type;
  } cases[] = {{kTagNrc89, 2}, {kTagNrc01, 0}, {kTagNrcBeef, 1}, {"", 0}};
  for (const auto& c : cases) {
    ActiveProblem q = p;
    q.modelTag = c.tag;
    q.nrc89AnimalType = c.type;
    // These lists hold an empty item, a ".F." item, an empty list and two empty items; each must
    // come back exactly.
    q.nrc89LactatingEntries = {"1", "", ".F.", "4", "5", "6", "7", "8", "9"};
    q.nrc01AnimalEntries = {"x", "y"};
    q.nrc01BreedMilkEntries = {};
    q.nrc01EnvironmentEntries = {"", ""};
    q.nrcBeefAnimalType = c.type;
    q.nrcBeefLactationEntries.clear();
    ActiveProblem back;
    // None of the cases writes this NRC 89 growing list, so reading must leave it as it was, even
    // for the NRC 89 tag.
    back.nrc89GrowingEntries = {"kept"};
    RecordImage image;
    ProblemWriter writer(q, emptyImage());
    ProblemReader(writer.image(), back);
    EXPECT_EQ(back.modelTag, q.modelTag) << c.tag;
    EXPECT_EQ(back.nrc89GrowingEntries, std::vector<std::string>{"kept"}) << c.tag;
    if (q.modelTag == kTagNrc89) {
      EXPECT_EQ(back.nrc89AnimalType, 2);
      EXPECT_EQ(back.nrc89LactatingEntries, q.nrc89LactatingEntries);
    } else if (q.modelTag == kTagNrc01) {
      EXPECT_EQ(back.nrc01AnimalEntries, q.nrc01AnimalEntries);
      EXPECT_EQ(back.nrc01BreedMilkEntries, q.nrc01BreedMilkEntries);
      EXPECT_EQ(back.nrc01EnvironmentEntries, q.nrc01EnvironmentEntries);
    } else if (q.modelTag == kTagNrcBeef) {
      EXPECT_EQ(back.nrcBeefAnimalType, 1);
      EXPECT_EQ(back.nrcBeefAnimalEntries, q.nrcBeefAnimalEntries);
      // The lactation inputs were cleared before the write and come back as an empty list.
      EXPECT_TRUE(back.nrcBeefLactationEntries.empty());
    }
  }
}

}  // namespace
}  // namespace vexa::problem

namespace vexa::problem {
namespace {

TEST(ActiveProblemState, ResetEmptiesEverythingButSystemAndEntryMode) {
  ActiveProblem p = fixture::sampleProblem(3, 4, 1, 1, kInraSystem);
  p.solutionCount = 2;
  // Sets a nonempty optimum state so that reset visibly clears it.
  p.optimumState = "E";
  p.reset();
  EXPECT_TRUE(p.feedNames.empty() && p.nutrientEntry.empty() && p.activeMatrix.empty() &&
              p.groupMembership.empty() && p.parameterItems.empty() && p.animalDescriptionLines.empty());
  EXPECT_FALSE(p.anyChanged());
  EXPECT_EQ(p.solutionCount, 0);
  EXPECT_EQ(p.optimumState, "");
  EXPECT_EQ(p.modelTag, "");
  // The nutrient system survives reset, and the entry mode ends at kDryMatter.
  EXPECT_EQ(p.nutrientSystem, kInraSystem);
  EXPECT_EQ(p.entryMode, kDryMatter);
}

// Keys are trimmed and case-folded with the Turkish letters, then compared as whole keys.
TEST(ActiveProblemState, RowsAreFoundByKeyTheTurkishWay) {
  ActiveProblem p;
  p.feedNames = {"Arpa", "Yonca İnce kıyılmış", "Mısır"};
  p.nutrientNames = {"DM", "DMI"};
  p.groupNames = {"Kaba yem"};
  EXPECT_EQ(p.findFeed("  yonca ince KIYILMIŞ "), 1);
  EXPECT_EQ(p.findFeed("MISIR"), 2);
  // "Mısır silajı" matches no stored name: a key must equal a name, a shared start is not enough.
  EXPECT_EQ(p.findFeed("Mısır silajı"), -1);
  EXPECT_EQ(p.findNutrient(" DMI"), 1);
  EXPECT_EQ(p.findNutrient("dmi"), 1);  // one key: i, ı, İ and I are one letter
  EXPECT_EQ(p.findGroup("KABA YEM"), 0);
}

TEST(ActiveProblemState, RemovingAFeedKeepsTheTablesInStep) {
  ActiveProblem p = fixture::sampleProblem(5, 3, 1, 2);
  // Keeps a copy of matrix row 1, so the cells left after the removal can be checked.
  const Cells before = p.activeMatrix[1];
  // These flags are cleared so that only removeFeedAt can raise them again.
  p.feedChanged = p.matChanged = p.groupChanged = false;
  p.removeFeedAt(2);
  EXPECT_EQ(p.feedNames.size(), 4u);
  EXPECT_EQ(p.feedEntry.size(), 4u);
  EXPECT_EQ(p.feedInStock.size(), 4u);
  EXPECT_EQ(p.manualFeedAmounts.size(), 4u);
  // The removed feed's column leaves each matrix row: cell 2 is gone and the later cells move up.
  EXPECT_EQ(p.activeMatrix[1], (Cells{before[0], before[1], before[3], before[4]}));
  // Group membership rows lose the same column.
  EXPECT_EQ(p.groupMembership[0].size(), 4u);
  EXPECT_TRUE(p.feedChanged && p.matChanged && p.groupChanged);
  p.matChanged = false;
  p.removeFeedAt(9);  // outside the table: nothing changes
  EXPECT_FALSE(p.matChanged);
  EXPECT_EQ(p.feedNames.size(), 4u);

  // Removing a nutrient drops its row from the active matrix as well.
  p.removeNutrientAt(2);
  EXPECT_EQ(p.nutrientNames.size(), 2u);
  EXPECT_EQ(p.activeMatrix.size(), 2u);
  // The sample has one ratio, and deleting the ratios of BM3 leaves none.
  p.deleteRatiosOfNutrient("BM3");
  EXPECT_TRUE(p.ratioEntry.empty());
}

}  // namespace
}  // namespace vexa::problem
