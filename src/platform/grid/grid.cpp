#include "platform/grid/grid.h"

#include <QApplication>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>
#include <QScrollBar>
#include <QStyledItemDelegate>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>

#include "platform/grid/gridmodel.h"
#include "platform/gui/place_names.h"

namespace vexa::grid {

// ---------------------------------------------------------------------------------------------
// The item delegate: creates the cell editor (only when the start stage lets the edit begin)
// and hands its text to the model, which runs the rest of the protocol.

class GridDelegate : public QStyledItemDelegate {
 public:
  using QStyledItemDelegate::QStyledItemDelegate;

  QWidget* openEditor() const { return editor_.data(); }

  QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem&,
                        const QModelIndex& index) const override {
    auto* model = const_cast<GridModel*>(qobject_cast<const GridModel*>(index.model()));
    if (!model || !model->canStartEdit(index)) return nullptr;
    auto* editor = new QLineEdit(parent);
    editor->setFrame(false);
    // The editor is named by its column, and while it is open a screen reader reads the cell
    // with the text typed so far.
    editor->setAccessibleName(
        model->headerData(index.column(), Qt::Horizontal).toString().simplified());
    const QVariant align = index.data(Qt::TextAlignmentRole);
    if (align.isValid()) editor->setAlignment(align.value<Qt::Alignment>());
    const QPersistentModelIndex cell(index);
    model->setEditorText(cell, index.data(Qt::EditRole).toString());
    QObject::connect(editor, &QObject::destroyed, model, [model, cell] { model->clearEditorText(cell); });
    QObject::connect(editor, &QLineEdit::textEdited, editor, [editor, model, cell](const QString& text) {
      if (!cell.isValid()) return;
      const QString filtered = QString::fromStdString(model->typing(cell, text.toStdString()));
      if (filtered != text) {
        editor->setText(filtered);
        editor->setCursorPosition(static_cast<int>(filtered.size()));
      }
      model->setEditorText(cell, filtered);
    });
    editor_ = editor;
    return editor;
  }

  void setEditorData(QWidget* editor, const QModelIndex& index) const override {
    if (auto* line = qobject_cast<QLineEdit*>(editor)) line->setText(index.data(Qt::EditRole).toString());
  }

  void setModelData(QWidget* editor, QAbstractItemModel* model,
                    const QModelIndex& index) const override {
    if (auto* line = qobject_cast<QLineEdit*>(editor)) model->setData(index, line->text(), Qt::EditRole);
  }

 protected:
  void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override {
    QStyledItemDelegate::initStyleOption(option, index);
    if ((option->features & QStyleOptionViewItem::HasDecoration) && option->text.isEmpty()) {
      option->decorationAlignment = Qt::AlignCenter;
      option->decorationPosition = QStyleOptionViewItem::Top;
    }
  }

 private:
  mutable QPointer<QWidget> editor_;
};

// ---------------------------------------------------------------------------------------------
// The table view: routes keys, mouse presses and moves of the current cell to the grid.

class GridView : public QTableView {
 public:
  GridView(Grid* grid, GridDelegate* delegate, QWidget* parent)
      : QTableView(parent), grid_(grid), delegate_(delegate) {
    setItemDelegate(delegate_);
  }

  // The overlay that shows the first `count` columns of this view while the rest scrolls.
  void setOverlay(GridView* overlay, int count) {
    overlay_ = overlay;
    frozenCount_ = overlay ? count : 0;
  }
  bool frozen(int column) const {
    return overlay_ && overlay_->isVisible() && column < frozenCount_;
  }

  // The table's name for a screen reader: the one its window gave the grid (a label's text or
  // a tip), else the title of the window or pane it lies in. Taken again each time it shows, so
  // that a grid moved into another pane follows it, while a name given to the view stays.
  void nameFromPlace() { gui::nameByPlace(this, grid_->accessibleName()); }

  bool editing() const { return state() == QAbstractItemView::EditingState; }
  // True when an editor opened (the start stage may refuse it).
  bool openEditor(const QModelIndex& index) {
    edit(index, QAbstractItemView::AllEditTriggers, nullptr);
    return editing();
  }
  // Closes the open editor without storing what it holds.
  void dropEditor() {
    QWidget* editor = delegate_->openEditor();
    if (!editing() || !editor) return;
    editor->removeEventFilter(delegate_);
    closeEditor(editor, QAbstractItemDelegate::RevertModelCache);
  }
  void commitEditor() {
    QWidget* editor = delegate_->openEditor();
    if (!editing() || !editor) return;
    commitData(editor);
    closeEditor(editor, QAbstractItemDelegate::NoHint);
  }
  // The focus goes on from the grid to the next (or previous) control of the window.
  void leave(bool next) {
    setFocus(Qt::OtherFocusReason);
    focusNextPrevChild(next);
  }

