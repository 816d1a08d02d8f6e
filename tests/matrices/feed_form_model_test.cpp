// The rules the feed forms share and those of the program matrix's two forms, without a
// window: the nutrient list, typed values, Delete, the key fields, the air-dry conversion, the
// calculator run and every way a form closes.
#include "matrices/feed_form_model.h"
#include "matrices/nutrient_values.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

#include "common/operation_state.h"
#include "matrices/nutrient_save.h"
#include "matrices/program_feed_forms.h"
#include "platform/prompt/clock.h"
#include "platform/prompt/scripted_prompter.h"
#include "platform/rt/strings.h"
#include "problem/matrix_tables.h"
#include "support/test_support.h"

namespace vexa::matrices {
namespace {

namespace fs = std::filesystem;

const std::string kBlank(11, ' ');

class FeedFormFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    resetOperationState();
    fs::create_directories(currentFolder());
  }

  // The definition table of a matrix kind in the current operation's folder.
  static void definitions(MatrixKind kind, const std::vector<NutrientDefinition>& defs) {
    writeDefinitions(currentFolder() / problem::matrixInfo(kind).definitionFile, defs);
  }

  // The program matrix in memory: feeds "Feed 1".."Feed n" with the groups in turn, one value
  // column per short name, values from `values` (row by row, shorter rows blank).
  static std::unique_ptr<MatrixStore> programStore(int feeds, const std::vector<std::string>& columns,
                                                   const std::vector<std::string>& groups = {"Roughage"},
                                                   const std::vector<std::vector<std::string>>& values = {}) {
    std::vector<ArrayField> fields = {{"KOD", 'N', 3, 0}, {"YM_ADI", 'C', 30, 0}, {"FIATI", 'C', 11, 0},
                                      {"GRUBU", 'C', 11, 0}};
    for (const std::string& c : columns) fields.push_back({c, 'C', 11, 0});
    std::vector<ArrayRow> rows;
    for (int i = 1; i <= feeds; ++i) {
      ArrayRow row = {static_cast<double>(i), rt::PadR("Feed " + std::to_string(i), 30), "      1.000",
                      rt::PadR(groups[static_cast<std::size_t>(i - 1) % groups.size()], 11)};
      for (std::size_t c = 0; c < columns.size(); ++c) {
        const auto r = static_cast<std::size_t>(i - 1);
        row.emplace_back(r < values.size() && c < values[r].size() ? values[r][c] : kBlank);
      }
      rows.push_back(std::move(row));
    }
    return std::make_unique<MatrixStore>(MatrixKind::Program, std::move(fields), std::move(rows), 4);
  }

  // DM (4 decimals), a definition without short name, CP (2), NDF (1).
  static void programDefinitions() {
    definitions(MatrixKind::Program, {{1, "Dry Matter", "DM", "%", 4},
                                      {2, "Not a column", "", "%", 2},
                                      {3, "Crude Protein", "CP", "%", 2},
                                      {4, "Neutral Detergent Fiber", "NDF", "%", 1}});
  }

  test::TempHome home;
  ScriptedPrompter prompts;
};

std::string v(const char* text) { return rt::PadL(text, 11); }

TEST_F(FeedFormFixture, RowsFollowTheDefinitionsWithAShortNameEachForTheNextField) {
  programDefinitions();
  auto store = programStore(3, {"DM", "CP", "NDF"}, {"Roughage"}, {{}, {v("35.0000"), v("8.50"), v("45.0")}});
  ProgramExistingFeedForm form;
  ASSERT_TRUE(form.open(*store, 2));
  ASSERT_EQ(form.rowCount(), 3);
  // The record without a short name gives no row: CP is row 2 and takes the second field.
  EXPECT_EQ(form.shortName(2), "CP");
  EXPECT_EQ(form.values(), (std::vector<std::string>{v("35.0000"), v("8.50"), v("45.0")}));
  EXPECT_EQ(form.decimals(), (std::vector<int>{4, 2, 1}));
  for (long r = 1; r <= 3; ++r) {
    EXPECT_EQ(form.original(r), form.value(r));
    EXPECT_FALSE(form.highlighted(r)) << r;
  }
  EXPECT_EQ(form.key("codeEdit"), "  2");
  EXPECT_EQ(form.key("feedNameEdit"), "Feed 2");
  EXPECT_EQ(form.key("priceEdit"), "      1.000");
  EXPECT_EQ(form.key("groupCombo"), "Roughage");
  EXPECT_FALSE(form.changed());
}

