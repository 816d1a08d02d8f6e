#pragma once
// The NASEM evaluation window with no window: the sample ration, the animal definition and its
// description lines, the changed flag, the open ".NSM" file and the window's file commands
// (Open, New, Save, Save As, Close, and closing the window), the feed-library rows of a file
// just read, and the menu state. The window supplies what only it can do through the hooks.
//
// Nothing is lost on the way: a save that fails (no animal described, a write error) stops
// Close, Open and the closing of the window; an Open over an unsaved ration asks first; Save As
// writes the new file complete before it switches to it.
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "entry/evaluation_frame.h"
#include "entry/sample_files.h"
#include "models/nasem/nasem_input.h"
#include "models/nasem/nasem_ration.h"

namespace vexa::nasem {

inline constexpr const char* kBuiltCaption = "NASEM-2021 Ration Evaluation Module";
inline constexpr const char* kNoAnimalDefinitionText = "Animal defination is not made...";

// Which items of the window menu windowMenuState enables.
using NasemMenuState = entry::EvaluationMenuState;

class NasemSample {
 public:
  struct Hooks {
    // The ration pane writes a pending cell edit into the rows.
    std::function<void()> flushPane;
    // After a file was opened or closed: the pane and the window rebuilt from the state.
    std::function<void()> rebuild;
    // NewFileWindow: the typed name (trimmed), nothing after Cancel.
    std::function<std::optional<std::string>()> askNewName;
    // Empties the report area.
    std::function<void()> clearReport;
  };

  NasemSample();
  ~NasemSample();
  NasemSample(const NasemSample&) = delete;
  NasemSample& operator=(const NasemSample&) = delete;

  Hooks hooks;
  NasemRation ration;
  AnimalDefinition animalValues{};
  std::vector<std::string> animalDescriptionLines;
  bool hasUnsavedChanges = false;
  // The requirement rows "Transfer NRQ. to LP Module" hands over (on while there are some).
  entry::KeptRequirements kept;

 private:
  entry::SampleFiles files_;

 public:
  // The window's caption, kept by the file commands.
  std::string& caption;
  // The library record of each ration row after a file was read (0: not found).
  std::vector<long> libraryRecordNumbers;

  // The file commands of the window.
  entry::SampleFiles& files() { return files_; }
  // The open file, empty when none.
  std::filesystem::path openFile() const { return files_.openFile(); }
  bool isFileOpen() const { return files_.isFileOpen(); }

  bool openFileFromDialog();
  // Opens and reads a file; `askUnsaved`: an unsaved ration with no file open is asked about
  // first (the user's Open; the program's own opens have settled it).
  bool openFileAtPath(const std::string& path, bool askUnsaved = true);
  // Writes when changed; true when nothing is left unsaved.
  bool saveFile();
  bool saveFileAs();
  // False when the close stopped (a save the user asked for failed).
  bool closeFile();
  bool startNewNsmFile();
  // Runs a File command of the window's menu by its method name (New is "FILENEW2"); false
  // when `symbol` is none of them.
  bool runFileCommand(std::string_view symbol) { return files_.runCommand(symbol, "FILENEW2"); }
  // Closing the window: false keeps it open (a save the user asked for failed).
  bool closeWindow();
  // The pane's commit: a pending edit into the rows, its changed flag into hasUnsavedChanges.
  void commitPaneEdits();
  // Writes the state into the open file.
  bool writeOpenFile();
  // The library rows of the ration just read, by feed index; `beforeTelling` runs before the
  // dropped feeds are told (the wait window closes).
  bool readFeedLibraryRecords(const std::function<void()>& beforeTelling = {});
  NasemMenuState windowMenuState() const;
  // The ration pane's context menu: every item on with rows, adding always.
  entry::RationPaneMenuState paneSETMENU() const;
  // A confirmed animal entry (animalDefinitionClicked): the definition replaces the window's, the
  // description lines follow its type ("Other" has none, and leaves none of an earlier animal),
  // the animal counts as described, both intake estimates go out of date and the requirement
  // rows of the earlier animal are forgotten.
  void defineAnimal(const AnimalDefinition& animal);

  // Creates an empty ".NSM" table (an existing file is replaced only when the new one is
  // complete); false after the message.
  static bool createDataFile(const std::filesystem::path& path);

 private:
  void readSampleProblem(const entry::SampleFileContent& content);
  void clearSample();
};

}  // namespace vexa::nasem
