#pragma once
// Requirement rows of a model into the active problem's nutrient table. With more than two
// nutrients (more than two rows and more than two nutrient keys) the rows' fixed values and
// limits go to the nutrients of the same name as a key (trimmed, letter case aside: the INRA
// models' "CA" reaches the INRA matrix's "Ca"), or of the other spelling of the same vitamin
// ("VIT-A" reaches "VITA", common/nutrient_names.h), after asking when a fixed
// value or a limit is already set; the nutrients a caller names as kept (the model sets no need
// for them) keep theirs, every other nutrient loses its own. The question says what changes:
// the nutrients that get the model's values, keep theirs or lose theirs, the upper limits the
// rows drop, and a change of the dry-matter intake with the limits kept per day for the old one. With two or fewer the rows become the
// nutrient table; the feeds stay with their limits, stock flags, amounts and groups, each new
// nutrient takes its values for them from the reference matrix (the old intake and dry-matter
// rows keep theirs), and a ratio stays while both its nutrients do; a row takes the matrix's name of its nutrient ("VITA" for "VIT-A"), and one notice
// names the rows no column of the matrix stands for. Either way the description lines are taken over and the changed sections are marked,
// and a notice names the rows with a value that found no nutrient of their name, so that a
// limit the model set never vanishes without a word. A need that no feed has a value of (none of
// the problem's feeds, or without feeds none of the selected matrix: the program's matrix has
// no effective NDF) is not made a limit no ration could meet; a notice names it with its value. Plain C++: questions and notices go
// through prompter(). A window that shows the new table holds the notices
// (HandoverNoticeHold) until its grid shows it, so that a notice never stands beside old values.
//
// What this leaves to the caller when it returns true (HandedOver): refreshing its grid from
// nutrientEntry, setting its own changed flag, enabling "&Animal Description" and showing the lines
// in its header when animalDescriptionLines is not empty, recomputing the decimals of each row, asking the
// main window to update its menu state, and enabling "DMI &Safety Margins" when the current
// DMI is not 0.
#include <optional>
#include <string>
#include <vector>

#include "common/requirement_models.h"
#include "common/requirement_row.h"

