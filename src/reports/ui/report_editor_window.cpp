/*
 * Implements the report editor's child window and the parts it is built from. These are a text
 * area that turns a bare Escape into the window's closing step and shows the editor context menu,
 * a ruler band painted from a page edge the window owns, and a page-margin dialog. The constructor
 * stacks the ruler above the text area and sets a 10-inch wrap width. It then converts pageWidth
 * from twips into the ruler's page edge in pixels, which the ruler reads through its pointer.
 * setText and richText translate between RtfDocument paragraphs and runs and QTextDocument blocks
 * and fragments, converting indents between twips and pixels. Menu symbols reach runCommand, which
 * runs the matching operation or returns false so the caller can try the main window.
 */
#include "reports/ui/report_editor_window.h"

#include <QCloseEvent>
#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QPainter>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QToolBar>
#include <QVBoxLayout>
#include <map>

#include "platform/gui/commands.h"
#include "platform/gui/fonts.h"
#include "platform/gui/document_printing.h"
#include "platform/gui/qt_prompter.h"
#include "platform/rt/numbers.h"
#include "platform/win/external_programs.h"
#include "reports/ui/report_editor_menus.h"

namespace vexa::reports {

namespace {

// Height of the ruler band in pixels; paintEvent measures every vertical position upward from this
// base line.
constexpr int kRulerHeight = 25;
// Twips per inch, used to convert RTF indents, margins and the page width to and from pixels.
constexpr int kTwipsPerInch = 1440;
// Scales the page edge after its conversion from twips to pixels in the constructor.
constexpr double kPageEdgeFactor = 1.181019332162;

// Shorthand conversions between std::string and QString, both through UTF-8.
QString q(const std::string& s) { return QString::fromStdString(s); }
std::string s(const QString& q) { return q.toStdString(); }

}  // namespace

// --- text area --------------------------------------------------------------------------

ReportTextEdit::ReportTextEdit(QWidget* parent, std::function<void()> onEscape, CommandRunner onCommand)
    : gui::TextEdit(parent), onEscape_(std::move(onEscape)) {
  setObjectName(QStringLiteral("reportTextEdit"));
  setAccessibleName(QStringLiteral("Report text"));
  setProperty("ctlId", 4711);
  setAcceptRichText(true);
  setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  // The context menu belongs to this text area; its commands go to onCommand, which the editor
  // window binds to its runCommand.
  menu_ = buildEditorContextMenu(this);
  menu_->setDispatcher(std::move(onCommand));
}

ReportTextEdit::~ReportTextEdit() = default;

// Only Escape with no modifier is taken: it runs onEscape_ and is not passed on, so the base text
// edit never sees it. Escape with any modifier, and every other key, goes to gui::TextEdit.
void ReportTextEdit::keyPressEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
    if (onEscape_) onEscape_();
    return;
  }
  gui::TextEdit::keyPressEvent(event);
}

void ReportTextEdit::contextMenuEvent(QContextMenuEvent* event) {
  // Replaces the default context menu with the first popup of the command set; when the set has no
  // popups, no menu appears at all.
  if (!menu_->menus().empty()) menu_->menus().front()->exec(event->globalPos());
}

// --- ruler band ---------------------------------------------------------------------------

RulerBand::RulerBand(QWidget* parent, const long* pageEdge) : QWidget(parent), pageEdge_(pageEdge) {
  setObjectName(QStringLiteral("ruler"));
  setFixedHeight(kRulerHeight);
}

// Paints from *pageEdge_ each time, so a new pageWidth in the window shows at the next repaint. It
// draws a white scale box with a black line up to the page edge, and a grey shaded area with a
// white top and grey left line beyond it.
void RulerBand::paintEvent(QPaintEvent*) {
  QPainter p(this);
  const int w = width();
  const int edge = static_cast<int>(*pageEdge_);
  // Positions count upward from the band's base line, 25 pixels below its top.
  const auto y = [](int h) { return kRulerHeight - h; };
  const QColor grey(127, 127, 127), light(191, 191, 191);
  p.setPen(Qt::white);
  p.drawLine(1, y(1), w - 13, y(1));
  p.setPen(grey);
  p.setBrush(Qt::white);
  p.drawRect(1, y(22), w, 20);
  p.setPen(Qt::black);
  p.drawLine(2, y(21), edge, y(21));
  p.setPen(light);
  p.setBrush(light);
  p.drawRect(edge + 1, y(21), w - edge - 2, 18);
  p.setPen(Qt::white);
  p.drawLine(edge + 1, y(21), w, y(21));
  p.setPen(grey);
  p.drawLine(edge + 1, y(20), edge + 1, y(2));
  p.setPen(palette().color(QPalette::WindowText));
  // Each pass draws the number i/96 at i and a tick halfway before it. The loop runs while that
  // tick lies inside the band: for a width of 500 the ticks fall at 48 to 432 and the numbers 1 to
  // 5 at 96 to 480.
  for (int i = 96; i - 48 < w; i += 96) {
    p.drawText(QPoint(i, y(4)), QString::number(i / 96));
    p.drawText(QPoint(i - 48, y(5)), QStringLiteral("|"));
  }
}

