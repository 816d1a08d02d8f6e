#include "models/nasem/nsm_file.h"

#include "common/files.h"
#include "common/strlists.h"
#include "common/trtext.h"
#include "platform/rt/numbers.h"
#include "platform/rt/strings.h"

namespace vexa::nasem {

namespace {

constexpr const char* kFeedFields[] = {"FEEDCODE", "FEEDNAME", "FEEDQTY", "FEEDPERC", "FEEDPRIC"};
constexpr const char* kTrue = ".T.";
constexpr const char* kFalse = ".F.";
constexpr const char* kNil = "nil";

// The pieces of an ANIMDESC text: trimmed, split at every comma; the part after the last comma
// counts only when it is not empty.
std::vector<std::string> pieces(const std::string& text) {
  return JQSTRING2ARRAY(rt::AllTrim(text), ",");
}

std::string cellText(const ArrayValue& v) {
  if (const auto* s = std::get_if<std::string>(&v)) return *s;
  if (const auto* d = std::get_if<double>(&v)) return rt::Str(*d, 0, 0);
  return {};
}

}  // namespace

std::vector<dbf::Field> nsmFields() {
  using dbf::FieldType;
  return {{"FEEDCODE", FieldType::Numeric, 4, 0},    {"FEEDNAME", FieldType::Character, 35, 0},
          {"FEEDQTY", FieldType::Character, 11, 0},  {"FEEDPERC", FieldType::Character, 11, 0},
          {"FEEDPRIC", FieldType::Character, 11, 0}, {"ANIMDESC", FieldType::Character, 320, 0}};
}

NsmContent readNsm(const RecordImage& image) {
  NsmContent c;
  for (long r = 0; r < image.count(); ++r) {
    const double code = rt::Val(image.get(r, "FEEDCODE"));
    const std::string& name = image.get(r, "FEEDNAME");
    if (code == 0 || rt::AllTrim(name).empty()) continue;
    c.ration.push_back({code, rt::PadR(name, 35), rt::PadR(image.get(r, "FEEDQTY"), 11),
                        rt::PadR(image.get(r, "FEEDPERC"), 11),
                        rt::PadR(image.get(r, "FEEDPRIC"), 11)});
  }
  if (image.count() >= 1) c.lines = pieces(image.get(0, "ANIMDESC"));
  if (!c.lines.empty() && (c.lines.front() == kTrue || c.lines.front() == kFalse)) {
    c.dmBase = c.lines.front() == kTrue;
    c.lines.erase(c.lines.begin());
  }
  if (image.count() >= 2) {
    c.values = pieces(image.get(1, "ANIMDESC"));
    for (std::string& v : c.values) {
      if (v == kNil) v.clear();
    }
  }
  return c;
}

bool isTextItem(std::size_t position) { return position == 1 || position == 2 || position == 14; }

std::optional<std::string> animalRecords(const std::string& file, bool dmBase,
                                         const std::vector<std::string>& lines,
                                         const AnimalDefinition& animal, AnimalRecords& out) {
  out.header = std::string(dmBase ? kTrue : kFalse) + ",";
  for (const std::string& line : lines) {
    if (line.find(',') != std::string::npos) {
      return "The animal description line \"" + line + "\" holds a comma; " + file +
             " cannot keep it. Nothing was written.";
    }
    out.header += line + ",";
  }
  out.values.clear();
  if (!lines.empty()) {
    for (std::size_t i = 0; i < animal.size(); ++i) {
      std::string item = animal[i];
      if (isTextItem(i + 1)) {
        if (item.find(',') != std::string::npos) {
          return "The animal value \"" + item + "\" holds a comma; " + file +
                 " cannot keep it. Nothing was written.";
        }
      } else {
        item = rt::StrTran(item, ",", ".");
      }
      out.values += (rt::AllTrim(item).empty() ? std::string(kNil) : item) + ",";
    }
  }
  for (const std::string* record : {&out.header, &out.values}) {
    if (rt::Len(*record) > kAnimDescWidth) {
      return "The animal description is longer than " + std::to_string(kAnimDescWidth) +
             " characters; " + file + " cannot keep it. Nothing was written.";
    }
  }
  return std::nullopt;
}

void writeNsm(RecordImage& image, const std::vector<ArrayRow>& ration, const AnimalRecords& animal,
              bool hasLines) {
  if (image.count() == 0) image.appendBlank();
  image.put(0, "ANIMDESC", animal.header);
  if (image.count() == 1) image.appendBlank();
  image.put(1, "ANIMDESC", hasLines ? animal.values : std::string());
  long r = 0;
  for (const ArrayRow& row : ration) {
    if (r >= image.count()) image.appendBlank();
    for (std::size_t f = 0; f < 5; ++f) {
      const ArrayValue v = f < row.size() ? row[f] : ArrayValue{};
      image.put(r, kFeedFields[f], f == 0 ? rt::Str(rt::Val(cellText(v)), 0, 0) : cellText(v));
    }
    ++r;
  }
  for (; r < image.count(); ++r) {
    image.put(r, "FEEDCODE", "0");
    for (std::size_t f = 1; f < 5; ++f) image.put(r, kFeedFields[f], "");
  }
}

std::string newSampleFileName(const std::string& typed) {
  std::string name = typed;
  if (rt::Len(name) > 4 && rt::Upper(rt::Right(name, 4)) == ".NSM") {
    name = rt::Left(name, rt::Len(name) - 4);
  }
  return CHRCONT(name) + ".NSM";
}

std::string saveAsSamplePath(const std::string& chosen) {
  const std::string safe = SCHARFROMBASE(chosen);
  if (rt::AllTrim(GETFILENAME(SFILEBASE(safe))).empty()) return {};
  return SFILEBASE(safe) + ".NSM";
}

}  // namespace vexa::nasem
