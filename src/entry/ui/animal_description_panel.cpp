/*
 * Shows a list of text lines in columns, inside a scroll area laid over a group-box frame rather
 * than placed in it. The panel is a sibling of the frame, stacked just above it, and an event
 * filter on the frame keeps its geometry and visibility in step with the frame. setLines replaces
 * every label, filling each column top to bottom with rows_ lines before starting the next column.
 * With no vertical room to scroll, the mouse wheel scrolls the columns sideways instead.
 */
#include "entry/ui/animal_description_panel.h"

#include <QCoreApplication>
#include <QEvent>
#include <QGridLayout>
#include <QLabel>
#include <QScrollBar>
#include <QWheelEvent>

namespace vexa::entry {

namespace {

// Room between two columns of lines, in average character widths.
constexpr int kColumnGap = 3;

// The widget just above `w` among its siblings, or nothing when `w` is the top one.
QWidget* siblingAbove(QWidget* w) {
  // Qt keeps siblings in stacking order, later ones drawn on top, so the first widget after w in
  // the children list is the one just above it; top-level windows are skipped.
  QWidget* parent = w ? w->parentWidget() : nullptr;
  if (!parent) return nullptr;
  bool seen = false;
  for (QObject* child : parent->children()) {
    if (child == w) {
      seen = true;
    } else if (seen && child->isWidgetType() && !static_cast<QWidget*>(child)->isWindow()) {
      return static_cast<QWidget*>(child);
    }
  }
  return nullptr;
}

}  // namespace

AnimalDescriptionPanel::AnimalDescriptionPanel(QWidget* box, const QFont& font, int rows)
    : QScrollArea(box ? box->parentWidget() : nullptr),
      box_(box),
      sheet_(new QWidget),
      grid_(new QGridLayout(sheet_)),
      font_(font),
      rows_(rows) {
  setObjectName(QStringLiteral("animalDescriptionPanel"));
  setFrameShape(QFrame::NoFrame);
  setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  setWidgetResizable(false);
  grid_->setContentsMargins(0, 0, 0, 0);
  grid_->setVerticalSpacing(0);
  grid_->setHorizontalSpacing(QFontMetrics(font_).averageCharWidth() * kColumnGap);
  grid_->setSizeConstraint(QLayout::SetFixedSize);
  setWidget(sheet_);
  // The frame's own background shows through.
  setAutoFillBackground(false);
  viewport()->setAutoFillBackground(false);
  sheet_->setAutoFillBackground(false);
  if (box) {
    // Just above the frame: over its inside, under every control placed on the frame after it.
    if (QWidget* above = siblingAbove(box); above && above != this) stackUnder(above);
    box->installEventFilter(this);
    followFrame();
  }
}

void AnimalDescriptionPanel::followFrame() {
  if (!box_) return;
  // Below the frame's title, inside its border.
  const int title = box_->fontMetrics().height();
  const int side = box_->fontMetrics().averageCharWidth();
  const QRect frame = box_->geometry();
  // Example: a frame at (10, 20) of 200 by 100 with a 14-pixel title height and 6-pixel character
  // width gives a panel at (16, 34) of 188 by 84.
  setGeometry(QRect(frame.x() + side, frame.y() + title, frame.width() - 2 * side, frame.height() - title - 2));
  setVisible(!box_->isHidden());
}

bool AnimalDescriptionPanel::eventFilter(QObject* watched, QEvent* event) {
  if (watched == box_) {
    switch (event->type()) {
      case QEvent::Move:
      case QEvent::Resize:
      case QEvent::Show:
      case QEvent::Hide:
      case QEvent::FontChange:
        followFrame();
        break;
      default:
        break;
    }
  }
  // The event is never consumed, so the frame still handles its own moves and resizes.
  return QScrollArea::eventFilter(watched, event);
}

void AnimalDescriptionPanel::wheelEvent(QWheelEvent* event) {
  const QScrollBar* down = verticalScrollBar();
  if (down->maximum() > down->minimum()) {
    QScrollArea::wheelEvent(event);
    return;
  }
  // The wheel event goes to the horizontal scroll bar directly.
  QCoreApplication::sendEvent(horizontalScrollBar(), event);
}

void AnimalDescriptionPanel::setLines(const std::vector<std::string>& lines, const QString& empty) {
  for (QLabel* label : labels_) delete label;
  labels_.clear();
  QStringList texts;
  for (const std::string& line : lines) texts.push_back(QString::fromStdString(line));
  // An empty list shows the `empty` text as its only line, unless that is empty too.
  if (texts.isEmpty() && !empty.isEmpty()) texts.push_back(empty);
  for (int i = 0; i < texts.size(); ++i) {
    auto* label = new QLabel(texts[i], sheet_);
    label->setObjectName(QStringLiteral("descriptionLine%1Label").arg(i + 1));
    label->setFont(font_);
    label->setTextFormat(Qt::PlainText);
    label->setToolTip(texts[i]);
    // rows_ must be above 0. Line i goes to row i % rows_ and column i / rows_: with 3 rows, the
    // fifth line (i = 4) lands in row 1 of column 1.
    grid_->addWidget(label, i % rows_, i / rows_);
    labels_.push_back(label);
  }
  grid_->activate();
  sheet_->adjustSize();
  // Each new set of lines starts scrolled to the first column.
  horizontalScrollBar()->setValue(0);
}

void AnimalDescriptionPanel::resizeEvent(QResizeEvent* event) {
  QScrollArea::resizeEvent(event);
  // The fixed-size layout sets the sheet's size, so it is refit after each resize of the panel.
  sheet_->adjustSize();
}

}  // namespace vexa::entry
