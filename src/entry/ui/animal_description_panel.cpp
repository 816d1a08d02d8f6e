#include "entry/ui/animal_description_panel.h"

#include <QGridLayout>
#include <QLabel>
#include <QScrollBar>

namespace vexa::entry {

namespace {

// Room between two columns of lines, in average character widths.
constexpr int kColumnGap = 3;

}  // namespace

AnimalDescriptionPanel::AnimalDescriptionPanel(QWidget* box, const QFont& font, int rows)
    : QScrollArea(box), sheet_(new QWidget), grid_(new QGridLayout(sheet_)), font_(font), rows_(rows) {
  setObjectName(QStringLiteral("ANIDESC_PANEL"));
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
    // Below the frame's title, inside its border.
    const int title = box->fontMetrics().height();
    const int side = box->fontMetrics().averageCharWidth();
    setGeometry(QRect(side, title, box->width() - 2 * side, box->height() - title - 2));
    show();
  }
}

void AnimalDescriptionPanel::setLines(const std::vector<std::string>& lines, const QString& empty) {
  for (QLabel* label : labels_) delete label;
  labels_.clear();
  QStringList texts;
  for (const std::string& line : lines) texts.push_back(QString::fromStdString(line));
  if (texts.isEmpty() && !empty.isEmpty()) texts.push_back(empty);
  for (int i = 0; i < texts.size(); ++i) {
    auto* label = new QLabel(texts[i], sheet_);
    label->setObjectName(QStringLiteral("FT_ADESC%1").arg(i + 1));
    label->setFont(font_);
    label->setTextFormat(Qt::PlainText);
    label->setToolTip(texts[i]);
    grid_->addWidget(label, i % rows_, i / rows_);
    labels_.push_back(label);
  }
  grid_->activate();
  sheet_->adjustSize();
  horizontalScrollBar()->setValue(0);
}

void AnimalDescriptionPanel::resizeEvent(QResizeEvent* event) {
  QScrollArea::resizeEvent(event);
  sheet_->adjustSize();
}

}  // namespace vexa::entry
