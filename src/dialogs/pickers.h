#pragma once
// The add-feed and add-nutrient pickers as plain objects: what they list, their ticks, the
// search, and what "Add" and closing do. The list of each picker is an in-memory array server
// (a row per offered feed or nutrient, the tick in the logical field CHK) that the window's
// grid shows and toggles; the picker reads the ticks from it.
//
//   FeedPicker          MatrixFeedPickerWindow "Add Feed Ingredient": the program's matrix
//                       (mode ""), or the NRC-2001 ("Ornk") or NASEM ("Nasem") feed library
//   InraFeedPicker      InraFeedPickerWindow "Add Feed Ingredient": the INRA-2018 matrix
//   NutrientPicker      AddNutrientDialog / INRA_BADDNUTRIENT_DLG: the nutrient definitions
//
// A caller builds the picker, opens it with finishSetup (false: an opener failed and has said
// why; the picker is never shown), runs it with prompter().runModal and reads dialogResult(). The
// window ends the picker through addButton ("Add") or askToAddTicked (Cancel, the close box),
// which close the tables; closePickerTables closes them for every other ending.
#include <memory>
#include <string>
#include <vector>

#include "dialogs/modal_logic.h"
#include "dialogs/picked_nutrients.h"
#include "platform/arrays/array_server.h"

namespace vexa::dialogs {

// A list of rows with a tick in CHK, and the flag that says a tick may have changed.
class CheckList {
 public:
  std::shared_ptr<ArrayServer> list() const { return list_; }
  long rowCount() const { return list_ ? list_->recCount() : 0; }
  bool checked(long rec) const;
  // One click on a row (or the space key): the tick turns over; the flag is set.
  void toggle(long rec);
  // The grid's assign: TRUE sets the checks-changed flag.
  void markChecksChanged(bool on) {
    if (on) checksChanged_ = true;
  }
  bool checksChanged() const { return checksChanged_; }
  void selectAllClicked();     // Select All: every row ticked, the flag set
  void deselectAllClicked();  // Deselect All: every tick cleared, the flag cleared
  bool anyChecked() const;

 protected:
  void setList(std::vector<ArrayField> layout, std::vector<ArrayRow> rows);
  // The text of `field` in every ticked row, top to bottom.
  std::vector<std::string> checkedTexts(const std::string& field) const;
  void closeList();

  std::shared_ptr<ArrayServer> list_;
  bool checksChanged_ = false;
};

// What the two add-feed pickers share: the ticks, the incremental search, "Add... " and the
// closing question.
class FeedPickerBase : public ModalLogic, public CheckList {
 public:
  using ModalLogic::ModalLogic;

  // 1 after ticked feeds were handed over and the adding completed, else 0.
  int dialogResult() const { return result_; }

  // The incremental search from the search line. `column` is the name of the grid's current
  // column; `current` the current row. Returns the row found (0 for none: the caller beeps).
  long findRow(const std::string& text, const std::string& column, long current);
  // Opening the search line, and every character typed into it, starts the next search anew.
  void openSearchLine() { newSearch_ = true; }
  bool newSearch() const { return newSearch_; }

  // "Add... ": the ticked rows' record numbers, in list order, to the adding steps. When the
  // feeds go into the open problem, only as many new ones as its file can hold are handed
  // over; the ticked feeds past that are refused with a message saying how many fit.
  void addClicked();
  // Closing without "Add... ": with a tick set, asks whether to add; Yes runs addButton.
  void askToAddTicked();
  // Closes the library tables and the list.
  void closePickerTables();
  // The record numbers "Add... " handed over last.
  const std::vector<long>& picked() const { return picked_; }

 protected:
  virtual bool addPicked(const std::vector<long>& recNos) = 0;
  virtual std::string closingQuestion() const = 0;
  // The list field that holds a row's feed key in the open problem, when the picked feeds are
  // added to it; empty when they go elsewhere (a sample ration).
  virtual std::string problemKeyField() const = 0;
  // Rows sorted by the Turkish order of their names (field YMNAME), made the list.
  void showRows(std::vector<ArrayField> layout, std::vector<ArrayRow> rows);

  int result_ = 0;
  bool newSearch_ = true;
  std::vector<long> picked_;
};

class FeedPicker : public FeedPickerBase {
 public:
  enum class Mode { Standard, Nrc, Nasem };
  static constexpr const char* kNoGroup = " < Select a FI Group > ";

  // The mode argument compares whole: "Ornk", "Nasem", anything else the standard mode.
  explicit FeedPicker(const std::string& modeArgument = "");
  Mode mode() const { return mode_; }