 protected:
  // The viewport resized, its scroll range set anew: the columns kept in view come into it.
  void resizeEvent(QResizeEvent* event) override {
    QTableView::resizeEvent(event);
    grid_->showKeptColumns();
  }

  void keyPressEvent(QKeyEvent* event) override {
    if (!editing() && grid_->runKey(event->key(), event->modifiers() & ~Qt::KeypadModifier)) {
      event->accept();
      return;
    }
    QTableView::keyPressEvent(event);
  }


  void showEvent(QShowEvent* event) override {
    nameFromPlace();
    QTableView::showEvent(event);
  }

  // Tab and Shift+Tab in a cell editor store the cell and leave the grid, as they do on a cell;
  // the arrow keys move inside the grid. An editor that held its window's focus gives it back
  // to the grid, also when a message (a refused value) stood over the window while the cell was
  // stored: the focus stays in the cell the user was in, not on the control after the grid.
  void closeEditor(QWidget* editor, QAbstractItemDelegate::EndEditHint hint) override {
    const bool next = hint == QAbstractItemDelegate::EditNextItem;
    const bool previous = hint == QAbstractItemDelegate::EditPreviousItem;
    const bool held = editor && (editor->hasFocus() || window()->focusWidget() == editor);
    QTableView::closeEditor(editor, next || previous ? QAbstractItemDelegate::NoHint : hint);
    if (next || previous) {
      grid_->leaveGrid(next);
    } else if (held && focusPolicy() != Qt::NoFocus && window()->focusWidget() != this) {
      setFocus(Qt::OtherFocusReason);
    }
  }

  void mousePressEvent(QMouseEvent* event) override {
    QTableView::mousePressEvent(event);
    const QModelIndex index = indexAt(event->position().toPoint());
    MouseInfo info;
    info.button = event->button();
    if (index.isValid()) {
      info.column = index.column() + 1;
      info.recno = grid_->model()->recnoAt(index.row());
    }
    grid_->mouseButtonDown(info);
  }

  void currentChanged(const QModelIndex& current, const QModelIndex& previous) override {
    // The table tells a screen reader that its current cell has the focus; only the view that
    // has the keyboard may say so (not the frozen columns' copy of the same cell, not a grid
    // whose row follows its server while another control has the focus).
    if (hasFocus()) {
      QTableView::currentChanged(current, previous);
    } else {
      QAbstractItemView::currentChanged(current, previous);
    }
    grid_->viewCurrentChanged(current);
  }

  // A cell of a frozen column is edited in the overlay, where it can be seen.
  bool edit(const QModelIndex& index, EditTrigger trigger, QEvent* event) override {
    if (index.isValid() && frozen(index.column())) return overlay_->edit(index, trigger, event);
    return QTableView::edit(index, trigger, event);
  }

  // Moving left onto a column hidden under the frozen ones scrolls it into sight.
  QModelIndex moveCursor(CursorAction action, Qt::KeyboardModifiers modifiers) override {
    const QModelIndex next = QTableView::moveCursor(action, modifiers);
    if (overlay_ && overlay_->isVisible() && next.isValid() && !frozen(next.column())) {
      const int frozenWidth = overlay_->width();
      const int x = visualRect(next).left();
      if (x < frozenWidth) horizontalScrollBar()->setValue(horizontalScrollBar()->value() + x - frozenWidth);
    }
    return next;
  }

  // A frozen cell is always in sight sideways: only scroll up or down to it.
  void scrollTo(const QModelIndex& index, ScrollHint hint = EnsureVisible) override {
    if (!index.isValid() || !frozen(index.column())) {
      QTableView::scrollTo(index, hint);
      return;
    }
    const int sideways = horizontalScrollBar()->value();
    QTableView::scrollTo(index, hint);
    horizontalScrollBar()->setValue(sideways);
  }

 private:
  Grid* grid_;
  GridDelegate* delegate_;
  GridView* overlay_ = nullptr;
  int frozenCount_ = 0;
};