// Every form keeps a typed value with the decimals of its nutrient's definition; a value that
// would lose digits, or that its unit does not allow, is refused and the row keeps its value.
TEST_F(FeedFormFixture, ATypedValueTakesTheRowsDecimalsOrIsRefused) {
  programDefinitions();
  auto store = programStore(1, {"DM", "CP", "NDF"}, {"Roughage"}, {{v("35.0000"), v("8.50")}});
  ProgramNewFeedForm fresh;
  ProgramExistingFeedForm existing;
  ASSERT_TRUE(fresh.open(*store, 1));
  ASSERT_TRUE(existing.open(*store, 1));
  struct Case {
    const FeedFormModel& form;
    long row;
    const char* typed;
    std::string stored;   // empty: refused
    std::string refusal;
  } cases[] = {
      {fresh, 2, "12,5", "      12.50", ""},  // CP: its 2 decimals, in both forms
      {existing, 2, "12,5", "      12.50", ""},
      {fresh, 3, "3.10", "        3.1", ""},  // NDF: 1 decimal; a trailing zero loses nothing
      {fresh, 1, " 35,25 ", "    35.2500", ""},
      {fresh, 2, "abc", kBlank, ""},  // no digits: no value
      {fresh, 2, "", kBlank, ""},
      {fresh, 2, "3.14159", "",
       "CP (Crude Protein, %) is kept with 2 decimals: 3.14159 would lose digits. The value stays empty."},
      {existing, 2, "-5", "", "CP (Crude Protein, %) takes values from 0 to 625: -5 is refused. The value stays 8.50."},
      {existing, 1, "250", "",
       "DM (Dry Matter, %) takes values from 0 to 100: 250 is refused. The value stays 35.0000."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed);
    const FeedFormModel::Typed t = c.form.typedCellValue(c.row, c.typed);
    EXPECT_EQ(t.text, c.stored);
    EXPECT_EQ(t.refusal.value_or(""), c.refusal);
  }
  // Typed as the grid stores it: a refusal is said and nothing changes.
  EXPECT_FALSE(existing.typeValue(1, "250"));
  EXPECT_EQ(existing.value(1), v("35.0000"));
  EXPECT_FALSE(existing.changed());
  ASSERT_EQ(prompts.messages().size(), 1u);
  EXPECT_EQ(prompts.messages().back(),
            "DM (Dry Matter, %) takes values from 0 to 100: 250 is refused. The value stays 35.0000.");
}

TEST_F(FeedFormFixture, DeleteClearsTheValueCellOnly) {
  programDefinitions();
  auto store = programStore(1, {"DM", "CP", "NDF"}, {"Roughage"}, {{v("35.0000"), v("8.50")}});
  ProgramExistingFeedForm form;
  ASSERT_TRUE(form.open(*store, 1));
  EXPECT_FALSE(form.deleteSelection(2, 5));  // the original value
  EXPECT_FALSE(form.deleteSelection(2, 2));  // the name
  EXPECT_FALSE(form.changed());
  EXPECT_EQ(form.value(2), v("8.50"));
  EXPECT_TRUE(form.deleteSelection(2, form.valueField()));
  EXPECT_EQ(form.value(2), kBlank);
  EXPECT_EQ(form.original(2), v("8.50"));
  EXPECT_TRUE(form.changed());
  EXPECT_TRUE(form.highlighted(2));
}

