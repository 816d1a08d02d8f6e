// The feed forms of the NRC-2001, NASEM-2021 and INRA-2018 matrices without a window: their
// key fields and lists, the codes they propose, their Save checks on every path that saves and
// the air-dry conversion of every Save and Save As.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "common/operation_state.h"
#include "matrices/inra_feed_forms.h"
#include "matrices/inra_feed_groups.h"
#include "matrices/nasem_feed_forms.h"
#include "matrices/nrc_feed_forms.h"
#include "matrices/nutrient_save.h"
#include "platform/prompt/scripted_prompter.h"
#include "platform/rt/keys.h"
#include "platform/rt/strings.h"
#include "problem/matrix_tables.h"
#include "support/test_support.h"

namespace vexa::matrices {
namespace {

namespace fs = std::filesystem;

const std::string kBlank(11, ' ');
// Builds an expected cell text by passing the typed number through rt::PadL at width 11, the width
// of every nutrient column store() makes, so expectations compare with the stored text exactly.
std::string v(const char* text) { return rt::PadL(text, 11); }

using Row = std::map<std::string, ArrayValue>;

// The NASEM matrix names its dry-matter column Fd_DM and the others DM; SetUp's first definition
// and store()'s first nutrient column both use this, so the two agree for each kind.
const char* dryMatterOf(MatrixKind kind) { return kind == MatrixKind::Nasem ? "Fd_DM" : "DM"; }

// Gives each test a reset operation state, a current folder holding one definition file per matrix
// kind, a temporary home and a scripted prompter, plus a helper that builds matrices in memory.
class SystemForms : public ::testing::Test {
 protected:
  void SetUp() override {
    resetOperationState();
    fs::create_directories(currentFolder());
    // Every kind gets the same four definition records; the third has no short name, so it names
    // no column and the grid rows become 1 DM, 2 CP and 3 NDF, as the tests below number them.
    for (MatrixKind kind : {MatrixKind::Nrc, MatrixKind::Nasem, MatrixKind::Inra}) {
      // The dry matter (4 decimals), CP (2), a record without short name, NDF (3).
      writeDefinitions(currentFolder() / problem::matrixInfo(kind).definitionFile,
                       {{1, "Dry Matter", dryMatterOf(kind), "%", 4},
                        {2, "Crude Protein", "CP", "%", 2},
                        {3, "Not a column", "", "%", 2},
                        {4, "NDF", "NDF", "%", 3}});
    }
  }

  // A matrix of `kind` in memory with its key columns and the columns DM, CP, NDF; each row
  // gives some of its fields by name.
  static std::unique_ptr<MatrixStore> store(MatrixKind kind, const std::vector<Row>& rows) {
    std::vector<ArrayField> fields;
    // The key columns come from matrixKeyColumns(kind); numeric ones become 'N' fields and all
    // others 'C', with their own widths and no decimals.
    for (const dbf::Field& f : matrixKeyColumns(kind))
      fields.push_back({f.name, f.type == dbf::FieldType::Numeric ? 'N' : 'C', f.width, 0});
    // The count of key columns is taken before the nutrient columns are added, and it is passed to
    // MatrixStore as the key count.
    const int keys = static_cast<int>(fields.size());
    // All three nutrient columns are character fields 11 wide, which is why expected values go
    // through v().
    for (const char* n : {dryMatterOf(kind), "CP", "NDF"}) fields.push_back({n, 'C', 11, 0});
    std::vector<ArrayRow> data;
    for (const Row& r : rows) {
      ArrayRow row;
      for (const ArrayField& f : fields) {
        auto it = std::find_if(r.begin(), r.end(), [&](const auto& e) { return rt::sameKey(e.first, f.name); });
        // A field the Row does not give gets 0.0 when numeric, else blanks as long as the field.
        if (it != r.end()) row.push_back(it->second);
        else if (f.type == 'N') row.emplace_back(0.0);
        else row.emplace_back(std::string(static_cast<std::size_t>(f.length), ' '));
      }
      data.push_back(std::move(row));
    }
    return std::make_unique<MatrixStore>(kind, std::move(fields), std::move(data), keys);
  }