// --- margin dialog ------------------------------------------------------------------------

namespace {

using gui::Kind;

// Dialog template: name, caption, and the 153 by 48 size as gui::Dialog takes it.
constexpr gui::TemplateSpec kMarginLayout{"MarginDialog", "Page Margins", 153, 48};

// Each control gives id, object name, kind, starting text, position and size; the names are what
// bind, setControlFont, leftText and rightText look up.
constexpr gui::ControlSpec kMarginControls[] = {
    {100, "leftMarginLabel", Kind::FixedText, "Left Margin:", 7, 8, 52, 10},
    {101, "rightMarginLabel", Kind::FixedText, "Right Margin..:", 7, 27, 52, 10},
    {102, "leftMarginEdit", Kind::Edit, "0", 62, 7, 30, 12},
    {103, "rightMarginEdit", Kind::Edit, "7", 62, 26, 30, 12},
    {104, "okButton", Kind::DefaultButton, "&Ok", 100, 6, 46, 14},
    {105, "cancelButton", Kind::PushButton, "&Cancel", 100, 26, 46, 14},
};

}  // namespace

// Builds the controls, makes both buttons bold and ties each button to the handler that ends the
// dialog.
PageMarginDialog::PageMarginDialog(QWidget* owner) : gui::Dialog(owner, kMarginLayout) {
  build(kMarginControls);
  const QFont bold = gui::windowsFont(QStringLiteral("Microsoft Sans Serif"), 8, true);
  setControlFont(QStringLiteral("okButton"), bold);
  setControlFont(QStringLiteral("cancelButton"), bold);
  bind("okButton", &PageMarginDialog::okClicked);
  bind("cancelButton", &PageMarginDialog::cancelClicked);
}

// Ok ends with 1 and Cancel with 0; editPageMargins applies the margins only on 1.
void PageMarginDialog::okClicked() { endDialog(1); }
void PageMarginDialog::cancelClicked() { endDialog(0); }
QString PageMarginDialog::leftText() const { return text(QStringLiteral("leftMarginEdit")); }
QString PageMarginDialog::rightText() const { return text(QStringLiteral("rightMarginEdit")); }

// Builds a monospace editor font sized in pixels; the family name passes through
// gui::mapFontFamily, and the monospace style hint lets Qt fall back to another fixed-pitch face.
QFont makeEditorFont(int width, int height) {
  QFont f(gui::mapFontFamily(QStringLiteral("Courier New")));
  f.setStyleHint(QFont::Monospace);
  f.setFixedPitch(true);
  f.setPixelSize(height);
  f.setWeight(QFont::Normal);
  (void)width;  // a fixed-pitch face sets its own cell width for the height
  return f;
}

// --- the editor window ------------------------------------------------------------------

ReportEditorWindow::ReportEditorWindow(const std::string& path, const std::filesystem::path& dataFolder, QWidget* parent)
    : gui::ChildWindow(QStringLiteral("PADWIN"), parent), document_(path, dataFolder) {
  auto* content = new QWidget;
  auto* layout = new QVBoxLayout(content);
  // No margins or spacing, so the ruler sits directly on the text area, which takes all spare
  // height (stretch 1).
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  // The ruler reads pageWidth through a pointer whenever it paints, so it shows whatever pageWidth
  // holds at that moment.
  ruler_ = new RulerBand(content, &pageWidth);
  layout->addWidget(ruler_);
  // Escape closes through requestClose, so the save question still runs; context-menu commands go
  // to runCommand.
  reportTextEdit = new ReportTextEdit(
      content, [this] { requestClose(); }, [this](const std::string& symbol) { runCommand(symbol); });
  layout->addWidget(reportTextEdit, 1);
  setWidget(content);
  // Every text change reaches editChanged, which ignores changes made while loading.
  connect(reportTextEdit, &QTextEdit::textChanged, this, &ReportEditorWindow::editChanged);
  // finishSetup
  pageLeftMargin = 0;
  // Margins start at 0 and 14400 twips, that is 10 inches, matching the page width.
  pageRightMargin = 14400;
  // Construction itself does not count as an edit.
  reportTextEdit->document()->setModified(false);
  // applyPageWidth sets pageWidth to 14400 twips and the wrap width. The next two lines turn
  // pageWidth into the ruler's page edge in pixels, so from here on it is no longer in twips.
  applyPageWidth();
  // The page edge on the ruler, in pixels of this screen.
  const double pixels = static_cast<double>(pageWidth) / kTwipsPerInch * logicalDpiX();
  // At 96 dpi: 14400 / 1440 * 96 = 960 pixels, times kPageEdgeFactor gives about 1133.8, truncated
  // to 1133.
  pageWidth = static_cast<long>(pixels * kPageEdgeFactor);
  const QFont font = makeEditorFont(14, 14);
  // Both the widget font and the document's default font are set, so existing and newly typed text
  // use it.
  reportTextEdit->setFont(font);
  reportTextEdit->document()->setDefaultFont(font);
  updateCaption();
}

