#pragma once
// The numeric edits of the INRA cattle description dialogs as plain state: their texts by
// control name, the typing filter (digits, "." and "," only; "," is kept as ".") and the
// rewrite with a fixed number of decimals when an edit is left. The dialog windows show these
// texts and pass each typed change and each focus change here.
#include <string>
#include <string_view>
#include <vector>

namespace vexa::inra {

// One numeric edit: its control name, the field as messages name it, and the decimals of its
// text once it is left.
struct NumericEdit {
  const char* name;
  const char* label;
  unsigned decimals;
};

class DescriptionEdits {
 public:
  // `trimOnLeave`: the rewritten text stands without the blanks SDAYA puts before it.
  DescriptionEdits(std::vector<NumericEdit> edits, bool trimOnLeave);

  bool isNumeric(std::string_view name) const;
  const std::string& text(std::string_view name) const;
  void setText(std::string_view name, std::string text);

  // A change typed into an edit: the edit keeps the filtered text, which is returned.
  const std::string& EDITCHANGE(std::string_view name, std::string_view typed);
  // The edit loses the focus: a text that is not blank becomes SDAYA(text, decimals). Tells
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

  // OK's checks of a value a model divides by. The first that fails gets the focus and a
  // message naming the field; true when none fails: `positive` edits must hold a number
  // above 0, every edit a number (not a lone "." or ",").
  // Edits named in `ignored` are not checked (they are not handed over).
  bool checkNumbers(std::initializer_list<const char*> positive, const std::vector<std::string>& ignored = {});

 private:
  std::vector<NumericEdit> edits_;
  std::vector<std::string> texts_;
  bool trimOnLeave_;
  std::size_t index(std::string_view name) const;
};

}  // namespace vexa::inra
