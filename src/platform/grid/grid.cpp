#include "platform/grid/grid.h"

#include <QApplication>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>
#include <QScrollBar>
#include <QStyledItemDelegate>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>

#include "platform/grid/gridmodel.h"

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
    const QVariant align = index.data(Qt::TextAlignmentRole);
    if (align.isValid()) editor->setAlignment(align.value<Qt::Alignment>());
    const QPersistentModelIndex cell(index);
    QObject::connect(editor, &QLineEdit::textEdited, editor, [editor, model, cell](const QString& text) {
      if (!cell.isValid()) return;
      const QString filtered = QString::fromStdString(model->typing(cell, text.toStdString()));
      if (filtered != text) {
        editor->setText(filtered);
        editor->setCursorPosition(static_cast<int>(filtered.size()));
      }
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
  GridView(Grid* grid, GridDelegate* delegate) : QTableView(grid), grid_(grid), delegate_(delegate) {
    delegate_->setParent(this);
    setItemDelegate(delegate_);
  }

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

 protected:
  void keyPressEvent(QKeyEvent* event) override {
    if (!editing() && grid_->runKey(event->key(), event->modifiers() & ~Qt::KeypadModifier)) {
      event->accept();
      return;
    }
    QTableView::keyPressEvent(event);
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
    QTableView::currentChanged(current, previous);
    grid_->viewCurrentChanged(current);
  }

 private:
  Grid* grid_;
  GridDelegate* delegate_;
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
    for (int col = 0; col < grid_->columnCount(); ++col) {
      if (header->isSectionHidden(col)) continue;
      const int cx = left + header->sectionViewportPosition(col);
      const int cw = header->sectionSize(col);
      for (int r = 0; r < rows; ++r) {
        const QRect cell(cx, r * rowHeight, cw, rowHeight);
        if (style->background.isValid()) p.fillRect(cell, style->background);
        p.setPen(style->border.isValid() ? style->border : palette().mid().color());
        p.drawRect(cell.adjusted(0, 0, -1, -1));
        p.setPen(style->foreground);
        p.drawText(cell.adjusted(4, 0, -4, 0), static_cast<int>(style->alignment),
                   QString::fromStdString(grid_->footer(col + 1, r + 1)));
      }
    }
  }

 private:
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
  view_ = new GridView(this, new GridDelegate(this));
  view_->setModel(model_);
  view_->setSelectionMode(QAbstractItemView::SingleSelection);
  view_->setSelectionBehavior(QAbstractItemView::SelectItems);
  // Spreadsheet-style editing: typing on a cell starts its editor, as do F2 and a double click.
  view_->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed |
                         QAbstractItemView::AnyKeyPressed);
  view_->setWordWrap(false);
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
  setFocusProxy(view_);
}

Grid::~Grid() {
  // Nothing more reaches the owner's rules once the grid goes: an open editor is dropped
  // (owners store pending edits before they close) and the server is let go.
  view_->dropEditor();
  if (server_ && clientId_) server_->unregisterClient(clientId_);
  model_->setServer(nullptr);
}

void Grid::use(std::shared_ptr<BARRAYSERVER> server) {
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

BARRAYSERVER* Grid::server() const { return server_.get(); }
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
  footer_->update();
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
  view_->setStyleSheet(sheet);
  QHeaderView* header = view_->horizontalHeader();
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
  footer_->update();
}

// ---- keys

void Grid::bindKey(int key, Qt::KeyboardModifiers modifiers, std::function<void()> handler) {
  std::erase_if(keys_, [&](const KeyBinding& k) { return k.key == key && k.modifiers == modifiers; });
  if (handler) keys_.push_back({key, modifiers, std::move(handler)});
}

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
  return view_->openEditor(index);
}

bool Grid::isEditing() const { return view_->editing(); }
void Grid::commitEdit() { view_->commitEditor(); }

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
  footer_->update();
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