ReportEditorWindow::~ReportEditorWindow() = default;

void ReportEditorWindow::applyPageWidth() {
  pageWidth = 14400;
  // Lines wrap at the page width of 10 inches.
  reportTextEdit->setLineWrapMode(QTextEdit::FixedPixelWidth);
  // 14400 / 1440 is exactly 10 inches, which at 96 dpi gives a wrap width of 960 pixels.
  reportTextEdit->setLineWrapColumnOrWidth(static_cast<int>(pageWidth / kTwipsPerInch * logicalDpiX()));
}

void ReportEditorWindow::updateCaption() { setWindowTitle(q(document_.shortFileName())); }

void ReportEditorWindow::setText(const LoadedText& text) {
  // loading_ makes editChanged ignore the textChanged signals that filling the document produces.
  loading_ = true;
  if (text.rich) {
    reportTextEdit->clear();
    QTextCursor c(reportTextEdit->document());
    const int dpi = logicalDpiX();
    bool first = true;
    for (const RtfParagraph& para : text.rtf.paragraphs) {
      QTextBlockFormat bf;
      bf.setAlignment(para.align == RtfAlign::Right    ? Qt::AlignRight
                      : para.align == RtfAlign::Center ? Qt::AlignHCenter
                                                       : Qt::AlignLeft);
      // Indents arrive in twips: 720 twips at 96 dpi is 720 * 96 / 1440 = 48 pixels.
      bf.setLeftMargin(static_cast<double>(para.leftIndent) * dpi / kTwipsPerInch);
      bf.setRightMargin(static_cast<double>(para.rightIndent) * dpi / kTwipsPerInch);
      // A cleared document already holds one empty block, so the first paragraph takes over its
      // format and later ones insert new blocks; otherwise an empty paragraph would lead the text.
      if (first) {
        c.setBlockFormat(bf);
        first = false;
      } else {
        c.insertBlock(bf);
      }
      for (const RtfRun& run : para.runs) {
        QTextCharFormat cf;
        // A run without a family takes the text area's family; one without a positive size gets 10
        // points.
        QFont f(run.family.empty() ? reportTextEdit->font().family()
                                   : gui::mapFontFamily(q(run.family)));
        f.setPointSizeF(run.points > 0 ? run.points : 10);
        f.setBold(run.bold);
        f.setItalic(run.italic);
        f.setUnderline(run.underline);
        cf.setFont(f);
        // A colour is set only when the run has one, otherwise the default text colour applies.
        if (run.color) cf.setForeground(QColor(QRgb(*run.color)));
        c.insertText(q(run.text), cf);
      }
    }
  } else {
    reportTextEdit->setPlainText(q(text.plain));
  }
  // After loading, the document counts as unmodified, the cursor goes to the start and
  // EditorDocument's change flag is cleared.
  reportTextEdit->document()->setModified(false);
  reportTextEdit->moveCursor(QTextCursor::Start);
  loading_ = false;
  setLCHANGE(false);
}

std::string ReportEditorWindow::plainText() const { return s(reportTextEdit->toPlainText()); }

