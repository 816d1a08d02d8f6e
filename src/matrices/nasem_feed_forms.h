#pragma once
// The rules of the NASEM-2021 matrix's two feed forms: NasemNewFeedWriteDialog (a new feed) and
// NasemFeedWriteDialog (the selected feed, with Save As). Key fields: the UID (always "NRC16F" for
// a feed written here, never typed), the index (sample rations find feeds by it), the name,
// the category and type (chosen or typed, never left on their placeholders), the concentrate
// share (a whole number) and the price (2 decimals).
#include <string>
#include <vector>

#include "matrices/feed_form_model.h"

namespace vexa::matrices {

extern const FeedFormClass kNasemNewFeedWriteDialog;
extern const FeedFormClass kNasemFeedWriteDialog;

inline constexpr const char* kSelectType = "< Select a Type >";
inline constexpr const char* kSelectCategory = "< Select a Category >";

class NasemFeedForm : public FeedFormModel {
 public:
  explicit NasemFeedForm(const FeedFormClass& formClass);
  std::vector<std::string> choices(std::string_view control) const override;
  bool keyEnabled(std::string_view control) const override;

  // categoryChoices: the placeholder, then the categories of the matrix.
  std::vector<std::string> categoryChoices() const;

 protected:
  std::optional<std::string> saveRefusal() const override;
  bool opensWithoutDefinitions() const override { return false; }
  std::string normalisedKey(const KeyField& k, const std::string& text) const override;

  std::vector<std::string> categories_;
};

// NasemNewFeedWriteDialog: proposes the free index; a typed index another feed has is refused.
class NasemNewFeedForm final : public NasemFeedForm {
 public:
  NasemNewFeedForm();

 protected:
  void readStore(MatrixStore& store, long recno) override;
  std::optional<std::string> saveRefusal() const override;
};

// NasemFeedWriteDialog.
class NasemExistingFeedForm final : public NasemFeedForm {
 public:
  NasemExistingFeedForm();

 protected:
  void readStore(MatrixStore& store, long recno) override;
};

}  // namespace vexa::matrices