// ---------------------------------------------------------------------------------------------
// Footer rows under the table, cell for cell under the columns.

class FooterBar : public QWidget {
 public:
  FooterBar(Grid* grid, QTableView* view) : QWidget(grid), grid_(grid), view_(view) {}
  const CellStyle* style = nullptr;

 protected:
  void paintEvent(QPaintEvent*) override {
    const int rows = grid_->footerRows();
    if (rows <= 0 || !style) return;
    QPainter p(this);
    p.fillRect(rect(), palette().window());
    const QRect vp = view_->viewport()->geometry();
    const int left = view_->x() + vp.left() - x();
    p.setClipRect(QRect(left, 0, vp.width(), height()));
    p.setFont(style->font);
    const int rowHeight = height() / rows;
    const QHeaderView* header = view_->horizontalHeader();
    // Frozen columns stand still at the left; the others scroll with the table under them.
    const int frozen = std::min(grid_->frozenColumns(), grid_->columnCount());
    int frozenWidth = 0;
    for (int col = 0; col < frozen; ++col) frozenWidth += header->sectionSize(col);
    p.setClipRect(QRect(left + frozenWidth, 0, vp.width() - frozenWidth, height()));
    for (int col = frozen; col < grid_->columnCount(); ++col) {
      if (header->isSectionHidden(col)) continue;
      paintColumn(p, col, left + header->sectionViewportPosition(col), rowHeight);
    }
    p.setClipRect(QRect(left, 0, vp.width(), height()));
    for (int col = 0, cx = left; col < frozen; cx += header->sectionSize(col), ++col) {
      paintColumn(p, col, cx, rowHeight);
    }
  }

 private:
  void paintColumn(QPainter& p, int col, int cx, int rowHeight) {
    const int cw = view_->horizontalHeader()->sectionSize(col);
    for (int r = 0; r < grid_->footerRows(); ++r) {
      const QRect cell(cx, r * rowHeight, cw, rowHeight);
      if (style->background.isValid()) p.fillRect(cell, style->background);
      p.setPen(style->border.isValid() ? style->border : palette().mid().color());
      p.drawRect(cell.adjusted(0, 0, -1, -1));
      p.setPen(style->foreground);
        p.drawText(cell.adjusted(4, 0, -4, 0), static_cast<int>(style->alignment),
                 QString::fromStdString(grid_->footer(col + 1, r + 1)));
    }
  }

  Grid* grid_;
  QTableView* view_;
};

// ---------------------------------------------------------------------------------------------
// Grid

Grid::Grid(QWidget* parent) : QWidget(parent) {
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  model_ = new GridModel(this);
  delegate_ = new GridDelegate(this);
  view_ = new GridView(this, delegate_, this);
  view_->setModel(model_);
  view_->setSelectionMode(QAbstractItemView::SingleSelection);
  view_->setSelectionBehavior(QAbstractItemView::SelectItems);
  // Spreadsheet-style editing: typing on a cell starts its editor, as do F2 and a double click.
  view_->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed |
                         QAbstractItemView::AnyKeyPressed);
  view_->setWordWrap(false);
  // Tab leaves the grid for the next control, so that every control of a window is reached by
  // the keyboard; the arrow keys move from cell to cell.
  view_->setTabKeyNavigation(false);
  view_->setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
  view_->verticalHeader()->hide();
  view_->verticalHeader()->setDefaultSectionSize(view_->fontMetrics().height() + 6);
  view_->horizontalHeader()->setSectionsMovable(false);
  view_->horizontalHeader()->setHighlightSections(false);
  layout->addWidget(view_);
  footer_ = new FooterBar(this, view_);
  footerStyle_.alignment = Qt::AlignRight | Qt::AlignVCenter;
  footer_->style = &footerStyle_;
  footer_->hide();
  layout->addWidget(footer_);
  auto repaintFooter = [this] { footer_->update(); };
  connect(view_->horizontalHeader(), &QHeaderView::sectionResized, footer_, repaintFooter);
  connect(view_->horizontalScrollBar(), &QScrollBar::valueChanged, footer_, repaintFooter);
  connect(view_->horizontalHeader(), &QHeaderView::geometriesChanged, footer_, repaintFooter);
  connect(view_->horizontalHeader(), &QHeaderView::sectionResized, this, [this] { placeOverlay(); });
  connect(view_->horizontalHeader(), &QHeaderView::geometriesChanged, this, [this] { placeOverlay(); });
  view_->installEventFilter(this);
  setFocusProxy(view_);
  // Named from the start, and again when the grid moves into a window: a screen reader (or a
  // check of the window before it shows) finds the table named already.
  installEventFilter(this);
  view_->nameFromPlace();
}

