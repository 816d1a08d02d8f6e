#pragma once
// The document of one report-editor window, without the window: its name and file, whether it
// changed, how it is loaded, saved, saved under another name, and the question before it
// closes. The window hands over its text when asked (EditorText); every question and message
// goes through the prompter.
#include <filesystem>
#include <optional>
#include <string>

#include "reports/rtf.h"

namespace vexa::reports {

// The text of the editor, as plain text (lines joined by "\n") or as rich text.
class EditorText {
 public:
  virtual ~EditorText() = default;
  virtual std::string plainText() const = 0;
  virtual RtfDocument richText() const = 0;
};

// What an editor window shows when it opens.
struct LoadedText {
  bool rich = false;
  std::string plain;  // lines joined by "\n"
  RtfDocument rtf;
};

// Reads a document for a new editor window. "Untitled..." and names that end in neither RTF
// nor TXT load nothing (an empty text). The current report (reportFile) is shown as held in
// memory. An empty or unreadable file is reported as "<name> file cannot be read..." and
// gives nothing, so that no window is made for it.
std::optional<LoadedText> loadEditorText(const std::string& path);

// Plain text of the editor as written to a file: lines end with CR LF, as in the reports.
std::string toFileText(const std::string& editorText);
// File text as the editor shows it: CR LF and lone CR become "\n".
std::string toEditorText(const std::string& fileText);

class EditorDocument {
 public:
  // path: the file the document came from, or "Untitled" and a number for a new one. The
  // folder for documents without one (new documents, Save As) is the data-file folder.
  EditorDocument(std::string path, std::filesystem::path dataFolder);

  // The file name without folder, shown as the window caption.
  const std::string& shortFileName() const { return name_; }
  // The file the document is saved to by Save ("" for a new document).
  const std::string& path() const { return path_; }
  bool isUntitled() const;

  bool hasUnsavedChanges() const { return changed_; }
  void setLCHANGE(bool changed) { changed_ = changed; }

  // Save: a new document goes through Save As; any other is written to its own file, rich
  // text when its name ends in "RTF" (any case), else plain text. True when written; a
  // failure is reported and the document stays changed.
  bool saveFile(const EditorText& text);

  enum class SaveAs { Saved, Cancelled, Refused, Failed };
  // Save As: the file dialog (filters *.RTF and *.TXT), ".RTF" added to a name without
  // extension, "Overwrite?" for an existing file, rich text for ".RTF" in capitals, else plain
  // text. Only a written file changes the name and clears the changed flag.
  SaveAs saveFileAs(const EditorText& text);

  // The question before closing a changed document: Yes saves (a save that did not happen
  // keeps the window open), No discards, Cancel keeps the window open. True when the window
  // may close.
  bool askToSave(const EditorText& text);

 private:
  bool write(const std::filesystem::path& file, const EditorText& text, bool rich);

  std::string path_;
  std::string name_;
  std::filesystem::path dataFolder_;
  bool changed_ = false;
};

}  // namespace vexa::reports
