#pragma once
// BeefDescriptionWindow, the description dialog of a beef estimate, as plain state: up to four
// pages (animal definition, pregnancy and lactation "Continue...", management, environment),
// their controls, defaults, typing filter, normalising on leaving, the breed choice, the
// recall of the remembered inputs nrcBeefAnimalEntries to P4 and OK with its required fields. It
// computes nothing: after OK `values()` gives the pages as the model reads them.
//
// The window (models/nrcbeef/ui/tab_window.h) shows this state and hands it every user event:
// a typed text (editChanged), a field left (editFocusChanged), a click on a radio button
// (buttonClicked), a list selection (select), the live-weight button (liveWeightEstimateButton), OK (okButton)
// and Cancel (cancelButton). A scripted prompter fills the same state in tests, as a user would.
// LiveWeightEstimateWindow, the live-weight estimate, is the small dialog liveWeightEstimateButton shows.
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "common/model_inputs.h"
#include "dialogs/modal_logic.h"
#include "models/nrcbeef/model.h"

namespace vexa::nrcbeef {

// The entry last chosen in the first, second and third breed list of page 1 (0 none); they keep
// their values from one opening of the dialog to the next.
int& firstBreedChoice();
int& secondBreedChoice();
int& thirdBreedChoice();

// One control as the rules see it.
struct BeefControl {
  std::string text;                // an edit's or a typed combo box's text
  std::vector<std::string> items;  // a list's items
  int item = 0;                    // the selected item, from 1 (0: none)
  bool checked = false;            // a radio button
  bool enabled = true;
};

class BeefTabDialog : public dialogs::ModalLogic {
 public:
  // Builds page 1, page 4, page 2 and page 3 in this order, each with its defaults and, for the
  // animal type of the last estimate that filled the problem, its remembered inputs. The
  // caption is nrcbcAnimalType.
  BeefTabDialog();

  const std::string& caption() const { return caption_; }
  // typeNumberOfCaption of the caption.
  int type() const;
  // Page 4 ("Continue...") is shown for cows and heifers only.
  bool hasLactationPage() const;
  // The pages in tab order: 1, 4, 2, 3 or 1, 2, 3.
  std::vector<int> tabs() const;
  // The tab caption of a page (1 to 4).
  static const char* tabCaption(int page);

  // A control by name; an unknown name throws std::out_of_range.
  const BeefControl& control(std::string_view name) const;
  // The page (1 to 4) a control lies on; 0 for an unknown name.
  static int pageOf(std::string_view name);
  // Every control name, page by page.
  static const std::vector<const char*>& controlNames();
  // The text of a list's selected item ("" when none is selected).
  std::string selectedText(std::string_view name) const;

  // The page shown (1 to 4) and the control that is to get the focus (taken once).
  int page = 1;
  std::string takeFocusRequest();

  // --- user events ---------------------------------------------------------------------------
  // A typed text: the edits keep digits, points (a "," becomes ".") and a minus, which OK
  // refuses outside the temperatures; a typed combo box keeps the text as typed.
  void editChanged(std::string_view name, std::string_view text);
  // A field left: normalised with its decimals (normalNumber); a gain above 2.0 warns and is cleared.
  void editFocusChanged(std::string_view name);
  // A radio button clicked: the breeding system or the grazing switch; animalBlockChanged is set.
  void buttonClicked(std::string_view name);
  // The user selected item `item` (from 1) of a list; a breed list stores G_NRCBC_SECn and may
  // set page 4 again.
  void select(std::string_view name, int item);
  // "Live weight estimate": LiveWeightEstimateWindow through prompter().runModal, then L x C x C / 10850.
  void liveWeightEstimateClicked();
  // Page 4 set again from the breeds (cows and heifers only).
  void setLactationPageFromBreeds();
  // OK: every field is read as leaving it would leave it, then the required fields are tested
  // in order; the first missing one's page is shown and it gets the focus (false). Then every
  // number the animal uses must lie in the range a real animal can have: the first that does
  // not is refused the same way, with the message naming it and its range (showWarning). Otherwise
  // rememberEntries, animalBlockChanged, result 1 (true).
  bool okClicked();
  // The first number the animal uses that lies outside its range, or nothing.
  std::optional<InputRefusal> refusedInput() const;
  // Cancel: result 0, nothing remembered.
  void cancelClicked();
  int result() const { return result_; }
  // Writes nrcBeefAnimalEntries to P3 and, with page 4, P4 of the active problem.
  void rememberEntries();

  // The pages as the model reads them.
  BeefPageValues values() const;

 private:
  BeefControl& at(std::string_view name);
  void setText(std::string_view name, std::string_view text);
  void initAnimalPage();
  void initManagementPage();
  void initEnvironmentPage();
  void initLactationPage();
  bool remembered(const std::vector<std::string>& list) const;
  void need(std::string_view name);
  // An empty field the animal needs: `need`, and the message naming it and its range.
  void needFilled(std::string_view name);
  bool settleAll();
  bool uses(std::string_view name) const;

  std::string caption_;
  std::map<std::string, BeefControl, std::less<>> controls_;
  std::string focus_;
  int result_ = 0;
};

// Shows the type dialog and then the tab dialog; the pages after OK, or nothing after Cancel in
// either. The same in both modes.
std::optional<BeefPageValues> describeBeef(int mode);

// LiveWeightEstimateWindow, "Live Weight Estimation": body length and chest circumference in cm.
class LiveWeightDialog : public dialogs::ModalLogic {
 public:
  static constexpr const char* kCaption = "Live Weight Estimation";
  LiveWeightDialog() : ModalLogic("LW_ESTIMATE_DWIN") {}

  std::string bodyLengthEdit, heartGirthEdit;  // body length, chest circumference
  // A typed text: digits, points (a "," becomes ".") and a minus, which OK refuses.
  void editChanged(std::string_view name, std::string_view text);
  // A field left: normalNumber with 1 decimal.
  void editFocusChanged(std::string_view name);
  // OK: both edits normalised; an empty chest circumference, then an empty body length, asks
  // for the focus (false), and so does a measure no animal has, with the message naming it
  // and its range; otherwise result 1.
  bool okClicked();
  void cancelClicked() { result_ = 0; }
  int result() const { return result_; }
  std::string takeFocusRequest();

 private:
  std::string focus_;
  int result_ = 0;
};

}  // namespace vexa::nrcbeef