bool Grid::eventFilter(QObject* watched, QEvent* event) {
  if (watched == view_ && event->type() == QEvent::Resize) placeOverlay();
  if (watched == this && event->type() == QEvent::ParentChange) view_->nameFromPlace();
  return QWidget::eventFilter(watched, event);
}

void Grid::keepColumnsInView(int first, int last) {
  keptFirst_ = first;
  keptLast_ = last;
  showKeptColumns();
}

void Grid::showKeptColumns() {
  const int count = columnCount();
  if (keptFirst_ < 1 || keptLast_ < keptFirst_ || keptLast_ > count || !view_->isVisible()) return;
  const QHeaderView* header = view_->horizontalHeader();
  const int first = keptFirst_ - 1;
  const int last = keptLast_ - 1;
  const int frozen = overlay_ && !overlay_->isHidden() ? std::min(frozenCount_, count) : 0;
  int frozenWidth = 0;
  for (int col = 0; col < frozen; ++col) frozenWidth += header->sectionSize(col);
  const int room = view_->viewport()->width();
  const int end = header->sectionPosition(last) + header->sectionSize(last);
  QScrollBar* bar = view_->horizontalScrollBar();
  const int now = bar->value();
  if (header->sectionPosition(first) - now >= frozenWidth && end - now <= room) return;
  // The least scroll that shows them, with a whole column next to the frozen ones.
  int scroll = 0;
  for (int col = frozen; col <= first; ++col) {
    if (view_->isColumnHidden(col)) continue;
    scroll = header->sectionPosition(col) - frozenWidth;
    if (end - scroll <= room) break;
  }
  bar->setValue(std::max(scroll, 0));
}

void Grid::setFrozenColumns(int count) {
  frozenCount_ = std::max(count, 0);
  if (frozenCount_ > 0 && !overlay_) {
    // The frozen columns are a second view of the same rows laid over the left of the table,
    // with a delegate of its own: a view takes every editor its delegate reports as its own, so
    // a shared delegate would hand each edit of one view to the other as well.
    overlay_ = new GridView(this, new GridDelegate(this), view_);
    overlay_->setModel(model_);
    overlay_->setSelectionModel(view_->selectionModel());
    overlay_->setFocusPolicy(Qt::NoFocus);
    overlay_->setFrameShape(QFrame::NoFrame);
    overlay_->setEditTriggers(view_->editTriggers());
    overlay_->setWordWrap(false);
    overlay_->verticalHeader()->hide();
    overlay_->horizontalHeader()->setSectionsMovable(false);
    overlay_->horizontalHeader()->setHighlightSections(false);
    overlay_->horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    overlay_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    overlay_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    overlay_->setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    view_->setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    view_->viewport()->stackUnder(overlay_);
    connect(overlay_->verticalScrollBar(), &QScrollBar::valueChanged, view_->verticalScrollBar(),
            &QScrollBar::setValue);
    connect(view_->verticalScrollBar(), &QScrollBar::valueChanged, overlay_->verticalScrollBar(),
            &QScrollBar::setValue);
    connect(model_, &QAbstractItemModel::modelReset, this, [this] { placeOverlay(); });
    connect(model_, &QAbstractItemModel::columnsInserted, this, [this] { placeOverlay(); });
    connect(model_, &QAbstractItemModel::columnsRemoved, this, [this] { placeOverlay(); });
  }
  view_->setOverlay(overlay_, frozenCount_);
  applyStyle();
  applyLayout();
}

// Lays the overlay over the frozen columns, with their widths and the table's caption height.
void Grid::placeOverlay() {
  if (!overlay_) return;
  const int frozen = std::min(frozenCount_, columnCount());
  if (frozen == 0 || columnCount() == frozen) {
    overlay_->hide();
    footerChanged();
    return;
  }
  int width = 0;
  for (int col = 0; col < columnCount(); ++col) {
    overlay_->setColumnHidden(col, col >= frozen);
    if (col < frozen) {
      overlay_->setColumnWidth(col, view_->columnWidth(col));
      width += view_->columnWidth(col);
    }
  }
  overlay_->horizontalHeader()->setFixedHeight(view_->horizontalHeader()->height());
  overlay_->verticalHeader()->setDefaultSectionSize(view_->verticalHeader()->defaultSectionSize());
  overlay_->setGeometry(view_->frameWidth() + view_->verticalHeader()->width(), view_->frameWidth(),
                        width, view_->viewport()->height() + view_->horizontalHeader()->height());
  overlay_->verticalScrollBar()->setValue(view_->verticalScrollBar()->value());
  overlay_->show();
  footerChanged();
}

