/*
 * Keeps the rows of the Add-Delete Nutrients editor in memory with a 0-based cursor, plus the free
 * helpers the property dialog uses to pad and check what is typed. The row commands edit rows_,
 * renumber its 1-based number field, move current_ and set the flags the save reads.
 * definitionsChanged_ marks the definition table for writing, and definitionStructureChanged_
 * marks a change to the matrix's columns. Select and Shift work as a pair through chosen_, and
 * deleteRowsWithoutShortName drops the blank rows that Add and Insert can leave behind.
 */
#include "matrices/nutrient_definition_list.h"

#include <algorithm>

#include "common/number_text.h"
#include "common/turkish_text.h"
#include "matrices/nutrient_save.h"
#include "matrices/nutrient_values.h"
#include "platform/rt/keys.h"
#include "platform/rt/strings.h"

namespace vexa::matrices {

bool isReservedShortName(std::string_view abrre) {
  const std::string s = rt::AllTrim(abrre);
  // The four names are compared after trimming but with case kept, so "dm" is not reserved.
  return s == "KM" || s == "DM" || s == "FD_DM" || s == "Fd_DM";
}

std::vector<std::string> dialogInput(const NutrientDefinition& row) {
  const std::string name = rt::AllTrim(row.name), abrre = rt::AllTrim(row.abrre), unit = rt::AllTrim(row.unit);
  // A blank property is padded to its field's width, so each dialog field opens at full size. For
  // example, decimals 3 become "    3", and decimals 0 become five blanks.
  return {name.empty() ? std::string(30, ' ') : name, abrre.empty() ? std::string(15, ' ') : abrre,
          unit.empty() ? std::string(11, ' ') : unit,
          row.decimals == 0 ? std::string(5, ' ') : rt::PadL(std::to_string(row.decimals), 5)};
}

std::string normaliseShortName(std::string_view typed) {
  // The steps run in this order: trim, then sanitise, then latinise the Turkish letters, then
  // upper-case.
  return rt::Upper(latinizeTurkish(sanitizeColumnName(rt::AllTrim(typed))));
}

std::optional<std::string> shortNameRefusal(std::string_view abrre) {
  const std::string name = rt::AllTrim(abrre);
  const bool usable = std::all_of(name.begin(), name.end(), [](char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_';
  });
  // For example, "CRUDE_PROT1" has 11 characters and is refused. An empty name passes, because
  // all_of is true on an empty string and its size is 0.
  if (usable && name.size() <= 10) return std::nullopt;
  std::string shown;
  // Control characters are shown as '?', so the message stays printable whatever was typed.
  for (char c : name) shown += static_cast<unsigned char>(c) < 0x20 || c == 0x7f ? '?' : c;
  return "The short name \"" + shown +
         "\" cannot name a column of the Reference Matrix: use at most 10 of the letters A to Z, "
         "the digits 0 to 9 and \"_\".";
}

std::string normaliseDecimals(std::string_view typed) { return normalNumber(typed, 0); }

// The cursor starts on the first row, or at -1 when there are no rows.
NutrientDefinitionList::NutrientDefinitionList(MatrixKind kind, std::vector<NutrientDefinition> rows)
    : kind_(kind), rows_(std::move(rows)), current_(rows_.empty() ? -1 : 0) {}

void NutrientDefinitionList::go(int row) {
  // With 5 rows, go(9) lands on 4 and go(-3) lands on 0. With no rows, the cursor becomes -1.
  if (rows_.empty()) current_ = -1;
  else current_ = std::clamp(row, 0, static_cast<int>(rows_.size()) - 1);
}

void NutrientDefinitionList::renumberFrom(int row) {
  for (int i = std::max(row, 0); i < static_cast<int>(rows_.size()); ++i) rows_[i].number = i + 1;
}

// rowsAdded_ is set even when an existing blank row is reused rather than a new one appended.
void NutrientDefinitionList::goToBlankRow() {
  rowsAdded_ = true;
  for (int i = 0; i < static_cast<int>(rows_.size()); ++i) {
    if (rt::AllTrim(rows_[i].abrre).empty()) {
      current_ = i;
      return;
    }
  }
  NutrientDefinition blank;
  blank.number = static_cast<int>(rows_.size()) + 1;
  rows_.push_back(blank);
  current_ = static_cast<int>(rows_.size()) - 1;
}

bool NutrientDefinitionList::insertBlankRow() {
  if (rows_.empty()) return false;
  rowsAdded_ = true;
  int at = current_;
  // When the cursor is on the reserved row, the new row goes just below it, so the reserved row
  // keeps its place above.
  if (isReservedShortName(rows_[at].abrre)) ++at;
  rows_.insert(rows_.begin() + at, NutrientDefinition{});
  // Every row from the insert point down moves by one, so each of them is renumbered.
  renumberFrom(at);
  current_ = at;
  return true;
}

std::string NutrientDefinitionList::deleteRefusal() const {
  if (current_ < 0) return {};
  const std::string abrre = rt::AllTrim(rows_[current_].abrre);
  if (isReservedShortName(abrre)) return abrre + " reserved nutrient, don't delete!";
  return {};
}

bool NutrientDefinitionList::currentHasShortName() const {
  return current_ >= 0 && !rt::AllTrim(rows_[current_].abrre).empty();
}

bool NutrientDefinitionList::deleteCurrentRow() {
  // Deletion stops when there is no current row or when deleteRefusal reports a reserved row.
  if (current_ < 0 || !deleteRefusal().empty()) return false;
  const bool named = currentHasShortName();
  const int at = current_;
  rows_.erase(rows_.begin() + at);
  // Only a row with a short name names a matrix column, so only its removal marks the definitions
  // and the matrix structure as changed.
  if (named) {
    definitionsChanged_ = true;
    definitionStructureChanged_ = true;
  }
  // After removing the last row, the cursor moves to the new last row, or to -1 when the list is
  // now empty. Otherwise the rows below are renumbered and the cursor stays at the same position.
  if (at >= static_cast<int>(rows_.size())) {
    go(static_cast<int>(rows_.size()) - 1);
  } else {
    renumberFrom(at);
    current_ = at;
  }
  return true;
}

bool NutrientDefinitionList::hasShortName(std::string_view abrre) const {
  return std::any_of(rows_.begin(), rows_.end(),
                     [&](const NutrientDefinition& r) { return rt::sameKey(r.abrre, abrre); });
}

std::string NutrientDefinitionList::applyEdit(const NutrientEdit& edit) {
  if (current_ < 0) return {};
  NutrientDefinition& row = rows_[current_];
  // A number of decimals no value cell can be written with changes nothing.
  if (edit.definitionChanged) {
    // Refused decimals return before anything is written, so the row keeps its short name as well.
    if (auto refusal = decimalsRefusal(edit.decimalsText)) return *refusal;
  }
  if (edit.shortNameTyped) {
    const std::string abrre = rt::AllTrim(edit.abbreviation);
    if (auto refusal = shortNameRefusal(abrre)) return *refusal;
    // A short name equal to a key column would name that column twice in the rebuilt table.
    bool used = hasShortName(abrre);
    for (const dbf::Field& f : matrixKeyColumns(kind_)) used = used || rt::sameKey(f.name, abrre);
    if (used) return "The entered nutrient is available in the Reference Matrix!";
    row.abrre = abrre;
    definitionStructureChanged_ = true;
  }
  if (edit.definitionChanged) {
    row.name = rt::AllTrim(edit.nutrientName);
    row.unit = rt::AllTrim(edit.unitText);
    // Blank decimals become 0 through atoi.
    row.decimals = std::atoi(rt::AllTrim(edit.decimalsText).c_str());
    definitionsChanged_ = true;
  }
  if (edit.shortNameTyped) definitionsChanged_ = true;  // the new short name must reach the definition table
  return {};
}

bool NutrientDefinitionList::selectNutrientRow() {
  if (current_ < 0) return false;
  const std::string abrre = rt::AllTrim(rows_[current_].abrre);
  // Only the three dry-matter spellings block selection; a KM row can still be chosen.
  if (abrre == "DM" || abrre == "FD_DM" || abrre == "Fd_DM") return false;
  chosen_ = current_;
  return true;
}

// Example with rows A B C D: choosing A and putting the cursor on C erases A, which gives B C D.
// The target drops from 2 to 1, and A is inserted there, giving B A C D, so A ends up directly
// above C.
bool NutrientDefinitionList::shiftNutrientRow() {
  if (!chosen_ || *chosen_ >= static_cast<int>(rows_.size())) return false;
  int from = *chosen_;
  int target = current_;
  if (target < 0) return false;
  if (isReservedShortName(rows_[target].abrre)) ++target;
  // Once the early checks pass, the choice is used up whether or not anything moves.
  chosen_.reset();
  if (target == from) {
    // Onto itself: nothing moves.
    renumberFrom(0);
    return false;
  }
  NutrientDefinition moved = rows_[from];
  rows_.erase(rows_.begin() + from);
  if (target > from) --target;
  rows_.insert(rows_.begin() + target, moved);
  renumberFrom(0);
  current_ = target;
  definitionsChanged_ = true;
  definitionStructureChanged_ = true;
  return true;
}

void NutrientDefinitionList::deleteRowsWithoutShortName() {
  // Erase-remove keeps the rows that have a short name, in their order. Their number fields are
  // left as they were.
  rows_.erase(std::remove_if(rows_.begin(), rows_.end(),
                             [](const NutrientDefinition& r) { return rt::AllTrim(r.abrre).empty(); }),
              rows_.end());
  rowsAdded_ = false;
  // The list may now be shorter, so the cursor is clamped back into range.
  go(current_);
}

}  // namespace vexa::matrices
