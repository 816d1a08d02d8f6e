#include "platform/gui/qt_prompter.h"

#include <algorithm>
#include <memory>

#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QDir>
#include <QFileInfo>
#include <QPointer>
#include <QFileDialog>
#include <QFontDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <QPushButton>
#include <QScreen>
#include <QSettings>
#include <QTimer>
#include <QVBoxLayout>

#include "platform/gui/fonts.h"
#include "platform/gui/icons.h"
#include "platform/gui/progress_window.h"
#include "platform/gui/screen_fit.h"
#include "platform/prompt/clock.h"
#include "platform/win/external_programs.h"
#include "platform/win/places.h"

namespace vexa::gui {

namespace {

QString q(const std::string& s) { return QString::fromStdString(s); }
std::string s(const QString& q) { return q.toStdString(); }

// A message box that Escape and its close box end with Cancel, also when Cancel is not one of
// its buttons: a Yes/No question left that way is answered neither Yes nor No, so that a save
// question never discards work on Escape.
class MessageBox final : public QMessageBox {
 public:
  using QMessageBox::QMessageBox;

 protected:
  void keyPressEvent(QKeyEvent* event) override {
    if (event->matches(QKeySequence::Cancel) && !button(QMessageBox::Ok)) {
      done(QMessageBox::Cancel);
      return;
    }
    QMessageBox::keyPressEvent(event);
  }
  void closeEvent(QCloseEvent* event) override {
    if (button(QMessageBox::Ok)) {
      QMessageBox::closeEvent(event);
      return;
    }
    event->accept();
    done(QMessageBox::Cancel);
  }
};

// A wait window with Cancel stands just below the window whose work it waits for, so that
// window's own progress (a bar, a status line) stays in sight; where the screen has no room
// below, it stands over the owner's lower edge. Without a shown owner Qt centres it.
void placeBelowOwner(QWidget& wait) {
  QWidget* owner = wait.parentWidget() ? wait.parentWidget()->window() : nullptr;
  if (!owner || !owner->isVisible()) return;
  const QRect frame = owner->frameGeometry();
  const QRect room = availableArea(owner);
  constexpr int kGap = 6;
  QRect want(QPoint(frame.center().x() - wait.width() / 2, frame.bottom() + kGap), wait.size());
  if (want.bottom() > room.bottom()) want.moveBottom(frame.bottom() - kGap);
  wait.move(fitInside(want, room).topLeft());
}

class QtProgress final : public Progress {
 public:
  enum class Button { Stop, None, Cancel };
  // Button::None: a wait window, the line as given and no button; Button::Cancel: a wait
  // window whose button reads Cancel.
  QtProgress(const QString& caption, const QString& line, Button button = Button::Stop)
      : window_(new ProgressWindow(ownerWindow(), caption, line)) {
    if (button == Button::None) window_->removeStop();
    if (button == Button::Cancel) {
      window_->setStopText(QStringLiteral("Cancel"));
      window_->closePressesStop();
      placeBelowOwner(*window_);
    }
    window_->start();
  }
  ~QtProgress() override { close(); }
  void step(long count) override {
    if (window_) window_->showCount(count);
  }
  bool stopRequested() const override { return window_ && window_->stopped(); }
  void close() override {
    if (window_) window_->finish();
    window_ = nullptr;
  }