// Walks every block and its fragments, the reverse of setText: alignment, indents back in twips,
// and one run per fragment with its font and, only when a foreground brush is set, its colour.
RtfDocument ReportEditorWindow::richText() const {
  RtfDocument doc;
  const int dpi = logicalDpiX();
  for (QTextBlock b = reportTextEdit->document()->begin(); b.isValid(); b = b.next()) {
    RtfParagraph para;
    const QTextBlockFormat bf = b.blockFormat();
    const Qt::Alignment a = bf.alignment();
    // Right is tested before centre; justified text has neither bit and becomes Left.
    para.align = (a & Qt::AlignRight)     ? RtfAlign::Right
                 : (a & Qt::AlignHCenter) ? RtfAlign::Center
                                          : RtfAlign::Left;
    // 48 pixels at 96 dpi is 48 * 1440 / 96 = 720 twips; the cast truncates any fraction.
    para.leftIndent = static_cast<int>(bf.leftMargin() * kTwipsPerInch / dpi);
    para.rightIndent = static_cast<int>(bf.rightMargin() * kTwipsPerInch / dpi);
    for (auto it = b.begin(); !it.atEnd(); ++it) {
      const QTextFragment frag = it.fragment();
      if (!frag.isValid()) continue;
      const QTextCharFormat cf = frag.charFormat();
      const QFont f = cf.font();
      RtfRun run;
      run.text = s(frag.text());
      run.family = s(f.family());
      // A font sized in pixels, like the 14-pixel editor font, has no point size, so one is worked
      // out: 14 * 72 / 96 = 10.5 points at 96 dpi.
      run.points = f.pointSizeF() > 0 ? f.pointSizeF() : f.pixelSize() * 72.0 / dpi;
      run.bold = f.bold();
      run.italic = f.italic();
      run.underline = f.underline();
      if (cf.hasProperty(QTextFormat::ForegroundBrush)) {
        // The mask keeps the red, green and blue bytes and drops alpha.
        run.color = static_cast<std::uint32_t>(cf.foreground().color().rgb() & 0xFFFFFF);
      }
      para.runs.push_back(std::move(run));
    }
    doc.paragraphs.push_back(std::move(para));
  }
  return doc;
}

void ReportEditorWindow::editChanged() {
  // Only user edits count. Nothing happens while setText is loading or while the document is not
  // marked modified. Otherwise the change flag is set and edited is emitted, which ReportEditors
  // uses to enable Save.
  if (loading_ || !reportTextEdit->document()->isModified()) return;
  setLCHANGE(true);
  emit edited(this);
}

bool ReportEditorWindow::runCommand(const std::string& symbol) {
  // Handlers that take no argument and return nothing sit in a static table built once; the
  // remaining symbols are tested in turn because their handlers take an argument or return a
  // value.
  static const std::map<std::string, void (ReportEditorWindow::*)()> plain = {
      {"CUT", &ReportEditorWindow::cutSelection},
      {"COPY", &ReportEditorWindow::copySelection},
      {"PASTE", &ReportEditorWindow::pasteClipboard},
      {"SELECTALL", &ReportEditorWindow::selectAllText},
      {"SETFONT", &ReportEditorWindow::chooseEditorFont},
      {"SETMARGINS", &ReportEditorWindow::editPageMargins},
      {"FILEPRINT", &ReportEditorWindow::printFile},
      {"WIN_CALCULATOR", &ReportEditorWindow::openCalculator},
      {"CLOSEALL", &ReportEditorWindow::requestCloseAllEditors}};
  if (auto it = plain.find(symbol); it != plain.end()) {
    (this->*(it->second))();
  } else if (symbol == "CLOSE") {
    requestClose();
  } else if (symbol == "RTFSAVE") {
    saveFile();
  } else if (symbol == "RTFSAVEAS") {
    saveFileAs();
  } else if (symbol == "EDIT_ARRANGE_LEFT") {
    alignParagraph(1);
  } else if (symbol == "EDIT_ARRANGE_RIGHT") {
    alignParagraph(2);
  } else if (symbol == "EDIT_ARRANGE_CENTER") {
    alignParagraph(3);
  } else {
    // An unknown symbol returns false so ReportEditors::dispatch can hand it to the main window.
    return false;
  }
  return true;
}

void ReportEditorWindow::cutSelection() { reportTextEdit->cut(); }
void ReportEditorWindow::copySelection() { reportTextEdit->copy(); }
void ReportEditorWindow::pasteClipboard() { reportTextEdit->paste(); }
void ReportEditorWindow::selectAllText() { reportTextEdit->selectAll(); }

void ReportEditorWindow::alignParagraph(int alignment) {
  // Any value other than 2 or 3 gives left alignment.
  const Qt::Alignment a = alignment == 2   ? Qt::AlignRight
                          : alignment == 3 ? Qt::AlignHCenter
                                           : Qt::AlignLeft;
  QTextCursor c = reportTextEdit->textCursor();
  QTextBlockFormat bf;
  bf.setAlignment(a);
  // Merging changes only the alignment, for every block the selection touches or for the cursor's
  // own block.
  c.mergeBlockFormat(bf);
}

