#pragma once
// The sample ration files of the two evaluation windows (".MAK" of NRC-2001, ".NSM" of
// NASEM-2021), with no window: one dBASE table
// FEEDCODE N 4, FEEDNAME C 35, FEEDQTY, FEEDPERC, FEEDPRIC C 11, ANIMDESC C 320 (FEEDPRIC may
// be missing from a table; it is then neither read nor written):
//   record k      ration row k in the five feed fields; records after the last row keep
//                 FEEDCODE 0 and blank texts (the file is never shortened);
//   ANIMDESC 1    the base item ".T." (dry-matter amounts) or ".F." (as fed), then each
//                 description line, every item followed by ",";
//   ANIMDESC 2    the animal inputs, every item followed by ","; an absent one is "nil";
//   later ANIMDESC never written.
// Items are split at every comma when read, so none may hold one, and a record longer than 320
// characters cannot be kept: either is refused with a message naming the file before anything
// is written.
//
// SampleFiles holds a window's open file and runs its file commands (Open, New, Save, Save As,
// Close and the closing of the window) over the program-wide sample ration; the window's
// state does its own part through the hooks. Nothing is lost on the way: a save that fails
// (no animal, a write error) stops Close, Open and the closing of the window; an Open over an
// unsaved ration asks first; a table that is no sample ration file is refused before anything
// changes; New and Save As write the new file complete before it replaces an old one.
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "common/record_image.h"
#include "platform/arrays/array_server.h"

namespace vexa {
class TableServer;
}

namespace vexa::entry {

inline constexpr int kAnimDescWidth = 320;
inline constexpr const char* kAnimalNotDefinedText = "Animal defination is not made...";

// The table layout (fields) of a sample ration file.
std::vector<dbf::Field> sampleFileFields();
// The field of a sample ration file that a table lacks (FEEDPRIC may be missing); empty when
// the table has them all.
std::string missingSampleField(const std::vector<dbf::Field>& fields);

// What a file holds (readSampleProblem's reading).
struct SampleFileContent {
  std::vector<ArrayRow> ration;     // {code (number), name, amount, percent, price}
  std::vector<std::string> lines;   // the description lines
  std::optional<bool> dmBase;       // nothing: record 1 carries no base item
  std::vector<std::string> items;   // the animal inputs as written ("nil" kept)
};
SampleFileContent readSampleFile(const RecordImage& image);

// The two animal records as they will be written; an error text when they cannot be (a comma
// in a line or an item, a record longer than 320 characters). `file` names the file.
struct SampleAnimalRecords {
  std::string header;
  std::string values;
};
std::optional<std::string> sampleAnimalRecords(const std::string& file, bool dmBase,
                                               const std::vector<std::string>& lines,
                                               const std::vector<std::string>& items,
                                               SampleAnimalRecords& out);

// writeOpenFile on an image of the file: record 1 the header, record 2 the values (empty without
// lines), the ration rows from record 1 on, the slots after them blanked. Records are appended
// as needed; none is removed.
void writeSampleFile(RecordImage& image, const std::vector<ArrayRow>& ration,
                     const SampleAnimalRecords& animal, bool hasLines);

// The file name New makes of a typed name: the extension at its end (any case, after at least
// one character) dropped, the rest made safe (sanitizeFileStem), the extension appended in capitals:
// "Cow1.mak" -> "Cow1.MAK", "a.b" -> "a_b.MAK".
std::string newSampleFileName(const std::string& typed, std::string_view extension);
// The path Save As makes of a chosen one: the name made safe and upper-cased as a file name,
// its extension replaced; empty when no name is left.
std::string saveAsSamplePath(const std::string& chosen, std::string_view extension);

// The wording of one window's file commands.
struct SampleFileTexts {
  const char* extension;      // ".MAK"
  const char* openFilter;     // the Open dialog's filter label
  const char* saveAsFilter;   // the Save As dialog's filter label
  const char* saveAsCaption;  // the Save As dialog's caption
  const char* notSampleFile;  // after the file name: the path is no sample ration file
  // The window's caption, the same however a file was opened or closed; " - " and the open
  // file's name follow it while one is open.
  const char* caption;
};

class SampleFiles {
 public:
  struct Hooks {
    // The ration pane's edits committed: a pending cell edit into the rows, its flag into `changed`.
    std::function<void()> commitPaneEdits;
    // Whether the window holds an animal it may write.
    std::function<bool()> mayWrite;
    // The window's animal records for the file of that name, or the error text.
    std::function<std::optional<std::string>(const std::string& file, SampleAnimalRecords&)>
        animalRecords;
    // The window takes what a file holds, and then the library rows of its feeds (false: the
    // library could not be read, after its message). The reading calls `endWait` before it
    // tells anything, so that no box stands behind the wait window.
    std::function<void(const SampleFileContent&)> read;
    std::function<bool(const std::function<void()>& endWait)> readLibrary;
    // The ration, the description lines and the window's own state emptied (File > Close and
    // the closing of the window), and what File > Close resets besides (report, base).
    std::function<void()> clear;
    std::function<void()> afterClose;
    // After a file was opened or closed: the pane and the window rebuilt from the state.
    std::function<void()> rebuild;
    // NewFileWindow: the typed name (trimmed), nothing after Cancel.
    std::function<std::optional<std::string>()> askNewName;
  };

  SampleFiles(const SampleFileTexts& texts, bool& changed);
  ~SampleFiles();
  SampleFiles(const SampleFiles&) = delete;
  SampleFiles& operator=(const SampleFiles&) = delete;

  Hooks hooks;
  std::string caption;

  // The open file, empty when none.
  std::filesystem::path openFile() const;
  bool isFileOpen() const { return server_ != nullptr; }

  bool openFileFromDialog();
  // Opens and reads a file; `askUnsaved`: an unsaved ration with no file open is asked about
  // first (the user's Open; the program's own opens have settled it).
  bool openFileAtPath(const std::string& path, bool askUnsaved = true);
  // Commits the pane's edits, then writes when changed; true when nothing is left unsaved.
  bool saveFile();
  bool saveFileAs();
  // False when the close stopped (a save the user asked for failed).
  bool closeFile();
  bool startNewFile();
  // Closing the window: false keeps it open (a save the user asked for failed).
  bool closeWindow();
  // The two steps of closeWindow, for a close whose question is asked ahead of it: the pane's
  // edits committed and the change offered for saving (true: the window may close), then the
  // ration, the description lines and the file let go.
  bool askBeforeClose();
  void letGo();
  // Writes the window into the open file.
  bool writeOpenFile();
  // Runs a File command of the window's menu by its method name: "FILEOPEN", "FILECLOSE",
  // "FILESAVE", "FILESAVEAS", and `newSymbol` for New; false when `symbol` is none of them.
  bool runCommand(std::string_view symbol, std::string_view newSymbol);

  // Creates an empty sample ration table (an existing file is replaced only when the new one
  // is complete); false after the message.
  static bool createDataFile(const std::filesystem::path& path, const std::vector<dbf::Field>& fields);

 private:
  bool openDataFile(const std::filesystem::path& path);
  void closeServer();
  bool saveBeforeLeaving(const std::string& question);
  bool endsInExtension(const std::string& path) const;

  // The caption: the window's own, then " - " and the open file's name when one is open.
  void showFile(const std::filesystem::path& file);

  SampleFileTexts texts_;
  bool& changed_;
  std::unique_ptr<TableServer> server_;
};

}  // namespace vexa::entry
