/*
 * Adapts the shared sample-file code to the NASEM ".NSM" file. Fields, reading, writing and file
 * naming all forward to the entry layer, with ".NSM" as the extension. Only the animal values are
 * changed on the way: reading turns "nil" into an empty value, and writing turns blank items into
 * "nil" and commas in numeric items into points.
 */
#include "models/nasem/nsm_file.h"

#include "platform/rt/strings.h"

namespace vexa::nasem {

namespace {

constexpr const char* kNil = "nil";

}  // namespace

std::vector<dbf::Field> nsmFields() { return entry::sampleFileFields(); }

NsmContent nsmContent(const entry::SampleFileContent& content) {
  // The read items become the values member.
  NsmContent c{content.ration, content.lines, content.dmBase, content.items};
  for (std::string& v : c.values) {
    // Only an exact "nil" is cleared; a value with blanks around it is kept as read.
    if (v == kNil) v.clear();
  }
  return c;
}

NsmContent readNsm(const RecordImage& image) { return nsmContent(entry::readSampleFile(image)); }

bool isTextItem(std::size_t position) { return position == 1 || position == 2 || position == 14; }

std::optional<std::string> animalRecords(const std::string& file, bool dmBase,
                                         const std::vector<std::string>& lines,
                                         const AnimalDefinition& animal, AnimalRecords& out) {
  std::vector<std::string> items;
  for (std::size_t i = 0; i < animal.size(); ++i) {
    // A number typed with a "," keeps it as the point; a text keeps what it holds.
    std::string item = isTextItem(i + 1) ? animal[i] : rt::StrTran(animal[i], ",", ".");
    // An item that is blank once trimmed is stored as "nil"; any other item is kept untrimmed.
    items.push_back(rt::AllTrim(item).empty() ? std::string(kNil) : item);
  }
  return entry::sampleAnimalRecords(file, dmBase, lines, items, out);
}

void writeNsm(RecordImage& image, const std::vector<ArrayRow>& ration, const AnimalRecords& animal,
              bool hasLines) {
  entry::writeSampleFile(image, ration, animal, hasLines);
}

std::string newSampleFileName(const std::string& typed) {
  return entry::newSampleFileName(typed, ".NSM");
}

std::string saveAsSamplePath(const std::string& chosen) {
  return entry::saveAsSamplePath(chosen, ".NSM");
}

}  // namespace vexa::nasem
