/*
 * Loads, converts and saves the text of a report-editor window. In the editor, plain text uses
 * "\n" line ends, and on disk it uses CR LF; toFileText and toEditorText convert between the two.
 * EditorDocument::write is the one place where either form reaches disk. saveFile and saveFileAs
 * both go through write and change path_, name_ and the changed flag only after it succeeds;
 * askToSave builds on saveFile.
 */
#include "reports/editor_document.h"

#include <fstream>
#include <sstream>
#include <system_error>

#include "common/files.h"
#include "platform/prompt/prompter.h"
#include "platform/prompt/save_as.h"
#include "platform/rt/strings.h"
#include "platform/win/folders.h"
#include "reports/current_report.h"

namespace vexa::reports {

namespace fs = std::filesystem;

namespace {

// Case-sensitive prefix test: "untitled3" does not count as untitled.
bool startsUntitled(const std::string& name) { return rt::Left(name, 8) == "Untitled"; }

// Gives nullopt for a missing path, a non-regular file, a stream that fails to open or a read
// error; an empty file gives an empty string.
std::optional<std::string> readWhole(const fs::path& file) {
  std::error_code ec;
  if (!fs::is_regular_file(file, ec)) return std::nullopt;
  std::ifstream in(file, std::ios::binary);
  if (!in) return std::nullopt;
  std::ostringstream ss;
  ss << in.rdbuf();
  if (in.bad()) return std::nullopt;
  return ss.str();
}

void cannotRead(const std::string& path) {
  errorBox(afterLastSeparator(path) + " file cannot be read...");
}

}  // namespace

std::string toFileText(const std::string& editorText) {
  std::string out;
  // Reserves about one extra byte per 50 characters for the added CRs; longer output simply grows.
  out.reserve(editorText.size() + editorText.size() / 50);
  for (char c : editorText) {
    // Every LF gets a CR before it: "a\nb" gives "a\r\nb".
    if (c == '\n') out += '\r';
    out += c;
  }
  return out;
}

std::string toEditorText(const std::string& fileText) {
  std::string out;
  out.reserve(fileText.size());
  for (std::size_t i = 0; i < fileText.size(); ++i) {
    const char c = fileText[i];
    if (c == '\r') {
      out += '\n';
      // Skips the LF of a CR LF pair so the pair yields one line break: "a\r\nb" and "a\rb" both
      // give "a\nb".
      if (i + 1 < fileText.size() && fileText[i + 1] == '\n') ++i;
    } else {
      out += c;
    }
  }
  return out;
}

std::optional<LoadedText> loadEditorText(const std::string& path) {
  LoadedText loaded;
  // Untitled documents start empty without touching the disk.
  if (startsUntitled(path)) return loaded;
  // Only the last three characters count, in any case: "report.txt" and "notes.Rtf" both match.
  const std::string ending = rt::Upper(rt::Right(path, 3));
  if (ending == "RTF") {
    const auto bytes = readWhole(path);
    std::optional<RtfDocument> doc;
    if (bytes) doc = readRtf(*bytes);
    // A missing file and text that readRtf rejects both end here.
    if (!doc) {
      cannotRead(path);
      return std::nullopt;
    }
    loaded.rich = true;
    loaded.rtf = std::move(*doc);
    return loaded;
  }
  if (ending == "TXT") {
    const CurrentReport& current = currentReport();
    // The current report comes from memory, which may hold text saved from an editor after the
    // report file was written.
    if (path == current.reportFile) {
      loaded.plain = toEditorText(current.reportText);
      return loaded;
    }
    const auto bytes = readWhole(path);
    // Unlike RTF, an empty TXT file counts as unreadable, so no window opens for it.
    if (!bytes || bytes->empty()) {
      cannotRead(path);
      return std::nullopt;
    }
    loaded.plain = toEditorText(*bytes);
  }
  return loaded;
}

EditorDocument::EditorDocument(std::string path, fs::path dataFolder)
    : name_(afterLastSeparator(path)), dataFolder_(std::move(dataFolder)) {
  // A bare file name with no folder leaves path_ empty, so saveFile later writes it into the data
  // folder after asking.
  if (!startsUntitled(path) && path.find_first_of("/\\") != std::string::npos) {
    path_ = std::move(path);
  }
}

bool EditorDocument::isUntitled() const { return startsUntitled(name_); }

bool EditorDocument::write(const fs::path& file, const EditorText& text, bool rich) {
  const std::string bytes = rich ? writeRtf(text.richText()) : toFileText(text.plainText());
  if (!win::writeFileAtomic(file, bytes)) {
    errorBox("The file " + file.filename().string() +
             " could not be saved.\n\nCheck the "
             "folder and the rights to it, then try again...");
    return false;
  }
  if (!rich) {
    // The current report shown by the report commands is this file's new text.
    CurrentReport& current = currentReport();
    // Kept in its on-disk form with CR LF; loadEditorText converts it back when the report is
    // reopened.
    if (file.string() == current.reportFile) current.reportText = bytes;
    prompter().status("File saved successfully!");
  }
  return true;
}

bool EditorDocument::saveFile(const EditorText& text) {
  if (isUntitled()) return saveFileAs(text) == SaveAs::Saved;
  fs::path target = path_;
  if (target.empty()) {
    // A document that came without a folder goes to the data-file folder, not over a file
    // that is there already unless the user says so.
    target = dataFolder_ / name_;
    if (!mayReplace(target, name_ + " The file is available.\n\nOverwrite?", MsgIcon::Question)) {
      return false;
    }
  }
  // Rich or plain text is chosen by the name's last three letters, not by the file's content.
  if (!write(target, text, rt::Upper(rt::Right(name_, 3)) == "RTF")) return false;
  path_ = target.string();
  changed_ = false;
  return true;
}

EditorDocument::SaveAs EditorDocument::saveFileAs(const EditorText& text) {
  FileRequest request;
  request.caption = "Save As";
  // The dialog starts in the document's own folder, or in the data folder for a document that has
  // none.
  request.folder = path_.empty() ? dataFolder_.string() : problemFileFolder(path_);
  request.fileName = (fs::path(request.folder) / name_).string();
  request.filters = {{"*.RTF", "*.RTF"}, {"*.TXT", "*.TXT"}};
  int filter = 0;
  request.chosenFilter = &filter;
  const auto chosen = chooseSaveAsName(request);
  if (!chosen || chosen->empty()) return SaveAs::Cancelled;
  std::string file = *chosen;
  std::string ext = fileExtension(file);
  if (ext.empty()) {
    // filter is the index of the file type in the dialog: 1 is *.TXT and any other value means
    // *.RTF.
    ext = filter == 1 ? ".TXT" : ".RTF";  // the file type left selected
    file += ext;
  }
  if (!mayReplace(file, afterLastSeparator(file) + " The file is available.\n\nOverwrite?",
                  MsgIcon::Question)) {
    return SaveAs::Refused;
  }
  if (!write(file, text, ext == ".RTF")) return SaveAs::Failed;
  path_ = file;
  name_ = afterLastSeparator(file);
  changed_ = false;
  return SaveAs::Saved;
}

bool EditorDocument::askToSave(const EditorText& text) {
  // A document with no changes closes without a question.
  if (!changed_) return true;
  const Answer a = prompter().message(
      "Warning...", " The text in the " + name_ + " file has changed.\n\nDo you want to save?",
      MsgButtons::YesNoCancel, MsgIcon::Question);
  if (a == Answer::Yes) return saveFile(text);
  // Cancel, or any other answer, keeps the window open.
  return a == Answer::No;
}

}  // namespace vexa::reports
