#pragma once
// The rules of the INRA-2018 matrix's two feed forms: InraNewFeedWriteDialog (a new feed: type,
// then group, then the proposed INRA feed code) and InraFeedWriteDialog (the selected feed, with
// Save As under the next free code). Key fields: the code and group, the name (a "-" becomes
// "_"), cut or preservation state, growth phase and its detail, the price (2 decimals).
#include <string>
#include <vector>

#include "matrices/feed_form_model.h"

namespace vexa::matrices {

extern const FeedFormClass kInraNewFeedWriteDialog;
extern const FeedFormClass kInraFeedWriteDialog;

inline constexpr const char* kSelectInraType = "< Select a Feed Ing. Type >";
inline constexpr const char* kSelectInraGroup = "< Select a Feed Ing. Group >";

// The code after `code` by the numbering of INRA feed codes: the two-letter prefix, then the
// number part without at most two leading zeros plus 1, written after the zeros removed
// (FV0012 gives FV0013, FV0999 gives FV01000, FV1234 gives FV1235).
std::string nextInraCode(std::string_view code);
// Whether a row of the store has that code (trimmed, exact).
bool inraCodeTaken(const MatrixStore& store, std::string_view code);
// nextInraFeedCode: the code proposed for a new feed of a prefix: after the last code of the first run
// of rows whose code starts with the prefix, stepping on while a row has it; prefix + "0010"
// when no row has the prefix.
std::string nextInraFeedCode(const MatrixStore& store, std::string_view prefix);
// A feed typed into the editor's grid with a group (GRUBU) of the table but no INRA feed code
// gets its group's next code, as the new-feed form would give it: the code is the feed's key in
// a problem, so a feed without one could be added to a problem only once. Returns whether row
// `row` got a code.
bool giveTypedFeedItsCode(MatrixStore& store, long row);

class InraFeedForm : public FeedFormModel {
 public:
  using FeedFormModel::FeedFormModel;

 protected:
  std::string normalisedKey(const KeyField& k, const std::string& text) const override;
};

// InraNewFeedWriteDialog.
class InraNewFeedForm final : public InraFeedForm {
 public:
  InraNewFeedForm();
  void chooseKey(std::string_view control, std::string text) override;
  std::vector<std::string> choices(std::string_view control) const override;
  bool keyEnabled(std::string_view control) const override;

 protected:
  void readStore(MatrixStore& store, long recno) override;
  std::optional<std::string> saveRefusal() const override;
  void completeHandOver(FeedFormResult& r) const override;

 private:
  void chooseType(const std::string& type);
  void chooseGroup(const std::string& group);

  std::vector<std::string> groups_;
  bool groupEnabled_ = false;
  bool detailsEnabled_ = true;
  std::string fixedGroup_;  // "Mineral" or "Vitamin"
};

// InraFeedWriteDialog.
class InraExistingFeedForm final : public InraFeedForm {
 public:
  InraExistingFeedForm();
  bool keyEnabled(std::string_view control) const override;

 protected:
  void readStore(MatrixStore& store, long recno) override;
  std::optional<std::string> saveRefusal() const override;
  void completeHandOver(FeedFormResult& r) const override;
};

}  // namespace vexa::matrices