 private:
  QPointer<ProgressWindow> window_;
};

QMessageBox::Icon boxIcon(MsgIcon icon) {
  switch (icon) {
    case MsgIcon::Information: return QMessageBox::Information;
    case MsgIcon::Warning: return QMessageBox::Warning;
    case MsgIcon::Error:
    case MsgIcon::Stop: return QMessageBox::Critical;
    case MsgIcon::Question: return QMessageBox::Question;
    case MsgIcon::None: break;
  }
  return QMessageBox::NoIcon;
}

QMessageBox::StandardButtons boxButtons(MsgButtons buttons) {
  switch (buttons) {
    case MsgButtons::Ok: return QMessageBox::Ok;
    case MsgButtons::OkCancel: return QMessageBox::Ok | QMessageBox::Cancel;
    case MsgButtons::YesNo: return QMessageBox::Yes | QMessageBox::No;
    case MsgButtons::YesNoCancel: return QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel;
    case MsgButtons::RetryCancel: return QMessageBox::Retry | QMessageBox::Cancel;
  }
  return QMessageBox::Ok;
}

QString startPath(const FileRequest& r) {
  if (r.fileName.empty()) return q(r.folder);
  if (r.folder.empty()) return q(r.fileName);
  return QDir(q(r.folder)).filePath(q(r.fileName));
}

// What every file dialog is opened with. Qt's file dialogs keep their folder history in Qt's
// own settings file (QtProject.conf among the user's settings): it goes into the program's
// Windows folder, the user's settings folder, which lies under VEXA_HOME when that is set. With
// VEXA_HOME set the dialog is Qt's own, as a desktop's native dialog keeps a history of its own
// in the real home.
QFileDialog::Options fileDialogOptions() {
  const QString settingsFolder = QString::fromStdString(win::windowsFolder().string());
  QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, settingsFolder);
  QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, settingsFolder);
  return win::homeOverridden() ? QFileDialog::DontUseNativeDialog : QFileDialog::Options();
}

// The printer dialog. Its "Print to File (PDF)" offers a file in the real home (print.pdf, or the
// document's name) when the printer has none; with VEXA_HOME set that offer is made in the
// program's documents folder under it instead.
class PrinterDialog final : public QPrintDialog {
 public:
  PrinterDialog(QPrinter* printer, QWidget* owner) : QPrintDialog(printer, owner), printer_(printer) {}

  void setVisible(bool visible) override {
    // The dialog fills its fields as it is shown.
    QPrintDialog::setVisible(visible);
    if (visible && win::homeOverridden() && printer_->outputFileName().isEmpty()) offerFileInHome();
  }

 private:
  void offerFileInHome() {
    auto* edit = findChild<QLineEdit*>(QStringLiteral("filename"));
    if (!edit) return;
    const QString home = QString::fromStdString(win::homeFolder().string());
    const QString offered = edit->text();
    if (offered.startsWith(home + QLatin1Char('/'))) return;
    QString name = QFileInfo(offered).fileName();
    if (name.isEmpty()) name = QStringLiteral("print.pdf");
    edit->setText(QDir(QString::fromStdString(win::myDocumentsFolder().string())).filePath(name));
  }

  QPrinter* printer_;
};

}  // namespace

QWidget* ownerWindow() {
  if (QWidget* modal = QApplication::activeModalWidget()) return modal;
  return QApplication::activeWindow();
}

QString caseInsensitivePatterns(const QString& patterns) {
  QStringList out;
  for (QString p : patterns.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
    // "*.*" meant every file on Windows; names without an extension count here too.
    if (p == QLatin1String("*.*")) p = QStringLiteral("*");
    for (const QString& variant : {p, p.toUpper(), p.toLower()}) {
      if (!out.contains(variant)) out << variant;
    }
  }
  return out.join(QLatin1Char(' '));
}

QString fileDialogFilter(const FileRequest& request) {
  QStringList entries;
  for (const auto& [label, patterns] : request.filters) {
    const QString pats = caseInsensitivePatterns(q(patterns));
    entries << (label.empty() ? pats : QStringLiteral("%1 (%2)").arg(q(label), pats));
  }
  if (entries.isEmpty()) entries << QStringLiteral("All Files (*)");
  return entries.join(QStringLiteral(";;"));
}

