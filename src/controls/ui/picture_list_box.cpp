/*
 * Keeps a node list (nodes_) beside the QListWidget rows. Each node added gets an id, stored in
 * its item's UserRole data, a row where nodes_ places it, and a picture kept in images_ under that
 * id. A delegate passes all row painting to drawRow, which asks rowLook whether and how to draw
 * each row from focus, selection, mouse state and the active index. While the box has the focus,
 * the active index follows the current row when it is also selected; changingRows_ keeps inserts,
 * removals and clears from moving it.
 */
#include "controls/ui/picture_list_box.h"

#include <QApplication>
#include <QKeyEvent>
#include <QPainter>
#include <QStyledItemDelegate>

namespace vexa::controls {

namespace {

// Draws every row through the list box.
class RowDelegate final : public QStyledItemDelegate {
 public:
  // Parented to the box, so it is deleted together with it.
  explicit RowDelegate(PictureListBox* box) : QStyledItemDelegate(box), box_(box) {}

  void paint(QPainter* painter, const QStyleOptionViewItem& option,
             const QModelIndex& index) const override {
    painter->save();
    // Selection comes from the style option, the caret from the box's current row.
    box_->drawRow(*painter, option.rect, index.row(), option.state & QStyle::State_Selected,
                  box_->currentRow() == index.row());
    painter->restore();
  }

  QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex&) const override {
    // Every row is imageBoxHeight tall; with uniform item sizes set, the view can take that height
    // for all rows.
    return QSize(option.rect.width(), box_->imageBoxHeight);
  }

 private:
  PictureListBox* box_;
};

}  // namespace

bool drawCentredLines(QPainter& painter, const QString& text, const QRect& rect, int flags) {
  // The text block is measured first, then the target is moved down so the block is centred
  // vertically in rect and cut to the block's height.
  const QRect block = painter.boundingRect(rect, Qt::AlignLeft | Qt::AlignTop, text);
  QRect target = rect;
  target.moveTop(centredBlockTop(rect.top(), rect.height(), block.height()));
  target.setHeight(block.height());
  painter.drawText(target, flags | Qt::AlignLeft | Qt::AlignTop, text);
  return true;
}

PictureListBox::PictureListBox(QWidget* parent) : QListWidget(parent) {
  setItemDelegate(new RowDelegate(this));
  setUniformItemSizes(true);
  setSelectionMode(QAbstractItemView::SingleSelection);
  // The light-grey ground is this list box's alone.
  QPalette pal = palette();
  // Base is the colour behind empty space; the rows themselves paint with the application palette.
  pal.setColor(QPalette::Base, QColor(192, 192, 192));
  setPalette(pal);
  // Removal can be vetoed through the owner's vetoRemoval, which receives this box.
  nodes_.vetoRemoval = [this] { return vetoRemoval && vetoRemoval(*this); };
  const auto noteActive = [this] {
    // The active index moves only on changes made while the box has the focus, and only when the
    // current row is also the selected one.
    if (!changingRows_ && hasFocus_ && currentRow() >= 0 && selectedRow() == currentRow()) {
      nodes_.activeIndex = currentRow();
    }
  };
  connect(this, &QListWidget::currentRowChanged, this, noteActive);
  connect(this, &QListWidget::itemSelectionChanged, this, noteActive);
}

PictureListBox::~PictureListBox() = default;

std::int32_t PictureListBox::addNode(const QString& text, std::any value, BitmapImage image,
                                    int kind, const QString& file, std::optional<int> row) {
  const std::int32_t id =
      nodes_.addNode(text.toStdString(), std::move(value), kind, file.toStdString(), row);
  images_[id] = std::move(image);
  auto* item = new QListWidgetItem;
  item->setData(Qt::UserRole, id);
  // The flag stops the row signals of the insert from resetting the active index.
  changingRows_ = true;
  insertItem(nodes_.rowOf(id), item);
  changingRows_ = false;
  return id;
}

PictureListBox& PictureListBox::removeNode(std::optional<std::int32_t> id) {
  // Without an id, the active node is removed.
  const std::int32_t target = id.value_or(nodes_.activeId());
  // The row is looked up before removal, since the node is gone afterwards.
  const int row = nodes_.rowOf(target);
  if (nodes_.removeNode(target)) {
    // The active row stays where it was: it now names the row that followed.
    changingRows_ = true;
    // takeItem hands the item back to the caller, so it is deleted here.
    delete takeItem(row);
    changingRows_ = false;
    images_.erase(target);
  }
  return *this;
}

void PictureListBox::clearNodes() {
  nodes_.clearNodes();
  images_.clear();
  changingRows_ = true;
  clear();
  changingRows_ = false;
}

BitmapImage PictureListBox::imageOf(std::int32_t id) const {
  const auto it = images_.find(id);
  // An unknown id gives an empty image.
  return it == images_.end() ? BitmapImage{} : it->second;
}

int PictureListBox::selectedRow() const {
  const auto rows = selectionModel()->selectedRows();
  // The first selected row, or -1; single selection allows at most one.
  return rows.isEmpty() ? -1 : rows.first().row();
}

