#pragma once
// ReportEditorWindow, the program's own report editor: one MDI child window per document, with a ruler
// band that marks the 10-inch page width above a rich-text area in a fixed-pitch font. It
// offers cut, copy, paste, select all, font, paragraph alignment, page margins, print (the
// printer dialog also prints to a PDF file), Save and Save As as rich or plain text, the
// calculator, and a save question before a changed document closes. The document rules live
// in EditorDocument; the main window's side (opening windows, the editor list and menu) in
// ReportEditors.
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "platform/gui/dialog.h"
#include "platform/gui/shell.h"
#include "platform/gui/text_edits.h"
#include "reports/editor_document.h"

namespace vexa::gui {
class CommandSet;
}

namespace vexa::reports {

// The text area: Escape runs the window's closing step; its context menu is buildEditorContextMenu. A
// paste takes only text or HTML from the clipboard (gui::TextEdit).
class ReportTextEdit : public gui::TextEdit {
  Q_OBJECT

 public:
  using CommandRunner = std::function<void(const std::string& symbol)>;
  ReportTextEdit(QWidget* parent, std::function<void()> onEscape, CommandRunner onCommand);
  ~ReportTextEdit() override;

  gui::CommandSet* contextMenu() const { return menu_.get(); }

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  void contextMenuEvent(QContextMenuEvent* event) override;

 private:
  std::function<void()> onEscape_;
  std::unique_ptr<gui::CommandSet> menu_;
};

// The ruler band above the text area: a scale with a number every 96 pixels and the page's
// right edge at the page width.
class RulerBand : public QWidget {
  Q_OBJECT

 public:
  RulerBand(QWidget* parent, const long* pageEdge);

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  const long* pageEdge_;
};

// The page-margin dialog: left margin and the position of the right margin, whole inches.
class PageMarginDialog : public gui::Dialog {
  Q_OBJECT

 public:
  explicit PageMarginDialog(QWidget* owner);
  void okClicked();
  void cancelClicked();
  QString leftText() const;
  QString rightText() const;
};

// The editor's font: "Courier New" (the installed fixed-pitch stand-in) with a character cell
// of width x height pixels, normal weight, fixed pitch.
QFont makeEditorFont(int width, int height);

class ReportEditorWindow : public gui::ChildWindow, private EditorText {
  Q_OBJECT

 public:
  // path: the document's file, or "Untitled" and a number. dataFolder: where documents
  // without a folder of their own are saved.
  ReportEditorWindow(const std::string& path, const std::filesystem::path& dataFolder,
         QWidget* parent = nullptr);
  ~ReportEditorWindow() override;

  long pageWidth = 14400;  // page width: twips while set up, then the page edge in pixels
  long pageLeftMargin = 0;
  long pageRightMargin = 14400;
  ReportTextEdit* reportTextEdit = nullptr;

  const std::string& shortFileName() const { return document_.shortFileName(); }
  EditorDocument& document() { return document_; }
  bool hasUnsavedChanges() const { return document_.hasUnsavedChanges(); }
  void setLCHANGE(bool changed) { document_.setLCHANGE(changed); }

  // Shows a loaded document (the opener sets the text, then the window counts as unchanged).
  void setText(const LoadedText& text);
  // The document as plain text (lines joined by "\n").
  std::string plainText() const override;
  RtfDocument richText() const override;

  // Runs the operation named by a menu command when this window has it; false otherwise.
  bool runCommand(const std::string& symbol);

  void cutSelection();
  void copySelection();
  void pasteClipboard();
  void selectAllText();
  void alignParagraph(int alignment);  // 1 left, 2 right, 3 centre
  void chooseEditorFont();
  void editPageMargins();
  void printFile();
  bool saveFile();
  bool saveFileAs();
  void openCalculator();
  // The document's save question (Yes, No, Cancel), then the caption; true when the window may close.
  bool askToSave();
  void requestCloseAllEditors();
  // The closing step: the save question, then the window goes. False when it stays open.
  bool requestClose();

  // The printer choice the print dialog starts from (set by the printer-settings command).
  void setPrintSetup(const PrintSetup* setup) { printSetup_ = setup; }

 signals:
  void edited(vexa::reports::ReportEditorWindow* window);
  void closing(vexa::reports::ReportEditorWindow* window);
  void closeAllRequested();

 protected:
  bool confirmClose() override;
  // A changed text offered for saving (Yes, No, Cancel).
  bool askAboutWork() override;
  void closeEvent(QCloseEvent* event) override;

 private:
  void applyPageWidth();
  void editChanged();
  void updateCaption();

  EditorDocument document_;
  RulerBand* ruler_ = nullptr;
  const PrintSetup* printSetup_ = nullptr;
  bool loading_ = false;
};

}  // namespace vexa::reports