Grid::~Grid() {
  // The table, its header and scroll bar and the model are children that the QWidget base
  // deletes after this body, when this object is no longer a Grid: what they signal while they
  // go (a header resized as it is torn down) must not reach the grid's handlers.
  view_->removeEventFilter(this);
  view_->horizontalHeader()->disconnect(this);
  view_->horizontalHeader()->disconnect(footer_);
  view_->horizontalScrollBar()->disconnect(footer_);
  model_->disconnect(this);
  // Nothing more reaches the owner's rules once the grid goes: an open editor is dropped
  // (owners store pending edits before they close) and the server is let go.
  view_->dropEditor();
  if (overlay_) overlay_->dropEditor();
  if (server_ && clientId_) server_->unregisterClient(clientId_);
  model_->setServer(nullptr);
}

void Grid::use(std::shared_ptr<ArrayServer> server) {
  if (server_ && clientId_) server_->unregisterClient(clientId_);
  clientId_ = 0;
  server_ = std::move(server);
  std::vector<Column> columns;
  if (server_) {
    for (const ArrayField& f : server_->dbStruct()) {
      Column c = Column::data(f.name, f.name);
      c.width = f.length;
      columns.push_back(std::move(c));
    }
  }
  model_->setColumns({});
  model_->setServer(server_);
  model_->setColumns(std::move(columns));
  if (server_) {
    clientId_ = server_->registerClient(
        [this](ArrayNotify code, const std::string& description) { return notify(code, description); });
  }
  applyLayout();
  followServer();
}

ArrayServer* Grid::server() const { return server_.get(); }
QTableView* Grid::view() const { return view_; }

// ---- columns

int Grid::columnCount() const { return model_->columnsCount(); }
Column& Grid::column(int pos) { return model_->column(pos - 1); }
const Column& Grid::column(int pos) const { return model_->column(pos - 1); }
int Grid::columnPos(std::string_view name) const { return model_->columnIndex(name) + 1; }

void Grid::setColumns(std::vector<Column> columns) {
  model_->setColumns(std::move(columns));
  applyLayout();
  followServer();
}

void Grid::openColumn(Column column, int pos) {
  model_->insertGridColumn(pos <= 0 ? columnCount() : pos - 1, std::move(column));
  applyLayout();
}

void Grid::closeColumn(int pos) {
  model_->removeGridColumn(pos - 1);
  applyLayout();
}

void Grid::columnChanged(int pos) {
  model_->columnChanged(pos - 1);
  applyLayout();
}

void Grid::addRowColor(ColorCondition condition) { model_->addRowColor(std::move(condition)); }
void Grid::setEditRules(EditRules rules) { model_->setEditRules(std::move(rules)); }

// ---- look

void Grid::setFooterRows(int rows) {
  footerRows_ = std::max(rows, 0);
  applyLayout();
}

void Grid::setFooter(int pos, int row, std::string text) {
  if (pos < 1 || pos > columnCount() || row < 1) return;
  auto& footers = column(pos).footers;
  if (static_cast<int>(footers.size()) < row) footers.resize(static_cast<std::size_t>(row));
  footers[static_cast<std::size_t>(row - 1)] = std::move(text);
  footerChanged();
}

std::string Grid::footer(int pos, int row) const {
  if (pos < 1 || pos > columnCount() || row < 1) return {};
  const auto& footers = column(pos).footers;
  return row <= static_cast<int>(footers.size()) ? footers[static_cast<std::size_t>(row - 1)]
                                                 : std::string();
}

void Grid::setCaptionStyle(const CellStyle& style) {
  captionStyle_ = style;
  applyStyle();
  applyLayout();
}

void Grid::setFooterStyle(const CellStyle& style) {
  footerStyle_ = style;
  applyLayout();
}

void Grid::setCaptionHeight(int pixels) {
  captionHeight_ = std::max(pixels, 0);
  applyLayout();
}

