#pragma once
// The four dialogs of an NRC-1989 estimate as plain state: the cattle type TypeChooserWindow, then the
// input dialog of the chosen type (GrowingCattleWindow growing young cattle, CowWindow pregnant or
// lactating cow, AdultBullWindow adult bull). They compute nothing; `describeAnimal(mode)` shows them
// one after the other and hands the entered animal to the estimate (requirement_estimate.h).
//
// The windows (models/nrc1989/ui) show this state and hand it every user event: a typed text
// (editChanged), an edit left or entered (leave, enter), a click on a radio button
// (buttonClicked), OK (okButton) and Cancel (cancelButton). A scripted prompter fills the same state
// in tests, as a user would. Each input dialog remembers its texts in the active problem
// (nrc89GrowingEntries, nrc89LactatingEntries, nrc89BullEntries) on OK and recalls them when it opens.
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "common/model_inputs.h"
#include "dialogs/modal_logic.h"
#include "models/nrc1989/model.h"

namespace vexa::nrc1989 {

// TypeChooserWindow, "Cattle Type": the animal type and, in report mode, the report kind.
class CattleTypeDialog : public dialogs::ModalLogic {
 public:
  static constexpr const char* kCaption = "Cattle Type";
  static constexpr const char* kTypeButtons[3] = {"growingCattleRadio", "lactatingCowRadio", "adultBullRadio"};

  // Mode 1 (transfer): the remembered type nrc89AnimalType is selected (0 and a value outside 1
  // to 3 select growing cattle) and the report buttons are disabled, neither selected. Mode 2
  // (report): growing cattle and "Summary" are selected.
  explicit CattleTypeDialog(int mode);

  // The selected type button (1 to 3, 0 none) and report button (1 "Summary", 2 "Detailled",
  // 0 none); whether the report buttons take input.
  int type = 0;
  int report = 0;
  bool reportEnabled = false;

  // A click on a button by control name (the three type buttons, summaryRadio, detailedRadio): it is
  // selected; in report mode the bull forces "Summary" and disables both report buttons, and
  // the other two types enable them again.
  void buttonClicked(std::string_view name);
  // OK: animalType and reportKind from the selection; result 1.
  int okClicked();
  // Cancel, Escape, the close box: animalType 0, reportKind 1; result 0.
  int cancelClicked();

  int animalType = 0;  // chosen type, 0 none
  int reportKind = 1;  // report kind: 1 summary, 2 detailed
  int mode() const { return mode_; }

 private:
  int mode_ = 1;
};

// One edit of an input dialog: its row of the model-input rule (control, caption, the range a
// real animal can have, unit), the decimals of its text once it is left, the text an empty edit
// gets on leaving ("" stays empty), and whether a value above the upper bound is cut to it
// instead of refused.
struct RangedEdit {
  ModelInput input;
  unsigned decimals;
  const char* whenEmpty = "";
  bool clampHigh = false;
  const char* name() const { return input.control; }
};

// The edits of one input dialog: texts, the typing filter, the range check on leaving and the
// focus the rules ask for.
class RangedEdits {
 public:
  explicit RangedEdits(std::vector<RangedEdit> edits);

  bool has(std::string_view name) const;
  const RangedEdit& edit(std::string_view name) const;
  const std::string& text(std::string_view name) const;
  // A text put in by the dialog (recalled, blanked): not a change of the user's.
  void setText(std::string_view name, std::string text);
  bool enabled(std::string_view name) const;
  void setEnabled(std::string_view name, bool on);
  // Nothing but blanks.
  bool isEmpty(std::string_view name) const;
  // The text as a number (a "," read as "."); 0 when empty.
  double value(std::string_view name) const;

  // A typed change: the edit keeps `modelTyping` of it (digits, points, a minus; "," becomes
  // ".") and counts as changed. Returns the kept text.
  const std::string& editChanged(std::string_view name, std::string_view typed);
  // The edit is left: an empty edit with a `whenEmpty` text gets it; a changed, non-empty text
  // that is not a number or lies outside the bounds asks for the focus back (false, text kept)
  // and leaves the message naming the field and its range (`takeRefusal`), which the window
  // shows; otherwise the text is cut to the upper bound where the edit clamps and normalised
  // by normalNumber.
  bool leave(std::string_view name);
  // OK's check of one edit: the same as leaving it, whether or not it was changed (so that a
  // remembered value read from a file is checked too). A failing edit asks for the focus and
  // leaves the message that names it and its range (`takeRefusal`).
  bool check(std::string_view name);
  // The message of the last refused edit (taken once; "" when none).
  std::string takeRefusal() { return std::exchange(refusal_, std::string()); }

  // The control that is to get the focus (taken once; "" when none).
  std::string takeFocusRequest();
  void requestFocus(std::string name) { focus_ = std::move(name); }
  const std::vector<RangedEdit>& edits() const { return edits_; }

 private:
  struct State {
    std::string text;
    bool changed = false;
    bool enabled = true;
  };
  std::size_t index(std::string_view name) const;
  bool settle(std::size_t i, bool always);

  std::vector<RangedEdit> edits_;
  std::vector<State> states_;
  std::string focus_;
  std::string refusal_;
};

// What the three input dialogs share: the edits, the focus request, the result.
class InputDialog : public dialogs::ModalLogic {
 public:
  InputDialog(std::string name, std::vector<RangedEdit> edits);

  RangedEdits edits;
  std::string takeFocusRequest() { return edits.takeFocusRequest(); }
  int result() const { return result_; }

