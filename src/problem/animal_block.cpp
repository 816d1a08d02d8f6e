/*
 * Reads and writes the remembered inputs of one NRC requirement model, kept as records that follow
 * a marker in a matrix column. readAnimalBlock takes the model from the tag before the first comma
 * of the record after the marker, then fills that model's lists in ActiveProblem from the records
 * that follow. nrcBlockRecords writes the same records back in the same order, and
 * animalBlockLists returns the lists it writes from. The NRC-89 model keeps one list, chosen by
 * nrc89AnimalType through nrc89List, so the type and its list are always read and written
 * together.
 */
#include "problem/animal_block.h"

#include <cmath>
#include <limits>
#include <optional>

#include "platform/rt/numbers.h"
#include "platform/rt/strings.h"
#include "problem/item_list.h"
#include "problem/problem_layout.h"

namespace vexa::problem {

namespace {

// A record past the column's end reads as an empty list, so a short column empties a list instead
// of failing.
std::vector<std::string> splitAt(const std::vector<std::string>& column, std::size_t i) {
  return i < column.size() ? splitItems(column[i]) : std::vector<std::string>{};
}

// Types 1 to 3 each have their own list; any other type has none, so its items are dropped on
// reading and an empty item text is written.
std::vector<std::string>* nrc89List(ActiveProblem& p, int type) {
  switch (type) {
    case 1: return &p.nrc89GrowingEntries;
    case 2: return &p.nrc89LactatingEntries;
    case 3: return &p.nrc89BullEntries;
    default: return nullptr;
  }
}

const std::vector<std::string>* nrc89List(const ActiveProblem& p, int type) {
  // The cast only lets both overloads share one switch; the list comes back as const.
  return nrc89List(const_cast<ActiveProblem&>(p), type);
}

// An animal type as stored: a whole number that fits an int, or nothing.
std::optional<int> animalType(const std::string& text) {
  const double v = rt::Val(text);
  // The range check comes before the cast because converting a value outside int's range is
  // undefined; a fraction that passes is truncated toward zero.
  if (!std::isfinite(v) || v < std::numeric_limits<int>::min() || v > std::numeric_limits<int>::max()) {
    return std::nullopt;
  }
  return static_cast<int>(v);
}

}  // namespace

bool readAnimalBlock(const std::vector<std::string>& column, std::size_t marker, ActiveProblem& p,
               std::string* error) {
  std::size_t at = marker + 1;
  // With no marker (marker == column.size()) or a marker on the last record there is no block:
  // true, and every list keeps its value.
  if (marker >= column.size() || at >= column.size()) return true;
  const std::string text = rt::AllTrim(column[at]);
  if (text.empty()) return true;
  // refuse runs before any field of p is assigned, so a refused block leaves the problem
  // untouched.
  const auto refuse = [&](const std::string& type) {
    if (error) *error = "its animal type \"" + rt::AllTrim(type) + "\" is out of range";
    return false;
  };
  const auto comma = text.find(',');
  // With no comma, substr(0, npos) gives the whole text as the tag.
  const std::string tag = text.substr(0, comma);

  if (tag == kTagNrc01) {
    p.modelTag = tag;
    p.nrc01AnimalEntries = splitAt(column, at + 1);
    p.nrc01BreedMilkEntries = splitAt(column, at + 2);
    p.nrc01EnvironmentEntries = splitAt(column, at + 3);
  } else if (tag == kTagNrcBeef) {
    std::string digits;
    if (comma != std::string::npos) {
      // Every comma after the tag is dropped, so the type record "TAG,3," written by
      // nrcBlockRecords gives "3".
      for (char c : text.substr(comma + 1)) {
        if (c != ',') digits += c;
      }
    }
    const auto type = animalType(digits);
    if (!type) return refuse(digits);
    p.modelTag = tag;
    p.nrcBeefAnimalType = *type;
    p.nrcBeefAnimalEntries = splitAt(column, at + 1);
    p.nrcBeefManagementEntries = splitAt(column, at + 2);
    p.nrcBeefEnvironmentEntries = splitAt(column, at + 3);
    // The lactation record is optional: when it is absent it reads as an empty list, and
    // nrcBlockRecords then writes no record for it.
    p.nrcBeefLactationEntries = splitAt(column, at + 4);
  } else if (tag == kTagNrc89) {
    // NRC-89 keeps everything in one record: "TAG,2,a,b," gives {TAG, 2, a, b}, and after the tag
    // and type are removed, {a, b} becomes the lactating list.
    auto items = splitItems(text);
    if (items.empty()) return true;
    // A record holding only the tag counts as type 0, which has no list, so only the tag and the
    // type are stored.
    const auto type = items.size() < 2 ? std::optional<int>(0) : animalType(items[1]);
    if (!type) return refuse(items[1]);
    p.modelTag = items.front();
    items.erase(items.begin());
    p.nrc89AnimalType = *type;
    if (!items.empty()) items.erase(items.begin());
    // Only the list of the read type is replaced; the other two NRC-89 lists keep their values.
    if (auto* list = nrc89List(p, p.nrc89AnimalType)) *list = std::move(items);
  }
  return true;
}

std::vector<std::string> nrcBlockRecords(const ActiveProblem& p) {
  std::vector<std::string> texts{kBitMarker};
  if (p.modelTag == kTagNrc89) {
    const auto* list = nrc89List(p, p.nrc89AnimalType);
    // Each item ends with a comma, which splitItems needs in order to keep the last item when the
    // record is read back.
    texts.push_back(std::string(kTagNrc89) + "," + std::to_string(p.nrc89AnimalType) + "," +
                    (list ? joinItems(*list) : std::string()));
  } else if (p.modelTag == kTagNrc01) {
    texts.push_back(kTagNrc01);
    texts.push_back(joinItems(p.nrc01AnimalEntries));
    texts.push_back(joinItems(p.nrc01BreedMilkEntries));
    texts.push_back(joinItems(p.nrc01EnvironmentEntries));
  } else if (p.modelTag == kTagNrcBeef) {
    texts.push_back(std::string(kTagNrcBeef) + "," + std::to_string(p.nrcBeefAnimalType) + ",");
    texts.push_back(joinItems(p.nrcBeefAnimalEntries));
    texts.push_back(joinItems(p.nrcBeefManagementEntries));
    texts.push_back(joinItems(p.nrcBeefEnvironmentEntries));
    if (!p.nrcBeefLactationEntries.empty()) texts.push_back(joinItems(p.nrcBeefLactationEntries));
  }
  return texts;
}

// These are the same lists nrcBlockRecords writes for the tag, except that the beef lactation list
// is returned even when empty; an unknown tag or an NRC-89 type with no list gives none.
std::vector<const std::vector<std::string>*> animalBlockLists(const ActiveProblem& p) {
  if (p.modelTag == kTagNrc89) {
    if (const auto* list = nrc89List(p, p.nrc89AnimalType)) return {list};
  } else if (p.modelTag == kTagNrc01) {
    return {&p.nrc01AnimalEntries, &p.nrc01BreedMilkEntries, &p.nrc01EnvironmentEntries};
  } else if (p.modelTag == kTagNrcBeef) {
    return {&p.nrcBeefAnimalEntries, &p.nrcBeefManagementEntries, &p.nrcBeefEnvironmentEntries, &p.nrcBeefLactationEntries};
  }
  return {};
}

}  // namespace vexa::problem
