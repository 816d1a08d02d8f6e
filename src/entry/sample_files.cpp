/*
 * Reads and writes sample ration dBASE tables through a RecordImage: readSampleFile turns records
 * into ration rows, description lines and animal items, and sampleAnimalRecords with
 * writeSampleFile go the other way. SampleFiles keeps the window's open table in server_ and runs
 * the File commands over the shared changed_ flag. Each command commits the pane's edits through
 * hooks and offers to save before unsaved data is dropped. A save loads the open table into an
 * image, closes the server, stores the image and reopens the table, so the table is closed while
 * its file is replaced. The window's own state changes only through hooks, and each hook is
 * checked for being set before it is called.
 */
#include "entry/sample_files.h"

#include "common/data_servers.h"
#include "common/files.h"
#include "common/operation_state.h"
#include "common/text_lists.h"
#include "common/turkish_text.h"
#include "entry/ration_grid.h"
#include "platform/prompt/prompter.h"
#include "platform/prompt/save_as.h"
#include "platform/prompt/save_question.h"
#include "platform/rt/numbers.h"
#include "platform/rt/strings.h"
#include "platform/win/folders.h"
#include "platform/win/places.h"
#include "platform/win/wildcard.h"
#include "problem/sample_library.h"
#include "version.h"

namespace vexa::entry {

namespace fs = std::filesystem;

namespace {

// The order matches the column index of an ArrayRow (0 code, 1 name, 2 amount, 3 percent, 4
// price); writeSampleFile indexes both with the same f.
constexpr const char* kFeedFields[] = {"FEEDCODE", "FEEDNAME", "FEEDQTY", "FEEDPERC", "FEEDPRIC"};
// The base markers that open ANIMDESC record 1; readSampleFile recognises only these exact texts.
constexpr const char* kTrue = ".T.";
constexpr const char* kFalse = ".F.";

// The pieces of an ANIMDESC text: trimmed, split at every comma; the part after the last comma
// counts only when it is not empty.
std::vector<std::string> pieces(const std::string& text) {
  return splitAtSeparator(rt::AllTrim(text), ",");
}

// A ration cell holds text or a number; a number goes through rt::Str(value, 0, 0), and any other
// alternative gives an empty text.
std::string cellText(const ArrayValue& v) {
  if (const auto* s = std::get_if<std::string>(&v)) return *s;
  if (const auto* d = std::get_if<double>(&v)) return rt::Str(*d, 0, 0);
  return {};
}

std::string nameOf(const fs::path& path) { return afterLastSeparator(path.string()); }

// The file a path names on disk, whatever the letter case of its name there.
fs::path onDisk(const fs::path& path) {
  // ec keeps exists from throwing, and an error counts as absent; the case-blind search in the
  // parent folder is tried only then.
  std::error_code ec;
  if (fs::exists(path, ec)) return path;
  return win::findFileNoCase(path.parent_path(), path.filename());
}

}  // namespace

// --- the table --------------------------------------------------------------------------------

std::vector<dbf::Field> sampleFileFields() {
  using dbf::FieldType;
  // ANIMDESC is as wide as kAnimDescWidth, the limit that sampleAnimalRecords checks; New and Save
  // As both create tables with this layout.
  return {{"FEEDCODE", FieldType::Numeric, 4, 0},    {"FEEDNAME", FieldType::Character, 35, 0},
          {"FEEDQTY", FieldType::Character, 11, 0},  {"FEEDPERC", FieldType::Character, 11, 0},
          {"FEEDPRIC", FieldType::Character, 11, 0}, {"ANIMDESC", FieldType::Character, 320, 0}};
}

// Returns the first required field that is absent, in this order; FEEDPRIC is not checked. Names
// are upper-cased before comparing, so "feedcode" matches.
std::string missingSampleField(const std::vector<dbf::Field>& fields) {
  for (const char* name : {"FEEDCODE", "FEEDNAME", "FEEDQTY", "FEEDPERC", "ANIMDESC"}) {
    bool found = false;
    for (const dbf::Field& f : fields) found = found || rt::Upper(f.name) == name;
    if (!found) return name;
  }
  return {};
}

// Rows whose FEEDCODE reads as 0 or whose name is blank are skipped, so the slots that
// writeSampleFile blanks after the last row are never read back as feeds. Texts are padded to
// their field widths (35 and 11).
SampleFileContent readSampleFile(const RecordImage& image) {
  SampleFileContent c;
  for (long r = 0; r < image.count(); ++r) {
    const double code = rt::Val(image.get(r, "FEEDCODE"));
    const std::string& name = image.get(r, "FEEDNAME");
    if (code == 0 || rt::AllTrim(name).empty()) continue;
    c.ration.push_back({code, rt::PadR(name, 35), rt::PadR(image.get(r, "FEEDQTY"), 11),
                        rt::PadR(image.get(r, "FEEDPERC"), 11),
                        rt::PadR(image.get(r, "FEEDPRIC"), 11)});
  }
  // Record 0 carries the header. For example, ".T.,Cow,Holstein," becomes dmBase true with lines
  // {"Cow","Holstein"}. When the first piece is no marker, dmBase stays empty and every piece is
  // kept as a line.
  if (image.count() >= 1) c.lines = pieces(image.get(0, "ANIMDESC"));
  if (!c.lines.empty() && (c.lines.front() == kTrue || c.lines.front() == kFalse)) {
    c.dmBase = c.lines.front() == kTrue;
    c.lines.erase(c.lines.begin());
  }
  // Record 1 carries the animal items; with a single record the items stay empty.
  if (image.count() >= 2) c.items = pieces(image.get(1, "ANIMDESC"));
  return c;
}

std::optional<std::string> sampleAnimalRecords(const std::string& file, bool dmBase,
                                               const std::vector<std::string>& lines,
                                               const std::vector<std::string>& items,
                                               SampleAnimalRecords& out) {
  // The header is the base marker and a comma, then each line followed by a comma: dmBase false
  // with lines {"A"} gives ".F.,A,".
  out.header = std::string(dmBase ? kTrue : kFalse) + ",";
  for (const std::string& line : lines) {
    // A comma inside a line would split it into two pieces on reading. `out` may be half built
    // when an error returns, so callers use it only after nullopt.
    if (line.find(',') != std::string::npos) {
      return "The animal description line \"" + line + "\" holds a comma; " + file +
             " cannot keep it. Nothing was written.";
    }
    out.header += line + ",";
  }
  out.values.clear();
  // Without lines, the values record stays empty whatever the items hold; callers then pass
  // hasLines false, because they derive it from an empty values record.
  if (!lines.empty()) {
    for (const std::string& item : items) {
      if (item.find(',') != std::string::npos) {
        return "The animal value \"" + item + "\" holds a comma; " + file +
               " cannot keep it. Nothing was written.";
      }
      out.values += item + ",";
    }
  }
  // Both records are measured once built, so a record longer than ANIMDESC is refused here rather
  // than cut short in the table.
  for (const std::string* record : {&out.header, &out.values}) {
    if (rt::Len(*record) > kAnimDescWidth) {
      return "The animal description is longer than " + std::to_string(kAnimDescWidth) +
             " characters; " + file + " cannot keep it. Nothing was written.";
    }
  }
  return std::nullopt;
}

// Records 0 and 1 are made sure of first. Ration rows also start at record 0, so these two records
// hold a feed row in the feed fields and an animal record in ANIMDESC.
void writeSampleFile(RecordImage& image, const std::vector<ArrayRow>& ration,
                     const SampleAnimalRecords& animal, bool hasLines) {
  if (image.count() == 0) image.appendBlank();
  image.put(0, "ANIMDESC", animal.header);
  if (image.count() == 1) image.appendBlank();
  image.put(1, "ANIMDESC", hasLines ? animal.values : std::string());
  long r = 0;
  for (const ArrayRow& row : ration) {
    if (r >= image.count()) image.appendBlank();
    for (std::size_t f = 0; f < 5; ++f) {
      // A row shorter than five cells writes empty texts for the rest. The code is re-formatted
      // through Val and Str, so a code held as text is written as a number text.
      const ArrayValue v = f < row.size() ? row[f] : ArrayValue{};
      image.put(r, kFeedFields[f], f == 0 ? rt::Str(rt::Val(cellText(v)), 0, 0) : cellText(v));
    }
    ++r;
  }
  // Slots after the last row get code "0" and blank texts, so readSampleFile skips them; the image
  // never shrinks.
  for (; r < image.count(); ++r) {
    image.put(r, "FEEDCODE", "0");
    for (std::size_t f = 1; f < 5; ++f) image.put(r, kFeedFields[f], "");
  }
}

// "Cow1.mak" with ".MAK": its length 8 is over 4 and its last four characters upper-case to
// ".MAK", so the stem "Cow1" is kept. The upper-cased tail is compared with `extension` as given,
// and four characters are cut.
std::string newSampleFileName(const std::string& typed, std::string_view extension) {
  std::string name = typed;
  if (rt::Len(name) > 4 && rt::Upper(rt::Right(name, 4)) == extension) {
    name = rt::Left(name, rt::Len(name) - 4);
  }
  return sanitizeFileStem(name) + std::string(extension);
}

std::string saveAsSamplePath(const std::string& chosen, std::string_view extension) {
  const std::string safe = sanitizeFileNameInPath(chosen);
  // When the sanitised path has no name left before its extension, empty is returned and Save As
  // reports that no valid name was entered.
  if (rt::AllTrim(afterLastSeparator(pathWithoutExtension(safe))).empty()) return {};
  return pathWithoutExtension(safe) + std::string(extension);
}

// --- the file commands ------------------------------------------------------------------------

SampleFiles::SampleFiles(const SampleFileTexts& texts, bool& changed)
    : caption(texts.caption), texts_(texts), changed_(changed) {}

void SampleFiles::showFile(const fs::path& file) {
  caption = file.empty() ? std::string(texts_.caption) : texts_.caption + (" - " + nameOf(file));
}

SampleFiles::~SampleFiles() { closeServer(); }

fs::path SampleFiles::openFile() const { return server_ ? server_->path() : fs::path(); }

// The table is closed explicitly before its owner is destroyed; the destructor relies on this too.
void SampleFiles::closeServer() {
  if (server_) server_->close();
  server_.reset();
}

bool SampleFiles::endsInExtension(const std::string& path) const {
  return rt::Len(path) > 3 && rt::Upper(rt::Right(path, 4)) == texts_.extension;
}

// Cancel or an empty choice returns false with no message.
bool SampleFiles::openFileFromDialog() {
  FileRequest request;
  request.caption = "Open...";
  request.folder = currentDataFolder().string();
  request.fileName = std::string("*") + texts_.extension;
  request.filters = {{texts_.openFilter, std::string("*") + texts_.extension + " *" +
                                             rt::Lower(texts_.extension)}};
  const std::optional<std::string> chosen = prompter().openFile(request);
  if (!chosen || chosen->empty()) return false;
  return openFileAtPath(*chosen);
}

// The checks run in this order: the extension, existence, the file already open, a whole load, and
// the required fields. Only after all of them pass is the open file closed or the unsaved ration
// asked about, so a refusal changes nothing.
bool SampleFiles::openFileAtPath(const std::string& path, bool askUnsaved) {
  if (path.empty()) return false;
  const std::string name = afterLastSeparator(path);
  if (!endsInExtension(path)) {
    errorBox(name + texts_.notSampleFile);
    return false;
  }
  const fs::path file = onDisk(path);
  std::error_code ec;
  if (!fs::exists(file, ec)) {
    errorBox(name + " file cannot be found...");
    return false;
  }
  // The file that is already open is neither reopened nor reread; false comes with no message. An
  // error from equivalent counts as a different file.
  if (server_ && fs::equivalent(server_->path(), file, ec)) return false;
  // A table that cannot be read whole, or that is no sample ration file, is refused before the
  // open file or the window changes.
  makeFileWritable(file);
  RecordImage image;
  try {
    image = loadImage(file);
  } catch (const std::exception& e) {
    errorBox(nameOf(file) + " data file could not be opened! : " + e.what());
    return false;
  }
  if (const std::string missing = missingSampleField(image.fields); !missing.empty()) {
    errorBox(nameOf(file) + " is not a sample ration file: it has no " + missing + " field.");
    return false;
  }
  // With a file open, closeFile asks about saving and clears the window; without one, only
  // askUnsaved leads to the question. A refusal drops the loaded image.
  if (server_) {
    if (!closeFile()) return false;
  } else if (askUnsaved) {
    if (hooks.commitPaneEdits) hooks.commitPaneEdits();
    // A ration not yet saved anywhere would be replaced by the file's without a trace.
    if (changed_ &&
        !saveBeforeLeaving("Active problem data has changed!\n\nDo you want to save to file?")) {
      return false;
    }
  }
  // closeFile has already run here, so a failed open leaves no file open.
  if (!openDataFile(file)) return false;
  showFile(file);
  if (image.count() > 0) {
    std::unique_ptr<Progress> alert =
        prompter().startWait("Process message...", "File data is being read. Please wait!");
    if (hooks.read) hooks.read(readSampleFile(image));
    // endWait is handed to readLibrary and called again after it, so the wait window is closed
    // whether or not the hook closed it.
    const auto endWait = [&alert] {
      if (alert) alert->close();
    };
    // When no readLibrary hook is set, the library counts as read.
    const bool library = !hooks.readLibrary || hooks.readLibrary(endWait);
    endWait();
    if (!library) {
      // Without the library the rows have no dry matter or nutrients: the file is not taken.
      closeServer();
      if (hooks.clear) hooks.clear();
      showFile({});
      if (hooks.rebuild) hooks.rebuild();
      return false;
    }
    // The % column is the shares of the amounts, as typing the amounts makes it: a file saved
    // with other shares (or none) would otherwise rescale the ration by them at the next intake.
    // The amounts, which the file keeps, are not changed: nothing is left to save.
    sharesOfStoredAmounts(problem::sampleRation);
  }
  if (hooks.rebuild) hooks.rebuild();
  return true;
}

bool SampleFiles::openDataFile(const fs::path& path) {
  // The old table is closed first, so a failed open leaves server_ empty. The table is opened with
  // shared set to false.
  closeServer();
  auto server = std::make_unique<TableServer>(path, /*shared=*/false);
  if (!server->isOpen()) {
    errorBox(nameOf(path) + " data file could not be opened! : " + server->status());
    return false;
  }
  server_ = std::move(server);
  return true;
}

bool SampleFiles::saveBeforeLeaving(const std::string& question) {
  if (!changed_) return true;
  // Cancel keeps the window, its ration and whatever file is open.
  return askToSaveBeforeLeaving(question, [this] { return saveFile(); }, SaveButtons::WithCancel);
}

// With no file open, Save runs New and succeeds only when the new file's write cleared changed_;
// Cancel in the name prompt leaves it set and returns false.
bool SampleFiles::saveFile() {
  if (hooks.commitPaneEdits) hooks.commitPaneEdits();
  if (!changed_) return true;
  if (!server_) {
    startNewFile();
    return !changed_;
  }
  if (!hooks.mayWrite || !hooks.mayWrite()) {
    infoBox(kAnimalNotDefinedText, "Warning...");
    return false;
  }
  return writeOpenFile();
}

bool SampleFiles::writeOpenFile() {
  // The animal records are built before anything is touched, so their errors leave the file as it
  // was. After a failed store, the table is reopened so that the window keeps its file, and
  // changed_ stays set.
  if (!server_ || !hooks.animalRecords) return false;
  const fs::path path = server_->path();
  const std::string name = nameOf(path);
  SampleAnimalRecords animal;
  if (auto error = hooks.animalRecords(name, animal)) {
    errorBox(*error);
    return false;
  }
  try {
    RecordImage image = loadImage(server_->table());
    writeSampleFile(image, problem::sampleRation, animal, !animal.values.empty());
    closeServer();
    storeImage(path, image);
  } catch (const std::exception& e) {
    errorBox(win::saveFailureText(path, e.what()));
    if (!server_) openDataFile(path);
    return false;
  }
  // changed_ is cleared only once the written file is open again.
  if (!openDataFile(path)) return false;
  changed_ = false;
  return true;
}

bool SampleFiles::saveFileAs() {
  FileRequest request;
  request.caption = texts_.saveAsCaption;
  request.folder = currentDataFolder().string();
  request.fileName = openFile().string();
  request.filters = {{texts_.saveAsFilter, std::string("*") + texts_.extension + " *" +
                                               rt::Lower(texts_.extension)}};
  // The name written may differ from the one chosen (its case, its extension): the question
  // below asks about the file really replaced, and the dialog asks nothing.
  const std::optional<std::string> chosen = chooseSaveAsName(request);
  if (!chosen || chosen->empty()) {
    prompter().status("No valid filename entered...");
    return false;
  }
  const std::string target = saveAsSamplePath(*chosen, texts_.extension);
  if (target.empty()) {
    prompter().status("No valid filename entered...");
    return false;
  }
  // Names on disk compare without regard to case: "herd.mak" chosen over an open "HERD.MAK"
  // is the open file.
  const fs::path newPath = onDisk(target);
  if (server_ && win::equalsNoCase(newPath.string(), server_->path().string())) {
    prompter().status("Attempt to save open file onto itself...");
    return false;
  }
  if (!mayReplace(newPath, nameOf(newPath) + " file available!\n\nOverwrite?", MsgIcon::Stop)) {
    return false;
  }
  if (hooks.commitPaneEdits) hooks.commitPaneEdits();
  // With a change, the new table is written from the shared ration and the animal records. Without
  // one, the open table is copied as it is.
  if (changed_) {
    // Nothing that can be written: the open file stays the window's file.
    if (!hooks.mayWrite || !hooks.mayWrite() || !hooks.animalRecords) {
      infoBox(kAnimalNotDefinedText, "Warning...");
      return false;
    }
    SampleAnimalRecords animal;
    if (auto error = hooks.animalRecords(nameOf(newPath), animal)) {
      errorBox(*error);
      return false;
    }
    // The new file is written complete before the window takes it as its file.
    RecordImage image;
    image.fields = sampleFileFields();
    writeSampleFile(image, problem::sampleRation, animal, !animal.values.empty());
    try {
      storeImage(newPath, image);
    } catch (const std::exception& e) {
      errorBox(nameOf(newPath) + " file could not be created...\r\n\r\n" + e.what());
      return false;
    }
    if (!openDataFile(newPath)) return false;
    changed_ = false;
    showFile(newPath);
    prompter().status("File saved successfully...");
    return true;
  }
  // The copy needs the open table closed; when it fails, the old table is reopened. The copy is
  // then opened without asking, because nothing is left unsaved.
  const fs::path old = openFile();
  closeServer();
  if (!copyTableFile(old, newPath)) {
    errorBox("Error while saving to file!");
    if (!old.empty()) openDataFile(old);
    return false;
  }
  prompter().status("File saved successfully...");
  return openFileAtPath(newPath.string(), false);
}

bool SampleFiles::closeFile() {
  if (hooks.commitPaneEdits) hooks.commitPaneEdits();
  // Cancel or a failed save stops the close before anything is cleared.
  if (changed_ && !saveBeforeLeaving("The data in the " + nameOf(openFile()) +
                                     " file has changed...\n\nDo you want to save?")) {
    return false;
  }
  if (hooks.clear) hooks.clear();
  // changed_ is cleared after the clear hook, because the emptied ration has nothing to save.
  changed_ = false;
  closeServer();
  if (hooks.afterClose) hooks.afterClose();
  showFile({});
  if (hooks.rebuild) hooks.rebuild();
  return true;
}

bool SampleFiles::startNewFile() {
  // With no askNewName hook, New does nothing and returns false.
  if (!hooks.askNewName) return false;
  const std::optional<std::string> typed = hooks.askNewName();
  if (!typed) return false;
  // An empty typed name does nothing but returns true, unlike Cancel.
  if (typed->empty()) return true;
  const fs::path path = currentDataFolder() / newSampleFileName(*typed, texts_.extension);
  std::error_code ec;
  const fs::path existing = onDisk(path);
  if (fs::exists(existing, ec)) {
    if (!askYesNo(nameOf(existing) + " file available!\n\nShould it be written on?", "Warning...")) {
      return false;
    }
    // The open file itself: the window keeps its ration and animal and writes them anew.
    if (server_ && fs::equivalent(server_->path(), existing, ec)) closeServer();
  }
  // An existing file keeps its name as it is on disk, whatever case was typed.
  const fs::path target = fs::exists(existing, ec) ? existing : path;
  if (!createDataFile(target, sampleFileFields())) {
    warningBox("File could not be created...", "Warning...");
    return false;
  }
  if (!openFileAtPath(target.string(), false)) return false;
  // The new table is opened empty; the window's ration and animal go into it only when the window
  // may write.
  if (hooks.mayWrite && hooks.mayWrite()) return writeOpenFile();
  return true;
}

bool SampleFiles::createDataFile(const fs::path& path, const std::vector<dbf::Field>& fields) {
  try {
    dbf::Table::create(path, fields);
  } catch (const std::exception&) {
    errorBox(nameOf(path) + " file could not be created...");
    return false;
  }
  return true;
}

bool SampleFiles::runCommand(std::string_view symbol, std::string_view newSymbol) {
  // The status line is cleared only for file commands; any other symbol returns false with nothing
  // touched.
  const bool fileCommand = symbol == newSymbol || symbol == "FILEOPEN" || symbol == "FILECLOSE" ||
                           symbol == "FILESAVE" || symbol == "FILESAVEAS";
  // What an earlier command reported is no news of this one, whatever becomes of it.
  if (fileCommand) prompter().status("");
  if (symbol == newSymbol) {
    startNewFile();
  } else if (symbol == "FILEOPEN") {
    openFileFromDialog();
  } else if (symbol == "FILECLOSE") {
    closeFile();
  } else if (symbol == "FILESAVE") {
    saveFile();
  } else if (symbol == "FILESAVEAS") {
    saveFileAs();
  } else {
    return false;
  }
  return true;
}

bool SampleFiles::closeWindow() {
  // A refusal in askBeforeClose keeps the ration, the file and the window.
  if (!askBeforeClose()) return false;
  letGo();
  return true;
}

bool SampleFiles::askBeforeClose() {
  if (hooks.commitPaneEdits) hooks.commitPaneEdits();
  // The question names the open file when there is one.
  const std::string question =
      server_ ? "Data about the file " + nameOf(openFile()) +
                    " has changed...\n\nDo you want to save?"
              : std::string("Active problem data has changed!\n\nDo you want to save to file?");
  return !changed_ || saveBeforeLeaving(question);
}

void SampleFiles::letGo() {
  // The clear hook runs before the table closes, whether or not anything changed.
  if (hooks.clear) hooks.clear();
  closeServer();
}

}  // namespace vexa::entry
