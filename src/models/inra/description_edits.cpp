/*
 * Keeps one text per numeric edit, in a vector parallel to the edit table, found by a linear
 * search on the control name. Typed changes pass through modelTyping. Leaving an edit rewrites its
 * text with modelLeaving and the edit's decimals. check turns the table into ModelInputs for
 * firstRefusedInput and sends the focus and a warning to the first refused edit.
 */
#include "models/inra/description_edits.h"

#include <algorithm>
#include <stdexcept>

#include "common/model_inputs.h"
#include "platform/prompt/prompter.h"
#include "platform/rt/numbers.h"
#include "platform/rt/strings.h"

namespace vexa::inra {

// texts_ is sized from edits_ after the move, which works because edits_ is declared first; every
// text starts empty.
DescriptionEdits::DescriptionEdits(std::vector<NumericEdit> edits, bool trimOnLeave)
    : edits_(std::move(edits)), texts_(edits_.size()), trimOnLeave_(trimOnLeave) {}

// An unknown name throws std::out_of_range; isNumeric is the lookup that answers false instead.
std::size_t DescriptionEdits::index(std::string_view name) const {
  for (std::size_t i = 0; i < edits_.size(); ++i)
    if (name == edits_[i].name) return i;
  throw std::out_of_range("no numeric edit " + std::string(name));
}

bool DescriptionEdits::isNumeric(std::string_view name) const {
  for (const NumericEdit& e : edits_)
    if (name == e.name) return true;
  return false;
}

const std::string& DescriptionEdits::text(std::string_view name) const { return texts_[index(name)]; }

void DescriptionEdits::setText(std::string_view name, std::string text) { texts_[index(name)] = std::move(text); }

const NumericEdit& DescriptionEdits::edit(std::string_view name) const { return edits_[index(name)]; }

const std::string& DescriptionEdits::editChanged(std::string_view name, std::string_view typed) {
  std::string& text = texts_[index(name)];
  text = modelTyping(typed);
  return text;
}

// A blank text is left as it is and counts as unchanged, so leaving an empty edit never runs
// modelLeaving on it.
bool DescriptionEdits::leave(std::string_view name) {
  const std::size_t i = index(name);
  if (rt::IsBlank(texts_[i])) return false;
  std::string rewritten = modelLeaving(texts_[i], edits_[i].decimals);
  if (trimOnLeave_) rewritten = rt::AllTrim(rewritten);
  const bool changed = rewritten != texts_[i];
  texts_[i] = std::move(rewritten);
  return changed;
}

bool DescriptionEdits::isEmpty(std::string_view name) const { return rt::IsBlank(text(name)); }

std::string DescriptionEdits::trimmed(std::string_view name) const { return rt::AllTrim(text(name)); }

double DescriptionEdits::value(std::string_view name) const { return rt::Val(trimmed(name)); }

bool DescriptionEdits::check(std::span<const char* const> required, const std::vector<std::string>& ignored) {
  std::vector<ModelInput> inputs;
  for (const NumericEdit& e : edits_) inputs.push_back(ModelInput{e.name, e.label, e.lowest, e.highest});
  const auto isRequired = [&](const ModelInput& input) {
    return std::any_of(required.begin(), required.end(),
                       [&](const char* name) { return std::string_view(name) == input.control; });
  };
  const auto refusal = firstRefusedInput(
      inputs,
      [&](const ModelInput& input) -> std::optional<std::string> {
        // A required edit is always handed over, even when it is also ignored; only an ignored,
        // optional edit yields nullopt and goes unchecked.
        if (!isRequired(input) && std::find(ignored.begin(), ignored.end(), input.control) != ignored.end())
          return std::nullopt;
        return text(input.control);
      },
      isRequired);
  if (!refusal) return true;
  return refuse(refusal->control.c_str(), refusal->message);
}

// Always returns false so that a caller can return its result straight from OK.
bool DescriptionEdits::refuse(const char* name, const std::string& message) {
  focus = name;
  warningBox(message);
  return false;
}

}  // namespace vexa::inra