void ReportEditorWindow::chooseEditorFont() {
  const QFont current = reportTextEdit->font();
  FontChoice now;
  now.family = s(current.family());
  // A pixel-sized font is converted to points with the vertical dpi so the font dialog starts from
  // the current size; a cancelled dialog changes nothing.
  now.pointSize =
      current.pointSizeF() > 0 ? current.pointSizeF() : current.pixelSize() * 72.0 / logicalDpiY();
  now.bold = current.bold();
  now.italic = current.italic();
  const auto chosen = prompter().chooseFont(now);
  if (!chosen) return;
  QFont f(gui::mapFontFamily(q(chosen->family)));
  f.setPointSizeF(chosen->pointSize > 0 ? chosen->pointSize : 10);
  f.setBold(chosen->bold);
  f.setItalic(chosen->italic);
  reportTextEdit->setFont(f);
  reportTextEdit->document()->setDefaultFont(f);
  // The chosen font is merged into all existing text, replacing run fonts from a loaded rich
  // document, and is also the default for new text.
  QTextCursor all(reportTextEdit->document());
  all.select(QTextCursor::Document);
  QTextCharFormat cf;
  cf.setFont(f);
  all.mergeCharFormat(cf);
}

void ReportEditorWindow::editPageMargins() {
  PageMarginDialog dialog(this);
  // Anything but Ok leaves the margins as they are.
  if (prompter().runModal(dialog) != 1) return;
  const long left = static_cast<long>(rt::Val(s(dialog.leftText())));
  const long right = static_cast<long>(rt::Val(s(dialog.rightText())));
  // The inputs are whole inches. The stored margins are in twips, but the block margins are in
  // pixels, the right one measured from the 10-inch edge. Left 1 and right 7 at 96 dpi give 1440
  // and 10080 twips and block margins of 96 and 288 pixels.
  pageLeftMargin = left * kTwipsPerInch;
  pageRightMargin = right * kTwipsPerInch;
  const int dpi = logicalDpiX();
  QTextBlockFormat bf;
  bf.setLeftMargin(static_cast<double>(left) * dpi);
  bf.setRightMargin(static_cast<double>(10 - right) * dpi);
  bf.setTextIndent(0);
  QTextCursor c = reportTextEdit->textCursor();
  // Applies only to the blocks the cursor or selection covers, not to the whole document.
  c.mergeBlockFormat(bf);
}

void ReportEditorWindow::printFile() {
  // Starts from the setup given through setPrintSetup, or a default one when none was given; the
  // choice is not stored back.
  const auto setup = prompter().choosePrinter("Print", printSetup_ ? *printSetup_ : PrintSetup{});
  if (!setup) return;
  gui::printDocument(*reportTextEdit->document(), *setup, q(shortFileName()), logicalDpiY());
}

bool ReportEditorWindow::saveFile() {
  const bool saved = document_.saveFile(*this);
  // The caption is refreshed whether or not saving succeeded.
  updateCaption();
  return saved;
}

bool ReportEditorWindow::saveFileAs() {
  // Only the Saved outcome counts as success; any other SaveAs outcome returns false.
  const bool saved = document_.saveFileAs(*this) == EditorDocument::SaveAs::Saved;
  updateCaption();
  return saved;
}

void ReportEditorWindow::openCalculator() { win::startExternal(win::ExternalProgram::Calculator); }

bool ReportEditorWindow::askToSave() {
  const bool mayClose = document_.askToSave(*this);
  updateCaption();
  return mayClose;
}

// ReportEditors queues closeAll on this signal, so the menu command returns before any window
// closes.
void ReportEditorWindow::requestCloseAllEditors() { emit closeAllRequested(); }

// Returns false when the close is refused, as when the save question is answered Cancel.
bool ReportEditorWindow::requestClose() { return close(); }

bool ReportEditorWindow::confirmClose() { return workMayGo(); }

// The gui::ChildWindow close check is answered by the document's save question, which also
// refreshes the caption.
bool ReportEditorWindow::askAboutWork() { return askToSave(); }

void ReportEditorWindow::closeEvent(QCloseEvent* event) {
  gui::ChildWindow::closeEvent(event);
  // closing is emitted only for an accepted close, so a window kept open by Cancel stays in
  // ReportEditors' list.
  if (event->isAccepted()) emit closing(this);
}

}  // namespace vexa::reports
