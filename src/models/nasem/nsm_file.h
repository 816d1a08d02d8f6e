#pragma once
// The ".NSM" sample ration file of the NASEM evaluation window: one dBASE table
// FEEDCODE N 4, FEEDNAME C 35, FEEDQTY, FEEDPERC, FEEDPRIC C 11, ANIMDESC C 320.
//   record k      ration row k in the five feed fields; slots beyond the last row keep
//                 FEEDCODE 0 and blank texts (the file is never shortened);
//   ANIMDESC 1    the animal header: ".T." (dry-matter amounts) or ".F." (as fed), ",", then
//                 each description line followed by ",";
//   ANIMDESC 2    the animal values: each of the 31 items of the animal definition followed by
//                 ","; an empty item is written "nil";
//   later ANIMDESC never written.
// Items are split at every comma when read, so none may hold one: numeric items have "," turned
// into ".", a text item or line with a comma is refused, and so is a record longer than 320
// characters, with a message naming the file, before anything is written.
#include <optional>
#include <string>
#include <vector>

#include "common/record_image.h"
#include "entry/sample_files.h"
#include "models/nasem/nasem_input.h"
#include "platform/arrays/array_server.h"

namespace vexa::nasem {

inline constexpr int kAnimDescWidth = entry::kAnimDescWidth;

// The table layout (fields) of a ".NSM" file.
std::vector<dbf::Field> nsmFields();

// What a file holds for the window (readSampleProblem).
struct NsmContent {
  std::vector<ArrayRow> ration;     // {code (number), name, amount, percent, price}
  std::vector<std::string> lines;   // the description lines
  std::optional<bool> dmBase;       // nothing: the header carries no basis flag
  std::vector<std::string> values;  // the animal values ("nil" read as empty)
};
NsmContent nsmContent(const entry::SampleFileContent& content);
NsmContent readNsm(const RecordImage& image);

// The two animal records as written; an error text when they cannot be (a comma in a text
// item or line, a record longer than 320 characters). `file` names the file in the message.
using AnimalRecords = entry::SampleAnimalRecords;
// Positions (from 1) of the animal definition that hold text rather than a number or a flag:
// the type, the breed and the topography.
bool isTextItem(std::size_t position);
std::optional<std::string> animalRecords(const std::string& file, bool dmBase,
                                         const std::vector<std::string>& lines,
                                         const AnimalDefinition& animal, AnimalRecords& out);

// writeOpenFile on an image of the file: record 1 the header, record 2 the values (empty when there
// is no line), the ration rows from record 1 on, the slots after them blanked. Records are
// appended as needed; none is removed.
void writeNsm(RecordImage& image, const std::vector<ArrayRow>& ration, const AnimalRecords& animal,
              bool hasLines);

// The file name startNewNsmFile makes of a typed name: a ".NSM" at its end (any case, after at least
// one character) dropped, the rest made safe (sanitizeFileStem), ".NSM" appended: "Cow1.nsm" -> "Cow1.NSM",
// ".NSM" -> "_NSM.NSM", "my:ration?" -> "my_ration_.NSM".
std::string newSampleFileName(const std::string& typed);
// The path Save As makes of a chosen one: the file name made safe and upper-cased as a file
// name, its extension replaced by ".NSM"; empty when no name is left.
std::string saveAsSamplePath(const std::string& chosen);

}  // namespace vexa::nasem
