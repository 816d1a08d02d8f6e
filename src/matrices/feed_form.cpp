#include "matrices/feed_form.h"

#include "platform/rt/keys.h"
#include "platform/rt/numbers.h"
#include "platform/rt/strings.h"

namespace vexa::matrices {

namespace {

FeedFormFactory& factory() {
  static FeedFormFactory f;
  return f;
}

struct Handed {
  std::string FeedFormResult::*value;
  const char* field;
  bool onSave;        // written over the selected row by a plain Save
  const char* label;  // the field as the forms name it
};

std::vector<Handed> handedFields(MatrixKind kind) {
  using R = FeedFormResult;
  switch (kind) {
    case MatrixKind::Program:
      return {{&R::formFeedName, "YM_ADI", true, "Feed Ing. Name"},
              {&R::formPrice, "FIATI", true, "Price"},
              {&R::formGroup, "GRUBU", true, "Group"}};
    case MatrixKind::Nrc:
      return {{&R::formReferenceFeedName, "FeedName", true, "Feed Ing. Name"},
              {&R::formNrcCategory, "Category", true, "Feed Ing. Category"},
              {&R::formNrcEnergyClass, "EnEqClass", true, "Equiv. Energy Class"},
              {&R::formNrcRoughageClass, "ForageDesc", true, "Roughage Class"}};
    case MatrixKind::Inra:
      return {{&R::formInraFeedCode, "INR_FKOD", true, "Feed Ing. Code"},
              {&R::formInraGroup, "GRUBU", true, "Group"},
              {&R::formReferenceFeedName, "YM_ADI", true, "Feed Ing. Name"},
              {&R::formInraCutPreservation, "CUT_PRES", true, "Cut/ Preserv."},
              {&R::formInraGrowthPhase, "GR_STAGE", true, "Growth Phase"},
              {&R::formInraGrowthPhaseDetails, "GS_DETAI", true, "Growth Phase Detail"},
              {&R::formInraPrice, "FIATI", true, "Price"}};
    case MatrixKind::Nasem:
      return {{&R::formNasemUid, "UID", false, "UID"},
              {&R::formNasemFeedType, "FD_TYPE", true, "Feed Type"},
              {&R::formNasemFeedName, "FD_NAME", true, "Feed Name"},
              {&R::formNasemCategory, "FD_CATEGRY", true, "Feed Category"},
              {&R::formNasemConcentrate, "FD_CONC", true, "Feed Concent."},
              {&R::formNasemPrice, "FD_PRICE", true, "Feed Price ($/kg)"}};
  }
  return {};
}

// The refusal of a value too long for its field, naming the field as the form shows it.
std::string tooLong(const std::string& value, const std::string& label, int width) {
  return "The value \"" + rt::AllTrim(value) + "\" does not fit the field " + label + " (at most " +
         std::to_string(width) + " characters).";
}

// Text values are stored padded to their field; a value that does not fit is refused whole.
std::optional<std::string> fitted(const ArrayServer& s, int pos, std::string value) {
  const int width = s.fieldLen(pos);
  if (rt::Len(value) > width) {
    value = rt::AllTrim(value);
    if (rt::Len(value) > width) return std::nullopt;
  }
  return rt::PadR(value, width);
}

// The fields a result writes, each value fitted to its field; the text of a refusal when a
// value does not fit (nothing is cut).
std::optional<std::string> plannedWrites(const MatrixStore& store, const FeedFormResult& result, bool newFeed,
                                         std::vector<std::pair<int, ArrayValue>>& writes) {
  const ArrayServer& s = store.server();
  const bool saveAs = !newFeed && result.isSaveAs;
  const bool every = newFeed || saveAs;
  const char* nameField = store.layout().nameField;
  for (const Handed& h : handedFields(store.kind())) {
    if (!every && !h.onSave) continue;
    const int pos = s.fieldPos(h.field);
    if (!pos) continue;
    std::string value = result.*h.value;
    if (saveAs && rt::sameKey(h.field, nameField)) {
      value = rt::AllTrim(value);
      if (rt::Len(value) > 28) value = rt::Left(value, 28);
      value += "-2";
    }
    const std::optional<std::string> v = fitted(s, pos, value);
    if (!v) return tooLong(value, h.label, s.fieldLen(pos));
    writes.emplace_back(pos, *v);
  }
  for (std::size_t i = 0; i < result.formNutrientValues.size(); ++i) {
    const int pos = store.descriptiveFields() + static_cast<int>(i) + 1;
    if (pos > s.fieldCount()) break;
    const std::optional<std::string> v = fitted(s, pos, result.formNutrientValues[i]);
    if (!v) return tooLong(result.formNutrientValues[i], s.fieldName(pos), s.fieldLen(pos));
    writes.emplace_back(pos, *v);
  }
  return std::nullopt;
}

}  // namespace

void setFeedForms(FeedFormFactory f) { factory() = std::move(f); }
bool feedFormsAvailable(MatrixKind kind) { return factory() && factory()(kind, true) != nullptr; }

std::optional<std::string> checkFormResult(const MatrixStore& store, const FeedFormResult& result, bool newFeed) {
  std::vector<std::pair<int, ArrayValue>> writes;
  return plannedWrites(store, result, newFeed, writes);
}

std::optional<std::string> writeFormResult(MatrixStore& store, const FeedFormResult& result, bool newFeed) {
  ArrayServer& s = store.server();
  if (result.dialogResult == 0) return std::nullopt;
  const bool saveAs = !newFeed && result.isSaveAs;
  const bool every = newFeed || saveAs;

  // Everything is checked before the store changes, so a refusal leaves it as it was.
  std::vector<std::pair<int, ArrayValue>> writes;
  if (auto refusal = plannedWrites(store, result, newFeed, writes)) return refusal;

  s.commit();
  const long r = s.recNo();
  if (newFeed) {
    store.insertBlankFeedRow();
  } else if (saveAs) {
    s.goTo(r + 1);
    store.insertBlankFeedRow();
  }
  // A NASEM-2021 feed entered new or as a copy keeps the form's index unless another row has
  // it already (the index keys the sample rations); then it keeps the free one its blank row got.
  if (store.kind() == MatrixKind::Nasem && every) {
    const int idx = s.fieldPos("FD_INDEX");
    const double wanted = rt::Val(result.formNasemFeedIndex);
    bool used = wanted <= 0;
    for (long row = 1; row <= s.recCount() && !used; ++row) {
      if (row == s.recNo()) continue;
      const ArrayValue v = s.valueAt(row, idx);
      if (const auto* d = std::get_if<double>(&v); d && *d == wanted) used = true;
    }
    if (idx && !used) writes.emplace_back(idx, wanted);  // else the free code of the new row stays
  }
  for (auto& [pos, v] : writes) s.fieldPut(pos, v);
  s.commit();
  store.setChanged(true);
  return std::nullopt;
}

std::optional<std::string> editFeedInForm(MatrixStore& store, bool newFeed) {
  if (!factory()) return std::nullopt;
  std::unique_ptr<FeedForm> form = factory()(store.kind(), newFeed);
  if (!form) return std::nullopt;
  ArrayServer& s = store.server();
  const long r = s.recNo();
  const FeedFormResult result = form->run(store, r, newFeed);
  s.goTo(r);  // the form may have moved the store
  return writeFormResult(store, result, newFeed);
}

}  // namespace vexa::matrices