void applyPrintSetup(const PrintSetup& setup, QPrinter& printer) {
  if (!setup.outputFile.empty()) {
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(q(setup.outputFile));
  } else {
    printer.setOutputFormat(QPrinter::NativeFormat);
    if (!setup.printerName.empty()) printer.setPrinterName(q(setup.printerName));
  }
  printer.setCopyCount(std::max(1, setup.copies));
  if (setup.fromPage > 0 && setup.toPage >= setup.fromPage) {
    printer.setPrintRange(QPrinter::PageRange);
    printer.setFromTo(setup.fromPage, setup.toPage);
  } else {
    printer.setPrintRange(QPrinter::AllPages);
  }
  printer.setPageOrientation(setup.landscape ? QPageLayout::Landscape : QPageLayout::Portrait);
}

QtPrompter::QtPrompter() : openerWatch_(std::make_unique<QTimer>()) {
  previous_ = setPrompter(this);
  // A desktop opener started on a written file is looked at a few times a second until it has
  // answered, so that a file no program opened is told about.
  openerWatch_->setInterval(250);
  QObject::connect(openerWatch_.get(), &QTimer::timeout, [timer = openerWatch_.get()] {
    if (!win::checkFileOpeners()) timer->stop();
  });
  win::setFileOpenerWake([timer = openerWatch_.get()] { timer->start(); });
}

QtPrompter::~QtPrompter() {
  win::setFileOpenerWake({});
  setPrompter(previous_);
}

Answer QtPrompter::message(const std::string& caption, const std::string& text,
                           MsgButtons buttons, MsgIcon icon) {
  MessageBox box(boxIcon(icon), q(caption), q(text), boxButtons(buttons), ownerWindow());
  box.setTextFormat(Qt::PlainText);
  box.setWindowIcon(ApplicationIcon());
  switch (box.exec()) {
    case QMessageBox::Ok: return Answer::Ok;
    case QMessageBox::Yes: return Answer::Yes;
    case QMessageBox::No: return Answer::No;
    case QMessageBox::Retry: return Answer::Retry;
    default: break;
  }
  // Escape or the close box: Cancel (of a Yes/No question too, which is then neither answer).
  return buttons == MsgButtons::Ok ? Answer::Ok : Answer::Cancel;
}

int QtPrompter::runModal(ModalDialog& dialog) { return dialog.execModal(); }

std::optional<std::string> QtPrompter::openFile(const FileRequest& request) {
  const QString path =
      QFileDialog::getOpenFileName(ownerWindow(), q(request.caption), startPath(request),
                                   fileDialogFilter(request), nullptr, fileDialogOptions());
  if (path.isEmpty()) return std::nullopt;
  return s(path);
}

std::optional<std::string> QtPrompter::saveFile(const FileRequest& request) {
  const QString filters = fileDialogFilter(request);
  QString selected;
  QFileDialog::Options options = fileDialogOptions();
  if (!request.confirmOverwrite) options |= QFileDialog::DontConfirmOverwrite;
  const QString path = QFileDialog::getSaveFileName(ownerWindow(), q(request.caption),
                                                    startPath(request), filters, &selected,
                                                    options);
  if (path.isEmpty()) return std::nullopt;
  if (request.chosenFilter) {
    *request.chosenFilter = std::max<int>(0, static_cast<int>(filters.split(QStringLiteral(";;")).indexOf(selected)));
  }
  return s(path);
}

std::optional<std::string> QtPrompter::chooseFolder(const std::string& caption,
                                                    const std::string& startFolder) {
  const QString path = QFileDialog::getExistingDirectory(
      ownerWindow(), q(caption), q(startFolder), QFileDialog::ShowDirsOnly | fileDialogOptions());
  if (path.isEmpty()) return std::nullopt;
  return s(path);
}

std::optional<FontChoice> QtPrompter::chooseFont(const FontChoice& current) {
  QFont initial = windowsFont(q(current.family), current.pointSize, current.bold, current.italic);
  bool ok = false;
  const QFont f = QFontDialog::getFont(&ok, initial, ownerWindow());
  if (!ok) return std::nullopt;
  FontChoice out;
  out.family = s(f.family());
  out.pointSize = f.pointSizeF();
  out.bold = f.bold();
  out.italic = f.italic();
  return out;
}