TEST_F(FeedFormFixture, TheConversionDividesByDryMatterAndLeavesBlanksBlank) {
  struct Case {
    const char* what;
    std::vector<std::string> given;  // DM, CP, NDF as typed (stored) values
    bool converts;
    std::vector<std::string> after;
  } cases[] = {
      {"DM 25, CP 5", {v("25.0000"), v("5.0000"), kBlank}, true, {v("25.0000"), v("20.0000"), kBlank}},
      {"DM 50 doubles, written with 4 decimals", {v("50.0000"), v("3.33"), v("12.3")}, true,
       {v("50.0000"), v("6.6600"), v("24.6000")}},
      {"DM 30: rounded to the row's decimals", {v("30.0000"), v("1.00"), v("2.0")}, true,
       {v("30.0000"), v("3.3300"), v("6.7000")}},
      {"DM 0 refuses", {v("0.0000"), v("5.0000"), kBlank}, false, {v("0.0000"), v("5.00"), kBlank}},
      {"DM blank refuses", {kBlank, v("5.0000"), kBlank}, false, {kBlank, v("5.00"), kBlank}},
  };
  programDefinitions();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    auto store = programStore(1, {"DM", "CP", "NDF"});
    ProgramNewFeedForm form;
    ASSERT_TRUE(form.open(*store, 1));
    for (long r = 1; r <= 3; ++r) form.typeValue(r, c.given[static_cast<std::size_t>(r - 1)]);
    form.selectBasis(Basis::AirDry);
    const std::size_t before = prompts.shown().size();
    EXPECT_EQ(form.convertToDryMatterBasis(), c.converts);
    EXPECT_EQ(form.values(), c.after);
    EXPECT_EQ(form.basis(), c.converts ? Basis::DryMatter : Basis::AirDry);
    if (!c.converts) {
      ASSERT_EQ(prompts.shown().size(), before + 1);
      EXPECT_EQ(prompts.shown().back().text, "Dry Matter percentage (% DM) was not entered...");
      EXPECT_EQ(prompts.shown().back().caption, "Warning...");
    }
  }
}

// How a form closes, as a table of the buttons pressed and the answers given.
TEST_F(FeedFormFixture, ClosingAsAStateTable) {
  enum class Press { Save, Cancel, SaveAs };
  struct Case {
    const char* what;
    bool existing;
    bool change;       // a value typed before the press
    bool airDryNoDm;   // "Air Dry" chosen with no dry-matter value
    Press press;
    std::vector<Answer> answers;
    bool closes;
    int result;
    bool saveAs;
    int questions;  // Yes/No boxes shown
  } cases[] = {
      {"unchanged Save cancels", false, false, false, Press::Save, {}, true, 0, false, 0},
      {"changed Save saves", false, true, false, Press::Save, {}, true, 1, false, 0},
      {"unchanged Cancel asks nothing", false, false, false, Press::Cancel, {}, true, 0, false, 0},
      {"Cancel after a change, Yes saves", false, true, false, Press::Cancel, {Answer::Yes}, true, 1, false, 1},
      {"Cancel after a change, No discards", false, true, false, Press::Cancel, {Answer::No}, true, 0, false, 1},
      {"a refused Save stays open", false, true, true, Press::Save, {}, false, 0, false, 0},
      {"a refused Save after the question's Yes stays open", false, true, true, Press::Cancel, {Answer::Yes}, false,
       0, false, 1},
      {"a refused Save of the selected feed stays open", true, true, true, Press::Save, {}, false, 0, false, 0},
      {"a refused Save As stays open", true, true, true, Press::SaveAs, {Answer::Yes}, false, 0, false, 1},
      {"an unchanged Save As saves a copy", true, false, false, Press::SaveAs, {Answer::Yes}, true, 1, true, 1},
      {"Save As, No cancels", true, true, false, Press::SaveAs, {Answer::No}, true, 0, false, 1},
  };
  programDefinitions();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ScriptedPrompter script;
    for (Answer a : c.answers) script.answer(a);
    auto store = programStore(1, {"DM", "CP", "NDF"});
    std::unique_ptr<FeedFormModel> form;
    if (c.existing) form = std::make_unique<ProgramExistingFeedForm>();
    else form = std::make_unique<ProgramNewFeedForm>();
    ASSERT_TRUE(form->open(*store, 1));
    if (c.change) form->typeValue(2, "5");
    if (c.airDryNoDm) form->selectBasis(Basis::AirDry);
    const std::vector<std::string> typed = form->values();
    bool closes = false;
    switch (c.press) {
      case Press::Save: closes = form->saveClicked(); break;
      case Press::Cancel: closes = form->cancelClicked(); break;
      case Press::SaveAs: closes = form->saveAsClicked(); break;
    }
    EXPECT_EQ(closes, c.closes);
    EXPECT_EQ(form->dialogResult(), c.result);
    EXPECT_EQ(form->isSaveAs(), c.saveAs);
    EXPECT_TRUE(script.exhausted());
    int questions = 0;
    for (const auto& s : script.shown()) questions += s.buttons == MsgButtons::YesNo;
    EXPECT_EQ(questions, c.questions);
    if (!c.closes) {
      // The message, then the form with its edits, still changed.
      EXPECT_EQ(script.messages().back(), "Dry Matter percentage (% DM) was not entered...");
      EXPECT_EQ(form->values(), typed);
      EXPECT_TRUE(form->changed());
    }
    if (c.result == 1) EXPECT_EQ(form->handOver().formNutrientValues, form->values());
  }
}

