// The pickers without windows: what they list and in which order, the search, the ticks, the
// closing question, what a failing opener does, and record numbers beyond three digits.
#include <gtest/gtest.h>

#include "dialogs/pickers.h"
#include "dialogs/picking_fixture.h"
#include "problem/openers.h"
#include "problem/sample_library.h"

namespace vexa::test {
namespace {

using dialogs::FeedPicker;
using dialogs::FeedProfile;
using dialogs::InraFeedPicker;
using dialogs::NutrientPicker;

// Collects one field of the list's table server as trimmed strings, records 1 to recCount in the
// order the list shows them; std::get throws if that field does not hold a string.
std::vector<std::string> column(const dialogs::CheckList& list, const char* field) {
  std::vector<std::string> out;
  const auto server = list.list();
  for (long r = 1; r <= server->recCount(); ++r) {
    out.push_back(rt::RTrim(std::get<std::string>(server->valueAt(r, server->fieldPos(field)))));
  }
  return out;
}

// Gives the 1-based row of the first entry equal to name, or one past the last row when none
// matches: with names {"Arpa", "Buğday"}, "Buğday" gives 2 and "Zzz" gives 3.
long rowOf(const dialogs::CheckList& list, const std::string& name, const char* field = "YMNAME") {
  const auto names = column(list, field);
  return static_cast<long>(std::find(names.begin(), names.end(), name) - names.begin()) + 1;
}

TEST_F(PickingTest, FeedPickerListsGroupsInTurkishOrder) {
  FeedPicker picker;
  ASSERT_TRUE(picker.finishSetup());
  EXPECT_EQ(picker.groups(), (std::vector<std::string>{" < Select a FI Group > ", "All", "Concentrate", "Roughage",
                                                       "Feed mix"}));
  // The select prompt lists nothing, "All" leaves out record 4 whose name is empty, and "Feed mix"
  // takes in Buğday although its group text is " Feed mix" with a leading blank.
  const std::pair<std::string, std::vector<std::string>> cases[] = {
      {" < Select a FI Group > ", {}},
      {"All", {"Arpa", "Buğday", "Mısır", "Milk replacer", "Yonca"}},  // ı before i
      {"Concentrate", {"Arpa", "Mısır"}},
      {"Feed mix", {"Buğday", "Milk replacer"}},
  };
  for (const auto& [group, names] : cases) {
    picker.fillGroupFeedList(group);
    EXPECT_EQ(column(picker, "YMNAME"), names) << group;
  }
  picker.fillGroupFeedList("All");
  // The codes follow the listed order and match the fixture's KOD values: Arpa 1, Buğday 5, Mısır
  // 3, Milk replacer 6, Yonca 2, each right-aligned in three characters.
  EXPECT_EQ(column(picker, "KODU"), (std::vector<std::string>{"  1", "  5", "  3", "  6", "  2"}));
  picker.closePickerTables();
}

TEST_F(PickingTest, FeedPickerSearch) {
  FeedPicker picker;
  ASSERT_TRUE(picker.finishSetup());
  picker.fillGroupFeedList("All");  // Arpa, Buğday, Mısır, Milk replacer, Yonca
  // Ticks row 4, Milk replacer, so the CHK cases below have one ticked row and four unticked ones.
  picker.toggle(4);
  struct Case {
    std::string text;
    std::string column;
    bool fresh;  // typed anew (or the search line opened)
    // The row the search starts from.
    long current;
    // The row expected to be found, 0 when nothing matches.
    long found;
  };
  const Case cases[] = {
      {"b", "YMNAME", true, 1, 2},
      {"mi", "YMNAME", true, 1, 4},   // "mi" upper-cases to M and dotted İ: Milk, not Mısır
      {"MI", "YMNAME", true, 1, 3},   // dotless I: Mısır
      {"", "KODU", true, 3, 1},       // an empty text finds the first row
      {"z", "YMNAME", true, 1, 0},
      {"Y", "CHK", true, 1, 4},       // the first ticked row
      {"y", "CHK", true, 1, 1},       // the first row not ticked
      {"b", "YMNAME", false, 5, 5},   // Enter again: the row stays where it is
  };
  // A fresh case opens the search line first; newSearch must be true exactly when the search found
  // nothing.
  for (const Case& c : cases) {
    if (c.fresh) picker.openSearchLine();
    EXPECT_EQ(picker.findRow(c.text, c.column, c.current), c.found) << c.text << " in " << c.column;
    EXPECT_EQ(picker.newSearch(), c.found == 0);
  }
  picker.closePickerTables();
}

TEST_F(PickingTest, ClosingQuestionAndTicks) {
  struct Case {
    const char* what;
    // Runs inside the scripted modal after the list is filled with "All", so row 1 is Arpa and row
    // 2 is Buğday.
    std::function<void(FeedPicker&)> user;
    // Queued replies to the closing question, used in order.
    std::vector<Answer> answers;
    int questions;
    int result;
    // How many feed names the active problem holds afterwards.
    std::size_t feeds;
  };
  const Case cases[] = {
      {"Add without a tick", [](FeedPicker& f) { f.addClicked(); }, {}, 0, 0, 0},
      {"tick, Cancel, No", [](FeedPicker& f) { f.toggle(1); f.askToAddTicked(); }, {Answer::No}, 1, 0, 0},
      {"tick, Cancel, Yes", [](FeedPicker& f) { f.toggle(1); f.toggle(2); f.askToAddTicked(); }, {Answer::Yes}, 1, 1, 2},
      {"tick and untick, Cancel asks nothing", [](FeedPicker& f) { f.toggle(1); f.toggle(1); f.askToAddTicked(); }, {}, 0, 0, 0},
      {"Select All, Deselect All, Add", [](FeedPicker& f) { f.selectAllClicked(); f.deselectAllClicked(); f.addClicked(); }, {}, 0, 0, 0},
      {"Select All, Add", [](FeedPicker& f) { f.selectAllClicked(); f.addClicked(); }, {}, 0, 1, 5},
      {"ticks lost with another group", [](FeedPicker& f) { f.toggle(1); f.fillGroupFeedList("Roughage"); f.addClicked(); }, {}, 0, 0, 0},
  };
  // Each case gets a fresh prompter, so questions and answers do not carry over from the case
  // before.
  for (const Case& c : cases) {
    ScriptedPrompter prompter;
    for (Answer a : c.answers) prompter.answer(a);
    prompter.modal([&](ModalDialog& d) {
      auto& f = dynamic_cast<FeedPicker&>(d);
      f.fillGroupFeedList("All");
      c.user(f);
      return 0;
    });
    // The active problem is emptied so that the feed count checked below comes from this case
    // alone.
    problem::activeProblem() = problem::ActiveProblem();
    EXPECT_EQ(dialogs::runFeedPicker(""), c.result) << c.what;
    int questions = 0;
    // Only entries of kind "message" count as the closing question, and each must carry the same
    // text and caption.
    for (const auto& s : prompter.shown()) {
      if (s.kind != "message") continue;
      ++questions;
      EXPECT_EQ(s.text, "There are selected feed ingredients!\n\nWill you add it to the active matrix?");
      EXPECT_EQ(s.caption, "Warning...");
    }
    EXPECT_EQ(questions, c.questions) << c.what;
    EXPECT_EQ(problem::activeProblem().feedNames.size(), c.feeds) << c.what;
    // Both tables must be released after every run, whether or not anything was added.
    EXPECT_FALSE(problem::referenceMatrixServer || problem::nutrientDescSrv) << c.what << ": the tables are closed";
  }
}

// A problem file holds at most 85 feeds: the picker hands over only the new feeds that fit and
// refuses the rest, saying how many fit, before any price or limit is typed for them.
TEST_F(PickingTest, FeedsPastTheFileLimitAreRefusedAtThePicker) {
  ScriptedPrompter prompter;
  // The whole list is ticked and Add is pressed, and the picker's own result is handed back as the
  // modal's result.
  prompter.modal([](ModalDialog& d) {
    auto& f = dynamic_cast<FeedPicker&>(d);
    f.fillGroupFeedList("All");
    f.selectAllClicked();  // Arpa, Buğday, Mısır, Milk replacer, Yonca (Turkish order)
    f.addClicked();
    return f.dialogResult();
  });
  problem::ActiveProblem& p = problem::activeProblem();
  p = problem::ActiveProblem();
  // Fills the problem with 83 feeds, the last named Yonca, so that one of the five ticked feeds is
  // already present; each feed gets a row of blank 11-character cells and an in-stock flag.
  for (int i = 1; i <= 83; ++i) {
    const std::string key = i == 83 ? "Yonca" : "Own feed " + std::to_string(i);
    problem::Row row(problem::feedCell::CELLS, std::string(11, ' '));
    row[problem::feedCell::NAME] = rt::PadR(key, problem::kFeedNameWidth);
    p.feedNames.push_back(key);
    p.feedEntry.push_back(row);
    p.feedInStock.push_back(true);
  }
  // 85 - 83 = 2 places are free. Of the five ticked feeds Yonca is skipped, Arpa and Buğday fill
  // the places, and Mısır and Milk replacer are refused.
  EXPECT_EQ(dialogs::runFeedPicker(""), 1);
  // Two more fit: the first two new ones in the list; Yonca, already there, takes no place.
  ASSERT_EQ(p.feedNames.size(), 85u);
  EXPECT_EQ(p.feedNames[83], "Arpa");
  EXPECT_EQ(p.feedNames[84], "Buğday");
  ASSERT_EQ(prompter.messages().size(), 1u);
  const std::string box = prompter.messages()[0];
  EXPECT_NE(box.find("at most 85 feed ingredients"), std::string::npos) << box;
  EXPECT_NE(box.find("holds 83, so 2 more fit"), std::string::npos) << box;
  EXPECT_NE(box.find("\nMısır\nMilk replacer"), std::string::npos) << box;
  EXPECT_EQ(box.find("Yonca"), std::string::npos) << box;
  // Every matrix row, if there is one, must have grown to one cell per feed.
  for (const problem::Cells& row : p.activeMatrix) EXPECT_EQ(row.size(), 85u);
}

// The warning stays a few lines long however many feeds were ticked past the limit: it names
// how many were not added and the first five of them.
TEST(FeedsNotAddedText, NamesTheCountAndTheFirstFew) {
  std::vector<std::string> many;
  // 199 names, "Feed 1" to "Feed 199"; each case hands over the first count of them as the refused
  // feeds.
  for (int i = 1; i <= 199; ++i) many.push_back("Feed " + std::to_string(i));
  const std::string head =
      "A problem file holds at most 85 feed ingredients. The problem holds 84, so 1 more fit.\n\n";
  struct Case {
    std::size_t count;
    std::string text;
  };
  const Case cases[] = {
      {1, head + "This ticked feed ingredient was not added:\n\nFeed 1"},
      {5, head + "5 ticked feed ingredients were not added:\n\nFeed 1\nFeed 2\nFeed 3\nFeed 4\nFeed 5"},
      {6, head + "6 ticked feed ingredients were not added:\n\nFeed 1\nFeed 2\nFeed 3\nFeed 4\nFeed 5"
                 "\n... and 1 more."},
      {199, head + "199 ticked feed ingredients were not added:\n\nFeed 1\nFeed 2\nFeed 3\nFeed 4"
                   "\nFeed 5\n... and 194 more."},
  };
  for (const Case& c : cases) {
    const std::vector<std::string> refused(many.begin(), many.begin() + static_cast<long>(c.count));
    // With 84 held and 1 place left, every text shares the same head. One refused feed gets a
    // singular sentence, up to five are all named, and past five only the first five are named:
    // for 199, 199 - 5 = 194 are left as "and 194 more".
    EXPECT_EQ(dialogs::feedsNotAddedText(84, 1, refused), c.text) << c.count;
  }
}

// With these two files removed, the feed and nutrient pickers report MATKUMAD7.DBF and the INRA
// picker reports IFUSBMDESC.DBF.
TEST_F(PickingTest, AFailingOpenerShowsItsMessageAndNoPicker) {
  std::filesystem::remove(root() / "MATKUMAD7.DBF");
  std::filesystem::remove(root() / "IFUSBMDESC.DBF");
  ScriptedPrompter prompter;
  EXPECT_EQ(dialogs::runFeedPicker(""), 0);
  EXPECT_EQ(dialogs::runInraFeedPicker(), 0);
  EXPECT_EQ(dialogs::runNutrientPicker(FeedProfile::Standard), 0);
  EXPECT_EQ(prompter.messages(), (std::vector<std::string>{"There is no MATKUMAD7.DBF file..!",
                                                            "There is no IFUSBMDESC.DBF file..!",
                                                            "There is no MATKUMAD7.DBF file..!"}));
  // No modal dialog may be shown when the opener fails, and no table may stay open.
  for (const auto& s : prompter.shown()) EXPECT_NE(s.kind, "modal");
  EXPECT_FALSE(problem::referenceMatrixServer || problem::nutrientDescSrv);
}

TEST_F(PickingTest, RecordNumbersBeyondThreeDigitsPickTheRightFeed) {
  std::vector<FeedRecord> many;
  // 1005 feeds all in group "Big", so record numbers reach four digits.
  for (int i = 1; i <= 1005; ++i) many.push_back({{"YM_ADI", "Feed " + std::to_string(i)}, {"GRUBU", "Big"}, {"DM", "50"}});
  std::filesystem::remove(root() / "MATKUMAD7.DBF");
  // The matrix is made anew, so that writeRecords puts the first feed over its starting record and
  // the table holds exactly these 1005 records.
  ASSERT_TRUE(problem::createMatrixTable(problem::MatrixKind::Program));
  writeRecords(problem::MatrixKind::Program, many);
  FeedPicker picker;
  ASSERT_TRUE(picker.finishSetup());
  picker.fillGroupFeedList("Big");
  picker.toggle(rowOf(picker, "Feed 1003"));
  picker.addClicked();
  // picked() reports record numbers, here the four-digit 1003 of the ticked row.
  EXPECT_EQ(picker.picked(), std::vector<long>{1003});
  EXPECT_EQ(picker.dialogResult(), 1);
  EXPECT_EQ(problem::activeProblem().feedNames, std::vector<std::string>{"Feed 1003"});
}

// Each listed feed shows its own code, the one the matrix editor shows in "Cod", whatever
// record it stands in; the feed ticked is the feed added.
TEST_F(PickingTest, TheCodeShownIsTheFeedsOwnCode) {
  // Writes falling codes into KOD in record order, starting from first, so a feed's code no longer
  // equals its record number.
  auto giveCodes = [](problem::MatrixKind kind, int first) {
    EncipheredTableServer m(win::dataRoot() / problem::matrixInfo(kind).matrixFile, false, false);
    int code = first;
    for (m->goTop(); !m->eof(); m->skip()) m->putNumber("KOD", code--);
    m.close();
  };
  giveCodes(problem::MatrixKind::Program, 40);  // records 1 to 6: codes 40 down to 35
  FeedPicker picker;
  ASSERT_TRUE(picker.finishSetup());
  picker.fillGroupFeedList("All");  // Arpa (record 1), Buğday (5), Mısır (3), Milk replacer (6), Yonca (2)
  // Codes by record: Arpa 1 gets 40, Buğday 5 gets 36, Mısır 3 gets 38, Milk replacer 6 gets 35
  // and Yonca 2 gets 39.
  EXPECT_EQ(column(picker, "KODU"), (std::vector<std::string>{" 40", " 36", " 38", " 35", " 39"}));
  picker.toggle(rowOf(picker, "Mısır"));
  picker.addClicked();
  // Ticking Mısır, whose code is 38, still picks record 3.
  EXPECT_EQ(picker.picked(), std::vector<long>{3});
  EXPECT_EQ(problem::activeProblem().feedNames, std::vector<std::string>{"Mısır"});

  problem::activeProblem() = problem::ActiveProblem();
  // The five INRA records get 120 down to 116, so Barley grain (record 1) shows 120 and Wheat
  // grain (record 3) shows 118.
  giveCodes(problem::MatrixKind::Inra, 120);  // records 1 to 5: codes 120 down to 116
  InraFeedPicker inra;
  ASSERT_TRUE(inra.finishSetup());
  inra.chooseType("Concentrate");
  inra.chooseGroup("Grain feeds");  // Barley grain (record 1), Wheat grain (record 3)
  EXPECT_EQ(column(inra, "KODU"), (std::vector<std::string>{"120", "118"}));
  inra.toggle(rowOf(inra, "Wheat grain"));
  inra.addClicked();
  EXPECT_EQ(inra.picked(), std::vector<long>{3});
  // An INRA feed enters the problem under its INRA code, not under its name.
  EXPECT_EQ(problem::activeProblem().feedNames, std::vector<std::string>{"CC0011"});
}

TEST_F(PickingTest, LibraryModesListTheirOwnLibraries) {
  // Picks in this mode go to sampleFeedMat, so it is emptied before the test and again after it.
  problem::sampleFeedMat.clear();
  FeedPicker picker("Ornk");
  ASSERT_TRUE(picker.finishSetup());
  // The expected groups are the categories of the fixture's NRC feeds.
  EXPECT_EQ(picker.groups(), (std::vector<std::string>{" < Select a FI Group > ", "All", "Forage", "Grain"}));
  picker.fillGroupFeedList("Grain");
  // fieldPos gives 0 here because the list has no YMFIAT field.
  EXPECT_EQ(picker.list()->fieldPos("YMFIAT"), 0) << "no price column";
  picker.toggle(1);
  picker.addClicked();
  EXPECT_EQ(picker.dialogResult(), 1);
  EXPECT_EQ(problem::sampleFeedMat.size(), 1u);
  // A library pick leaves the active problem untouched.
  EXPECT_TRUE(problem::activeProblem().feedNames.empty());
  problem::sampleFeedMat.clear();
  // "ornk" in lower case falls back to Standard mode.
  EXPECT_EQ(FeedPicker("ornk").mode(), FeedPicker::Mode::Standard) << "the mode compares whole";
}

TEST_F(PickingTest, InraPickerTypesGroupsAndPrefixes) {
  InraFeedPicker picker;
  ASSERT_TRUE(picker.finishSetup());
  // Before a type is chosen, the group choice is off and the list is empty.
  EXPECT_FALSE(picker.groupEnabled());
  EXPECT_EQ(picker.rowCount(), 0);
  picker.chooseType("Mineral");
  EXPECT_FALSE(picker.groupEnabled());
  // Mineral lists its feed at once, with no group to choose.
  EXPECT_EQ(column(picker, "YMNAME"), std::vector<std::string>{"Limestone"});
  picker.chooseType("Roughage");
  EXPECT_TRUE(picker.groupEnabled());
  EXPECT_EQ(picker.groupList().front(), "< Choose a FI Group >");
  // The group list is the prompt plus five groups.
  EXPECT_EQ(picker.groupList().size(), 6u);
  EXPECT_EQ(picker.rowCount(), 0);
  picker.chooseGroup("Silages");  // FE: the group of the first FE feed, both silages
  // Both silages are listed by name, Grass silage (record 5) before Maize silage (record 2), and
  // the INRKODU column keeps the full eight-character code FE002000.
  EXPECT_EQ(column(picker, "YMNAME"), (std::vector<std::string>{"Grass silage", "Maize silage, 30 pc DM, dented"}));
  EXPECT_EQ(column(picker, "INRKODU"), (std::vector<std::string>{"FE0030", "FE002000"}));
  picker.toggle(1);
  // Choosing the prompt empties the list, and the tick on row 1 goes with it.
  picker.chooseGroup("< Choose a FI Group >");
  EXPECT_FALSE(picker.anyChecked()) << "an emptied list keeps no ticks";
  picker.addClicked();
  EXPECT_EQ(picker.dialogResult(), 0);
  EXPECT_TRUE(problem::activeProblem().feedNames.empty()) << "nothing the user cannot see is added";

  InraFeedPicker again;
  ASSERT_TRUE(again.finishSetup());
  again.chooseType("Concentrate");
  again.chooseGroup("Grain feeds");
  again.selectAllClicked();
  again.addClicked();
  EXPECT_EQ(again.dialogResult(), 1);
  // Select All adds both grain feeds, keyed by their codes, in the order the list shows them.
  EXPECT_EQ(problem::activeProblem().feedNames, (std::vector<std::string>{"CC0010", "CC0011"}));
}

// A feed is listed under the type and group its group text or its code puts it in, whichever
// the nutritionist gave (a feed typed into the editor's grid has often only one of them), with
// every text; an empty list says why.
TEST_F(PickingTest, InraPickerListsFeedsWhereTheirGroupOrCodePutsThem) {
  std::filesystem::remove(root() / "IFUSKUMAD.DBF");
  ASSERT_TRUE(problem::createMatrixTable(problem::MatrixKind::Inra));
  // Meadow hay has only a group text, Alfalfa hay only a code, and Barley grain a group text in
  // other case ("grain FEEDS"), which tests each way of placing a feed.
  writeRecords(problem::MatrixKind::Inra,
               {{{"INR_FKOD", "FE0010"}, {"GRUBU", "Silages"}, {"YM_ADI", "Maize silage"},
                 {"CUT_PRES", "Chopped, ensiled"}},
                {{"GRUBU", "Dry weed"}, {"YM_ADI", "Meadow hay"}, {"CUT_PRES", "1st cut, field dried"}},
                {{"INR_FKOD", "FF0010"}, {"YM_ADI", "Alfalfa hay"}},
                {{"INR_FKOD", "CC0010"}, {"GRUBU", "grain FEEDS"}, {"YM_ADI", "Barley grain"}}});
  InraFeedPicker picker;
  ASSERT_TRUE(picker.finishSetup());
  EXPECT_EQ(picker.notice(), "");
  picker.chooseType("Roughage");
  EXPECT_EQ(picker.notice(), "") << "nothing chosen yet, nothing to say";
  picker.chooseGroup("Dry weed");
  // Alfalfa hay lands in "Dry weed" through its FF code alone; its missing cut text shows as
  // empty.
  EXPECT_EQ(column(picker, "YMNAME"), (std::vector<std::string>{"Alfalfa hay", "Meadow hay"}));
  EXPECT_EQ(column(picker, "CUTPRES"), (std::vector<std::string>{"", "1st cut, field dried"}));
  picker.chooseGroup("Silages");
  EXPECT_EQ(column(picker, "YMNAME"), std::vector<std::string>{"Maize silage"});
  EXPECT_EQ(column(picker, "CUTPRES"), std::vector<std::string>{"Chopped, ensiled"});
  picker.chooseType("Concentrate");
  picker.chooseGroup("Dry roughage");
  EXPECT_EQ(picker.rowCount(), 0) << "no roughage is listed among the concentrates";
  // An empty group among the concentrates gives a notice naming both the group and the type.
  EXPECT_EQ(picker.notice(), "The INRA-2018 matrix has no feed ingredient of the group Dry roughage (Concentrate).");
  picker.chooseGroup("Grain feeds");
  EXPECT_EQ(column(picker, "YMNAME"), std::vector<std::string>{"Barley grain"});
  picker.chooseType("Vitamin");
  // A type with no feed at all gives a notice naming only the type.
  EXPECT_EQ(picker.notice(), "The INRA-2018 matrix has no feed ingredient of the type Vitamin.");
  picker.closePickerTables();
}

// The INRA matrix as it ships, its one blank starting record: every type and group is empty,
// and the picker says so and how feeds are entered.
TEST_F(PickingTest, AnEmptyInraMatrixSaysHowToEnterFeeds) {
  std::filesystem::remove(root() / "IFUSKUMAD.DBF");
  // A freshly created INRA matrix holds only its blank starting record.
  ASSERT_TRUE(problem::createMatrixTable(problem::MatrixKind::Inra));
  InraFeedPicker picker;
  ASSERT_TRUE(picker.finishSetup());
  // The empty-matrix notice is shown right after setup and stays in place for every pair of type
  // and group.
  EXPECT_EQ(picker.notice(), dialogs::kInraMatrixEmpty);
  for (const std::string& type : InraFeedPicker::types()) {
    picker.chooseType(type);
    for (const std::string& group : InraFeedPicker::groupsOf(type)) {
      picker.chooseGroup(group);
      EXPECT_EQ(picker.rowCount(), 0) << type << " " << group;
      EXPECT_EQ(picker.notice(), dialogs::kInraMatrixEmpty) << type << " " << group;
    }
  }
  picker.closePickerTables();
}

TEST_F(PickingTest, NutrientPickerAddsInDefinitionOrder) {
  ScriptedPrompter prompter;
  // Yes answers the closing question asked by askToAddTicked.
  prompter.answer(Answer::Yes);
  prompter.modal([](ModalDialog& d) {
    auto& n = dynamic_cast<NutrientPicker&>(d);
    EXPECT_EQ(n.caption(), "Add Nutrients  Dialog");
    EXPECT_EQ(column(n, "BMNAME").front(), "DM");
    EXPECT_EQ(column(n, "NUM").front(), "  1");
    // CALCIUM is ticked before CP, yet the expected names put CP first, in definition order, after
    // the DMI already there.
    n.toggle(rowOf(n, "CALCIUM", "BMNAME"));
    n.toggle(rowOf(n, "CP", "BMNAME"));
    n.askToAddTicked();
    return 0;
  });
  problem::ActiveProblem& p = problem::activeProblem();
  // One feed and one nutrient are already in the problem, so the picked nutrients are appended
  // after DMI.
  addFeed(p, "Arpa");
  addNutrient(p, "DMI", "Kg/Kg");
  EXPECT_EQ(dialogs::runNutrientPicker(FeedProfile::Standard), 1);
  EXPECT_EQ(p.nutrientNames, (std::vector<std::string>{"DMI", "CP", "CALCIUM"}));
  EXPECT_EQ(prompter.messages(), std::vector<std::string>{"There are selected nutrients!\n\nAdd to the active matrix?"});

  // The INRA profile lists UFL as its second definition row; pressing Add with nothing ticked
  // leaves the result at 0.
  NutrientPicker untouched(FeedProfile::Inra);
  ASSERT_TRUE(untouched.finishSetup());
  EXPECT_EQ(column(untouched, "BMNAME")[1], "UFL");
  untouched.addClicked();
  EXPECT_EQ(untouched.dialogResult, 0);
}

}  // namespace
}  // namespace vexa::test