namespace vexa::entry {

// The wording of one caller: the question's first line and note line(s).
struct HandoverTexts {
  std::string firstLine;
  std::string noteLines;
  // A caller whose question is worded otherwise gives it whole here.
  std::string question = {};
  // Nutrients for which the model sets no need: a merge leaves their fixed values and limits as
  // the problem has them (unless a row of the same name brings a value), and the question names
  // them as kept.
  std::vector<std::string> keptNutrients = {};
  // A merge asks (and so says what it sets) also when the problem has no value or limit of its own.
  bool askWithoutLimits = false;
};

// The caption of the question and of the notice.
inline constexpr const char* kHandoverCaption = "Warning...";
// The question between the first line and the note lines.
inline constexpr const char* kSubstituteQuestion = "Substitute for current needs?";

// The texts of each caller. `pane` selects the nutrient pane's wording where it differs.
HandoverTexts nrcDairy1989Texts(bool pane);
HandoverTexts nrcDairy2001Texts();
HandoverTexts nrcBeef2000Texts(bool pane);
HandoverTexts inraTexts();
// The NRC-2001 ration evaluation window's Transfer Nutrient Needs.
HandoverTexts nrcEvaluationTexts();
HandoverTexts nasemTexts();

// The whole question text of a caller's wording.
std::string substituteQuestionText(const HandoverTexts& texts);

// The names of the rows with a value (a fixed value or a limit) that reach no nutrient of
// `nutrients`, in the rows' order, each once: what a hand-over into them drops.
std::vector<std::string> rowsWithoutNutrient(const std::vector<RequirementRow>& rows,
                                             const std::vector<std::string>& nutrients);

// The notice after a hand-over whose rows with a value (a fixed value or a limit) reached no
// nutrient of the problem: the names, in the rows' order, and what that leaves the problem
// without; the rows whose nutrient the Add Nutrient list offers (`offered`; when not given, the
// short names of the definition table that list reads for the open problem) are named as its
// names to add, the others as limits to set by hand. Nothing when every such row found its nutrient.
std::optional<std::string> rowsNotTakenNotice(
    const std::vector<RequirementRow>& rows, const std::vector<std::string>& nutrients,
    const std::optional<std::vector<std::string>>& offered = std::nullopt);

// The name a model's row takes as a nutrient of a new table: the matrix's own name of its
// nutrient where the hand-over knows it ("VITA" for the models' "VIT-A" when the matrix's
// definitions (`offered`) name it so, or, without them, for the program matrix), else its own.
std::string tableNutrientName(const std::string& name, const std::vector<std::string>& offered,
                              bool inraMatrix);

// The notice after the rows became a new table: one text naming every nutrient of it (`nutrients`)
// that no column of the matrix (`offered`, its definitions' short names) stands for, the intake
// aside; a column stands for a nutrient by the hand-over's own comparison (the name as a key,
// letter case aside, or the other spelling of a vitamin: the INRA models' "CAABS" has the INRA
// matrix's "Caabs"). Nothing when each has its column, or when the matrix's names are not known.
std::optional<std::string> rowsWithoutColumnNotice(const std::vector<std::string>& nutrients,
                                                   const std::vector<std::string>& offered);

// The notice after the rows became a new table of a problem with feeds: the feeds stay, and
// those named (no record of their key in the selected matrix) have no values for the new
// nutrients. Nothing when every feed took its values.
std::optional<std::string> feedsWithoutValuesNotice(const std::vector<std::string>& feeds);

// The notice naming the needs a hand-over did not make limits, as no feed has a value of them
// ("E_NDF (2.18 Kg/Day)"): of the problem (`feeds`) or, in a problem without feeds yet, of the
// selected matrix. Nothing when there are none.
std::optional<std::string> unsuppliedNeedsNotice(const std::vector<std::string>& needs, bool feeds);

// While one lives, the notices of a hand-over (the rows not taken, the feeds to add again) wait;
// the last one to end shows them. A window makes one before it hands over and lets it end after
// its grid shows the new table.
class HandoverNoticeHold {
 public:
  HandoverNoticeHold();
  ~HandoverNoticeHold();
  HandoverNoticeHold(const HandoverNoticeHold&) = delete;
  HandoverNoticeHold& operator=(const HandoverNoticeHold&) = delete;
};

// The hand-over itself (merge or replacement, then the steps that touch the problem: parametersChanged,
// animalDescriptionLines, nutrientChanged, and after a replacement the notice of the feeds without values (feedsWithoutValuesNotice), after a
// replacement the notice of the nutrients without a matrix column, after a merge the notice of
// the rows not taken, all held while a HandoverNoticeHold lives).
// True when the table was changed; false when the user answered No or there were no rows,
// and then the problem is exactly as it was.
bool handOverRequirements(const std::vector<RequirementRow>& rows,
                          const std::vector<std::string>& description, const HandoverTexts& texts);

// A model's whole result: the hand-over of its rows and lines and, only when the table was
// changed, its requirement-system tag (when it has one) and, with `keepNe`, its NE value in
// nrcBeefNe. A result without decimalsChanged or without rows changes nothing and returns false.
bool handOverResult(const RequirementResult& result, const HandoverTexts& texts, bool keepNe);

// What one estimate command did.
enum class EstimateOutcome {
  NotAvailable,  // no model of that kind is installed: "This command is not available in this version."
  Cancelled,     // the model built no rows (cancel, refused input); nothing changed
  Refused,       // the user answered No; nothing changed
  HandedOver,    // the table was changed; the caller does its own finish steps (see above)
};

// Runs the installed model of `kind` in mode 1 and hands its rows over with `texts`. Shows the
// not-available notice itself, and the model's note (when not empty) when it built no rows.
// The beef model's NE is kept in nrcBeefNe when `keepNe` (the window, not the pane), and like
// the tag only when the table changed.
EstimateOutcome runRequirementEstimate(RequirementModelKind kind, const HandoverTexts& texts,
                                       bool keepNe);

}  // namespace vexa::entry
