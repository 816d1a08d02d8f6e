/*
 * Label coloured blue on white that acts as a link. The hover callbacks set the hand cursor and
 * remove it again. A left press passes target() to win::openWatched with a failure message that
 * includes the link, and the press then still goes to QLabel.
 */
#include "controls/ui/hyperlink.h"

#include <QMouseEvent>

#include "platform/rt/strings.h"
#include "platform/win/external_programs.h"

namespace vexa::controls {

HyperlinkLabel::HyperlinkLabel(QWidget* parent, const QString& caption)
    : QLabel(caption, parent) {
  QPalette pal = palette();
  pal.setColor(QPalette::WindowText, Qt::blue);
  pal.setColor(QPalette::Window, Qt::white);
  setPalette(pal);
  // Without auto-fill, QLabel would not paint the white window colour behind the text.
  setAutoFillBackground(true);
}

std::string HyperlinkLabel::target() const {
  // A blank linkAddress, as rt::IsBlank judges it, makes the caption text the target.
  return rt::IsBlank(linkAddress) ? text().toStdString() : linkAddress;
}

void HyperlinkLabel::mouseEntered() { setCursor(Qt::PointingHandCursor); }

void HyperlinkLabel::mouseExited() { unsetCursor(); }

void HyperlinkLabel::mousePressEvent(QMouseEvent* event) {
  if (event->button() == Qt::LeftButton) open();
  // Runs for every button, after open, so the base handler still sees the press.
  QLabel::mousePressEvent(event);
}

void HyperlinkLabel::open() {
  // The desktop's opener is watched as every opener is: one that gives up is told.
  const std::string link = target();
  win::openWatched(win::ExternalProgram::ShellOpen, link, "The link could not be opened:\n" + link);
}

}  // namespace vexa::controls