std::unique_ptr<Progress> QtPrompter::startProgress(const std::string& caption,
                                                    const std::string& text) {
  return std::make_unique<QtProgress>(q(caption), q(text));
}

std::unique_ptr<Progress> QtPrompter::startWait(const std::string& caption, const std::string& text) {
  return std::make_unique<QtProgress>(q(caption), q(text), QtProgress::Button::None);
}

std::unique_ptr<Progress> QtPrompter::startCancellableWait(const std::string& caption,
                                                           const std::string& text) {
  return std::make_unique<QtProgress>(q(caption), q(text), QtProgress::Button::Cancel);
}

void QtPrompter::notice(const std::string& text, int milliseconds) {
  if (noticeWindow_) {
    std::unique_ptr<QWidget> window(noticeWindow_(ownerWindow(), text));
    if (window) {
      window->show();
      QApplication::processEvents();
      standFor(milliseconds);
      return;
    }
  }
  // Shown, painted once, left standing for the given time, then dropped.
  QDialog box(ownerWindow(), Qt::Dialog | Qt::FramelessWindowHint);
  box.setObjectName(QStringLiteral("notice"));
  auto* layout = new QVBoxLayout(&box);
  auto* label = new QLabel(q(text), &box);
  label->setTextFormat(Qt::PlainText);
  label->setAlignment(Qt::AlignCenter);
  label->setFont(windowsFont(QStringLiteral("Microsoft Sans Serif"), 10, true));
  label->setFrameStyle(QFrame::Panel | QFrame::Raised);
  label->setMargin(12);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(label);
  box.adjustSize();
  if (QWidget* owner = box.parentWidget()) {
    box.move(owner->geometry().center() - box.rect().center());
  } else if (QScreen* screen = QApplication::primaryScreen()) {
    box.move(screen->availableGeometry().center() - box.rect().center());
  }
  box.show();
  QApplication::processEvents();
  standFor(milliseconds);
}

void standFor(int milliseconds) {
  using namespace std::chrono;
  const auto until = appClock().now() + std::chrono::milliseconds(std::max(0, milliseconds));
  while (appClock().now() < until) {
    QApplication::processEvents(QEventLoop::AllEvents, 10);
    const auto left = duration_cast<std::chrono::milliseconds>(until - appClock().now());
    appClock().sleepFor(std::min(left, std::chrono::milliseconds(10)));
  }
}

void QtPrompter::status(const std::string& text) {
  if (statusSink_) statusSink_(text);
}

std::optional<PrintSetup> QtPrompter::choosePrinter(const std::string& caption,
                                                    const PrintSetup& current) {
  QPrinter printer(QPrinter::HighResolution);
  applyPrintSetup(current, printer);
  PrinterDialog dialog(&printer, ownerWindow());
  if (!caption.empty()) dialog.setWindowTitle(q(caption));
  dialog.setOption(QAbstractPrintDialog::PrintToFile, true);
  dialog.setOption(QAbstractPrintDialog::PrintPageRange, true);
  if (dialog.exec() != QDialog::Accepted) return std::nullopt;
  PrintSetup out;
  out.printerName = s(printer.printerName());
  if (printer.outputFormat() == QPrinter::PdfFormat) out.outputFile = s(printer.outputFileName());
  out.copies = printer.copyCount();
  if (printer.printRange() == QPrinter::PageRange) {
    out.fromPage = printer.fromPage();
    out.toPage = printer.toPage();
  }
  out.landscape = printer.pageLayout().orientation() == QPageLayout::Landscape;
  return out;
}

void QtPrompter::beep() { QApplication::beep(); }

}  // namespace vexa::gui