void PictureListBox::drawRow(QPainter& painter, const QRect& rowRect, int row, bool selected,
                            bool caret) const {
  const BitmapNode* node = nodes_.nodeAt(row);
  if (!node) return;
  // Focus drawing is asked for only on the caret row of a box that has the focus.
  const bool focusRequest = hasFocus_ && caret;
  const RowLook look =
      rowLook(focusRequest ? kFocusAction : kDrawEntireAction,
              (focusRequest ? kFocusState : 0u) | (selected ? kSelectedState : 0u), hasFocus_,
              mouseDown_, row, nodes_.activeIndex);
  // rowLook can leave a row undrawn.
  if (!look.draw) return;

  const QPalette system = QApplication::palette();
  painter.fillRect(rowRect, system.color(look.highlight ? QPalette::Highlight : QPalette::Base));
  painter.setPen(system.color(look.highlight ? QPalette::HighlightedText : QPalette::Text));
  QRect textRect = rowRect;
  // The text starts right of the image box.
  textRect.setLeft(textLeft(rowRect.left(), imageBoxWidth));
  const QString text = QString::fromStdString(node->text);
  if (multiLine) {
    // In multi-line mode ';' splits lines: "Name;Size" draws two lines, centred as one block.
    drawCentredLines(painter, QString(text).replace(QLatin1Char(';'), QLatin1Char('\n')), textRect);
  } else {
    painter.drawText(textRect, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, text);
  }
  if (look.focusRect) {
    // The dotted focus rectangle round the whole row.
    painter.setPen(QPen(system.color(QPalette::Text), 0, Qt::DotLine));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(rowRect.adjusted(0, 0, -1, -1));
  }
  // The image is drawn last, over the row's fill, from the row's top-left corner.
  drawImage(painter, rowRect, *node);
}

void PictureListBox::drawImage(QPainter& painter, const QRect& rowRect, const BitmapNode& node) const {
  const BitmapImage image = imageOf(node.id);
  const QRect box(0, 0, imageBoxWidth, imageBoxHeight);
  // Kind 1 is a stored pixmap, 2 a stored icon, 4 a picture file; any other kind, or a stored
  // image of the other variant, draws no image.
  switch (node.kind) {
    case 1:
      if (const auto* pm = std::get_if<QPixmap>(&image)) {
        // Cut to the image box from the pixmap's top-left, never scaled.
        painter.drawPixmap(rowRect.topLeft(), *pm, box);
      }
      break;
    case 2:
      if (const auto* icon = std::get_if<QIcon>(&image)) {
        const Point at = iconOrigin(rowRect.left(), rowRect.top(), imageBoxWidth, imageBoxHeight);
        // Icons are painted at 32 by 32, from the origin that iconOrigin gives.
        icon->paint(&painter, QRect(at.x, at.y, 32, 32));
      }
      break;
    case 4: {
      // Loaded from the file on every paint.
      const QPixmap fromFile(QString::fromStdString(node.file));
      if (!fromFile.isNull()) painter.drawPixmap(rowRect.topLeft(), fromFile, box);
      break;
    }
    default:
      break;
  }
}

void PictureListBox::keyPressEvent(QKeyEvent* event) {
  std::optional<int> to;
  switch (event->key()) {
    // Up and Down step from the selected row, not from the current row; an empty result from
    // rowAfter or rowBefore leaves the row as it is.
    case Qt::Key_Down: to = rowAfter(selectedRow(), count()); break;
    case Qt::Key_Up: to = rowBefore(selectedRow()); break;
    // Delete removes the active node, unless the veto refuses.
    case Qt::Key_Delete: removeNode(); event->accept(); return;
    default: QListWidget::keyPressEvent(event); return;
  }
  if (to) setCurrentRow(*to);
  event->accept();
}

void PictureListBox::mousePressEvent(QMouseEvent* event) {
  // Set before the base handler, so repaints during the press already see the button down.
  mouseDown_ = true;
  QListWidget::mousePressEvent(event);
}

void PictureListBox::mouseReleaseEvent(QMouseEvent* event) {
  mouseDown_ = false;
  QListWidget::mouseReleaseEvent(event);
}

void PictureListBox::mouseDoubleClickEvent(QMouseEvent* event) {
  event->accept();
  const int row = selectedRow();
  // A double click needs a selected row; the value of that row's node goes to onDoubleClick.
  if (row < 0) return;
  const BitmapNode* node = nodes_.nodeAt(row);
  if (node && onDoubleClick) onDoubleClick(*this, node->value);
}

void PictureListBox::focusInEvent(QFocusEvent* event) {
  hasFocus_ = true;
  // Gaining the focus makes the selected current row active at once, since the signal handler acts
  // only while hasFocus_ is set.
  if (currentRow() >= 0 && selectedRow() == currentRow()) nodes_.activeIndex = currentRow();
  QListWidget::focusInEvent(event);
  // The whole viewport is repainted, because the focus changes how rows are drawn.
  viewport()->update();
}

void PictureListBox::focusOutEvent(QFocusEvent* event) {
  hasFocus_ = false;
  QListWidget::focusOutEvent(event);
  viewport()->update();
}

}  // namespace vexa::controls