// "Air Dry" chosen on a selected feed and Save pressed with no other change converts the
// values as after any change; it never closes as if nothing had been asked.
TEST_F(FeedFormFixture, AirDryAloneThenSaveConvertsTheSelectedFeed) {
  programDefinitions();
  auto store = programStore(1, {"DM", "CP", "NDF"}, {"Roughage"}, {{v("25.0000"), v("5.00"), v("10.0")}});
  ProgramExistingFeedForm form;
  ASSERT_TRUE(form.open(*store, 1));
  form.selectBasis(Basis::AirDry);
  EXPECT_FALSE(form.changed());
  EXPECT_TRUE(form.saveClicked());
  ASSERT_EQ(form.dialogResult(), 1);
  EXPECT_EQ(form.handOver().formNutrientValues, (std::vector<std::string>{v("25.0000"), v("20.0000"), v("40.0000")}));
  // The same on the dry-matter basis is Save without a change: nothing is handed over.
  ProgramExistingFeedForm unchanged;
  ASSERT_TRUE(unchanged.open(*store, 1));
  EXPECT_TRUE(unchanged.saveClicked());
  EXPECT_EQ(unchanged.dialogResult(), 0);
}

TEST_F(FeedFormFixture, TheCloseQuestionAsksWhetherToSave) {
  programDefinitions();
  auto store = programStore(1, {"DM", "CP", "NDF"});
  ProgramNewFeedForm form;
  ASSERT_TRUE(form.open(*store, 1));
  form.typeValue(1, "30");
  prompts.answer(Answer::No);
  EXPECT_TRUE(form.requestClose());
  ASSERT_EQ(prompts.shown().size(), 1u);
  EXPECT_EQ(prompts.shown()[0].caption, "Warning...");
  EXPECT_EQ(prompts.shown()[0].text, "The content of the selected Feed Item has changed!\n\nDo you want to save?");
  EXPECT_EQ(prompts.shown()[0].icon, MsgIcon::Question);
  EXPECT_EQ(form.dialogResult(), 0);
}

TEST_F(FeedFormFixture, EveryChangeOfAKeyFieldMarksTheForm) {
  programDefinitions();
  auto store = programStore(2, {"DM", "CP", "NDF"});
  struct Case {
    const char* what;
    void (*act)(FeedFormModel&);
    bool changed;
  } cases[] = {
      {"a typed name", [](FeedFormModel& f) { f.typeKey("feedNameEdit", "Oats"); }, true},
      {"a group typed into the box", [](FeedFormModel& f) { f.typeKey("groupCombo", "Minerals"); }, true},
      {"a group chosen from the list", [](FeedFormModel& f) { f.chooseKey("groupCombo", "Roughage"); }, true},
      {"a price typed", [](FeedFormModel& f) { f.typeKey("priceEdit", "2"); }, true},
      {"the same text again", [](FeedFormModel& f) { f.typeKey("feedNameEdit", ""); }, false},
      {"leaving a field untouched", [](FeedFormModel& f) { (void)f.leaveKey("priceEdit"); }, false},
  };
  for (const Case& c : cases) {
    ProgramNewFeedForm form;
    ASSERT_TRUE(form.open(*store, 1));
    c.act(form);
    EXPECT_EQ(form.changed(), c.changed) << c.what;
  }
  // A typed group alone is saved: the form hands it over.
  ProgramNewFeedForm form;
  ASSERT_TRUE(form.open(*store, 1));
  form.typeKey("groupCombo", "Minerals");
  EXPECT_TRUE(form.saveClicked());
  EXPECT_EQ(form.dialogResult(), 1);
  EXPECT_EQ(form.handOver().formGroup, "Minerals");
}

