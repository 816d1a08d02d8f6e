/*
 * Links a search edit and its magnifier button to a search method of an enclosing object, found by
 * name through Qt's meta-object system and called directly. The button reaches the search through
 * its edit's runDoubleClickAction, so both paths share one lookup. Also implements a display edit
 * that adds up elapsed time over start and stop cycles and refreshes its text from a QTimer.
 */
#include "controls/ui/search_edit.h"

#include <QMetaMethod>
#include <QMouseEvent>

#include "controls/timer_display.h"
#include "controls/ui/side_button.h"
#include "platform/gui/icons.h"
#include "platform/prompt/clock.h"

namespace vexa::controls {

namespace {

// The first method of `owner` named `name` (case ignored) taking an object and a text.
std::optional<QMetaMethod> searchMethod(const QObject* owner, const QString& name) {
  const QMetaObject* meta = owner->metaObject();
  for (int i = 0; i < meta->methodCount(); ++i) {
    const QMetaMethod m = meta->method(i);
    if (QString::fromLatin1(m.name()).compare(name, Qt::CaseInsensitive) != 0) continue;
    // Only methods with exactly two parameters, the second a QString, pass here. The first
    // parameter is then compared by type name, so any other pointer type is rejected.
    if (m.parameterCount() != 2 || m.parameterMetaType(1) != QMetaType::fromType<QString>()) continue;
    const QByteArray first = m.parameterTypeName(0);
    if (first == "QObject*" || first == "QWidget*") return m;
  }
  return std::nullopt;
}

}  // namespace

SearchButton::SearchButton(QWidget* parent, SearchEdit* edit) : PictureButton(parent), ownerEdit(edit) {
  setObjectName(QStringLiteral("searchEditButton"));
  // A picture only: a screen reader reads the button by what it does (it runs the search of its edit).
  setAccessibleName(QStringLiteral("Search"));
  upPicture = gui::bitmap(QStringLiteral("IBM_MAGNIFUP"));
  downPicture = gui::bitmap(QStringLiteral("IBM_MAGNIFDN"));
  connect(this, &QAbstractButton::clicked, this, [this] {
    if (ownerEdit && !ownerEdit->isReadOnly()) ownerEdit->runDoubleClickAction();
  });
}

SearchEdit::SearchEdit(QWidget* parent) : FormattedEdit(parent) {}

SearchButton* SearchEdit::button() const { return qobject_cast<SearchButton*>(sideButton.data()); }

void SearchEdit::attachButton() {
  // A second call returns before a new button is even created.
  if (sideButton) return;
  attachSideButton(this, new SearchButton(parentWidget(), this), 10103, sideButton);
}

bool SearchEdit::runDoubleClickAction() {
  const QString name = QString::fromStdString(searchMethodName);
  // The lookup climbs the QObject parent chain and stops at the first object with a matching
  // method, so a nearer owner hides any farther one.
  for (QObject* owner = parent(); owner; owner = owner->parent()) {
    const auto method = searchMethod(owner, name);
    if (!method) continue;
    const QString current = text();
    // The argument has to be passed as the declared parameter type for invoke to match it, hence
    // the two branches.
    if (method->parameterTypeName(0) == "QWidget*") {
      method->invoke(owner, Qt::DirectConnection, Q_ARG(QWidget*, this), Q_ARG(QString, current));
    } else {
      method->invoke(owner, Qt::DirectConnection, Q_ARG(QObject*, this), Q_ARG(QString, current));
    }
    return true;
  }
  return false;
}

void SearchEdit::mouseDoubleClickEvent(QMouseEvent* event) {
  event->accept();
  runDoubleClickAction();
}

TimerDisplayEdit::TimerDisplayEdit(QWidget* parent) : FormattedEdit(parent) {
  setReadOnly(true);
  setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  connect(&timer_, &QTimer::timeout, this, [this] { showTime(); });
}

double TimerDisplayEdit::elapsedSeconds() const {
  auto total = done_;
  // While running, the live span since the last start is added to what earlier runs stored, e.g. 3
  // s from a stopped run plus 2 s now gives 5.0.
  if (timer_.isActive()) total += appClock().now() - startTime_;
  return std::chrono::duration<double>(total).count();
}

TimerDisplayEdit& TimerDisplayEdit::start() {
  // A start while running is ignored, so startTime_ does not move and no time is lost.
  if (timer_.isActive()) return *this;
  timer_.start(interval_);
  startTime_ = appClock().now();
  return showTime();
}

TimerDisplayEdit& TimerDisplayEdit::stop() {
  if (!timer_.isActive()) return *this;
  // The current run is folded into done_ before stopping, because elapsedSeconds adds the live
  // span only while the timer is active.
  done_ += appClock().now() - startTime_;
  timer_.stop();
  return *this;
}

void TimerDisplayEdit::resetElapsed() {
  stop();
  done_ = {};
  setText(QStringLiteral("0"));
}

TimerDisplayEdit& TimerDisplayEdit::showTime() {
  // When timerText yields nothing, the previous text stays.
  if (const auto shown = timerText(style_, elapsedSeconds(), appTimeOfDay())) {
    setText(QString::fromStdString(*shown));
  }
  return *this;
}

}  // namespace vexa::controls
