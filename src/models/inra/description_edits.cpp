#include "models/inra/description_edits.h"

#include <algorithm>
#include <stdexcept>

#include "common/numtext.h"
#include "common/trtext.h"
#include "platform/prompt/prompter.h"
#include "platform/rt/numbers.h"
#include "platform/rt/strings.h"

namespace vexa::inra {

DescriptionEdits::DescriptionEdits(std::vector<NumericEdit> edits, bool trimOnLeave)
    : edits_(std::move(edits)), texts_(edits_.size()), trimOnLeave_(trimOnLeave) {}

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

const std::string& DescriptionEdits::EDITCHANGE(std::string_view name, std::string_view typed) {
  std::string& text = texts_[index(name)];
  text = CHGALPHA2(typed);
  return text;
}

bool DescriptionEdits::leave(std::string_view name) {
  const std::size_t i = index(name);
  if (rt::IsBlank(texts_[i])) return false;
  std::string rewritten = SDAYA(texts_[i], edits_[i].decimals);
  if (trimOnLeave_) rewritten = rt::AllTrim(rewritten);
  const bool changed = rewritten != texts_[i];
  texts_[i] = std::move(rewritten);
  return changed;
}

bool DescriptionEdits::isEmpty(std::string_view name) const { return rt::IsBlank(text(name)); }

std::string DescriptionEdits::trimmed(std::string_view name) const { return rt::AllTrim(text(name)); }

double DescriptionEdits::value(std::string_view name) const { return rt::Val(trimmed(name)); }

bool DescriptionEdits::checkNumbers(std::initializer_list<const char*> positive,
                                    const std::vector<std::string>& ignored) {
  for (const NumericEdit& e : edits_) {
    if (std::find(ignored.begin(), ignored.end(), e.name) != ignored.end()) continue;
    const bool needsPositive =
        std::any_of(positive.begin(), positive.end(), [&](const char* p) { return std::string_view(p) == e.name; });
    const std::string t = trimmed(e.name);
    const bool number = t.find_first_of("0123456789") != std::string::npos;
    if (number && (!needsPositive || rt::Val(t) > 0)) continue;
    focus = e.name;
    warningBox(std::string(e.label) + (needsPositive ? " must be a number above 0." : " must be a number."));
    return false;
  }
  return true;
}

}  // namespace vexa::inra