  test::TempHome home;
  ScriptedPrompter prompts;
};

TEST_F(SystemForms, NrcClassListsAndTheCodeTheNewRowGets) {
  // The code 1234 is the highest, so the free code is 1235; the lowercase "legume" and the second
  // "Legume" test how the lists treat repeated and differently cased text.
  auto s = store(MatrixKind::Nrc, {{{"Code", 12.0}, {"Category", "Legume"}, {"EnEqClass", "Dry Forage"}},
                                   {{"Code", 1234.0}, {"Category", "Legume"}},
                                   {{"Code", 7.0}, {"Category", "legume"}, {"ForageDesc", "Wet"}},
                                   {{"Code", 3.0}, {"Category", "Grass"}}});
  NrcNewFeedForm form;
  // Opened on row 2, the row with code 1234 and no energy or roughage class.
  ASSERT_TRUE(form.open(*s, 2));
  // A text twice listed once, another case listed again, blanks skipped.
  EXPECT_EQ(form.choices("feedCategoryCombo"), (std::vector<std::string>{"Grass", "Legume", "legume"}));
  EXPECT_EQ(form.choices("energyClassCombo"), (std::vector<std::string>{"Dry Forage"}));
  EXPECT_EQ(form.choices("roughageClassCombo"), (std::vector<std::string>{"Wet"}));
  // However many digits: the code the editor gives the new row.
  EXPECT_EQ(form.key("codeEdit"), "1235");
  EXPECT_EQ(s->freeCode(), 1235);
  auto small = store(MatrixKind::Nrc, {{{"Code", 12.0}}});
  NrcNewFeedForm second;
  ASSERT_TRUE(second.open(*small, 1));
  // A single row with code 12 gives 12 + 1 = 13, shown as " 13".
  EXPECT_EQ(second.key("codeEdit"), " 13");

  // An existing-feed form shows the keys of the row it was opened on, here row 1 with code 12.
  NrcExistingFeedForm existing;
  ASSERT_TRUE(existing.open(*s, 1));
  EXPECT_EQ(existing.key("codeEdit"), " 12");
  EXPECT_EQ(existing.key("feedCategoryCombo"), "Legume");
  EXPECT_EQ(existing.key("energyClassCombo"), "Dry Forage");
  // The feed name accepts at most 30 typed characters.
  EXPECT_EQ(existing.keyField("feedNameEdit")->maxTyped, 30);
}

TEST_F(SystemForms, KeyFieldsAndValuesAsEachFormWritesThem) {
  auto nasem = store(MatrixKind::Nasem, {{{"FD_INDEX", 3.0}, {"FD_NAME", "Corn silage"}, {"UID", "NRC16F"}},
                                         {{"FD_INDEX", 7.0}, {"FD_NAME", "Alfalfa hay"}, {"UID", "NRC16A"}}});
  auto inra = store(MatrixKind::Inra, {{{"INR_FKOD", "FV0012"}}});
  NasemNewFeedForm nasemNew;
  NasemExistingFeedForm nasemOld;
  InraNewFeedForm inraNew;
  InraExistingFeedForm inraOld;
  ASSERT_TRUE(nasemNew.open(*nasem, 1));
  ASSERT_TRUE(nasemOld.open(*nasem, 2));
  ASSERT_TRUE(inraNew.open(*inra, 1));
  ASSERT_TRUE(inraOld.open(*inra, 1));
  // Each entry types text into a key control, then checks the text the control holds once it is
  // left.
  struct Key {
    FeedFormModel& form;
    const char* control;
    const char* typed;
    std::string left;
  } keys[] = {
      {nasemNew, "feedConcentrateEdit", "12.5", v("12.5")},  // typed decimals are kept
      {nasemNew, "priceEdit", "3,456", v("3.456")},
      {nasemNew, "feedIndexEdit", "0042", " 42"},
      {nasemOld, "priceEdit", "2", v("2.00")},
      {inraNew, "feedNameEdit", "Hay-1st-cut", "Hay_1st_cut"},
      {inraNew, "priceEdit", "12,5", v("12.50")},
      {inraOld, "feedNameEdit", "Hay-2nd-cut", "Hay_2nd_cut"},
  };
  // typeKey stores the text and leaveKey returns what the control shows afterwards; the message
  // names the control and the text on failure.
  for (const Key& k : keys) {
    k.form.typeKey(k.control, k.typed);
    EXPECT_EQ(k.form.leaveKey(k.control), k.left) << k.control << " " << k.typed;
  }
  // Every form keeps a value with its row's decimals; one that would lose digits is refused.
  struct Cell {
    const FeedFormModel& form;
    long row;  // 1 DM (4 decimals), 2 CP (2), 3 NDF (3)
    const char* typed;
    std::string stored;  // empty: refused
  } cells[] = {
      {nasemNew, 1, "1.2346", v("1.2346")},
      {nasemNew, 3, "0.004", v("0.004")},
      {nasemOld, 2, "1.23", v("1.23")},
      {nasemOld, 2, "1.23456", ""},
      {inraNew, 3, "3.142", v("3.142")},
      {inraOld, 3, "3.14159", ""},
  };
  // A refusal comes with empty text, so refusal.has_value() must match an empty expected value.
  for (const Cell& c : cells) {
    const FeedFormModel::Typed t = c.form.typedCellValue(c.row, c.typed);
    EXPECT_EQ(t.text, c.stored) << c.typed;
    EXPECT_EQ(t.refusal.has_value(), c.stored.empty()) << c.typed;
  }

  // The UID is never typed; the index of a new feed is the free one, editable.
  EXPECT_EQ(nasemNew.key("uidEdit"), "NRC16F");
  EXPECT_FALSE(nasemNew.keyEnabled("uidEdit"));
  EXPECT_TRUE(nasemNew.keyEnabled("feedIndexEdit"));
  EXPECT_EQ(nasemOld.key("uidEdit"), "NRC16A");
  // The existing form shows row 2's index 7 right-aligned to three characters and locks it.
  EXPECT_EQ(nasemOld.key("feedIndexEdit"), "  7");
  EXPECT_FALSE(nasemOld.keyEnabled("feedIndexEdit"));
  NasemNewFeedForm fresh;
  ASSERT_TRUE(fresh.open(*nasem, 1));
  EXPECT_EQ(fresh.key("feedIndexEdit"), "  8");
  // The type list starts with the kSelectType placeholder, and a new form's category starts on
  // kSelectCategory.
  EXPECT_EQ(fresh.choices("feedTypeCombo"), (std::vector<std::string>{kSelectType, "Concentrate", "Forage"}));
  EXPECT_EQ(fresh.categoryChoices().front(), kSelectCategory);
  EXPECT_EQ(fresh.key("feedCategoryCombo"), kSelectCategory);
}

// A feed ready to be saved in each form: keys chosen, DM 25, CP typed, NDF blank.
struct Ready {
  // Label passed to SCOPED_TRACE so a failure names its case.
  const char* what;
  std::function<std::unique_ptr<FeedFormModel>()> make;
  // Fills the keys a new form requires before its Save check passes; the NRC forms and the
  // existing forms need none here.
  std::function<void(FeedFormModel&)> keys;
  const char* cp;
  bool saveAs;
  // CP divided by DM 25 and times 100: 2.5 gives 10, 10 gives 40 and 5 gives 20. The decimals
  // differ by form: four for NRC, INRA and NASEM new, three for the NASEM existing form.
  std::string handed;  // CP handed over with "Air Dry"
  // New forms show the converted value in their grid after saving; existing forms keep the typed
  // value with CP's two decimals.
  std::string grid;    // CP in the form's grid afterwards
};

TEST_F(SystemForms, EverySaveAndSaveAsHandsAirDryValuesOverAsDryMatter) {
  // A new NASEM feed needs a type, a category and a name to pass its Save check.
  auto chooseNasem = [](FeedFormModel& f) {
    f.chooseKey("feedTypeCombo", "Forage");
    f.chooseKey("feedCategoryCombo", "Grass/Legume Forage");
    f.typeKey("feedNameEdit", "Oat hay");
  };
  // A new INRA feed needs a type, a group and a name.
  auto chooseInra = [](FeedFormModel& f) {
    f.chooseKey("feedTypeCombo", "Roughage");
    f.chooseKey("groupCombo", "Silages");
    f.typeKey("feedNameEdit", "Maize silage");
  };
  auto none = [](FeedFormModel&) {};
  const Ready cases[] = {
      {"NRC-2001 new", [] { return std::make_unique<NrcNewFeedForm>(); }, none, "2.5", false, v("10.0000"), v("10.0000")},
      {"NRC-2001 Save", [] { return std::make_unique<NrcExistingFeedForm>(); }, none, "2.5", false, v("10.0000"),
       v("2.50")},
      {"NRC-2001 Save As", [] { return std::make_unique<NrcExistingFeedForm>(); }, none, "2.5", true, v("10.0000"),
       v("2.50")},
      {"NASEM-2021 new", [] { return std::make_unique<NasemNewFeedForm>(); }, chooseNasem, "10", false,
       v("40.0000"), v("40.0000")},
      {"NASEM-2021 Save", [] { return std::make_unique<NasemExistingFeedForm>(); }, none, "10", false, v("40.000"),
       v("10.00")},
      {"NASEM-2021 Save As", [] { return std::make_unique<NasemExistingFeedForm>(); }, none, "10", true,
       v("40.000"), v("10.00")},
      {"INRA-2018 new", [] { return std::make_unique<InraNewFeedForm>(); }, chooseInra, "5", false, v("20.0000"),
       v("20.0000")},
      {"INRA-2018 Save", [] { return std::make_unique<InraExistingFeedForm>(); }, none, "5", false, v("20.0000"),
       v("5.00")},
      {"INRA-2018 Save As", [] { return std::make_unique<InraExistingFeedForm>(); }, none, "5", true, v("20.0000"),
       v("5.00")},
  };
  for (const Ready& c : cases) {
    SCOPED_TRACE(c.what);
    auto form = c.make();
    // The store is built for the form's own kind, so the definitions written in SetUp match its
    // columns.
    const MatrixKind kind = form->formClass().kind;
    // One row carries the keys of all three matrices; store() keeps only those of the kind being
    // built.
    auto s = store(kind, {{{"Code", 1.0}, {"FD_INDEX", 1.0}, {"FD_NAME", "Barley"}, {"FD_TYPE", "Concentrate"},
                           {"FD_CATEGRY", "Grain Crop Forage"}, {"INR_FKOD", "FE0001"}, {"GRUBU", "Silages"}}});
    ASSERT_TRUE(form->open(*s, 1));
    c.keys(*form);
    // Row 1 is dry matter and row 2 is CP; DM 25 is the divisor of the air-dry conversion.
    form->typeValue(1, "25");
    form->typeValue(2, c.cp);
    form->selectBasis(Basis::AirDry);
    ScriptedPrompter script;
    // A Yes is queued for any question asked while saving; on failure the message shows the
    // prompter's last message.
    script.answer(Answer::Yes);
    ASSERT_TRUE(c.saveAs ? form->saveAsClicked() : form->saveClicked()) << (script.messages().empty() ? "" : script.messages().back());
    const FeedFormResult& r = form->handOver();
    // A successful Save or Save As leaves dialogResult at 1.
    ASSERT_EQ(r.dialogResult, 1);
    EXPECT_EQ(r.isSaveAs, c.saveAs);
    ASSERT_EQ(r.formNutrientValues.size(), 3u);
    // The dry-matter row itself is handed over as typed, not converted.
    EXPECT_EQ(r.formNutrientValues[0], form->typedCellValue(1, "25").text);  // the dry-matter row keeps its value
    EXPECT_EQ(r.formNutrientValues[1], c.handed);
    EXPECT_EQ(r.formNutrientValues[2], kBlank);  // no value stays no value
    EXPECT_EQ(form->value(2), c.grid);
  }
}

TEST_F(SystemForms, SymgrupProposesACodeNoRowHas) {
  struct Case {
    const char* what;
    // Each case lists the INRA codes in the matrix, the group prefix asked for and the code
    // expected.
    std::vector<const char*> codes;
    const char* prefix;
    const char* next;
  } cases[] = {
      {"after the run's last code", {"FV0012", "FV0013", "FE0001"}, "FV", "FV0014"},
      {"four digits", {"FV1234"}, "FV", "FV1235"},
      {"one zero less", {"FV0999"}, "FV", "FV01000"},
      {"two zeros kept", {"FV0099"}, "FV", "FV00100"},
      {"a second run of the group is not followed", {"FV0012", "CC0001", "FV0020"}, "FV", "FV0013"},
      {"a taken code is skipped", {"FV0012", "CC0001", "FV0013", "FV0014"}, "FV", "FV0015"},
      {"no mineral yet", {"FV0012"}, "MN", "MN0010"},
      {"minerals there", {"MN0010", "MN0011"}, "MN", "MN0012"},
      {"an empty group", {"CC0001"}, "FV", "FV0010"},
  };
  for (const Case& c : cases) {
    std::vector<Row> rows;
    for (const char* code : c.codes) rows.push_back({{"INR_FKOD", code}});
    auto s = store(MatrixKind::Inra, rows);
    EXPECT_EQ(nextInraFeedCode(*s, c.prefix), c.next) << c.what;
  }

  // Through the form: the type, then the group; never another group's code.
  auto s = store(MatrixKind::Inra, {{{"INR_FKOD", "FV0012"}}, {{"INR_FKOD", "FV0013"}}, {{"INR_FKOD", "CC0014"}}});
  InraNewFeedForm form;
  ASSERT_TRUE(form.open(*s, 1));
  // Before a type is chosen, both the group list and the code are disabled.
  EXPECT_FALSE(form.keyEnabled("groupCombo"));
  EXPECT_FALSE(form.keyEnabled("feedIngredientCodeEdit"));
  form.chooseKey("feedTypeCombo", "Roughage");
  EXPECT_TRUE(form.keyEnabled("groupCombo"));
  EXPECT_EQ(form.choices("groupCombo").front(), kSelectInraGroup);
  // A type without a group proposes no code.
  EXPECT_EQ(form.key("feedIngredientCodeEdit"), "");
  form.chooseKey("groupCombo", "Fresh feed");
  EXPECT_EQ(form.key("feedIngredientCodeEdit"), "FV0014");
  // Going back to the placeholder clears the proposed code.
  form.chooseKey("groupCombo", kSelectInraGroup);
  EXPECT_EQ(form.key("feedIngredientCodeEdit"), "");
  form.chooseKey("groupCombo", "Fresh feed");
  // Changing the type clears the code even though a group is still chosen, and a concentrate
  // leaves cut/preservation disabled.
  form.chooseKey("feedTypeCombo", "Concentrate");
  EXPECT_EQ(form.key("feedIngredientCodeEdit"), "");
  EXPECT_FALSE(form.keyEnabled("cutPreservationEdit"));
  form.chooseKey("groupCombo", "Grain feeds");
  EXPECT_EQ(form.key("feedIngredientCodeEdit"), "CC0015");
  // A mineral gets MN0010, the start of an empty prefix, with no group chosen, and the group list
  // is disabled again.
  form.chooseKey("feedTypeCombo", "Mineral");
  EXPECT_EQ(form.key("feedIngredientCodeEdit"), "MN0010");
  EXPECT_FALSE(form.keyEnabled("groupCombo"));

  // Save As of the selected feed: the next code after its own that no row has.
  for (const auto& [more, expected] : std::vector<std::pair<std::vector<Row>, const char*>>{
           {{}, "FV0014"}, {{{{"INR_FKOD", "FV0014"}}}, "FV0015"}}) {
    // The selected feed is FV0013. With no other rows Save As proposes FV0014; when a row already
    // has FV0014 it proposes FV0015.
    std::vector<Row> rows = {{{"INR_FKOD", "FV0013"}}};
    rows.insert(rows.end(), more.begin(), more.end());
    auto m = store(MatrixKind::Inra, rows);
    InraExistingFeedForm existing;
    ASSERT_TRUE(existing.open(*m, 1));
    ScriptedPrompter script;
    script.answer(Answer::Yes);
    ASSERT_TRUE(existing.saveAsClicked());
    EXPECT_EQ(existing.handOver().formInraFeedCode, expected);
  }
}

// Placeholders are never handed over: the Save check runs on every path that saves, and a
// refusal keeps the form open with its edits.
TEST_F(SystemForms, SaveChecksRefuseOnEveryPathAndKeepTheFormOpen) {
  // The three ways a form can try to save: the Save button, closing and answering Yes, and Save
  // As.
  enum class Path { Save, CloseYes, SaveAs };
  struct Case {
    const char* what;
    std::function<std::unique_ptr<FeedFormModel>()> make;
    std::function<void(FeedFormModel&)> edit;
    Path path;
    const char* message;
  } cases[] = {
      {"NASEM new, placeholders, Save", [] { return std::make_unique<NasemNewFeedForm>(); },
       [](FeedFormModel& f) { f.typeKey("feedNameEdit", "Oat hay"); }, Path::Save,
       "Feed Type/Category has not been selected yet..."},
      {"NASEM new, no category, close Yes", [] { return std::make_unique<NasemNewFeedForm>(); },
       [](FeedFormModel& f) {
         f.typeKey("feedNameEdit", "Oat hay");
         f.chooseKey("feedTypeCombo", "Forage");
       },
       Path::CloseYes, "Feed Type/Category has not been selected yet..."},
      {"NASEM new, no name", [] { return std::make_unique<NasemNewFeedForm>(); },
       [](FeedFormModel& f) {
         f.chooseKey("feedTypeCombo", "Forage");
         f.chooseKey("feedCategoryCombo", "Grass");
       },
       Path::Save, "Feed Type/Category has not been selected yet..."},
      {"NASEM new, an index another feed has", [] { return std::make_unique<NasemNewFeedForm>(); },
       [](FeedFormModel& f) {
         f.chooseKey("feedTypeCombo", "Forage");
         f.chooseKey("feedCategoryCombo", "Grass");
         f.typeKey("feedNameEdit", "Oat hay");
         f.typeKey("feedIndexEdit", "5");
       },
       Path::Save, "The index 5 is already used by the feed \"Corn silage\".\n\nPlease write another index..."},
      {"NASEM selected feed, type placeholder, Save", [] { return std::make_unique<NasemExistingFeedForm>(); },
       [](FeedFormModel& f) { f.chooseKey("feedTypeCombo", kSelectType); }, Path::Save,
       "Feed Type/Category has not been selected yet..."},
      {"NASEM selected feed, type placeholder, Save As", [] { return std::make_unique<NasemExistingFeedForm>(); },
       [](FeedFormModel& f) { f.chooseKey("feedTypeCombo", kSelectType); }, Path::SaveAs,
       "Feed Type/Category has not been selected yet..."},
      {"NASEM selected feed, category placeholder, close Yes", [] { return std::make_unique<NasemExistingFeedForm>(); },
       [](FeedFormModel& f) { f.chooseKey("feedCategoryCombo", kSelectCategory); }, Path::CloseYes,
       "Feed Type/Category has not been selected yet..."},
      {"INRA new, no type", [] { return std::make_unique<InraNewFeedForm>(); },
       [](FeedFormModel& f) { f.typeKey("feedNameEdit", "Hay"); }, Path::Save,
       "Feed Type/Group has not been selected yet..."},
      {"INRA new, roughage without group, close Yes", [] { return std::make_unique<InraNewFeedForm>(); },
       [](FeedFormModel& f) {
         f.typeKey("feedNameEdit", "Hay");
         f.chooseKey("feedTypeCombo", "Roughage");
       },
       Path::CloseYes, "Feed Type/Group has not been selected yet..."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    auto form = c.make();
    const MatrixKind kind = form->formClass().kind;
    // One row serves every kind; its index 5 named "Corn silage" is what the duplicate-index case
    // hits.
    auto s = store(kind, {{{"FD_INDEX", 5.0}, {"FD_NAME", "Corn silage"}, {"FD_TYPE", "Forage"},
                           {"FD_CATEGRY", "Grass"}, {"INR_FKOD", "FV0001"}}});
    ASSERT_TRUE(form->open(*s, 1));
    c.edit(*form);
    // Typing CP makes the form changed, so closing asks whether to save.
    form->typeValue(2, "9");
    ScriptedPrompter script;
    // Only the close and Save As paths get a Yes queued; the Save path needs no answer.
    if (c.path != Path::Save) script.answer(Answer::Yes);
    const bool closes = c.path == Path::Save ? form->saveClicked() : c.path == Path::SaveAs ? form->saveAsClicked() : form->requestClose();
    // A refusal returns false, leaves dialogResult 0 and isSaveAs false, and keeps both the
    // changed flag and the typed CP.
    EXPECT_FALSE(closes);
    EXPECT_EQ(form->dialogResult(), 0);
    EXPECT_FALSE(form->isSaveAs());
    EXPECT_TRUE(form->changed());
    ASSERT_FALSE(script.messages().empty());
    EXPECT_EQ(script.messages().back(), c.message);
    EXPECT_EQ(form->value(2), form->typedCellValue(2, "9").text);
  }
}

// A value too long for its matrix field is refused before the form closes, never cut.
TEST_F(SystemForms, AValueTooLongForItsFieldKeepsTheFormOpen) {
  auto s = store(MatrixKind::Inra, {{{"INR_FKOD", "FV0012"}, {"YM_ADI", "Grass"}}});
  InraExistingFeedForm form;
  ASSERT_TRUE(form.open(*s, 1));
  // "123456,5" becomes "123456.50", nine characters, one more than the eight of Price, so Save is
  // refused. "12345.50" is exactly eight and is accepted.
  form.typeKey("priceEdit", "123456,5");
  EXPECT_FALSE(form.saveClicked());
  EXPECT_EQ(prompts.messages().back(), "The value \"123456.50\" does not fit the field Price (at most 8 characters).");
  EXPECT_EQ(form.dialogResult(), 0);
  EXPECT_TRUE(form.changed());
  form.typeKey("priceEdit", "12345,5");
  EXPECT_TRUE(form.saveClicked());
  EXPECT_EQ(form.handOver().formInraPrice, "12345.50");
}

TEST_F(SystemForms, TheNasemSelectedFeedAsksWhenClosedFromItsFrame) {
  auto s = store(MatrixKind::Nasem, {{{"FD_INDEX", 5.0}, {"FD_NAME", "Corn silage"}, {"FD_TYPE", "Forage"},
                                      {"FD_CATEGRY", "Grass"}}});
  NasemExistingFeedForm form;
  ASSERT_TRUE(form.open(*s, 1));
  form.typeValue(2, "9");
  prompts.answer(Answer::Yes);
  // Closing the changed selected feed asks exactly one question; Yes saves it as a plain Save with
  // dialogResult 1.
  EXPECT_TRUE(form.requestClose());
  ASSERT_EQ(prompts.shown().size(), 1u);
  EXPECT_EQ(prompts.shown()[0].text, "The content of the selected Feed Item has changed!\n\nDo you want to save?");
  EXPECT_EQ(form.dialogResult(), 1);
  EXPECT_FALSE(form.isSaveAs());
}

TEST_F(SystemForms, ANasemFormWithoutDefinitionsDoesNotOpen) {
  // Without its definition file the NASEM form does not open, and it shows exactly one message.
  fs::remove(currentFolder() / problem::matrixInfo(MatrixKind::Nasem).definitionFile);
  auto s = store(MatrixKind::Nasem, {{{"FD_INDEX", 5.0}}});
  NasemNewFeedForm form;
  EXPECT_FALSE(form.open(*s, 1));
  EXPECT_EQ(prompts.messages().size(), 1u);
}

TEST_F(SystemForms, TheLongInraGroupIsHandedOverInItsTwentyCharacterForm) {
  auto s = store(MatrixKind::Inra, {{{"INR_FKOD", "CC0001"}}});
  InraNewFeedForm form;
  ASSERT_TRUE(form.open(*s, 1));
  form.chooseKey("feedTypeCombo", "Concentrate");
  form.chooseKey("groupCombo", "Other plant by-products");
  form.typeKey("feedNameEdit", "Beet pulp");
  // CP0010 is the first code of a prefix with no codes yet; the store holds only CC0001.
  EXPECT_EQ(form.key("feedIngredientCodeEdit"), "CP0010");
  ASSERT_TRUE(form.saveClicked());
  // The listed group name is longer than 20 characters, so its stored form "Other plant by-prod."
  // is handed over instead.
  EXPECT_EQ(form.handOver().formInraGroup, "Other plant by-prod.");
  EXPECT_LE(rt::Len(form.handOver().formInraGroup), 20);
  EXPECT_EQ(inraStoredGroup("Other plant by-products"), "Other plant by-prod.");
  // Every group's stored text fits a 20-character GRUBU.
  for (const InraFeedGroup& g : inraFeedGroups()) EXPECT_LE(rt::Len(g.stored), 20) << g.group;
  // The editor writes it into a GRUBU of 20 characters without a refusal.
  std::vector<ArrayField> fields = {{"KOD", 'N', 4, 0}, {"INR_FKOD", 'C', 8, 0}, {"GRUBU", 'C', 20, 0},
                                    {"YM_ADI", 'C', 30, 0}, {"CUT_PRES", 'C', 48, 0}, {"GR_STAGE", 'C', 35, 0},
                                    {"GS_DETAI", 'C', 40, 0}, {"FIATI", 'C', 8, 0}, {"DM", 'C', 11, 0},
                                    {"CP", 'C', 11, 0}, {"NDF", 'C', 11, 0}};
  // A store whose GRUBU is exactly 20 wide, with eight key columns (KOD through FIATI) and a
  // single row.
  MatrixStore narrow(MatrixKind::Inra, fields, {{1.0, "CC0001", "", "", "", "", "", "", "", "", ""}}, 8);
  narrow.server().goTo(1);
  // writeFormResult returns no refusal, and both the stored group and the new code land in the row
  // it was positioned on.
  EXPECT_EQ(writeFormResult(narrow, form.handOver(), true), std::nullopt);
  EXPECT_EQ(rt::AllTrim(narrow.server().fieldText("GRUBU")), "Other plant by-prod.");
  EXPECT_EQ(rt::AllTrim(narrow.server().fieldText("INR_FKOD")), "CP0010");
}

}  // namespace
}  // namespace vexa::matrices

namespace vexa::matrices {
namespace {

// Where a feed of the INRA matrix belongs: its group text when that names a group, else its
// code's prefix; the feeds the form writes and the feeds typed into the grid alike.
TEST(InraPlaces, AFeedBelongsWhereItsGroupOrItsCodePutsIt) {
  // Each case gives a group text and a code, and the prefix inraPlaceOf should return, empty when
  // neither names a place.
  const struct {
    const char* groupText;
    const char* code;
    const char* place;
  } cases[] = {
      {"Silages", "FE0010", "FE"},                // as the form writes it
      {"Dry weed", "", "FF"},                     // typed in the grid without a code
      {" dry WEED ", "", "FF"},                   // letter case and blanks aside
      {"Other plant by-prod.", "CP0010", "CP"},   // the stored form of the long group
      {"Other plant by-products", "", "CP"},      // the listed form
      {"Mineral", "MN0010", "MN"},
      {"vitamin", "", "VT"},
      {"", "FE0030", "FE"},                       // a code typed without a group
      {"", "fe0030", "FE"},
      {"Minerals", "MN0001", "MN"},               // a text of the matrix's own: the code tells
      {"Dry weed", "CD0010", "FF"},               // the group text comes first
      {"Ensilage", "", ""},                       // neither tells
      {"", "", ""},
      {"", "ZZ0010", ""},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(inraPlaceOf(c.groupText, c.code), c.place) << "\"" << c.groupText << "\" \"" << c.code << "\"";
  }
  // Every group of the table is found by both its texts and by its prefix.
  for (const InraFeedGroup& g : inraFeedGroups()) {
    EXPECT_EQ(inraPlaceOf(g.group, ""), g.prefix);
    EXPECT_EQ(inraPlaceOf(g.stored, ""), g.prefix);
    EXPECT_EQ(inraPlaceOf("", std::string(g.prefix) + "0010"), g.prefix);
  }
}

// A feed typed into the grid with a group and no code gets its group's next code, the key that
// adds it to a problem; a feed with a code of its own or without a known group is left alone.
TEST(InraPlaces, AFeedTypedWithAGroupGetsItsGroupsNextCode) {
  // Eight INRA key columns and one nutrient; 8 is passed to the store below as the key count.
  std::vector<ArrayField> fields = {{"KOD", 'N', 4, 0},     {"INR_FKOD", 'C', 8, 0},  {"GRUBU", 'C', 20, 0},
                                    {"YM_ADI", 'C', 30, 0}, {"CUT_PRES", 'C', 48, 0}, {"GR_STAGE", 'C', 35, 0},
                                    {"GS_DETAI", 'C', 40, 0}, {"FIATI", 'C', 8, 0},  {"DM", 'C', 11, 0}};
  auto row = [](double number, const char* code, const char* group, const char* name) {
    return ArrayRow{number, std::string(code), std::string(group), std::string(name), std::string(), std::string(),
                    std::string(), std::string(), std::string()};
  };
  // Row 1 gives "Silages" the code FE0010. Row 2 has the same group in lowercase and no code, row
  // 3 a group no table names, row 4 its own code, and row 5 is blank.
  MatrixStore s(MatrixKind::Inra, fields,
                {row(1, "FE0010", "Silages", "Maize silage"), row(2, "", "silages", "Grass silage"),
                 row(3, "", "Ensilage", "Rye silage"), row(4, "CC0020", "Grain feeds", "Barley"),
                 row(5, "", "", "")},
                8);
  s.server().goTo(2);
  // The cut/preservation edit is put on row 2 but not committed; it must survive the code being
  // given.
  s.server().fieldPut("CUT_PRES", std::string("Wilted"));  // an edit still pending on the row
  EXPECT_TRUE(giveTypedFeedItsCode(s, 2));
  // Row 2's lowercase group matches Silages, whose last code is FE0010, so it gets FE0011.
  EXPECT_EQ(rt::AllTrim(s.server().fieldText("INR_FKOD")), "FE0011");
  EXPECT_EQ(rt::AllTrim(s.server().fieldText("CUT_PRES")), "Wilted");
  // Once row 2 has a code it counts as a feed with its own code, so a second call changes nothing.
  EXPECT_FALSE(giveTypedFeedItsCode(s, 2)) << "a code is given once";
  EXPECT_FALSE(giveTypedFeedItsCode(s, 3)) << "a group no table names";
  EXPECT_FALSE(giveTypedFeedItsCode(s, 4)) << "a code of its own";
  EXPECT_FALSE(giveTypedFeedItsCode(s, 5)) << "the blank starting record";
  s.server().goTo(5);
  // Giving blank row 5 the group "Mineral" and committing it lets it receive MN0010, the first
  // code of a prefix with no codes yet.
  s.server().fieldPut("GRUBU", std::string("Mineral"));
  s.server().commit();
  EXPECT_TRUE(giveTypedFeedItsCode(s, 5));
  s.server().goTo(5);
  EXPECT_EQ(rt::AllTrim(s.server().fieldText("INR_FKOD")), "MN0010");
}

}  // namespace
}  // namespace vexa::matrices
