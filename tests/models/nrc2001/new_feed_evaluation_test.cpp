// A feed entered through the NRC-2001 new-feed form evaluates as the same feed of the starting
// data: the form gives it the processing adjustment factor and the NDF digestibility the
// starting data gives every feed. A fed feed that lacks a value the evaluation needs is named,
// never read as 0.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "common/operation_state.h"
#include "evaluation_feeds.h"
#include "matrices/feed_form.h"
#include "matrices/library/starting_tables.h"
#include "matrices/nrc_feed_forms.h"
#include "models/nrc2001/evaluation.h"
#include "platform/prompt/clock.h"
#include "platform/prompt/scripted_prompter.h"
#include "platform/rt/keys.h"
#include "platform/rt/numbers.h"
#include "platform/rt/strings.h"
#include "support/test_support.h"

namespace vexa::nrc2001 {
namespace {

namespace fs = std::filesystem;
using matrices::MatrixStore;
using problem::MatrixKind;

class NewNrcFeed : public ::testing::Test {
 protected:
  void SetUp() override {
    resetOperationState();
    fs::create_directories(currentFolder());
    for (auto role : {matrices::library::TableRole::Matrix, matrices::library::TableRole::Definitions}) {
      std::string error;
      ASSERT_TRUE(matrices::library::writeStartingTable(currentFolder(), MatrixKind::Nrc, role, &error)) << error;
    }
    store = MatrixStore::load(MatrixKind::Nrc);
    ASSERT_TRUE(store);
    store->setDefinitions(*matrices::readDefinitions(MatrixKind::Nrc));
  }

  long rowNamed(const std::string& name) const {
    const ArrayServer& s = store->server();
    for (long r = 1; r <= s.recCount(); ++r) {
      if (rt::AllTrim(std::get<std::string>(s.valueAt(r, s.fieldPos("FeedName")))) == name) return r;
    }
    return 0;
  }
  std::string cell(long row, const std::string& field) const {
    const ArrayServer& s = store->server();
    const ArrayValue v = s.valueAt(row, s.fieldPos(field));
    return rt::AllTrim(std::holds_alternative<std::string>(v) ? std::get<std::string>(v) : std::string());
  }
  // The evaluation's row of a matrix row, 1 kg DM fed.
  RationRow rationRow(long row) const {
    const ArrayServer& s = store->server();
    std::vector<std::string> names;
    for (int p = 1; p <= s.fieldCount(); ++p) names.push_back(rt::Upper(s.fieldName(p)));
    RationRowRead read = rationRowFromLibraryRow(s.data()[static_cast<std::size_t>(row - 1)], names, "test", 1, 0);
    EXPECT_TRUE(read.row) << read.error;
    return read.row.value_or(RationRow{});
  }
  // The TDN at maintenance the energy step gives the feed, % of DM.
  static float tdnOf(const RationRow& row) {
    EvalResult r;
    r.SANITYPE = kLactatingCow;
    r.BW = 650;
    r.ARATION = {row};
    r.DMI = row[ration::DMFED];
    COMPUTEENERGYVALUES(r);
    return r.ARATION[0][ration::TDN];
  }

  vexa::test::TempHome home;
  ScriptedPrompter prompts;
  ManualClock clock;
  std::unique_ptr<MatrixStore> store;
};

TEST_F(NewNrcFeed, EvaluatesWithTheStartingDatasFactorsAndAMissingOneIsNamed) {
  const long library = rowNamed("Corn silage, typical");
  ASSERT_GT(library, 0);
  ASSERT_EQ(cell(library, "PAF"), "1.00");
  ASSERT_FALSE(cell(library, "NDFDIGEST").empty());

  // The user types the silage's analysis, leaving the factors the form does not ask for blank.
  matrices::NrcNewFeedForm form;
  store->server().goTo(store->rowCount());
  ASSERT_TRUE(form.open(*store, store->rowCount()));
  form.typeKey("feedNameEdit", "Our corn silage");
  form.typeKey("feedCategoryCombo", cell(library, "Category"));
  form.typeKey("energyClassCombo", cell(library, "EnEqClass"));
  form.typeKey("roughageClassCombo", cell(library, "ForageDesc"));
  for (long r = 1; r <= form.rowCount(); ++r) {
    const std::string name = form.shortName(r);
    if (rt::sameKey(name, "PAF") || rt::sameKey(name, "NDFDIGEST")) continue;
    const std::string value = cell(library, name);
    if (!value.empty()) EXPECT_TRUE(form.typeValue(r, value)) << name << " " << value;
  }
  ASSERT_TRUE(form.saveClicked());
  ASSERT_EQ(form.handOver().dialogResult, 1);
  ASSERT_EQ(matrices::writeFormResult(*store, form.handOver(), true), std::nullopt);
  const long entered = rowNamed("Our corn silage");
  ASSERT_GT(entered, 0);
  EXPECT_EQ(cell(entered, "PAF"), "1.00");
  EXPECT_EQ(cell(entered, "NDFDIGEST"), cell(library, "NDFDIGEST"));

  const RationRow own = rationRow(entered);
  EXPECT_NEAR(tdnOf(own), tdnOf(rationRow(library)), 1e-3);
  EXPECT_GT(tdnOf(own), 60.0f);
  EXPECT_EQ(missingFeedValue({own}), std::nullopt);

  // Without its processing factor the feed is named, not evaluated at a TDN near 18 %.
  store->server().goTo(entered);
  store->server().fieldPut("PAF", std::string(11, ' '));
  store->server().commit();
  RationRow lacking = rationRow(entered);
  const std::optional<EvalError> missing = missingFeedValue({rationRow(library), lacking});
  ASSERT_TRUE(missing);
  EXPECT_EQ(missing->message, "The feed ingredient \"Our corn silage\" has no PAF (processing adjustment factor) in "
                              "the NRC-2001 matrix, and the evaluation needs it: enter it with the matrix's feed form.");
  // The whole evaluation stops with it, before any step.
  EvalInput input;
  input.ration = {lacking};
  input.DMI = 1;
  input.animal = nrc2001::test::adultArray(kLactatingCow, 650);
  const EvalOutcome out = evaluateNrc2001Ration(input);
  ASSERT_FALSE(out.ok());
  EXPECT_EQ(out.error->message, missing->message);
  // A feed not fed is not asked for its values.
  lacking[ration::DMFED] = 0;
  EXPECT_EQ(missingFeedValue({lacking}), std::nullopt);
}

}  // namespace
}  // namespace vexa::nrc2001
