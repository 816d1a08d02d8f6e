// The estimate commands' choosers: which model kind each choice runs, Cancel running none.
#include <gtest/gtest.h>

#include "dialogs/nrc_model_choice.h"
#include "dialogs/requirement_choices.h"
#include "entry/nutrient_estimates.h"
#include "platform/prompt/scripted_prompter.h"

namespace vexa::entry {
namespace {

// Returns a modal answer that works on whichever chooser is shown. For the NRC chooser it clicks
// the box for `option`, counted from 1 so box 1 is kNrcModelBoxes[0], unless that box is already
// checked, and then presses OK. For an OptionChoice it sets `checked` and presses OK. Any other
// dialog is taken as a TwoButtonChoice and gets button `option`. The reference dynamic_cast throws
// std::bad_cast if the dialog is some other type.
ScriptedPrompter::ModalAction pick(int option) {
  return [option](ModalDialog& d) {
    if (auto* nrc = dynamic_cast<dialogs::NrcModelChoice*>(&d)) {
      if (!nrc->isChecked(option)) nrc->buttonClicked(dialogs::kNrcModelBoxes[static_cast<std::size_t>(option - 1)].name);
      return nrc->okClicked();
    }
    if (auto* c = dynamic_cast<dialogs::OptionChoice*>(&d)) {
      c->checked = option;
      return c->okClicked();
    }
    return dynamic_cast<dialogs::TwoButtonChoice&>(d).press(option);
  };
}

TEST(NutrientEstimates, NrcChoicesRunTheirModelAndCancelRunsNone) {
  ScriptedPrompter prompter;
  // The three answers are used in order, one for each chooseNrcModel call below: box 1, then box
  // 3, then Cancel.
  prompter.modal(pick(1)).modal(pick(3)).modal([](ModalDialog& d) {
    return dynamic_cast<dialogs::NrcModelChoice&>(d).cancelClicked();
  });
  EXPECT_EQ(chooseNrcModel(), RequirementModelKind::NrcDairy1989);
  EXPECT_EQ(chooseNrcModel(), RequirementModelKind::NrcBeef2000);
  EXPECT_EQ(chooseNrcModel(), std::nullopt);
}

TEST(NutrientEstimates, InraKindsAndTheSheepAndGoatChoosers) {
  struct Case {
    int kind;
    int second;  // 0: no second chooser
    RequirementModelKind model;
  };
  // Kinds 5 and 6 open a second chooser, and `second` picks 1 or 2 in it. For example, kind 5 then
  // 2 gives InraLamb.
  const Case cases[] = {
      {1, 0, RequirementModelKind::InraDairyCow},  {4, 0, RequirementModelKind::InraCullCow},
      {5, 1, RequirementModelKind::InraDairyEwe},  {5, 2, RequirementModelKind::InraLamb},
      {6, 1, RequirementModelKind::InraDairyGoat}, {6, 2, RequirementModelKind::InraGoatGrowth},
  };
  for (const Case& c : cases) {
    ScriptedPrompter prompter;
    prompter.modal(pick(c.kind));
    if (c.second) prompter.modal(pick(c.second));
    EXPECT_EQ(chooseInraModel(), c.model) << c.kind << "/" << c.second;
    // Every scripted answer was used, so kinds 1 and 4 ask only one question.
    EXPECT_TRUE(prompter.exhausted());
  }
  ScriptedPrompter none;  // no answer: the chooser ends with 0
  EXPECT_EQ(chooseInraModel(), std::nullopt);
  // A kind chooser closed without a button (Escape, the close box) runs no model.
  for (int kind : {5, 6}) {
    ScriptedPrompter closed;
    // A return of 0 from the second dialog stands for closing it without a button.
    closed.modal(pick(kind)).modal([](ModalDialog&) { return 0; });
    EXPECT_EQ(chooseInraModel(), std::nullopt) << kind;
    EXPECT_TRUE(closed.exhausted());
  }
}

TEST(NutrientEstimates, TheHandOverMergesOnlyAboveTwoNutrients) {
  problem::ActiveProblem p;
  p.nutrientNames = {"DM", "DMI", "CP"};
  p.nutrientEntry.resize(3);
  EXPECT_TRUE(handoverMerges(p));
  // The result follows the number of names, not the number of rows: three names merge, two names
  // replace.
  p.nutrientNames.pop_back();  // three rows, two keys: replaced
  EXPECT_FALSE(handoverMerges(p));
}

}  // namespace
}  // namespace vexa::entry
