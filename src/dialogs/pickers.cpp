/*
 * Runs the add-feed and add-nutrient picker dialogs and hands what the user ticked to the adding
 * steps. CheckList keeps the list in an ArrayServer whose logical "CHK" column holds the ticks.
 * FeedPickerBase sorts the rows by name, searches them, and on Add turns the ticked rows into
 * record numbers through the hidden "RECNO" column, then passes them to the subclass's addPicked.
 * FeedPicker lists one library by group, InraFeedPicker lists by type and code prefix, and
 * NutrientPicker lists nutrient definitions and collects the matrix's feed keys into a
 * NutrientSource. Each run function calls finishSetup to open the tables before showing the
 * dialog, and closes them after the dialog ends, however it ended.
 */
#include "dialogs/pickers.h"

#include <algorithm>
#include <string_view>

#include "common/data_servers.h"
#include "common/turkish_text.h"
#include "matrices/inra_feed_groups.h"
#include "platform/prompt/prompter.h"
#include "platform/rt/keys.h"
#include "platform/rt/numbers.h"
#include "platform/rt/strings.h"
#include "problem/active_problem.h"
#include "problem/openers.h"
#include "problem/problem_layout.h"

namespace vexa::dialogs {

namespace {

// Seven characters keep a record number or code whole even when recordNumberText or codeCell
// widens it past 3.
constexpr int kRecordWidth = 7;  // a code or record number kept whole, however large the table
// The link of a listed feed to its record, not shown: the record number. The list shows the
// feed's own code, the one the matrix editor shows, whatever order the records are in.
const ArrayField kRecordField{"RECNO", 'C', kRecordWidth, 0};

// Any value that is not a string reads as empty, so a missing or non-text cell never stops a
// search or a name list.
std::string textOf(const ArrayValue& v) {
  if (const auto* s = std::get_if<std::string>(&v)) return *s;
  return {};
}

// Only a stored bool true counts as ticked; any other variant, such as an empty cell, counts as
// unticked.
bool isTrue(const ArrayValue& v) { return std::holds_alternative<bool>(v) && std::get<bool>(v); }

// A field the server cannot read gives an empty string, which callers treat like a blank field.
std::string fieldText(EncipheredTableServer& server, const char* field) { return server.readField(field).value_or(""); }

// The records of an open matrix, first to last.
template <class F>
void eachRecord(EncipheredTableServer& server, F&& f) {
  // The callback reads fields of the table's current record, so this walk moves that record and
  // leaves the table at eof.
  dbf::Table& t = server.table();
  for (t.goTop(); !t.eof(); t.skip()) f(t.recNo());
}

// A feed's code as the list shows it: right-aligned in 3 characters (wider when longer); blank
// for a feed without one.
std::string codeCell(EncipheredTableServer& server, const char* field) {
  // A code that reads as the number 0 is left blank. Otherwise it is padded on the left to at
  // least 3 characters: "7" becomes "  7" and "1234" stays "1234".
  const std::string code = rt::AllTrim(fieldText(server, field));
  return code.empty() || rt::Val(code) == 0 ? std::string() : rt::PadL(code, std::max(3, rt::Len(code)));
}

// Both servers are closed whichever of them the picker opened, so every picker can share this one
// cleanup.
void closeTables() {
  problem::closeServer(problem::referenceMatrixServer);
  problem::closeServer(problem::nutrientDescSrv);
}

}  // namespace

// ---- CheckList -------------------------------------------------------------------------------

bool CheckList::checked(long rec) const {
  // Out-of-range rows and a list that was never set count as unticked, so callers may loop over
  // any range.
  return list_ && rec >= 1 && rec <= list_->recCount() && isTrue(list_->valueAt(rec, list_->fieldPos("CHK")));
}

// Any toggle marks the checks as changed, even one that puts a tick back, so Add and the closing
// question both act afterwards.
void CheckList::toggle(long rec) {
  if (!list_ || rec < 1 || rec > list_->recCount()) return;
  list_->goTo(rec);
  list_->fieldPut("CHK", !isTrue(list_->fieldGet("CHK")));
  list_->commit();
  checksChanged_ = true;
}

// The pending edit is committed first so that it cannot later overwrite the ticks written straight
// into data(). fieldPos counts from 1, hence the minus one.
void CheckList::selectAllClicked() {
  if (!list_) return;
  list_->commit();
  const auto chk = static_cast<std::size_t>(list_->fieldPos("CHK") - 1);
  for (ArrayRow& row : list_->data()) row[chk] = true;
  checksChanged_ = true;
  list_->goTop();
  list_->notify(ArrayNotify::FileChange);
}

// Clearing every tick also clears checksChanged_, so a later Add does nothing and closing asks
// nothing.
void CheckList::deselectAllClicked() {
  if (!list_) return;
  list_->commit();
  const auto chk = static_cast<std::size_t>(list_->fieldPos("CHK") - 1);
  for (ArrayRow& row : list_->data()) row[chk] = false;
  checksChanged_ = false;
  list_->goTop();
  list_->notify(ArrayNotify::FileChange);
}

// Reads through checked(), so a list that was never set gives false.
bool CheckList::anyChecked() const {
  for (long r = 1; r <= rowCount(); ++r) {
    if (checked(r)) return true;
  }
  return false;
}

// A new server replaces the old one, so every tick of the previous list is dropped.
void CheckList::setList(std::vector<ArrayField> layout, std::vector<ArrayRow> rows) {
  list_ = std::make_shared<ArrayServer>(std::move(layout), std::move(rows));
  list_->goTop();
}

// The commit makes the latest toggle count. Texts come back in list order, one per ticked row, and
// a non-text cell gives "".
std::vector<std::string> CheckList::checkedTexts(const std::string& field) const {
  std::vector<std::string> out;
  if (!list_) return out;
  list_->commit();
  const int pos = list_->fieldPos(field);
  for (long r = 1; r <= list_->recCount(); ++r) {
    if (checked(r)) out.push_back(textOf(list_->valueAt(r, pos)));
  }
  return out;
}

// ---- FeedPickerBase --------------------------------------------------------------------------

void FeedPickerBase::showRows(std::vector<ArrayField> layout, std::vector<ArrayRow> rows) {
  // The name column's index is looked up in the layout. The stable sort keeps the library's record
  // order among rows whose names compare equal.
  std::size_t name = 0;
  while (name < layout.size() && layout[name].name != "YMNAME") ++name;
  std::stable_sort(rows.begin(), rows.end(), [name](const ArrayRow& a, const ArrayRow& b) {
    return rt::turkishLess(textOf(a[name]), textOf(b[name]));
  });
  setList(std::move(layout), std::move(rows));
}

// Returns the found row, or 0 when none is found. newSearch_ false means the last search
// succeeded, and then the current row is returned without searching again.
long FeedPickerBase::findRow(const std::string& text, const std::string& column, long current) {
  if (rowCount() == 0 || column.empty()) {
    newSearch_ = true;
    return 0;
  }
  if (!newSearch_) {
    // The last search succeeded and nothing was typed since: the current row stays.
    if (current >= 1 && current <= rowCount()) return current;
    newSearch_ = true;
    return 0;
  }
  long found = 0;
  if (rt::sameKey(column, "CHK")) {
    // The trimmed text is looked up inside "JYT": "Y" or an empty text finds the first ticked row,
    // and "N" finds the first unticked one.
    const bool wanted = std::string_view("JYT").find(rt::AllTrim(text)) != std::string_view::npos;
    for (long r = 1; r <= rowCount() && !found; ++r) {
      if (checked(r) == wanted) found = r;
    }
  } else {
    // Every character column searches the name, by its beginning.
    const std::string wanted = rt::RTrim(upperTurkish(text));
    const int pos = list_->fieldPos("YMNAME");
    for (long r = 1; r <= rowCount() && !found; ++r) {
      if (rt::RTrim(upperTurkish(textOf(list_->valueAt(r, pos)))).starts_with(wanted)) found = r;
    }
  }
  // A failed search leaves newSearch_ set, so the next call searches again instead of keeping the
  // current row.
  newSearch_ = found == 0;
  return found;
}

// result_ stays 0 unless the adding step reports success. The tables are closed whether or not
// anything was added.
void FeedPickerBase::addClicked() {
  result_ = 0;
  if (checksChanged_) {
    picked_.clear();
    const std::vector<std::string> codes = checkedTexts("RECNO");  // the ticked feeds' records
    const std::string keyField = problemKeyField();
    // Without a key field, as in the NRC and NASEM modes, every ticked record is picked with no
    // room check.
    const std::vector<std::string> keys = keyField.empty() ? codes : checkedTexts(keyField);
    const std::vector<std::string> names = checkedTexts("YMNAME");
    const problem::ActiveProblem& p = problem::activeProblem();
    const auto held = static_cast<long>(p.feedNames.size());
    // room is clamped at 0, so a problem already at or past kMaxFeeds takes no new feed.
    const long room = std::max(0L, problem::kMaxFeeds - held);
    std::vector<std::string> added, refused;  // new feeds' keys; names of those that do not fit
    for (std::size_t i = 0; i < codes.size(); ++i) {
      if (!keyField.empty()) {
        // A feed the problem holds, or one ticked twice, is passed over by the adding step.
        const std::string key = rt::AllTrim(keys[i]);
        // Feeds the problem already holds, and repeats within this pick, are still handed on but
        // use no room. With room 2 and three new feeds ticked, the first two are picked and the
        // third is refused.
        const bool known = p.findFeed(key) >= 0 ||
                           std::any_of(added.begin(), added.end(),
                                       [&key](const std::string& k) { return rt::sameKey(k, key); });
        if (!known && static_cast<long>(added.size()) >= room) {
          // Falls back to the key when the name list is shorter than the code list.
          refused.push_back(rt::AllTrim(i < names.size() ? names[i] : key));
          continue;
        }
        if (!known) added.push_back(key);
      }
      picked_.push_back(static_cast<long>(rt::Val(codes[i])));
    }
    if (!refused.empty()) warningBox(feedsNotAddedText(held, room, refused), "Warning...");
    // Cancel in a matching dialog makes addPicked return false, so result_ stays 0.
    if (!picked_.empty() && addPicked(picked_)) result_ = 1;
    // Reset so that closing after Add asks no second question about the same ticks.
    checksChanged_ = false;
  }
  closePickerTables();
}

// With 7 refused names, the first 5 are listed one per line, followed by "... and 2 more."; with
// one, the singular heading is used.
std::string feedsNotAddedText(long held, long room, const std::vector<std::string>& refused) {
  // The names shown; the rest are counted.
  constexpr std::size_t kNamesShown = 5;
  const std::size_t n = refused.size();
  std::string text = "A problem file holds at most " + std::to_string(problem::kMaxFeeds) +
                     " feed ingredients. The problem holds " + std::to_string(held) + ", so " +
                     std::to_string(room) + " more fit.\n\n" +
                     (n == 1 ? std::string("This ticked feed ingredient was not added:\n")
                             : std::to_string(n) + " ticked feed ingredients were not added:\n");
  for (std::size_t i = 0; i < n && i < kNamesShown; ++i) text += "\n" + refused[i];
  if (n > kNamesShown) text += "\n... and " + std::to_string(n - kNamesShown) + " more.";
  return text;
}

void FeedPickerBase::askToAddTicked() {
  result_ = 0;
  // The question is asked only when ticks changed and at least one row is ticked; Yes runs the
  // same path as Add.
  if (checksChanged_ && anyChecked() && askYesNo(closingQuestion(), "Warning...")) addClicked();
  closePickerTables();
}

void FeedPickerBase::closePickerTables() { closeTables(); }

// ---- FeedPicker ------------------------------------------------------------------------------

namespace {

// Library field names that differ between the three matrices FeedPicker can open.
struct LibraryFields {
  const char* group;
  const char* name;
  int nameWidth;
  const char* code;  // the feed's code, the "Cod" the matrix editor shows
};

// Standard falls out of the switch to the default return, which also serves any other enum value.
LibraryFields libraryFields(FeedPicker::Mode mode) {
  switch (mode) {
    case FeedPicker::Mode::Nrc: return {"CATEGORY", "FEEDNAME", 35, "CODE"};
    case FeedPicker::Mode::Nasem: return {"FD_CATEGRY", "FD_NAME", 35, "FD_INDEX"};
    case FeedPicker::Mode::Standard: break;
  }
  return {"GRUBU", "YM_ADI", 30, "KOD"};
}

}  // namespace

// "Ornk" selects NRC, "Nasem" selects NASEM, and any other argument selects the program's own
// matrix. The empty list gives the grid its columns before any table is open.
FeedPicker::FeedPicker(const std::string& modeArgument)
    : FeedPickerBase("DATADLGSENSITIVESEARCH"),
      mode_(modeArgument == "Ornk" ? Mode::Nrc : modeArgument == "Nasem" ? Mode::Nasem : Mode::Standard) {
  setList(listFields(), {});
}

bool FeedPicker::finishSetup() {
  bool open = false;
  switch (mode_) {
    // The standard mode also needs the nutrient definitions, which addFeedsToActiveMatrix reads
    // for the program's matrix.
    case Mode::Standard: open = problem::openStandardReferenceMatrix() && problem::openNutrientDefinitions(); break;
    case Mode::Nrc: open = problem::openNrc2001ReferenceMatrix(); break;
    case Mode::Nasem: open = problem::openNasemReferenceMatrix(); break;
  }
  // Whatever did open is closed, and false tells the run function to return 0 without showing the
  // dialog.
  if (!open) {
    closeTables();
    result_ = 0;
    return false;
  }
  const LibraryFields f = libraryFields(mode_);
  // The two fixed entries come first. Groups follow in first-seen order, deduplicated by sameKey
  // from index 2, and blank groups are skipped.
  groups_ = {kNoGroup, "All"};
  EncipheredTableServer& library = *problem::referenceMatrixServer;
  eachRecord(library, [&](long) {
    const std::string group = rt::AllTrim(fieldText(library, f.group));
    if (group.empty()) return;
    if (std::none_of(groups_.begin() + 2, groups_.end(), [&](const std::string& g) { return rt::sameKey(g, group); })) {
      groups_.push_back(group);
    }
  });
  // The list starts empty until the user chooses a group.
  fillGroupFeedList(kNoGroup);
  return true;
}

std::vector<ArrayField> FeedPicker::listFields() const {
  const LibraryFields f = libraryFields(mode_);
  // The order of these columns must match the cells built in fillGroupFeedList; the price column
  // exists only in the standard mode.
  std::vector<ArrayField> layout = {{"CHK", 'L', 1, 0}, {"KODU", 'C', kRecordWidth, 0}, {"YMNAME", 'C', f.nameWidth, 0}};
  if (mode_ == Mode::Standard) layout.push_back({"YMFIAT", 'C', 11, 0});
  layout.push_back(kRecordField);
  return layout;
}

void FeedPicker::fillGroupFeedList(const std::string& group) {
  std::vector<ArrayRow> rows;
  // kNoGroup, or a matrix that is not open, gives an empty list.
  if (group != kNoGroup && problem::referenceMatrixServer && problem::referenceMatrixServer->isOpen()) {
    const LibraryFields f = libraryFields(mode_);
    EncipheredTableServer& library = *problem::referenceMatrixServer;
    eachRecord(library, [&](long rec) {
      const std::string name = fieldText(library, f.name);
      // Records with a blank name are never listed, so they can never be picked.
      if (rt::AllTrim(name).empty()) return;
      if (group != "All" && !rt::sameKey(rt::AllTrim(fieldText(library, f.group)), group)) return;
      ArrayRow row = {false, codeCell(library, f.code), name};
      if (mode_ == Mode::Standard) row.emplace_back(fieldText(library, "FIATI"));
      row.emplace_back(recordNumberText(rec));
      rows.push_back(std::move(row));
    });
  }
  showRows(listFields(), std::move(rows));
}

// Only the standard mode adds to the active problem; the other libraries fill the sample ration,
// which reports no cancel.
bool FeedPicker::addPicked(const std::vector<long>& recNos) {
  if (mode_ == Mode::Standard) return addFeedsToActiveMatrix(FeedProfile::Standard, recNos);
  addFeedsToSampleRation(recNos);
  return true;
}

// The standard matrix keys feeds by name, which lets addClicked check ticked feeds against the
// problem's own feeds.
std::string FeedPicker::problemKeyField() const { return mode_ == Mode::Standard ? "YMNAME" : ""; }

std::string FeedPicker::closingQuestion() const {
  return "There are selected feed ingredients!\n\nWill you add it to the active matrix?";
}

// ---- InraFeedPicker --------------------------------------------------------------------------

namespace {

// Only these two types pick a group before any feed is listed.
bool hasGroups(const std::string& type) { return type == "Roughage" || type == "Concentrate"; }

}  // namespace

// The type starts at the placeholder entry of types().
InraFeedPicker::InraFeedPicker() : FeedPickerBase("INRA_DDLGSENSITIVESEARCH"), type_(types().front()) {
  setList(listFields(), {});
}

const std::vector<std::string>& InraFeedPicker::types() {
  static const std::vector<std::string> all = {"< Choose a FI Type >", "Roughage", "Concentrate", "Mineral", "Vitamin"};
  return all;
}

// Each grouped type gets its placeholder first, then its groups in the table's order.
std::vector<std::string> InraFeedPicker::groupsOf(const std::string& type) {
  std::vector<std::string> out;
  if (type == "Roughage") out.emplace_back("< Choose a FI Group >");
  if (type == "Concentrate") out.emplace_back("< Select a FI Group >");
  for (const matrices::InraFeedGroup& g : matrices::inraFeedGroups()) {
    if (type == g.type) out.emplace_back(g.group);
  }
  return out;
}

std::string InraFeedPicker::prefixOf(const std::string& type, const std::string& group) {
  return matrices::inraCodePrefix(type, group);
}

bool InraFeedPicker::finishSetup() {
  // The definitions are opened before the matrix, as for the other profiles.
  if (!problem::openInraNutrientDefinitions() || !problem::openInraReferenceMatrix()) {
    closeTables();
    result_ = 0;
    return false;
  }
  EncipheredTableServer& matrix = *problem::referenceMatrixServer;
  namedFeeds_ = 0;
  // namedFeeds_ counts the records with a name, so notice can tell an empty matrix from an empty
  // selection.
  eachRecord(matrix, [&](long) {
    if (!rt::AllTrim(fieldText(matrix, "YM_ADI")).empty()) ++namedFeeds_;
  });
  chooseType(types().front());
  return true;
}

// A new type always clears the chosen group. A grouped type shows an empty list until a group is
// chosen.
void InraFeedPicker::chooseType(const std::string& type) {
  type_ = rt::AllTrim(type);
  group_.clear();
  if (hasGroups(type_)) {
    groupList_ = groupsOf(type_);
    groupEnabled_ = true;
    showFeedsWithPrefix("");
  } else {
    groupList_.clear();
    groupEnabled_ = false;
    showFeedsWithPrefix(prefixOf(type_, ""));
  }
}

void InraFeedPicker::chooseGroup(const std::string& group) {
  // A group choice is ignored while the current type has no groups.
  if (!hasGroups(type_)) return;
  group_ = rt::AllTrim(group);
  showFeedsWithPrefix(prefixOf(type_, group_));
}

void InraFeedPicker::showFeedsWithPrefix(const std::string& prefix) {
  // listed_ records that a prefix was asked for, so notice stays silent while nothing has been
  // chosen.
  listed_ = !prefix.empty();
  if (prefix.empty() || !problem::referenceMatrixServer || !problem::referenceMatrixServer->isOpen()) {
    // An emptied list keeps no ticks: "Add" never adds a feed the user cannot see.
    setList(listFields(), {});
    return;
  }
  EncipheredTableServer& matrix = *problem::referenceMatrixServer;
  // The group text of the first feed whose code carries the prefix, when it is a text of the
  // matrix's own (no group of the table): feeds filed under it belong with the group too.
  std::string ownGroup;
  dbf::Table& t = matrix.table();
  // Finds the first record whose code begins with the two-character prefix, then keeps its group
  // text only when inraPlaceOf places none for it.
  for (t.goTop(); !t.eof(); t.skip()) {
    if (rt::Left(rt::AllTrim(fieldText(matrix, "INR_FKOD")), 2) == prefix) {
      ownGroup = rt::AllTrim(fieldText(matrix, "GRUBU"));
      break;
    }
  }
  if (!matrices::inraPlaceOf(ownGroup, "").empty()) ownGroup.clear();

  std::vector<ArrayRow> rows;
  eachRecord(matrix, [&](long rec) {
    const std::string name = fieldText(matrix, "YM_ADI");
    if (rt::AllTrim(name).empty()) return;
    const std::string group = rt::AllTrim(fieldText(matrix, "GRUBU"));
    const std::string code = fieldText(matrix, "INR_FKOD");
    const std::string place = matrices::inraPlaceOf(group, code);
    // A feed is listed when its place is the prefix, or when it has no place but shares the kept
    // group text.
    const bool listed = place == prefix || (place.empty() && !ownGroup.empty() && rt::sameKey(group, ownGroup));
    if (!listed) return;
    // The cells follow the order of listFields.
    rows.push_back({false, codeCell(matrix, "KOD"), code, name, fieldText(matrix, "CUT_PRES"), fieldText(matrix, "FIATI"),
                    recordNumberText(rec)});
  });
  showRows(listFields(), std::move(rows));
}

// The last column is the hidden record number that addClicked reads.
std::vector<ArrayField> InraFeedPicker::listFields() const {
  return {{"CHK", 'L', 1, 0},     {"KODU", 'C', kRecordWidth, 0}, {"INRKODU", 'C', 16, 0},
          {"YMNAME", 'C', 30, 0}, {"CUTPRES", 'C', 50, 0},         {"YMFIAT", 'C', 11, 0},
          kRecordField};
}

std::string InraFeedPicker::notice() const {
  // An empty matrix is reported before anything else, whatever is chosen.
  if (namedFeeds_ == 0) return kInraMatrixEmpty;
  // No message while no prefix is chosen or while rows are shown.
  if (!listed_ || rowCount() > 0) return {};
  if (group_.empty()) return "The INRA-2018 matrix has no feed ingredient of the type " + type_ + ".";
  return "The INRA-2018 matrix has no feed ingredient of the group " + group_ + " (" + type_ + ").";
}

// INRA feeds always go into the active matrix, keyed by their code.
bool InraFeedPicker::addPicked(const std::vector<long>& recNos) { return addFeedsToActiveMatrix(FeedProfile::Inra, recNos); }

std::string InraFeedPicker::closingQuestion() const {
  return "There are selected feed ingredients!\n\nWould you add it to the active matrix?";
}

// ---- NutrientPicker --------------------------------------------------------------------------

NutrientPicker::NutrientPicker(FeedProfile profile)
    : ModalLogic(profile == FeedProfile::Inra ? "INRA_BADDNUTRIENT_DLG" : "BADDNUTRIENT_DLG") {
  // The profile chooses both the dialog resource and the tables opened in finishSetup.
  source_.profile = profile;
  setList({{"CHK", 'L', 1, 0}, {"NUM", 'C', kRecordWidth, 0}, {"BMNAME", 'C', 15, 0}, {"BIRIM", 'C', 11, 0}}, {});
}

std::string NutrientPicker::caption() const {
  return "Add Nutrients  Dialog";
}
std::string NutrientPicker::addText() const { return profile() == FeedProfile::Inra ? "&Add..." : "&Add"; }
std::string NutrientPicker::cancelText() const { return profile() == FeedProfile::Inra ? "&Cancel" : "Cancel"; }

bool NutrientPicker::finishSetup() {
  const bool inra = profile() == FeedProfile::Inra;
  dialogResult = 0;
  // The definitions are read before the matrix opens, because the names and units must be
  // collected first.
  if (!(inra ? problem::openInraNutrientDefinitions() : problem::openNutrientDefinitions())) return false;
  dbf::Table& defs = problem::nutrientDescSrv->table();
  for (defs.goTop(); !defs.eof(); defs.skip()) {
    const std::string name = rt::AllTrim(defs.getString("ABRRE"));
    // Blank names are skipped so names and units stay parallel; "NUM" then counts only the kept
    // nutrients.
    if (name.empty()) continue;
    source_.names.push_back(name);
    source_.units.push_back(rt::AllTrim(defs.getString("UNIT")));
  }
  if (!(inra ? problem::openInraReferenceMatrix() : problem::openStandardReferenceMatrix())) {
    closeTables();
    return false;
  }
  EncipheredTableServer& matrix = *problem::referenceMatrixServer;
  eachRecord(matrix, [&](long rec) {
    // Keys are INRA codes or feed names, matching how each profile keys the problem's feeds;
    // records with a blank key are skipped so that keys and record numbers stay parallel.
    const std::string key = rt::AllTrim(fieldText(matrix, inra ? "INR_FKOD" : "YM_ADI"));
    if (key.empty()) return;
    source_.feedKeys.push_back(key);
    source_.feedRecords.push_back(rec);
  });
  std::vector<ArrayRow> rows;
  for (std::size_t i = 0; i < source_.names.size(); ++i) {
    // NUM is the position from 1 in source_.names, the form addNutrientsToProblem expects.
    rows.push_back({false, recordNumberText(static_cast<long>(i) + 1), source_.names[i], source_.units[i]});
  }
  // The layout set in the constructor is reused for the filled list.
  setList(list_->dbStruct(), std::move(rows));
  return true;
}

void NutrientPicker::addClicked() {
  dialogResult = 0;
  if (checksChanged_) {
    selected_.clear();
    // Each ticked row's NUM text becomes its position in source_.names.
    for (const std::string& num : checkedTexts("NUM")) selected_.push_back(static_cast<int>(rt::Val(num)));
    // A Cancel inside the adding leaves dialogResult at 0.
    if (!selected_.empty() && addNutrientsToProblem(source_, selected_)) dialogResult = 1;
    checksChanged_ = false;
  }
  closeAllTables();
}

void NutrientPicker::askToAddTicked() {
  dialogResult = 0;
  const char* second = profile() == FeedProfile::Inra ? "Add to active matrix?" : "Add to the active matrix?";
  // The question differs slightly between the two profiles.
  if (checksChanged_ && anyChecked() && askYesNo(std::string("There are selected nutrients!\n\n") + second, "Warning...")) {
    addClicked();
  }
  closeAllTables();
}

void NutrientPicker::closeAllTables() { closeTables(); }

// ---- callers ---------------------------------------------------------------------------------

int runFeedPicker(const std::string& modeArgument) {
  // When finishSetup fails the dialog is never shown and 0 is returned.
  FeedPicker picker(modeArgument);
  if (!picker.finishSetup()) return 0;
  prompter().runModal(picker);
  // Closing here also covers a dialog that ended without Add or the closing question.
  picker.closePickerTables();  // whatever way the picker ended, its tables are closed
  return picker.dialogResult();
}

int runInraFeedPicker() {
  InraFeedPicker picker;
  if (!picker.finishSetup()) return 0;
  prompter().runModal(picker);
  picker.closePickerTables();
  return picker.dialogResult();
}

int runNutrientPicker(FeedProfile profile) {
  NutrientPicker picker(profile);
  if (!picker.finishSetup()) return 0;
  prompter().runModal(picker);
  picker.closeAllTables();
  // Here dialogResult is a field, not a method as in the feed pickers.
  return picker.dialogResult;
}

// Pads the per-feed lists up to the feed count and never shortens them: new feeds count as in
// stock and get a blank manual amount.
void extendFeedLists() {
  problem::ActiveProblem& p = problem::activeProblem();
  const std::size_t feeds = p.feedNames.size();
  if (p.feedInStock.size() < feeds) p.feedInStock.resize(feeds, true);
  if (p.feedInStockByGridRow.size() < feeds) p.feedInStockByGridRow.resize(feeds, true);
  if (p.manualFeedAmounts.size() < feeds) p.manualFeedAmounts.resize(feeds, std::string(problem::kNumberWidth, ' '));
  // Both flags are set even when no list grew.
  p.feedListChanged = true;
  p.feedAmountChanged = true;
}

}  // namespace vexa::dialogs