  // Cancel, Escape, the close box: result 0; nothing is stored.
  void cancelClicked() { result_ = 0; }

 protected:
  // OK's checks of the edits in control order; false at the first that fails: its focus set
  // and the message naming the field and its range shown (showWarning).
  bool checkAll();
  // A value the model needs: false when the edit is empty or outside its range, with the
  // focus there and the message naming the field and its range ("... it is empty.").
  bool need(const char* name);
  // A value the model needs within [lowest, highest] (narrower than what the edit takes on
  // leaving): refused as `need` refuses.
  bool need(const char* name, double lowest, double highest);
  // A choice among radio buttons the model needs: the message `what`, the focus on `button`.
  bool needChoice(const char* button, const char* what);
  int result_ = 0;
};

// GrowingCattleWindow, "Growing Young Cattle".
class GrowingCattleDialog : public InputDialog {
 public:
  static constexpr const char* kCaption = "Growing Young Cattle";
  static constexpr const char* kSizeButtons[4] = {"femaleLargeBreedRadio", "femaleSmallBreedRadio", "maleLargeBreedRadio", "maleSmallBreedRadio"};
  static constexpr const char* energyConcentrationEdit = "energyConcentrationEdit";
  static constexpr const char* liveWeightEdit = "liveWeightEdit";
  static constexpr const char* expectedWeightGainEdit = "expectedWeightGainEdit";

  // Recalls nrc89GrowingEntries: nothing remembered selects "&Female - Large Breed" and puts "1.00"
  // into the energy edit; a remembered size outside 1 to 4 selects none. The energy edit gets
  // the focus.
  GrowingCattleDialog();

  int size = 0;  // the selected size button, 1 to 4 (0 none)
  void buttonClicked(std::string_view name);
  // OK: every edit passes its range check, weight, gain and a size are given; then the
  // exported values are set, nrc89GrowingEntries and animalBlockChanged are written, result 1. Otherwise the
  // first failing control gets the focus and the dialog stays open; an edit out of its range
  // says so.
  bool okClicked();

  int sizeType = 0;
  double expectedGain = 0, energyConcentration = 0, liveWeight = 0;
};

// CowWindow, "Pregnant & Lactating Cow".
class CowDialog : public InputDialog {
 public:
  static constexpr const char* kCaption = "Pregnant & Lactating Cow";
  static constexpr const char* kStatusButtons[3] = {"feedAtRequirementRadio", "feedBelowRequirementRadio", "feedAboveRequirementRadio"};
  static constexpr const char* energyConcentrationEdit = "energyConcentrationEdit";
  static constexpr const char* liveWeightEdit = "liveWeightEdit";
  static constexpr const char* milkYieldEdit = "milkYieldEdit";
  static constexpr const char* milkFatTestEdit = "milkFatTestEdit";
  static constexpr const char* pregnancyDayEdit = "pregnancyDayEdit";
  static constexpr const char* pregnancyCountEdit = "pregnancyCountEdit";
  static constexpr const char* energyMetRateEdit = "energyMetRateEdit";
  static constexpr const char* expectedGainEdit = "expectedGainEdit";
  static constexpr const char* kNoRate =
      "The rate at which energy needs are met by consumption must lie between 0.7 and 1; it is empty.";
  static constexpr const char* kNoGain = "Expected weight gain must lie between 0 and 3 kg/day; it is empty.";

  // Recalls nrc89LactatingEntries and selects the remembered status (1 shows "1.00" as the energy;
  // 2 recalls the rate, 3 the gain); nothing remembered selects status 1.
  CowDialog();

  int status = 0;  // the selected status button, 1 to 3 (0 none)
  void buttonClicked(std::string_view name);
  // An edit gains the focus: a status edit that does not belong to the selected status sends
  // the focus on (to the status button, or to the other status edit).
  void enter(std::string_view name);
  // OK: the edits' checks, weight, pregnancies (1 to 3) and a status; then the two warnings
  // of an empty rate or gain (showWarning, focus there, dialog open); then nrc89LactatingEntries and
  // animalBlockChanged, result 1.
  bool okClicked();

  double energyConcentration = 0, liveWeight = 0, milkYield = 0, milkFatTest = 0, energyMetRate = 0, desiredGain = 0;
  int pregnantDay = 0, pregnancyCount = 0, feedIntake = 0;

 private:
  void showStatus(int selected, bool focus);
};

// AdultBullWindow, "Adult bull".
class BullDialog : public InputDialog {
 public:
  static constexpr const char* kCaption = "Adult bull";
  static constexpr const char* energyConcentrationEdit = "energyConcentrationEdit";
  static constexpr const char* liveWeightEdit = "liveWeightEdit";

  // Recalls nrc89BullEntries ("1.00" as the energy when nothing is remembered).
  BullDialog();
  // OK: both edits' checks and a weight; then nrc89BullEntries and animalBlockChanged, result 1.
  bool okClicked();

  double energyConcentration = 0, liveWeight = 0;
};

// The animal each dialog hands the model after OK.
Nrc1989Input growingInput(const GrowingCattleDialog& d);
Nrc1989Input cowInput(const CowDialog& d);
Nrc1989Input bullInput(const BullDialog& d);

// Shows the type dialog for the mode and then the type's input dialog; the animal entered,
// with the report kind, or nothing after Cancel in either.
std::optional<Nrc1989Input> describeAnimal(int mode);

}  // namespace vexa::nrc1989