void Grid::setFooterHeight(int pixels) {
  footerHeight_ = std::max(pixels, 0);
  applyLayout();
}

void Grid::setGridLineColor(const QColor& color) {
  gridLineColor_ = color;
  applyStyle();
}

void Grid::applyStyle() {
  QString sheet;
  if (gridLineColor_.isValid()) {
    sheet += QStringLiteral("QTableView { gridline-color: %1; }").arg(gridLineColor_.name());
  }
  for (GridView* v : {view_, overlay_}) {
    if (v) applyStyleTo(v, sheet);
  }
}

void Grid::applyStyleTo(QTableView* v, const QString& sheet) {
  v->setStyleSheet(sheet);
  QHeaderView* header = v->horizontalHeader();
  if (captionStyle_) {
    QString section = QStringLiteral("QHeaderView::section { color: %1; padding: 1px;")
                          .arg(captionStyle_->foreground.name());
    if (captionStyle_->background.isValid()) {
      section += QStringLiteral(" background-color: %1;").arg(captionStyle_->background.name());
    }
    if (captionStyle_->border.isValid()) {
      section += QStringLiteral(" border: 1px solid %1;").arg(captionStyle_->border.name());
    }
    header->setStyleSheet(section + " }");
    header->setFont(captionStyle_->font);
    header->setDefaultAlignment(captionStyle_->alignment);
  } else {
    header->setStyleSheet({});
  }
}

// Column widths from the width in characters and the caption, caption and footer heights.
void Grid::applyLayout() {
  QHeaderView* header = view_->horizontalHeader();
  const QFontMetrics cellMetrics(view_->font());
  const QFontMetrics captionMetrics(header->font());
  const int charWidth = std::max(cellMetrics.horizontalAdvance(QLatin1Char('0')), 1);
  int captionLines = 1;
  for (int i = 0; i < columnCount(); ++i) {
    const Column& c = model_->column(i);
    int chars = c.width;
    if (chars <= 0 && server_ && c.kind == ColumnKind::Data) {
      chars = server_->fieldLen(server_->fieldPos(c.name));
    }
    int px = std::max(chars, 1) * charWidth + 10;
    const QStringList lines = model_->headerData(i, Qt::Horizontal).toString().split('\n');
    captionLines = std::max(captionLines, static_cast<int>(lines.size()));
    for (const QString& line : lines) px = std::max(px, captionMetrics.horizontalAdvance(line) + 14);
    if (!c.captionPicture.isNull()) px = std::max(px, c.captionPicture.width() + 10);
    if (c.kind == ColumnKind::Check) px = std::max(px, 26);
    header->setSectionResizeMode(i, c.resizable ? QHeaderView::Interactive : QHeaderView::Fixed);
    header->resizeSection(i, px);
  }
  header->setFixedHeight(captionHeight_ > 0 ? captionHeight_
                                            : captionLines * captionMetrics.height() + 8);
  const int rowHeight =
      footerHeight_ > 0 ? footerHeight_ : QFontMetrics(footerStyle_.font).height() + 6;
  footer_->setFixedHeight(footerRows_ * rowHeight);
  footer_->setVisible(footerRows_ > 0);
  placeOverlay();
  footerChanged();
}

// The footer rows are painted; a screen reader reads them from the bar's name and description:
// each column's caption with its footer text, a row a line.
void Grid::footerChanged() {
  footer_->update();
  QStringList rows;
  for (int r = 1; r <= footerRows_; ++r) {
    QStringList cells;
    for (int pos = 1; pos <= columnCount(); ++pos) {
      const QString text = QString::fromStdString(footer(pos, r)).simplified();
      if (text.isEmpty() || view_->isColumnHidden(pos - 1)) continue;
      const QString caption = QString::fromStdString(column(pos).caption).simplified();
      cells << (caption.isEmpty() ? text : caption + QStringLiteral(": ") + text);
    }
    if (!cells.isEmpty()) rows << cells.join(QStringLiteral("; "));
  }
  footer_->setAccessibleName(footerRows_ > 0 ? QStringLiteral("Totals") : QString());
  footer_->setAccessibleDescription(rows.join(QLatin1Char('\n')));
}

// ---- keys

