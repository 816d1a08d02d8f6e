#include "controls/ui/hyperlink.h"

#include <QMouseEvent>

#include "platform/prompt/prompter.h"
#include "platform/rt/strings.h"
#include "platform/win/external_programs.h"

namespace vexa::controls {

namespace {

// How long the opener is watched for its answer: 100 checks, 100 ms apart.
constexpr int kWatchPeriodMs = 100;
constexpr int kWatchChecks = 100;

}  // namespace

FIXEDTEXTHYPERLINK::FIXEDTEXTHYPERLINK(QWidget* parent, const QString& caption)
    : QLabel(caption, parent) {
  QPalette pal = palette();
  pal.setColor(QPalette::WindowText, Qt::blue);
  pal.setColor(QPalette::Window, Qt::white);
  setPalette(pal);
  setAutoFillBackground(true);
  watch_.setInterval(kWatchPeriodMs);
  connect(&watch_, &QTimer::timeout, this, [this] { watchOpener(); });
}

std::string FIXEDTEXTHYPERLINK::target() const {
  return rt::IsBlank(LINK) ? text().toStdString() : LINK;
}

void FIXEDTEXTHYPERLINK::MOUSEENTER() { setCursor(Qt::PointingHandCursor); }

void FIXEDTEXTHYPERLINK::MOUSEEXIT() { unsetCursor(); }

void FIXEDTEXTHYPERLINK::mousePressEvent(QMouseEvent* event) {
  if (event->button() == Qt::LeftButton) open();
  QLabel::mousePressEvent(event);
}

void FIXEDTEXTHYPERLINK::open() {
  opening_ = target();
  opener_ = win::startExternalProcess(win::ExternalProgram::ShellOpen, {opening_});
  watchTicks_ = 0;
  if (opener_) watch_.start();
}

void FIXEDTEXTHYPERLINK::watchOpener() {
  if (!opener_) {
    watch_.stop();
    return;
  }
  if (const auto code = opener_->exitCode()) {
    watch_.stop();
    opener_.reset();
    if (*code != 0) errorBox("The link could not be opened:\n" + opening_);
  } else if (++watchTicks_ >= kWatchChecks) {
    // Still running: the opener shows the target itself; it is let go.
    watch_.stop();
    opener_.reset();
  }
}

}  // namespace vexa::controls
