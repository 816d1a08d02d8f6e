/*
 * Holds a feed form's state without a window: the nutrient list in an ArrayServer, the key texts
 * kept by index alongside keys_, and the changed, basis and Save As marks. open reads the nutrient
 * definitions, lets the subclass fill its keys through readStore, and builds one list row per
 * definition that has a short name. typeValue, deleteSelection, typeKey and chooseKey edit that
 * state and set changed_. saveClicked, cancelClicked and saveAsClicked all end in doSave or
 * doCancel. doSave checks everything on copies and commits the key texts, list and result only
 * after every check passes.
 */
#include "matrices/feed_form_model.h"

#include <algorithm>

#include "common/number_cells.h"
#include "common/number_text.h"
#include "matrices/nutrient_values.h"
#include "platform/dbf/dbf.h"
#include "platform/prompt/prompter.h"
#include "platform/prompt/save_question.h"
#include "platform/rt/keys.h"
#include "platform/rt/numbers.h"
#include "platform/rt/strings.h"

namespace vexa::matrices {

namespace {

// Width of every value cell; both blankValue and nutrientValueText write to it.
constexpr int kValueWidth = 11;

// A number or other non-text alternative reads as "".
std::string textOf(const ArrayValue& v) {
  if (const auto* s = std::get_if<std::string>(&v)) return *s;
  return {};
}

std::string blankValue() { return std::string(kValueWidth, ' '); }

// Field positions: KOD 1, NAME 2, ABRRE 3, UNIT 4, then OVALUE 5 and AVALUE 6 in an existing-feed
// form, or AVALUE 5 in a new one. These match valueField, originalField, kAbrreField and
// kUnitField.
std::vector<ArrayField> listFields(const FeedFormClass& c) {
  std::vector<ArrayField> f = {{"KOD", 'N', c.codeWidth, 0},
                               {"NAME", 'C', 30, 0},
                               {"ABRRE", 'C', 15, 0},
                               {"UNIT", 'C', 15, 0}};
  if (!c.newFeed) f.push_back({"OVALUE", 'C', kValueWidth, 0});
  f.push_back({"AVALUE", 'C', kValueWidth, 0});
  return f;
}

}  // namespace

std::optional<std::string> nutrientValueText(double value, int decimals) {
  const std::string text = fixedNumberText(roundDecimals(value, decimals), kValueWidth, decimals);
  // fixedNumberText marks text that does not fit with '*', so any asterisk makes the result
  // nullopt instead of a starred cell.
  if (text.find('*') != std::string::npos) return std::nullopt;
  return text;
}

std::optional<std::string> convertToDryMatter(std::vector<ArrayRow>& rows, int valueField,
                                              std::span<const NutrientDefinition> defs, std::string_view dryMatter,
                                              int written) {
  // Turns the 1-based field position into an index into an ArrayRow.
  const auto v = static_cast<std::size_t>(valueField - 1);
  // Rows past the end of defs get an empty short name, so they never match the dry-matter name.
  auto shortName = [&](std::size_t i) { return i < defs.size() ? rt::AllTrim(defs[i].abrre) : std::string(); };
  // The first dry-matter row counts; rows after it are not searched.
  double dm = 0;
  std::size_t dmRow = rows.size();
  for (std::size_t i = 0; i < rows.size(); ++i) {
    if (shortName(i) == dryMatter) {
      dm = rt::Val(rt::AllTrim(textOf(rows[i][v])));
      dmRow = i;
      break;
    }
  }
  // The "" result covers both a missing dry-matter row and one whose value reads as 0. Callers
  // then show the class's noDryMatter text.
  if (dm == 0) return std::string();
  // The conversion runs on a copy, so a refusal part-way leaves the caller's rows untouched.
  std::vector<ArrayRow> converted = rows;
  for (std::size_t i = 0; i < converted.size(); ++i) {
    const std::string current = textOf(converted[i][v]);
    // Other rows that share the dry-matter short name are left as they are. Blank cells also stay
    // blank, because no value is not 0.
    if (i == dmRow || shortName(i) == dryMatter || rt::IsBlank(current)) continue;
    const NutrientDefinition def = i < defs.size() ? defs[i] : NutrientDefinition{};
    // For example, 12.5 with a DM of 88 gives 12.5 / 88 × 100 = 14.2045…, which rounds to 14.20
    // for a 2-decimal row. It is then written with max(written, 2) decimals.
    const double dry = roundDecimals(rt::Val(rt::AllTrim(current)) / dm * 100, def.decimals);
    const NutrientEntry entry = computedNutrientValue(dry, std::max(written, def.decimals), def);
    // Stops at the first row its unit refuses and prefixes the refusal text.
    if (entry.refusal) return "On a dry matter basis " + *entry.refusal;
    converted[i][v] = entry.text;
  }
  // Rows are replaced only after every row converted.
  rows = std::move(converted);
  return std::nullopt;
}

std::vector<std::string> distinctTexts(const MatrixStore& store, const char* field) {
  std::vector<std::string> out;
  // fieldPos gives 0 for a field the store lacks, and the list is then empty.
  if (!store.server().fieldPos(field)) return out;
  for (long r = 1; r <= store.rowCount(); ++r) {
    const std::string t = rowText(store, r, field);
    // Duplicates are found by a linear search, so the comparison is exact, including case.
    if (!rt::IsBlank(t) && std::find(out.begin(), out.end(), t) == out.end()) out.push_back(t);
  }
  // A stable sort keeps texts that turkishLess counts as equal in the order they were first seen.
  std::stable_sort(out.begin(), out.end(), [](const std::string& a, const std::string& b) {
    return rt::turkishLess(a, b);
  });
  return out;
}

std::string rowText(const MatrixStore& store, long row, const char* field) {
  const ArrayServer& s = store.server();
  // Only trailing blanks are removed; leading blanks stay.
  return rt::RTrim(textOf(s.valueAt(row, s.fieldPos(field))));
}

double numericField(const MatrixStore& store, long row, const char* field) {
  const ArrayServer& s = store.server();
  const ArrayValue v = s.valueAt(row, s.fieldPos(field));
  // A text value in the field reads as 0.
  return std::holds_alternative<double>(v) ? std::get<double>(v) : 0.0;
}

// The code is trimmed and then padded left to at least 3 characters. 7 gives "  7"; 1234 stays
// "1234".
std::string codeText(double code) {
  const std::string digits = rt::AllTrim(rt::Str(code, 20, 0));
  return rt::PadL(digits, std::max(3, rt::Len(digits)));
}

// ---- FeedFormModel -----------------------------------------------------------------------------

FeedFormModel::FeedFormModel(const FeedFormClass& formClass, std::vector<KeyField> keys)
    : class_(formClass),
      keys_(std::move(keys)),
      keyTexts_(keys_.size()),
      rows_(std::make_shared<ArrayServer>(listFields(formClass))) {}

FeedFormModel::~FeedFormModel() = default;

// A definitions read error is shown as a warning and leaves defs empty.
bool FeedFormModel::open(MatrixStore& store, long recno) {
  std::optional<std::vector<NutrientDefinition>> defs;
  try {
    defs = readDefinitions(class_.kind);
  } catch (const dbf::DbfError& e) {
    warningBox(e.what());
  }
  // store_ is set before the early return, so subclasses can use store() even with an empty list.
  store_ = &store;
  // Without definitions a new feed gets an empty list (Save hands over the key fields alone).
  if (!defs) return opensWithoutDefinitions();
  ArrayServer& s = store.server();
  std::vector<std::string> values;
  // readStore and the read of the feed's row run between suspendNotification and
  // resetNotification.
  s.suspendNotification();
  readStore(store, recno);
  if (existing()) {
    // The nutrient values of the feed are the store fields after its descriptive fields, read in
    // field order.
    for (int pos = store.descriptiveFields() + 1; pos <= s.fieldCount(); ++pos) {
      values.push_back(textOf(s.valueAt(recno, pos)));
    }
  }
  s.resetNotification();

  std::vector<ArrayRow> rows;
  defs_.clear();
  std::size_t k = 0;
  for (const NutrientDefinition& d : *defs) {
    // A definition without a short name gets no row and uses no stored value. So the k-th listed
    // nutrient takes the k-th stored value.
    if (d.abrre.empty()) continue;
    std::string v = k < values.size() ? values[k] : std::string();
    // A new feed starts every value as 11 blanks.
    if (!existing()) v = blankValue();
    ++k;
    ArrayRow row = {static_cast<double>(d.number), d.name, d.abrre, d.unit};
    // In an existing feed, OVALUE and AVALUE both start as the stored text. highlighted later
    // compares them.
    if (existing()) row.emplace_back(v);
    row.emplace_back(v);
    rows.push_back(std::move(row));
    // defs_ runs alongside the list, so row r uses defs_[r - 1].
    defs_.push_back(d);
  }
  rows_->replaceRows(std::move(rows));
  rows_->goTop();
  return true;
}

std::string FeedFormModel::value(long row) const { return textOf(rows_->valueAt(row, valueField())); }

std::vector<std::string> FeedFormModel::values() const {
  std::vector<std::string> out;
  for (long r = 1; r <= rowCount(); ++r) out.push_back(value(r));
  return out;
}

std::string FeedFormModel::original(long row) const {
  // A new-feed form has no OVALUE column and reads "".
  return originalField() ? textOf(rows_->valueAt(row, originalField())) : std::string();
}

std::string FeedFormModel::shortName(long row) const {
  return rt::AllTrim(textOf(rows_->valueAt(row, kAbrreField)));
}

std::vector<int> FeedFormModel::decimals() const {
  std::vector<int> out;
  for (const NutrientDefinition& d : defs_) out.push_back(d.decimals);
  return out;
}

NutrientDefinition FeedFormModel::definition(long row) const {
  // A row outside the definitions gets a default-built definition.
  if (row >= 1 && row <= static_cast<long>(defs_.size())) return defs_[static_cast<std::size_t>(row - 1)];
  return {};
}

FeedFormModel::Typed FeedFormModel::typedCellValue(long row, std::string_view typed) const {
  const std::string text = rt::AllTrim(typed);
  // Blank input clears the cell to 11 blanks. It is never refused.
  if (text.empty()) return {blankValue(), std::nullopt};
  if (row < 1 || row > static_cast<long>(defs_.size())) {
    // A row without a definition is rounded with the class's maxDecimals instead of a nutrient's
    // rules.
    const auto cap = static_cast<unsigned>(class_.maxDecimals);
    return {roundedNumber(text, cap, cap), std::nullopt};
  }
  const NutrientEntry entry = typedNutrientValue(text, defs_[static_cast<std::size_t>(row - 1)]);
  if (!entry.refusal) return {entry.text, std::nullopt};
  // The refusal names the value the row currently holds, trimmed, or says it stays empty.
  const std::string kept = rt::AllTrim(row <= rowCount() ? value(row) : std::string());
  return {{}, *entry.refusal + (kept.empty() ? " The value stays empty." : " The value stays " + kept + ".")};
}

bool FeedFormModel::typeValue(long row, std::string_view typed) {
  if (row < 1 || row > rowCount()) return false;
  const Typed t = typedCellValue(row, typed);
  if (t.refusal) {
    warningBox(*t.refusal);
    return false;
  }
  // The row is written through the buffer with goTo, fieldPut and commit, so data() and the grid
  // see the new text.
  rows_->goTo(row);
  rows_->fieldPut(valueField(), t.text);
  rows_->commit();
  changed_ = true;
  return true;
}

bool FeedFormModel::deleteSelection(long row, int column) {
  // Any column other than the value column is ignored, and the form stays unchanged.
  if (column != valueField() || row < 1 || row > rowCount()) return false;
  rows_->goTo(row);
  rows_->fieldPut(valueField(), blankValue());
  rows_->commit();
  changed_ = true;
  return true;
}

bool FeedFormModel::highlighted(long row) const {
  // New-feed forms never highlight. A blank original counts as no original.
  if (!existing()) return false;
  const std::string o = original(row);
  return !rt::IsBlank(o) && o != value(row);
}

// ---- key fields ---------------------------------------------------------------------------------

KeyField* FeedFormModel::findKey(std::string_view control) {
  for (KeyField& k : keys_) {
    if (control == k.control) return &k;
  }
  return nullptr;
}

const KeyField* FeedFormModel::keyField(std::string_view control) const {
  // Reuses the non-const search; the first key with that control wins.
  return const_cast<FeedFormModel*>(this)->findKey(control);
}

std::string FeedFormModel::key(std::string_view control) const {
  for (std::size_t i = 0; i < keys_.size(); ++i) {
    // keyTexts_[i] belongs to keys_[i]; an unknown control reads as "".
    if (control == keys_[i].control) return keyTexts_[i];
  }
  return {};
}

void FeedFormModel::setKeyText(std::string_view control, std::string text) {
  for (std::size_t i = 0; i < keys_.size(); ++i) {
    // Sets the text without marking the form changed.
    if (control == keys_[i].control) keyTexts_[i] = std::move(text);
  }
}

void FeedFormModel::setKey(std::string_view control, std::string text) { setKeyText(control, std::move(text)); }

void FeedFormModel::typeKey(std::string_view control, std::string text) {
  const KeyField* k = keyField(control);
  if (!k) return;
  // Only a real change of text marks the form; an unknown control is ignored.
  if (text != key(control)) changed_ = true;
  setKeyText(control, std::move(text));
}

void FeedFormModel::chooseKey(std::string_view control, std::string text) {
  if (!keyField(control)) return;
  // Choosing marks the form changed even when the same item is chosen again.
  changed_ = true;
  setKeyText(control, std::move(text));
}

std::string FeedFormModel::normalisedKey(const KeyField& k, const std::string& text) const {
  // Non-number keys (numberDecimals −1) and blank texts pass through unchanged.
  if (k.numberDecimals < 0 || rt::IsBlank(text)) return text;
  // A number keeps every digit typed; one whose decimals do not fit stays as typed, for Save
  // to refuse.
  return keptTypedNumber(text, k.numberDecimals, k.maxTyped).value_or(text);
}

std::string FeedFormModel::leaveKey(std::string_view control) {
  const KeyField* k = keyField(control);
  if (!k) return {};
  // The normalised text is stored back and also returned so the control can show it.
  const std::string text = normalisedKey(*k, key(control));
  setKeyText(control, text);
  return text;
}

std::vector<std::string> FeedFormModel::choices(std::string_view) const { return {}; }

bool FeedFormModel::keyEnabled(std::string_view) const { return true; }

// ---- the conversion and the closing -----------------------------------------------------------

bool FeedFormModel::convertToDryMatterBasis() {
  // The commit flushes a pending row edit, so data() includes it.
  rows_->commit();
  std::vector<ArrayRow> rows = rows_->data();
  const std::optional<std::string> refusal =
      convertToDryMatter(rows, valueField(), defs_, class_.dryMatter, class_.convertedDecimals);
  if (refusal) {
    // An empty refusal means no dry-matter value, so the class's own message is shown.
    infoBox(refusal->empty() ? class_.noDryMatter : *refusal, "Warning...");
    return false;
  }
  rows_->replaceRows(std::move(rows));
  rows_->goTop();
  // The list now holds dry-matter values, so the basis follows.
  basis_ = Basis::DryMatter;
  return true;
}

bool FeedFormModel::doSave() {
  // The class's check comes first, before any conversion or key check.
  if (const std::optional<std::string> refusal = saveRefusal()) {
    infoBox(*refusal, "Warning...");
    return false;
  }
  // Everything is checked on copies first: a refused save leaves the form as it was.
  rows_->commit();
  std::vector<ArrayRow> rows = rows_->data();
  // Values marked air dry are converted on the copy. The list itself changes only at the end, and
  // only for convertsList forms.
  const bool convert = basis_ == Basis::AirDry;
  if (convert) {
    if (const std::optional<std::string> refusal =
            convertToDryMatter(rows, valueField(), defs_, class_.dryMatter, class_.convertedDecimals)) {
      infoBox(refusal->empty() ? class_.noDryMatter : *refusal, "Warning...");
      return false;
    }
  }
  // A number whose typed decimals do not fit its field is refused, never cut.
  for (std::size_t i = 0; i < keys_.size(); ++i) {
    const KeyField& k = keys_[i];
    if (k.numberDecimals < 0) continue;
    // Each number key is checked as typed, before it is normalised.
    if (const std::optional<std::string> refusal = typedNumberRefusal(keyTexts_[i], k.numberDecimals, k.maxTyped)) {
      infoBox(*refusal, "Warning...");
      return false;
    }
  }
  FeedFormResult r;
  // The normalised key texts go into keyTexts_ only after checkFormResult passes.
  std::vector<std::string> texts(keys_.size());
  for (std::size_t i = 0; i < keys_.size(); ++i) {
    const KeyField& k = keys_[i];
    texts[i] = normalisedKey(k, keyTexts_[i]);
    // handOver is a member pointer into FeedFormResult; a null pointer means the key is shown
    // only. trimmed decides whether it is handed over with AllTrim.
    if (k.handOver) r.*k.handOver = k.trimmed ? rt::AllTrim(texts[i]) : texts[i];
  }
  const auto v = static_cast<std::size_t>(valueField() - 1);
  // Values come from the copy, so air-dry values are handed over already converted.
  for (const ArrayRow& row : rows) r.formNutrientValues.push_back(textOf(row[v]));
  // Runs after the keys and values are in, so the class can overwrite a field such as the Save As
  // code.
  completeHandOver(r);
  r.dialogResult = 1;
  r.isSaveAs = saveAs_;
  // A value too long for its matrix field keeps the form open (it is never cut).
  if (store_) {
    // Before open, store_ is null and this check is skipped.
    if (const std::optional<std::string> refusal = checkFormResult(*store_, r, class_.newFeed)) {
      infoBox(*refusal, "Warning...");
      return false;
    }
  }
  keyTexts_ = std::move(texts);
  // Existing-feed forms keep the typed air-dry values in their grid and hand over only the
  // converted copy.
  if (convert && convertsList()) {
    // A new feed's list shows what was handed over; a selected feed's grid keeps the values typed.
    rows_->replaceRows(std::move(rows));
    rows_->goTop();
    basis_ = Basis::DryMatter;
  }
  result_ = std::move(r);
  changed_ = false;
  return true;
}

bool FeedFormModel::doSaveAs() {
  // saveAs_ is set before doSave so that saveRefusal and completeHandOver see savingAs().
  saveAs_ = true;
  if (doSave()) return true;
  // A refused Save As leaves the form as it was: a later Save is a Save, not a copy.
  saveAs_ = false;
  return false;
}

void FeedFormModel::doCancel() {
  // Resetting result_ restores the default dialogResult and empty hand-over strings.
  result_ = FeedFormResult{};
  saveAs_ = false;
  changed_ = false;
}

bool FeedFormModel::askToSave() {
  if (!changed_) {
    doCancel();
    return true;
  }
  const SaveAnswer a = askSaveChanges(std::string(class_.changedQuestion) + "\n\nDo you want to save?");
  // Keep leaves the form open and unchanged.
  if (a == SaveAnswer::Keep) return false;
  if (a == SaveAnswer::Discard) {
    doCancel();
    return true;
  }
  // A refused save keeps the form open with its edits.
  return doSave();
}

bool FeedFormModel::saveClicked() {
  // Choosing the air-dry basis says the values shown are air dry: Save converts them, as after
  // any change, rather than close as if nothing had been asked.
  if (!changed_ && basis_ != Basis::AirDry) {
    doCancel();
    return true;
  }
  return doSave();
}

bool FeedFormModel::cancelClicked() { return askToSave(); }

bool FeedFormModel::saveAsClicked() {
  // A new-feed form ignores Save As and stays open.
  if (!existing()) return false;
  // Any answer other than Yes cancels and closes the form without saving.
  if (prompter().message("Warning...", class_.saveAsQuestion, MsgButtons::YesNo, MsgIcon::Question) != Answer::Yes) {
    doCancel();
    return true;
  }
  return doSaveAs();
}

}  // namespace vexa::matrices