void Grid::bindKey(int key, Qt::KeyboardModifiers modifiers, std::function<void()> handler) {
  std::erase_if(keys_, [&](const KeyBinding& k) { return k.key == key && k.modifiers == modifiers; });
  if (handler) keys_.push_back({key, modifiers, std::move(handler)});
}

void Grid::leaveGrid(bool next) { view_->leave(next); }

bool Grid::runKey(int key, Qt::KeyboardModifiers modifiers) {
  for (const KeyBinding& k : keys_) {
    if (k.key == key && k.modifiers == modifiers) {
      auto handler = k.handler;  // the handler may rebind keys
      handler();
      return true;
    }
  }
  return false;
}

// ---- current cell and following the server

long Grid::currentRecord() const {
  return server_ && !server_->eof() ? server_->recNo() : 0;
}

int Grid::currentColumn() const {
  const QModelIndex current = view_->currentIndex();
  if (current.isValid()) return current.column() + 1;
  return columnCount() > 0 ? 1 : 0;
}

void Grid::setCurrentColumn(int pos) {
  if (pos < 1 || pos > columnCount()) return;
  int row = view_->currentIndex().row();
  if (row < 0 && server_) row = model_->rowOf(server_->recNo());
  if (row < 0) row = 0;
  if (row < model_->rowCount()) view_->setCurrentIndex(model_->index(row, pos - 1));
}

bool Grid::isActive() const { return view_->hasFocus() || isAncestorOf(QApplication::focusWidget()); }

// Puts the view's current cell on the server's current row.
void Grid::followServer() {
  if (following_ || !server_ || server_->eof()) return;
  const int row = model_->rowOf(server_->recNo());
  if (row < 0 || columnCount() == 0) return;
  const QModelIndex current = view_->currentIndex();
  const int col = current.isValid() ? current.column() : 0;
  const QModelIndex target = model_->index(row, col);
  if (current == target) return;
  following_ = true;
  view_->setCurrentIndex(target);
  following_ = false;
}

// The user moved the current cell: the server follows (a client may refuse the move).
void Grid::viewCurrentChanged(const QModelIndex& current) {
  if (following_ || !server_ || !current.isValid()) return;
  const long recno = model_->recnoAt(current.row());
  if (server_->recNo() == recno && !server_->eof()) return;
  following_ = true;
  server_->goTo(recno);
  following_ = false;
  if (server_->recNo() != recno) QTimer::singleShot(0, this, [this] { followServer(); });
}

// ---- editing

bool Grid::startEdit(long recno, int pos) {
  const QModelIndex index = model_->index(model_->rowOf(recno), pos - 1);
  if (!index.isValid()) return false;
  view_->setCurrentIndex(index);
  view_->openEditor(index);
  return isEditing();
}

bool Grid::isEditing() const { return view_->editing() || (overlay_ && overlay_->editing()); }

void Grid::commitEdit() {
  view_->commitEditor();
  if (overlay_) overlay_->commitEditor();
}

bool Grid::editCell(long recno, int pos, const std::string& typed) {
  const QModelIndex index = model_->index(model_->rowOf(recno), pos - 1);
  if (!index.isValid() || !model_->canStartEdit(index)) return false;
  return model_->editCell(index, typed);
}

bool Grid::checked(int pos, long recno) const { return model_->checked(pos - 1, recno); }
void Grid::setChecked(int pos, long recno, bool on) { model_->setChecked(pos - 1, recno, on); }
int Grid::checkedCount(int pos) const { return model_->checkedCount(pos - 1); }
void Grid::uncheckAll(int pos) { model_->uncheckAll(pos - 1); }

void Grid::refresh() {
  model_->sync();
  followServer();
  footerChanged();
  view_->viewport()->update();
}

std::optional<bool> Grid::notify(ArrayNotify code, const std::string&) {
  if (!server_) return std::nullopt;
  switch (code) {
    case ArrayNotify::IntentToMove:
      // The server is about to move: the value being typed goes into the row it belongs to.
      if (!model_->storing() && isEditing()) commitEdit();
      break;
    case ArrayNotify::FieldChange:
      model_->recordChanged(server_->recNo());
      break;
    case ArrayNotify::RecordChange:
      if (model_->rowCount() != server_->recCount() || server_->filterActive() ||
          server_->setDeleted()) {
        model_->sync();
      }
      followServer();
      break;
    default:
      refresh();
      break;
  }
  return std::nullopt;
}

void Grid::mouseButtonDown(const MouseInfo&) {}

}  // namespace vexa::grid