TEST_F(FeedFormFixture, NewProgramFeedShowsTheNextCodeTheGroupsAndAThreeDecimalPrice) {
  programDefinitions();
  auto store = programStore(57, {"DM", "CP", "NDF"}, {"Roughage", "", "Concentrate", "Çayır", "Roughage", "Cereal"});
  store->server().goTo(12);  // the editor inserts the new feed in the middle
  ProgramNewFeedForm form;
  ASSERT_TRUE(form.open(*store, 12));
  EXPECT_EQ(form.key("codeEdit"), " 58");
  EXPECT_EQ(form.choices("groupCombo"), (std::vector<std::string>{"Cereal", "Concentrate", "Çayır", "Roughage"}));
  struct Price {
    const char* typed;
    std::string left;
  } prices[] = {{"12,5", "     12.500"}, {"", ""}, {"-3", "     -3.000"}, {"7.12345", "    7.12345"}};
  for (const Price& p : prices) {
    form.typeKey("priceEdit", p.typed);
    EXPECT_EQ(form.leaveKey("priceEdit"), p.left) << p.typed;
  }
  // A price still in its field when Save is pressed is handed over normalised, trimmed.
  form.typeKey("feedNameEdit", "  Oat hay ");
  form.typeKey("priceEdit", "2,5");
  ASSERT_TRUE(form.saveClicked());
  EXPECT_EQ(form.handOver().formPrice, "2.500");
  EXPECT_EQ(form.handOver().formFeedName, "Oat hay");
  EXPECT_EQ(form.handOver().formNutrientValues, (std::vector<std::string>{kBlank, kBlank, kBlank}));
  // A code of four digits is shown whole.
  auto big = programStore(1000, {"DM"});
  ProgramNewFeedForm wide;
  ASSERT_TRUE(wide.open(*big, 1));
  EXPECT_EQ(wide.key("codeEdit"), "1001");
}