  // Opens the library (and in the standard mode its nutrient definitions) and builds the
  // group list; false when an opener failed (it has shown why), the result then 0.
  bool finishSetup();
  // " < Select a FI Group > ", "All", then the library's groups in order of first occurrence.
  const std::vector<std::string>& groups() const { return groups_; }
  // The list for the group the combo box shows: none for the first entry, every named feed
  // for "All", else the feeds of that group; in Turkish order of the name.
  void fillGroupFeedList(const std::string& group);
  std::vector<ArrayField> listFields() const;

 private:
  bool addPicked(const std::vector<long>& recNos) override;
  std::string closingQuestion() const override;
  std::string problemKeyField() const override;

  Mode mode_;
  std::vector<std::string> groups_;
};

class InraFeedPicker : public FeedPickerBase {
 public:
  InraFeedPicker();

  bool finishSetup();
  // "< Choose a FI Type >", "Roughage", "Concentrate", "Mineral", "Vitamin".
  static const std::vector<std::string>& types();
  // The group list of a type (its placeholder first); empty for the types without groups.
  static std::vector<std::string> groupsOf(const std::string& type);
  // The two-letter INRA code prefix of a group or type; empty for a placeholder.
  static std::string prefixOf(const std::string& type, const std::string& group);

  // A choice in the type combo box, and in the group combo box.
  void chooseType(const std::string& type);
  void chooseGroup(const std::string& group);
  const std::string& type() const { return type_; }
  // What the group combo box offers and whether it can be used.
  const std::vector<std::string>& groupList() const { return groupList_; }
  bool groupEnabled() const { return groupEnabled_; }

  // Lists the feeds of the type and group of code prefix `prefix`: every named feed that its
  // group text or its code places there (matrices::inraPlaceOf), and a feed filed under the
  // matrix's own group text of the first feed whose code carries the prefix. An empty prefix
  // empties the list (its ticks with it).
  void showFeedsWithPrefix(const std::string& prefix);
  std::vector<ArrayField> listFields() const;

  // What the picker tells beside an empty list: that the matrix has no feeds yet and how to
  // enter them, or that the chosen type or group has none; empty when there is nothing to say.
  std::string notice() const;

 private:
  bool addPicked(const std::vector<long>& recNos) override;
  std::string closingQuestion() const override;
  std::string problemKeyField() const override { return "INRKODU"; }

  std::string type_;
  std::string group_;  // the group chosen, "" for a type without groups or none chosen
  std::vector<std::string> groupList_;
  bool groupEnabled_ = false;
  long namedFeeds_ = 0;  // the feeds of the matrix with a name
  bool listed_ = false;  // a type (and group) was chosen and its feeds listed
};

// The picker's word on an INRA matrix without feeds.
inline constexpr const char* kInraMatrixEmpty =
    "The INRA-2018 matrix has no feed ingredients yet.\n\n"
    "Enter them first: choose Reference Matrices > Select a Matrix > INRA-2018, then Matrix "
    "Operations > Edit Selected Matrix. There Edit > Add Feed Ingredient opens the feed form, "
    "where each feed gets its type, group, name, price and nutrient values. Save the matrix, then "
    "add its feeds here under their type and group.";

class NutrientPicker : public ModalLogic, public CheckList {
 public:
  explicit NutrientPicker(FeedProfile profile);
  FeedProfile profile() const { return source_.profile; }

  // Opens the nutrient definitions and the matrix and builds the list; false when an opener
  // failed (it has shown why), the result then 0 and both tables closed.
  bool finishSetup();
  std::string caption() const;
  std::string addText() const;
  std::string cancelText() const;
  const NutrientSource& source() const { return source_; }

  // Add: the checked rows' positions to the adding step; dialogResult 1 when it completed.
  void addClicked();
  // Cancel and the close box: with a row checked, asks whether to add; Yes runs addButton.
  void askToAddTicked();
  void closeAllTables();
  const std::vector<int>& selected() const { return selected_; }

  int dialogResult = 0;

 private:
  NutrientSource source_;
  std::vector<int> selected_;
};

// The warning after "Add" ticked more new feeds than a problem file holds: the limit, how many
// the problem holds and how many more fit, how many ticked feeds were not added and the first
// few of their names (`refused`), so that the box stays short however many were ticked.
std::string feedsNotAddedText(long held, long room, const std::vector<std::string>& refused);

// The pickers as the entry windows open them: the result (dialogResult) after the user
// has closed the picker; 0 when it could not be opened.
int runFeedPicker(const std::string& modeArgument);
int runInraFeedPicker();
int runNutrientPicker(FeedProfile profile);

// What a feed window does after a picker answered 1: an in-stock flag (TRUE) in both flag
// lists and an empty manual amount for each new feed; the feed-list and amount flags set.
void extendFeedLists();

}  // namespace vexa::dialogs
