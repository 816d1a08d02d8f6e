#pragma once
// The numeric edits of the INRA description dialogs as plain state: their texts by control
// name, the typing filter of every model dialog (digits, points and a minus, so that OK can
// refuse a minus rather than drop it) and the rewrite with a fixed number of decimals when an
// edit is left. Each edit has the range a real animal can have; OK refuses a value outside it
// by the model dialogs' one rule (common/model_inputs.h), naming the field and its range. The
// dialog windows show these texts and pass each typed change and each focus change here.
#include <initializer_list>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace vexa::inra {

// One numeric edit: its control name, the field as messages name it, the decimals of its
// text once it is left, and the range a real animal can have (both ends taken).
struct NumericEdit {
  const char* name;
  const char* label;
  unsigned decimals;
  double lowest;
  double highest;
};

class DescriptionEdits {
 public:
  // `trimOnLeave`: the rewritten text stands without the blanks normalNumber puts before it.
  DescriptionEdits(std::vector<NumericEdit> edits, bool trimOnLeave);

  bool isNumeric(std::string_view name) const;
  const std::string& text(std::string_view name) const;
  void setText(std::string_view name, std::string text);

  // A change typed into an edit: the edit keeps the filtered text, which is returned.
  const std::string& editChanged(std::string_view name, std::string_view typed);
  // The edit loses the focus: a text that is not blank becomes normalNumber(text, decimals). Tells
  // whether the text was rewritten.
  bool leave(std::string_view name);

  // Blanks only.
  bool isEmpty(std::string_view name) const;
  // The text trimmed, as OK hands it on.
  std::string trimmed(std::string_view name) const;
  double value(std::string_view name) const;
  const NumericEdit& edit(std::string_view name) const;

  // The edit that gets the focus after OK stopped at it ("" when none did).
  std::string focus;

  // OK's one check: the edits in the table's order, which is the order of the screen (top to
  // bottom, column by column), each refused when it is not a number or lies outside its range,
  // or is empty while named in `required`; the first refused gets the focus and the message
  // naming the field and its range. Edits named in `ignored` are not checked. True when none
  // is refused.
  bool check(std::span<const char* const> required, const std::vector<std::string>& ignored = {});
  bool check(std::initializer_list<const char*> required, const std::vector<std::string>& ignored = {}) {
    return check(std::span<const char* const>(required.begin(), required.size()), ignored);
  }
  // Refuses the edit `name` with `message`: the focus goes there and the message is shown.
  bool refuse(const char* name, const std::string& message);

 private:
  std::vector<NumericEdit> edits_;
  std::vector<std::string> texts_;
  bool trimOnLeave_;
  std::size_t index(std::string_view name) const;
};

}  // namespace vexa::inra