// A number typed into a key field keeps its digits: more decimals than the field's own stay
// where they fit its width, and where they do not the text stays as typed and Save refuses it,
// naming the decimals the field holds. Nothing is cut without a word.
TEST_F(FeedFormFixture, TypedNumbersKeepTheirDecimalsOrAreRefused) {
  struct Case {
    int decimals;
    int width;
    const char* typed;
    std::optional<std::string> kept;
  } cases[] = {
      {2, 11, "0.045", "      0.045"},  // not 0.04
      {2, 11, "0,5", "       0.50"},
      {3, 11, "-1.23456", "   -1.23456"},
      {2, 8, "0.045", "      0.045"},      // an 8-wide field: 0.045 fits
      {2, 8, "0.0451234", std::nullopt},   // 9 characters
      {3, 11, "0.0451234567891", std::nullopt},
      {0, 11, "12.5", "       12.5"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(keptTypedNumber(c.typed, c.decimals, c.width), c.kept) << c.typed;
    EXPECT_EQ(typedNumberRefusal(c.typed, c.decimals, c.width).has_value(), !c.kept.has_value()) << c.typed;
  }
  EXPECT_EQ(typedNumberRefusal("0.0451234", 2, 8),
            "The value \"0.0451234\" has 7 decimals; its field holds 6 decimals for it (at most 8 characters).");

  programDefinitions();
  auto store = programStore(3, {"DM"});
  ProgramNewFeedForm form;
  ASSERT_TRUE(form.open(*store, 1));
  form.typeKey("feedNameEdit", "Grass silage");
  form.typeKey("priceEdit", "0.0451234567891");
  EXPECT_EQ(form.leaveKey("priceEdit"), "0.0451234567891") << "kept as typed";
  EXPECT_FALSE(form.saveClicked());
  EXPECT_EQ(prompts.messages().back(),
            "The value \"0.0451234567891\" has 13 decimals; its field holds 9 decimals for it (at most 11 characters).");
  EXPECT_EQ(form.dialogResult(), 0);
  form.typeKey("priceEdit", "0.0455");
  ASSERT_TRUE(form.saveClicked());
  EXPECT_EQ(form.handOver().formPrice, "0.0455");
}

class CalculatorFixture : public FeedFormFixture {
 protected:
  void SetUp() override {
    FeedFormFixture::SetUp();
    definitions(MatrixKind::Program, {{1, "Dry Matter", "DM", "%", 4},
                                      {2, "Crude Protein", "CP", "%", 2},
                                      {3, "Digestible Crude Protein", "DCP", "%", 2},
                                      {4, "Metabolisable Energy", "ME_RU", "Mcal/kg", 4},
                                      {5, "Potassium", "K", "%", 2},
                                      {6, "Sodium", "Na", "%", 2},
                                      {7, "Chlorine", "Cl", "%", 2},
                                      {8, "Sulphur", "S", "%", 2},
                                      {9, "DCAD", "DCAD", "mEq/kg", 2}});
    store = programStore(3, {"DM", "CP", "DCP", "ME_RU", "K", "Na", "Cl", "S", "DCAD"});
    ASSERT_TRUE(form.open(*store, 1));
    form.showWait = [this]() -> std::shared_ptr<void> {
      ++waits;
      waitedFrom = clock.now();
      return std::shared_ptr<void>(nullptr, [this](void*) { waitEnded = clock.now(); });
    };
  }
  void type(const std::vector<std::pair<long, const char*>>& typed) {
    for (const auto& [row, text] : typed) form.typeValue(row, text);
  }

  ManualClock clock;
  std::unique_ptr<MatrixStore> store;
  ProgramNewFeedForm form;
  int waits = 0;
  Clock::TimePoint waitedFrom{}, waitEnded{};
};

TEST_F(CalculatorFixture, CalculateConvertsAirDryValuesFirstThenFillsTheDerivedOnes) {
  type({{1, "40"}, {2, "8"}, {5, "0.4"}, {6, "0.1"}, {7, "0.2"}, {8, "0.1"}});
  form.selectBasis(Basis::AirDry);
  form.setFormulasOn(true);
  form.setKey("groupCombo", "Roughage");
  prompts.answer(Answer::Yes);
  form.calculateClicked();
  EXPECT_EQ(form.basis(), Basis::DryMatter);
  EXPECT_EQ(form.value(2), v("20.0000"));  // 8 as fed at 40 % DM
  EXPECT_EQ(form.value(3), v("15.0000"));  // DCP from the converted CP: 0.9 x 20 - 3
  EXPECT_EQ(form.value(4), kBlank);        // nothing to compute ME from
  // DCAD from the converted minerals: 1000 x (10/39 + 2.5/23 - 5/35.5 - 2.5/16)
  EXPECT_EQ(form.value(9), v("68.0108"));
  EXPECT_EQ(prompts.messages(), (std::vector<std::string>{"Can some nutrients\nbe calculated by applying general formulas?"}));
  EXPECT_EQ(waits, 1);
  EXPECT_EQ(waitEnded - waitedFrom, std::chrono::milliseconds(500));
  EXPECT_FALSE(form.formulasOn());
  EXPECT_FALSE(form.calculateEnabled());
  EXPECT_TRUE(form.changed());
}

TEST_F(CalculatorFixture, DecliningTheQuestionKeepsTheBoxTickedAndStillComputesDcad) {
  type({{2, "18"}, {5, "1.2"}, {6, "0.2"}, {7, "0.4"}, {8, "0.2"}});
  form.setFormulasOn(true);
  prompts.answer(Answer::No);
  form.calculateClicked();
  EXPECT_EQ(form.value(3), kBlank);  // no DCP: the calculator did not run
  EXPECT_EQ(form.value(9), v("156.9728"));
  EXPECT_EQ(waits, 0);
  EXPECT_TRUE(form.formulasOn());
  EXPECT_TRUE(form.calculateEnabled());
}

TEST_F(CalculatorFixture, NothingToCalculateFromGivesTheNotice) {
  form.setFormulasOn(true);
  form.calculateClicked();
  ASSERT_EQ(prompts.shown().size(), 1u);
  EXPECT_EQ(prompts.shown()[0].caption, "Warning...");
  EXPECT_EQ(prompts.shown()[0].text, "No data has been entered yet...");
  EXPECT_FALSE(form.changed());
  // With the box unticked Calculate does nothing at all.
  type({{2, "18"}});
  form.setFormulasOn(false);
  form.calculateClicked();
  EXPECT_EQ(form.value(3), kBlank);
  EXPECT_EQ(prompts.shown().size(), 1u);
}

TEST_F(CalculatorFixture, CalculateWithAirDryAndNoDryMatterStops) {
  type({{2, "18"}});
  form.selectBasis(Basis::AirDry);
  form.setFormulasOn(true);
  form.calculateClicked();
  EXPECT_EQ(prompts.messages(), (std::vector<std::string>{"Dry Matter percentage (% DM) was not entered..."}));
  EXPECT_EQ(form.value(2), v("18.00"));
  EXPECT_EQ(form.value(3), kBlank);
}

TEST_F(FeedFormFixture, SelectedProgramFeedConvertsWhatItHandsOverAndKeepsTheGrid) {
  programDefinitions();
  auto store = programStore(2, {"DM", "CP", "NDF"}, {"Roughage"},
                            {{}, {v("50.000"), v("4.25"), kBlank}});
  ProgramExistingFeedForm form;
  ASSERT_TRUE(form.open(*store, 2));
  form.typeValue(2, "4.5");
  EXPECT_TRUE(form.highlighted(2));
  form.typeValue(3, "30");
  EXPECT_FALSE(form.highlighted(3));  // its original value is blank
  form.selectBasis(Basis::AirDry);
  ASSERT_TRUE(form.saveClicked());
  EXPECT_EQ(form.dialogResult(), 1);
  EXPECT_FALSE(form.isSaveAs());
  EXPECT_EQ(form.handOver().formNutrientValues, (std::vector<std::string>{v("50.000"), v("9.0000"), v("60.0000")}));
  EXPECT_EQ(form.values(), (std::vector<std::string>{v("50.000"), v("4.50"), v("30.0")}));
  EXPECT_EQ(form.handOver().formPrice, "      1.000");  // as the field shows it
}

TEST_F(FeedFormFixture, SaveAsAddsTheCopyAfterTheFeedWithItsNameMarked) {
  programDefinitions();
  const std::string longName = "Corn silage, 35 % DM, well ear";  // 30 characters
  auto store = programStore(3, {"DM", "CP", "NDF"}, {"Roughage"}, {{}, {v("35.0000"), v("8.50")}});
  ArrayServer& s = store->server();
  s.goTo(2);
  s.fieldPut("YM_ADI", rt::PadR(longName.substr(0, 29), 30));
  s.commit();
  ProgramExistingFeedForm form;
  ASSERT_TRUE(form.open(*store, 2));
  prompts.answer(Answer::Yes);
  ASSERT_TRUE(form.saveAsClicked());
  EXPECT_EQ(prompts.shown()[0].text, "Feed ingredient content will be recorded differently...\n\nDo you confirm...");
  ASSERT_EQ(form.dialogResult(), 1);
  ASSERT_TRUE(form.isSaveAs());
  s.goTo(2);
  EXPECT_EQ(writeFormResult(*store, form.handOver(), false), std::nullopt);
  ASSERT_EQ(store->rowCount(), 4);
  EXPECT_EQ(rt::AllTrim(std::get<std::string>(s.valueAt(3, s.fieldPos("YM_ADI")))), longName.substr(0, 28) + "-2");
  EXPECT_EQ(std::get<std::string>(s.valueAt(3, s.fieldPos("CP"))), v("8.50"));
  EXPECT_EQ(rt::AllTrim(std::get<std::string>(s.valueAt(2, s.fieldPos("YM_ADI")))), longName.substr(0, 29));
  EXPECT_TRUE(store->changed());
}

TEST_F(FeedFormFixture, ASelectedFeedWhoseDefinitionsCannotBeReadDoesNotOpen) {
  auto store = programStore(1, {"DM"});  // no definition table at all
  ProgramExistingFeedForm existing;
  EXPECT_FALSE(existing.open(*store, 1));
  EXPECT_EQ(prompts.messages(), (std::vector<std::string>{"There is no FENQBMDESC7.DBF file..!"}));
  // A new feed opens with an empty list, as the definitions give none.
  ProgramNewFeedForm fresh;
  EXPECT_TRUE(fresh.open(*store, 1));
  EXPECT_EQ(fresh.rowCount(), 0);
  // A damaged table is refused the same way, with a message that names it.
  test::writeFile(currentFolder() / "FENQBMDESC7.DBF", "not a table");
  ProgramExistingFeedForm damaged;
  EXPECT_FALSE(damaged.open(*store, 1));
  EXPECT_NE(prompts.messages().back().find("FENQBMDESC7.DBF"), std::string::npos);
}

}  // namespace
}  // namespace vexa::matrices
