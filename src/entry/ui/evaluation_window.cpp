/*
 * Implements the frame of an evaluation window: a ChildWindow whose control and command ids come
 * from an EvaluationNames table and whose ration grid is one RationPane. Commands from the menu,
 * toolbar and keys go to runCommand, and runFrameCommand answers the clipboard commands and About
 * by acting on the pane. Basis changes and feed additions update the pane first, then refresh the
 * pane's and the window's menus. Closing is tied to the sample files' state: confirmClose asks
 * once, lets the files go and clears the status bar when a file step has run.
 */
#include "entry/ui/evaluation_window.h"

#include <QRadioButton>
#include <QTextDocument>

#include "common/ui/child_commands.h"
#include "entry/sample_files.h"
#include "platform/gui/commands.h"
#include "platform/gui/document_printing.h"
#include "platform/gui/qt_prompter.h"
#include "platform/gui/shell_services.h"

namespace vexa::entry {

EvaluationWindow::EvaluationWindow(gui::ShellServices& shell, const gui::TemplateSpec& layout,
                                   const EvaluationNames& names, QWidget* parent)
    : gui::ChildWindow(layout, parent), shell_(shell), names_(names) {}

EvaluationWindow::~EvaluationWindow() = default;

void EvaluationWindow::setMenu(std::span<const gui::MenuItemSpec> items,
                               std::span<const gui::ToolbarButtonSpec> toolbar,
                               std::span<const gui::AcceleratorSpec> keys) {
  auto menu = std::make_unique<gui::CommandSet>(this, items, toolbar, keys);
  menu->setDispatcher([this](const std::string& symbol) { runCommand(symbol); });
  // The raw pointer is taken before the set's ownership moves to the window in setCommands.
  menu_ = menu.get();
  setCommands(std::move(menu));
}

void EvaluationWindow::makePane(const RationPaneLook& look, const char* name, int x, int y, int w,
                                int h) {
  // makePane must run before showPaneMenuState, basisClicked, addFeeds or runFrameCommand, which
  // all use `pane_` without a null check.
  pane_ = new RationPane(*this, look, surface());
  pane_->setObjectName(QString::fromLatin1(name));
  // The position and size are in layout units and are converted to pixels here.
  pane_->setGeometry(units().toPixels(x, y, w, h));
}

void EvaluationWindow::showBasis(bool dryMatter) {
  auto* dm = control<QRadioButton>(QString::fromLatin1(names_.dryMatterRadio));
  auto* af = control<QRadioButton>(QString::fromLatin1(names_.asFedRadio));
  // The blockers keep both radios from emitting their toggle signals while the basis is shown, so
  // connected handlers do not run as for a click.
  const QSignalBlocker b1(dm), b2(af);
  dm->setChecked(dryMatter);
  af->setChecked(!dryMatter);
}

void EvaluationWindow::showDescriptionLines(const std::vector<std::string>& lines) {
  // Stops at the first missing label, so labels must be numbered from 1 without gaps; with three
  // labels and two lines, labels 1 and 2 get lines[0] and lines[1], label 3 is cleared, and the
  // loop ends at 4.
  for (int i = 1;; ++i) {
    QWidget* label = control(QStringLiteral("descriptionLine%1Label").arg(i));
    if (!label) return;
    const std::size_t k = static_cast<std::size_t>(i - 1);
    setText(QStringLiteral("descriptionLine%1Label").arg(i),
            k < lines.size() ? QString::fromStdString(lines[k]) : QString());
  }
}

void EvaluationWindow::showMenuState(const EvaluationMenuState& s) {
  menu_->setEnabled(names_.menuClose, s.close);
  menu_->setEnabled(names_.menuSave, s.save);
  menu_->setEnabled(names_.menuSaveAs, s.saveAs);
  menu_->setEnabled(names_.menuAddFeed, s.addFeed);
  menu_->setEnabled(names_.menuDeleteFeed, s.deleteFeed);
  menu_->setEnabled(names_.menuFeedMatrix, s.feedMatrix);
}

void EvaluationWindow::showPaneMenuState(const RationPaneMenuState& s) {
  gui::CommandSet* context = pane_->contextMenu();
  context->setEnabled(names_.contextCut, s.cut);
  context->setEnabled(names_.contextCopy, s.copy);
  context->setEnabled(names_.contextPaste, s.paste);
  context->setEnabled(names_.contextAddFeed, s.addFeed);
  context->setEnabled(names_.contextDeleteFeed, s.deleteFeed);
}

void EvaluationWindow::showTransfer(const KeptRequirements& kept) {
  if (QWidget* button = control(QString::fromLatin1(names_.transferButton))) {
    // A layout without the transfer button is skipped.
    button->setEnabled(kept.available());
  }
}

bool EvaluationWindow::toggleSelectAll() {
  const QString name = QString::fromLatin1(names_.selectAllButton);
  // Only the exact caption "Select All" means select; from it the caption becomes "Deselect All"
  // and true is returned, from any other caption it becomes "Select All" and false is returned.
  const bool select = text(name) == QLatin1String("Select All");
  setText(name, select ? QStringLiteral("Deselect All") : QStringLiteral("Select All"));
  return select;
}

void EvaluationWindow::basisClicked(bool dryMatter) {
  // The pane is flushed before changeBasis runs; reload and menu refresh follow only when it
  // returns true, and the basis captions are shown in every case.
  pane_->flush();
  if (changeBasis(dryMatter)) {
    pane_->reload();
    paneSETMENU();
    updateWindowMenu();
  }
  showBasisCaptions();
}

bool EvaluationWindow::addFeeds(const char* pickerMode) {
  // When the pane adds no feeds, nothing else runs and false is returned.
  if (!pane_->addFeeds(pickerMode)) return false;
  paneChanged();
  // The menus after the ration rows of the new feeds exist (Save As needs rows).
  panePOSTINIT();
  paneSETMENU();
  updateWindowMenu();
  return true;
}

void EvaluationWindow::afterFileStep() {
  setWindowTitle(QString::fromStdString(fileCaption()));
  updateWindowMenu();
  // Lets confirmClose clear the status bar only after a file step has run.
  fileStepRan_ = true;
}

bool EvaluationWindow::runFrameCommand(const std::string& symbol) {
  // Symbols handled here return true; any other returns false so the caller can try its own
  // commands.
  if (symbol == "CUT") {
    pane_->cutSelection();
  } else if (symbol == "COPY") {
    pane_->copySelection();
  } else if (symbol == "PASTE") {
    pane_->pasteClipboard();
  } else if (symbol == "FDELETE") {
    pane_->clearCurrentCell();
  } else if (symbol == "HELPABOUT") {
    // HELPABOUT is answered by the shared ABOUT command.
    runSharedChildCommand(*this, "ABOUT");
  } else {
    return false;
  }
  return true;
}

bool EvaluationWindow::printResults(QTextDocument& document, const std::string& caption,
                                    const QString& docName, PrintSetup& setup) {
  // A cancelled choice returns false with `setup` untouched; otherwise the chosen setup is stored
  // back into the caller's `setup`.
  const std::optional<PrintSetup> chosen = prompter().choosePrinter(caption, setup);
  if (!chosen) return false;
  setup = *chosen;
  // The window's vertical logical DPI is passed on to the printing.
  gui::printDocument(document, *chosen, docName, logicalDpiY());
  return true;
}

bool EvaluationWindow::askAboutWork() {
  // When the sample files' askBeforeClose returns true, nothing else runs; otherwise the caption
  // and menu are refreshed and false is returned.
  if (sampleFiles().askBeforeClose()) return true;
  afterFileStep();
  return false;
}

bool EvaluationWindow::confirmClose() {
  // A second close request returns true at once without asking again.
  if (closing_) return true;
  // A save asked for and not done keeps the window open with its ration.
  if (!workMayGo()) return false;
  // The sample files are let go only after workMayGo allows the close.
  sampleFiles().letGo();
  closing_ = true;
  // What the window's file commands reported is no news once it is gone.
  if (fileStepRan_) prompter().status("");
  // The navigation pane is shown again as the window goes.
  shell_.showNavigationPane(true);
  return true;
}

}  // namespace vexa::entry
