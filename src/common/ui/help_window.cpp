/*
 * Runs the program's single help window, held in a guarded pointer that empties when the window is
 * destroyed, so the next request builds a new one. Topics map to pages of the compiled-in help
 * resource. showTopic falls back to the index with a note, and showPage scrolls instead of
 * reloading when only the anchor changes on the same page. While a modal dialog runs, the window
 * is reparented into it because the dialog blocks other windows; when the dialog finishes, the
 * window goes back to the dialog's owner.
 */
#include "common/ui/help_window.h"

#include <QAction>
#include <QDialog>
#include <QShortcut>
#include <QKeySequence>
#include <QLabel>
#include <QPointer>
#include <QTextBrowser>
#include <QTextDocument>
#include <QToolBar>
#include <QVBoxLayout>

#include "common/help_topics.h"
#include "platform/gui/screen_fit.h"
#include "version.h"

// Q_INIT_RESOURCE cannot be used inside a namespace, so the help resource is registered from this
// file-level function, which the constructor calls before any page loads.
static void registerHelpBook() { Q_INIT_RESOURCE(help); }

namespace vexa {
namespace {

QPointer<HelpWindow>& current() {
  static QPointer<HelpWindow> window;
  return window;
}

}  // namespace

QUrl helpPageUrl(std::string_view page) {
  // For example, page "feeds.html#units" gives qrc:/help/feeds.html#units.
  return QUrl(QStringLiteral("qrc:/help/") + QString::fromUtf8(page.data(), static_cast<qsizetype>(page.size())));
}

HelpWindow::HelpWindow(QWidget* owner) : QWidget(owner, Qt::Window) {
  registerHelpBook();
  setObjectName(QStringLiteral("HELPWINDOW"));
  setWindowTitle(QStringLiteral(VEXA_PROGRAM_TITLE " Help"));
  // The help window is left out when the program decides to quit after its last window closes.
  setAttribute(Qt::WA_QuitOnClose, false);

  auto* bar = new QToolBar(this);
  bar->setToolButtonStyle(Qt::ToolButtonTextOnly);
  back_ = bar->addAction(QStringLiteral("< &Back"));
  back_->setShortcut(QKeySequence::Back);
  back_->setToolTip(QStringLiteral("Back to the page shown before"));
  forward_ = bar->addAction(QStringLiteral("&Forward >"));
  forward_->setShortcut(QKeySequence::Forward);
  forward_->setToolTip(QStringLiteral("Forward again"));
  bar->addSeparator();
  contents_ = bar->addAction(QStringLiteral("&Contents"));
  contents_->setToolTip(QStringLiteral("Contents of the help"));
  index_ = bar->addAction(QStringLiteral("&Index"));
  index_->setToolTip(QStringLiteral("Index of the help"));

  browser_ = new QTextBrowser(this);
  browser_->setObjectName(QStringLiteral("helpPageBrowser"));
  browser_->setAccessibleName(QStringLiteral("Help page"));
  browser_->setOpenExternalLinks(false);
  browser_->setSearchPaths({QStringLiteral(":/help")});
  browser_->document()->setDefaultStyleSheet(
      QStringLiteral("h1, h2, h3 { color: #1f4e79; } th { background-color: #dde7f0; }"));

  auto* status = new QLabel(this);
  status->setObjectName(QStringLiteral("helpStatusLabel"));
  status->hide();

  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  layout->addWidget(bar);
  layout->addWidget(browser_, 1);
  layout->addWidget(status);

  // Both history buttons start disabled and then follow the browser's backwardAvailable and
  // forwardAvailable signals.
  back_->setEnabled(false);
  forward_->setEnabled(false);
  connect(back_, &QAction::triggered, browser_, &QTextBrowser::backward);
  connect(forward_, &QAction::triggered, browser_, &QTextBrowser::forward);
  connect(browser_, &QTextBrowser::backwardAvailable, back_, &QAction::setEnabled);
  connect(browser_, &QTextBrowser::forwardAvailable, forward_, &QAction::setEnabled);
  connect(contents_, &QAction::triggered, this, [this] { showTopic(kHelpContentsTopic); });
  connect(index_, &QAction::triggered, this, [this] { showTopic(kHelpIndexTopic); });
  // Any page change hides the missing-page note.
  connect(browser_, &QTextBrowser::sourceChanged, status, [status] { status->hide(); });
  resize(780, 600);
}

void HelpWindow::showTopic(std::string_view topic) {
  const std::string page = helpPageOf(topic);
  auto* status = findChild<QLabel*>(QStringLiteral("helpStatusLabel"));
  if (page.empty()) {
    showPage(helpPageOf(kHelpIndexTopic));
    // The note is shown after showPage, because the page change hides it.
    status->setText(QStringLiteral("The help has no page named \"%1\"; the index is shown.")
                        .arg(QString::fromUtf8(topic.data(), static_cast<qsizetype>(topic.size()))));
    status->show();
    return;
  }
  showPage(page);
}

void HelpWindow::showPage(std::string_view page) {
  const QUrl url = helpPageUrl(page);
  // The same page again with another anchor only scrolls; an unchanged address would not.
  if (browser_->source().adjusted(QUrl::RemoveFragment) == url.adjusted(QUrl::RemoveFragment) &&
      url.hasFragment()) {
    browser_->scrollToAnchor(url.fragment());
    return;
  }
  browser_->setSource(url);
}

std::string HelpWindow::currentPage() const {
  // Only the file name is returned: qrc:/help/feeds.html#units gives feeds.html.
  return browser_->source().fileName().toStdString();
}

namespace {

// A new help window at its usual size, centred over its owner window (or the screen), whole
// inside the screen's available geometry.
void placeHelpWindow(HelpWindow* window) {
  const QMargins frame = gui::assumedFrame();
  // The assumed frame margins are added so that the outer frame, not just the client area, is
  // centred and kept on screen.
  QRect outer(QPoint(), window->size().grownBy(frame));
  const QWidget* owner = window->parentWidget();
  outer.moveCenter(owner ? owner->frameGeometry().center() : gui::availableArea(window).center());
  gui::keepOuterGeometry(window, outer, /*insideScreen=*/true);
}

}  // namespace

HelpWindow* openHelpOnTopic(std::string_view topic, QWidget* owner) {
  QPointer<HelpWindow>& window = current();
  if (!window) {
    // A new window is owned by the owner's top-level window; later calls reuse it and keep its
    // position.
    window = new HelpWindow(owner ? owner->window() : nullptr);
    placeHelpWindow(window);
  }
  window->showTopic(topic);
  window->show();
  // A minimized window is restored before it is raised and activated.
  if (window->isMinimized()) window->showNormal();
  window->raise();
  window->activateWindow();
  return window;
}

HelpWindow* openHelpWindow() { return current(); }

HelpWindow* showDialogHelp(QDialog& dialog, std::string_view topic) {
  // A modal dialog leaves input only to its own windows: the help window joins it.
  if (HelpWindow* open = current(); open && !dialog.isAncestorOf(open)) {
    const QRect at = open->geometry();
    // setParent hides the widget and can move it, so the geometry is saved and put back;
    // openHelpOnTopic then shows the window again.
    open->setParent(&dialog, Qt::Window);
    open->setGeometry(at);
  }
  HelpWindow* help = openHelpOnTopic(topic, &dialog);
  // One way back per dialog, however often F1 is pressed in it.
  if (help->parentWidget() == &dialog && !dialog.property("helpReturns").toBool()) {
    dialog.setProperty("helpReturns", true);
    QPointer<QDialog> from = &dialog;
    QPointer<HelpWindow> moved = help;
    QPointer<QWidget> owner = dialog.parentWidget() ? dialog.parentWidget()->window() : nullptr;
    // A single-shot connection with the help window as context fires once per dialog run and is
    // dropped if the help window is destroyed first. The window goes back to the dialog's owner
    // window in the same place, and is shown again only if it was visible.
    QObject::connect(&dialog, &QDialog::finished, help, [from, moved, owner] {
      if (from) from->setProperty("helpReturns", false);
      if (!moved) return;
      const QRect at = moved->geometry();
      const bool shown = moved->isVisible();
      moved->setParent(owner, Qt::Window);
      moved->setGeometry(at);
      if (shown) moved->show();
    }, Qt::SingleShotConnection);
  }
  return help;
}

void installDialogHelp(QDialog& dialog, const char* topic) {
  auto* key = new QShortcut(QKeySequence(Qt::Key_F1), &dialog);
  key->setContext(Qt::WindowShortcut);
  // The topic pointer is stored in the lambda, so the string must live as long as the dialog; the
  // shortcut belongs to the dialog and is destroyed with it.
  QObject::connect(key, &QShortcut::activated, &dialog, [&dialog, topic] { showDialogHelp(dialog, topic); });
}

}  // namespace vexa
