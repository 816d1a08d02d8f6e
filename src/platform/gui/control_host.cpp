#include "platform/gui/control_host.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QButtonGroup>
#include <QCheckBox>
#include <QAbstractItemView>
#include <QComboBox>
#include <QEvent>
#include <QFocusEvent>
#include <QGroupBox>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTabWidget>
#include <QTextEdit>
#include <QTreeWidget>

#include "platform/gui/icons.h"
#include "platform/gui/text_edits.h"

namespace vexa::gui {

namespace {

Qt::Alignment alignmentOf(unsigned style, Qt::Alignment vertical) {
  Qt::Alignment a = (style & kCentered) ? Qt::AlignHCenter
                    : (style & kRight)  ? Qt::AlignRight
                                        : Qt::AlignLeft;
  return a | ((style & kVCentered) ? Qt::AlignVCenter : vertical);
}

QWidget* standardWidget(Kind kind, QWidget* parent) {
  switch (kind) {
    case Kind::FixedText:
    case Kind::FixedBitmap: return new QLabel(parent);
    case Kind::Edit: return new QLineEdit(parent);
    case Kind::MultiEdit: return new PlainTextEdit(parent);
    case Kind::RichEdit: return new TextEdit(parent);
    case Kind::PushButton:
    case Kind::DefaultButton: return new QPushButton(parent);
    case Kind::CheckBox: return new QCheckBox(parent);
    case Kind::RadioButton: return new QRadioButton(parent);
    case Kind::RadioGroup:
    case Kind::GroupBox: return new QGroupBox(parent);
    case Kind::ComboList:
    case Kind::ComboEdit: return new QComboBox(parent);
    case Kind::ListBox: return new QListWidget(parent);
    case Kind::ListView: return new QTreeWidget(parent);
    case Kind::TabControl: return new QTabWidget(parent);
    case Kind::ProgressBar: return new QProgressBar(parent);
    case Kind::Custom: return new QWidget(parent);
  }
  return new QWidget(parent);
}

// The property that holds the name a control took from its tooltip, so that a later tooltip
// renames it while a name given otherwise stays.
const char* const kTipName = "vexaTipName";

// A control into which the user types or in which he chooses a value: a screen reader needs its
// name to tell one such control from the next.
bool isField(const QWidget* w) {
  return qobject_cast<const QLineEdit*>(w) || qobject_cast<const QComboBox*>(w) ||
         qobject_cast<const QPlainTextEdit*>(w) || qobject_cast<const QTextEdit*>(w) ||
         qobject_cast<const QAbstractItemView*>(w) || qobject_cast<const QAbstractSpinBox*>(w);
}

// A field, or a check box that shows no text of its own: a label beside it names it. (A push
// button that shows a picture only is named by its tooltip.)
bool needsLabel(const QWidget* w) {
  if (auto* button = qobject_cast<const QAbstractButton*>(w)) {
    return button->isCheckable() && button->text().isEmpty();
  }
  return isField(w);
}

const QLabel* labelOf(const QWidget* w) {
  const QWidget* parent = w->parentWidget();
  if (!parent) return nullptr;
  for (const QObject* o : parent->children()) {
    if (auto* label = qobject_cast<const QLabel*>(o); label && label->buddy() == w) return label;
  }
  return nullptr;
}

bool hasLabel(const QWidget* w) { return labelOf(w) != nullptr; }

// The edit of an editable combo box is a part of its own to a screen reader: it takes the
// name of the combo box (its own, else its label's text).
void nameComboEdit(QWidget* w) {
  auto* combo = qobject_cast<QComboBox*>(w);
  if (!combo || !combo->lineEdit()) return;
  QString name = combo->accessibleName();
  if (const QLabel* label = labelOf(w); name.isEmpty() && label) name = plainCaption(label->text());
  combo->lineEdit()->setAccessibleName(name);
}

// The next or previous enabled page of the tab control a control lies on comes forward, with
// the focus in its first control: from every control, also one that takes the page keys for
// itself (a combo box searches its items by the typed text).
bool switchPage(QWidget* control, bool back) {
  QTabWidget* tabs = nullptr;
  for (QWidget* w = control->parentWidget(); w && !tabs; w = w->parentWidget()) tabs = qobject_cast<QTabWidget*>(w);
  if (!tabs || tabs->count() < 2) return false;
  const int count = tabs->count();
  int page = tabs->currentIndex();
  for (int pass = 0; pass < count; ++pass) {
    page = (page + (back ? count - 1 : 1)) % count;
    if (tabs->isTabEnabled(page)) break;
  }
  if (page == tabs->currentIndex()) return false;
  tabs->setCurrentIndex(page);
  QWidget* shown = tabs->currentWidget();
  for (QWidget* w = shown->nextInFocusChain(); w && w != shown; w = w->nextInFocusChain()) {
    if (shown->isAncestorOf(w) && w->isVisible() && w->isEnabled() && (w->focusPolicy() & Qt::TabFocus) &&
        !w->focusProxy()) {
      w->setFocus(back ? Qt::BacktabFocusReason : Qt::TabFocusReason);
      break;
    }
  }
  return true;
}

}  // namespace

bool switchTabPageByKey(QWidget* control, const QKeyEvent& key) {
  if (!control || !(key.modifiers() & Qt::ControlModifier)) return false;
  const bool shift = key.modifiers() & Qt::ShiftModifier;
  switch (key.key()) {
    case Qt::Key_Tab: return switchPage(control, shift);
    case Qt::Key_Backtab: return switchPage(control, true);
    case Qt::Key_PageDown: return !shift && switchPage(control, false);
    case Qt::Key_PageUp: return !shift && switchPage(control, true);
    default: return false;
  }
}

QString plainCaption(const QString& caption) {
  QString out;
  out.reserve(caption.size());
  for (qsizetype i = 0; i < caption.size(); ++i) {
    if (caption[i] == QLatin1Char('&') && i + 1 < caption.size()) ++i;  // "&&" keeps one
    out += caption[i];
  }
  return out.simplified();
}

ControlHost::ControlHost(QWidget* surface, const QFont& layoutFont)
    : QObject(surface), surface_(surface), font_(layoutFont), units_(layoutFont) {}

void ControlHost::build(std::span<const ControlSpec> controls, QWidget* parent) {
  if (!parent) parent = surface_;
  QWidget* previous = nullptr;
  for (const ControlSpec& spec : controls) {
    QWidget* w = create(spec, parent);
    if (previous && w->focusPolicy() != Qt::NoFocus) QWidget::setTabOrder(previous, w);
    if (w->focusPolicy() != Qt::NoFocus) {
      // A control with a companion (a path edit's browse button) ends the chain with it.
      auto* tail = w->property("tabTail").value<QWidget*>();
      previous = tail ? tail : w;
    }
  }
  labelFields(parent);
}

// Each field takes the static text that stands nearest before it on its row (its caption),
// else the one right above it (a column's caption), as its label: the label becomes the field's
// buddy (a screen reader reads the field by it, and the label's access letter moves the focus
// into the field). A label that already names one field gives the next its text as a name.
void ControlHost::labelFields(QWidget* parent) {
  // Static texts, and the texts of check boxes and radio buttons, which name a field that
  // stands right after them (the amount of a chosen option).
  std::vector<QWidget*> labels;
  for (const auto& c : order_) {
    QWidget* w = c.data();
    if (!w || w->parentWidget() != parent) continue;
    auto* option = qobject_cast<QAbstractButton*>(w);
    if (option && !option->isCheckable()) continue;
    if ((qobject_cast<QLabel*>(w) || option) && !plainCaption(ControlHost::text(w)).isEmpty()) {
      labels.push_back(w);
    }
  }
  const int sideGap = units_.toPixelsX(40);
  const int aboveGap = units_.toPixelsY(6);
  for (const auto& c : order_) {
    QWidget* w = c.data();
    if (!w || w->parentWidget() != parent || !needsLabel(w) || !w->accessibleName().isEmpty() ||
        hasLabel(w)) {
      continue;
    }
    const QRect field = w->geometry();
    QWidget* best = nullptr;
    int bestScore = 0;
    std::vector<QAbstractButton*> besideOptions;  // radio buttons that stand beside the field
    for (QWidget* label : labels) {
      const QRect r = label->geometry();
      int score = -1;
      const bool sameRow = r.top() <= field.bottom() && r.bottom() >= field.top();
      const bool sameColumn = r.left() <= field.right() && r.right() >= field.left();
      auto* option = qobject_cast<QAbstractButton*>(label);
      // An option names the amount beside it, a field of about its own height, not a large
      // text area whose side it happens to touch.
      const bool fits = !option || field.height() <= 2 * r.height();
      if (fits && sameRow && r.right() <= field.left() + 2 && field.left() - r.right() <= sideGap) {
        score = field.left() - r.right();
        if (qobject_cast<QRadioButton*>(label)) besideOptions.push_back(option);
      } else if (qobject_cast<QLabel*>(label) && sameColumn && r.bottom() <= field.top() + 2 &&
                 field.top() - r.bottom() <= aboveGap) {
        score = 10000 + field.top() - r.bottom();
      }
      if (score >= 0 && (!best || score < bestScore)) {
        best = label;
        bestScore = score;
      }
    }
    if (!best) continue;
    if (besideOptions.size() > 1 && qobject_cast<QRadioButton*>(best)) {
      // One field for whichever of the options beside it is chosen ("Crude Protein" or "True
      // Protein"): its name is the chosen option's.
      const auto rename = [w, besideOptions] {
        QAbstractButton* chosen = besideOptions.front();
        for (QAbstractButton* o : besideOptions) {
          if (o->isChecked()) chosen = o;
        }
        w->setAccessibleName(plainCaption(chosen->text()));
      };
      for (QAbstractButton* o : besideOptions) connect(o, &QAbstractButton::toggled, w, rename);
      rename();
      continue;
    }
    auto* label = qobject_cast<QLabel*>(best);
    if (label && !label->buddy()) {
      label->setBuddy(w);
    } else {
      w->setAccessibleName(plainCaption(ControlHost::text(best)));
    }
  }
  // A field still without a label takes a static text without a caption right before it on its
  // row (a caption the window fills in, the value a matching dialog asks for), else the name of
  // the field right above it in its column (a folder's file list under the folder's field).
  for (const auto& c : order_) {
    QWidget* w = c.data();
    if (!w || w->parentWidget() != parent || !isField(w) || !w->accessibleName().isEmpty() || hasLabel(w)) {
      continue;
    }
    const QRect field = w->geometry();
    QLabel* blank = nullptr;
    QWidget* above = nullptr;
    for (const auto& o : order_) {
      QWidget* other = o.data();
      if (!other || other == w || other->parentWidget() != parent) continue;
      const QRect r = other->geometry();
      auto* label = qobject_cast<QLabel*>(other);
      if (label && !label->buddy() && label->text().isEmpty() && label->pixmap().isNull() &&
          r.top() <= field.bottom() && r.bottom() >= field.top() && r.right() <= field.left() + 2 &&
          field.left() - r.right() <= sideGap) {
        blank = label;
      }
      if (isField(other) && r.left() <= field.right() && r.right() >= field.left() &&
          r.bottom() <= field.top() + 2 && field.top() - r.bottom() <= aboveGap) {
        above = other;
      }
    }
    if (blank) {
      blank->setBuddy(w);
    } else if (above) {
      const QLabel* label = labelOf(above);
      const QString name = label ? plainCaption(label->text()) : above->accessibleName();
      if (!name.isEmpty()) w->setAccessibleName(name);
    }
  }
  for (const auto& c : order_) {
    if (QWidget* w = c.data(); w && w->parentWidget() == parent) nameComboEdit(w);
  }
}

// A field without a label, or a button that shows only a picture, is named by its tooltip (or
// by the hyper label's description that stands for it), and follows it when it changes: the
// solution-state button's name is the state its tip tells.
void ControlHost::nameFromTip(QWidget* w) {
  auto* button = qobject_cast<QAbstractButton*>(w);
  if (button ? !button->text().isEmpty() : (!isField(w) || hasLabel(w))) return;
  // A name taken from the tip before, or from the window's title for want of a tip, gives way.
  const QString given = w->property(kTipName).toString();
  const QString byPlace = w->property("vexaPlaceName").toString();
  if (!w->accessibleName().isEmpty() && w->accessibleName() != given && w->accessibleName() != byPlace) return;
  QString tip = w->toolTip();
  if (tip.isEmpty() && w->property("useHLForToolTip").toBool()) {
    tip = w->property("hlDescription").toString();
  }
  tip = plainCaption(tip);
  w->setProperty(kTipName, tip);
  w->setAccessibleName(tip);
  nameComboEdit(w);
}

QWidget* ControlHost::create(const ControlSpec& spec, QWidget* parent) {
  QWidget* w = spec.factory ? spec.factory(parent) : standardWidget(spec.kind, parent);
  const QString name = QString::fromUtf8(spec.name);
  const QString caption = QString::fromUtf8(spec.caption);
  const QRect rect = units_.toPixels(spec.x, spec.y, spec.width, spec.height);
  w->setObjectName(name);
  w->setProperty("ctlId", spec.id);
  w->setFont(font_);
  w->setGeometry(rect);

  if (auto* label = qobject_cast<QLabel*>(w)) {
    label->setTextFormat(Qt::PlainText);
    if (spec.kind == Kind::FixedBitmap) {
      label->setPixmap(bitmap(caption));
      label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    } else {
      label->setText(caption);
      label->setWordWrap(true);  // static texts wrap at word boundaries
      label->setAlignment(alignmentOf(spec.style, Qt::AlignTop));
    }
    if (spec.style & kSunken) label->setFrameStyle(QFrame::StyledPanel | QFrame::Sunken);
  } else if (auto* edit = qobject_cast<QLineEdit*>(w)) {
    if (!caption.isEmpty()) edit->setText(caption);
    edit->setReadOnly(spec.style & kReadOnly);
    if (spec.style & kPassword) edit->setEchoMode(QLineEdit::Password);
    if (spec.style & (kRight | kCentered)) edit->setAlignment(alignmentOf(spec.style, Qt::AlignVCenter));
    if (spec.style & kNoBorder) edit->setFrame(false);
  } else if (auto* plain = qobject_cast<QPlainTextEdit*>(w)) {
    plain->setPlainText(caption);
    plain->setReadOnly(spec.style & kReadOnly);
  } else if (auto* rich = qobject_cast<QTextEdit*>(w)) {
    rich->setPlainText(caption);
    rich->setReadOnly(spec.style & kReadOnly);
  } else if (auto* radio = qobject_cast<QRadioButton*>(w)) {
    radio->setText(caption);
    placeRadio(radio, rect, spec.style, parent);
  } else if (auto* button = qobject_cast<QAbstractButton*>(w)) {
    button->setText(caption);
    if (auto* push = qobject_cast<QPushButton*>(w)) {
      push->setDefault(spec.kind == Kind::DefaultButton);
      push->setAutoDefault(false);
    }
  } else if (auto* group = qobject_cast<QGroupBox*>(w)) {
    group->setTitle(caption);
    // A frame draws behind the controls placed on it and takes no clicks.
    group->lower();
    group->setAttribute(Qt::WA_TransparentForMouseEvents);
    group->setFocusPolicy(Qt::NoFocus);
    if (spec.kind == Kind::RadioGroup) {
      auto* buttons = new QButtonGroup(w);
      buttons->setExclusive(true);
      radioFrames_.push_back({rect, parent, buttons});
      radioGroups_[name] = buttons;
    }
  } else if (auto* combo = qobject_cast<QComboBox*>(w)) {
    combo->setEditable(spec.kind == Kind::ComboEdit);
    if (combo->isEditable()) combo->setInsertPolicy(QComboBox::NoInsert);
    // The layout gives the dropped-down height; the closed box is one line high.
    combo->setGeometry(rect.x(), rect.y(), rect.width(),
                       std::min(rect.height(), combo->sizeHint().height()));
    combo->setMaxVisibleItems(std::max(3, rect.height() / std::max(1, combo->fontMetrics().height())));
    // The dropped-down list is as wide as its widest entry: a box narrower than its entries
    // never cuts one short.
    QAbstractItemView* view = combo->view();
    view->setTextElideMode(Qt::ElideNone);
    auto fitList = [combo, view] {
      const int scroll = combo->count() > combo->maxVisibleItems() ? view->verticalScrollBar()->sizeHint().width() : 0;
      view->setMinimumWidth(view->sizeHintForColumn(0) + 2 * view->frameWidth() + scroll);
    };
    QObject::connect(combo->model(), &QAbstractItemModel::rowsInserted, combo, fitList);
    QObject::connect(combo->model(), &QAbstractItemModel::rowsRemoved, combo, fitList);
    QObject::connect(combo->model(), &QAbstractItemModel::modelReset, combo, fitList);
    QObject::connect(combo->model(), &QAbstractItemModel::dataChanged, combo, fitList);
  } else if (auto* list = qobject_cast<QListWidget*>(w)) {
    list->setSortingEnabled(spec.style & kSorted);
  } else if (auto* tree = qobject_cast<QTreeWidget*>(w)) {
    tree->setRootIsDecorated(false);
    tree->setUniformRowHeights(true);
    tree->setProperty("checkBoxes", bool(spec.style & kCheckBoxes));
    tree->setSortingEnabled(spec.style & kSorted);
  } else if (auto* bar = qobject_cast<QProgressBar*>(w)) {
    bar->setTextVisible(false);
    bar->setRange(0, 100);
    bar->setValue(0);
  }

  if (spec.style & kNoTabStop) w->setFocusPolicy(Qt::ClickFocus);
  if (spec.style & kDisabled) w->setEnabled(false);
  if (spec.style & kHidden) w->hide();
  else w->show();

  if (spec.kind != Kind::RadioButton) lastWasRadio_ = false;
  order_.emplace_back(w);
  if (!name.isEmpty()) byName_[name] = w;
  if (spec.id != 0) byId_[spec.id] = w;
  wire(w, spec);
  if (auto* placed = dynamic_cast<PlacedControl*>(w)) placed->afterPlacement();
  return w;
}

void ControlHost::placeRadio(QWidget* button, const QRect& rect, unsigned style, QWidget* parent) {
  auto* radio = static_cast<QRadioButton*>(button);
  // Every radio button goes into an exclusive button group, whose rule then holds; the button
  // keeps Qt's own exclusivity, by which it is a radio button (not a check box) to a screen
  // reader and answers the arrow keys within its group.
  // A radio button inside a radio group's frame belongs to that group.
  for (auto it = radioFrames_.rbegin(); it != radioFrames_.rend(); ++it) {
    if (it->parent == parent && it->rect.contains(rect.center())) {
      it->group->addButton(radio);
      lastWasRadio_ = false;
      return;
    }
  }
  // Otherwise it belongs to the run of radio buttons it stands in.
  if (!lastWasRadio_ || lastParent_ != parent || (style & kGroupStart) || !currentRun_) {
    currentRun_ = new QButtonGroup(parent);
    currentRun_->setExclusive(true);
  }
  currentRun_->addButton(radio);
  lastParent_ = parent;
  lastWasRadio_ = true;
}

QWidget* ControlHost::addPage(const QString& tabControl, const QString& pageName,
                              const QString& caption, std::span<const ControlSpec> controls) {
  auto* tabs = control<QTabWidget>(tabControl);
  if (!tabs) return nullptr;
  auto* page = new QWidget;
  page->setObjectName(pageName);
  page->setFont(font_);
  tabs->addTab(page, caption);
  lastWasRadio_ = false;
  build(controls, page);
  lastWasRadio_ = false;
  byName_[pageName] = page;
  return page;
}

void ControlHost::wire(QWidget* w, const ControlSpec& spec) {
  (void)spec;
  w->installEventFilter(this);
  if (auto* button = qobject_cast<QAbstractButton*>(w)) {
    connect(button, &QAbstractButton::clicked, this, [this, w] { clicked(w); });
  } else if (auto* edit = qobject_cast<QLineEdit*>(w)) {
    connect(edit, &QLineEdit::textEdited, this, [this, w] { changed(w); });
  } else if (auto* plain = qobject_cast<QPlainTextEdit*>(w)) {
    connect(plain, &QPlainTextEdit::textChanged, this, [this, w, plain] {
      if (plain->document()->isModified()) changed(w);
    });
    plain->viewport()->installEventFilter(this);
  } else if (auto* rich = qobject_cast<QTextEdit*>(w)) {
    connect(rich, &QTextEdit::textChanged, this, [this, w, rich] {
      if (rich->document()->isModified()) changed(w);
    });
    rich->viewport()->installEventFilter(this);
  } else if (auto* combo = qobject_cast<QComboBox*>(w)) {
    connect(combo, &QComboBox::activated, this, [this, w](int) {
      changedMarks_[w] = true;
      selected(w);
    });
    if (combo->lineEdit()) {
      combo->lineEdit()->installEventFilter(this);
      connect(combo->lineEdit(), &QLineEdit::textEdited, this, [this, w] { changed(w); });
    }
  } else if (auto* list = qobject_cast<QListWidget*>(w)) {
    connect(list, &QListWidget::currentRowChanged, this, [this, w](int) {
      if (w->hasFocus()) {
        changedMarks_[w] = true;
        selected(w);
      }
    });
    connect(list, &QListWidget::itemDoubleClicked, this, [this, w] { doubleClicked(w); });
    connect(list, &QListWidget::itemActivated, this, [this, w] { clicked(w); });
  } else if (auto* tree = qobject_cast<QTreeWidget*>(w)) {
    connect(tree, &QTreeWidget::currentItemChanged, this, [this, w] {
      if (w->hasFocus()) {
        changedMarks_[w] = true;
        selected(w);
      }
    });
    connect(tree, &QTreeWidget::itemDoubleClicked, this, [this, w] { doubleClicked(w); });
  } else if (auto* tabs = qobject_cast<QTabWidget*>(w)) {
    connect(tabs, &QTabWidget::currentChanged, this, [this, w](int) { selected(w); });
  }
}

QWidget* ControlHost::controlOf(QObject* o) const {
  for (QObject* p = o; p; p = p->parent()) {
    if (p == surface_) return nullptr;
    auto* w = qobject_cast<QWidget*>(p);
    if (w && w->property("ctlId").isValid()) return w;
  }
  return nullptr;
}

bool ControlHost::eventFilter(QObject* watched, QEvent* event) {
  switch (event->type()) {
    case QEvent::FocusIn:
    case QEvent::FocusOut: {
      auto* fe = static_cast<QFocusEvent*>(event);
      if (fe->reason() == Qt::PopupFocusReason) break;
      QWidget* w = controlOf(watched);
      // Another window coming to the front (a message box shown by OK's check) takes the focus
      // for a while without the field being left: neither that nor the focus coming back is a
      // leave or an entry, else the box would bring up the field's own refusal a second time.
      if (w && w == watched && fe->reason() == Qt::ActiveWindowFocusReason) {
        if (event->type() == QEvent::FocusOut) {
          awayControls_.insert(w);
          break;
        }
        if (awayControls_.remove(w)) break;
      } else if (w && event->type() == QEvent::FocusIn) {
        awayControls_.remove(w);
      }
      // Inner widgets of a control (a combo box's edit) report through the control itself.
      if (w && w == watched) focused(w, event->type() == QEvent::FocusIn);
      break;
    }
    case QEvent::KeyPress: {
      if (switchTabPageByKey(controlOf(watched), *static_cast<QKeyEvent*>(event))) return true;
      break;
    }
    case QEvent::ToolTipChange:
      if (auto* w = qobject_cast<QWidget*>(watched); w && w == controlOf(watched)) nameFromTip(w);
      break;
    case QEvent::DynamicPropertyChange:
      if (static_cast<QDynamicPropertyChangeEvent*>(event)->propertyName() == "hlDescription") {
        if (auto* w = qobject_cast<QWidget*>(watched); w && w == controlOf(watched)) nameFromTip(w);
      }
      break;
    case QEvent::MouseButtonDblClick: {
      QWidget* w = controlOf(watched);
      if (w && (qobject_cast<QLineEdit*>(w) || qobject_cast<QComboBox*>(w) ||
                qobject_cast<QPlainTextEdit*>(w) || qobject_cast<QTextEdit*>(w) ||
                qobject_cast<QLabel*>(w))) {
        doubleClicked(w);
      }
      break;
    }
    default: break;
  }
  return QObject::eventFilter(watched, event);
}

QWidget* ControlHost::control(const QString& name) const {
  auto it = byName_.find(name);
  return it == byName_.end() ? nullptr : it->second.data();
}

QWidget* ControlHost::controlById(int id) const {
  auto it = byId_.find(id);
  return it == byId_.end() ? nullptr : it->second.data();
}

QWidget* ControlHost::firstField() const {
  for (const auto& c : order_) {
    QWidget* w = c.data();
    if (!w || !isField(w) || !w->isEnabled() || !(w->focusPolicy() & Qt::TabFocus)) continue;
    if (!w->isVisibleTo(surface_)) continue;
    if (auto* edit = qobject_cast<QLineEdit*>(w); edit && edit->isReadOnly()) continue;
    return w;
  }
  return nullptr;
}

QButtonGroup* ControlHost::radioGroup(const QString& name) const {
  auto it = radioGroups_.find(name);
  if (it != radioGroups_.end()) return it->second;
  if (auto* radio = qobject_cast<QRadioButton*>(control(name))) return radio->group();
  return nullptr;
}

void ControlHost::bind(const QString& name, Handler h) { clickHandlers_[name] = std::move(h); }

void ControlHost::bindChange(const QString& name, Handler h) {
  changeHandlers_[name] = std::move(h);
}

void ControlHost::bindDoubleClick(const QString& name, Handler h) {
  doubleClickHandlers_[name] = std::move(h);
}

void ControlHost::bindFocus(const QString& name, std::function<void(bool)> h) {
  focusHandlers_[name] = std::move(h);
}

void ControlHost::detach() {
  for (auto& w : order_) {
    if (w) w->removeEventFilter(this);
  }
  clickHandlers_.clear();
  changeHandlers_.clear();
  doubleClickHandlers_.clear();
  focusHandlers_.clear();
  focusAll_ = nullptr;
  editAll_ = nullptr;
  selectAll_ = nullptr;
  disconnect();
  for (auto& w : order_) {
    if (w) w->disconnect(this);
  }
}

namespace {
// Runs the handler bound to the name in the map; a copy runs, since the handler may rebind or
// close the window.
bool runHandler(const std::map<QString, ControlHost::Handler>& handlers, const QString& name) {
  auto it = handlers.find(name);
  if (it == handlers.end() || !it->second) return false;
  ControlHost::Handler h = it->second;
  h();
  return true;
}
}  // namespace

bool ControlHost::call(const QString& name) { return runHandler(clickHandlers_, name); }

bool ControlHost::hasHandler(const QString& name) const {
  auto it = clickHandlers_.find(name);
  return it != clickHandlers_.end() && it->second;
}

void ControlHost::clicked(QWidget* w) {
  changedMarks_[w] = true;
  call(w->objectName());
}

void ControlHost::changed(QWidget* w) {
  changedMarks_[w] = true;
  if (editAll_) editAll_({w, w->objectName(), false});
  runHandler(changeHandlers_, w->objectName());
}

void ControlHost::selected(QWidget* w) {
  if (selectAll_) selectAll_({w, w->objectName(), false});
  runHandler(changeHandlers_, w->objectName());
}

void ControlHost::doubleClicked(QWidget* w) { runHandler(doubleClickHandlers_, w->objectName()); }

void ControlHost::focused(QWidget* w, bool gained) {
  QPointer<QWidget> guard(w);
  if (focusAll_) focusAll_({w, w->objectName(), gained});
  if (!guard) return;
  auto it = focusHandlers_.find(w->objectName());
  if (it != focusHandlers_.end() && it->second) {
    auto h = it->second;
    h(gained);
  }
}

bool ControlHost::valueChanged(QWidget* control) {
  if (!control) return false;
  bool changed = false;
  auto mark = changedMarks_.find(control);
  if (mark != changedMarks_.end()) {
    changed = mark->second;
    mark->second = false;
  }
  if (auto* edit = qobject_cast<QLineEdit*>(control)) {
    changed = changed || edit->isModified();
    edit->setModified(false);
  } else if (auto* combo = qobject_cast<QComboBox*>(control); combo && combo->lineEdit()) {
    changed = changed || combo->lineEdit()->isModified();
    combo->lineEdit()->setModified(false);
  } else if (auto* plain = qobject_cast<QPlainTextEdit*>(control)) {
    changed = changed || plain->document()->isModified();
    plain->document()->setModified(false);
  } else if (auto* rich = qobject_cast<QTextEdit*>(control)) {
    changed = changed || rich->document()->isModified();
    rich->document()->setModified(false);
  }
  return changed;
}

QString ControlHost::text(const QWidget* control) {
  if (auto* edit = qobject_cast<const QLineEdit*>(control)) return edit->text();
  if (auto* combo = qobject_cast<const QComboBox*>(control)) return combo->currentText();
  if (auto* label = qobject_cast<const QLabel*>(control)) return label->text();
  if (auto* button = qobject_cast<const QAbstractButton*>(control)) return button->text();
  if (auto* plain = qobject_cast<const QPlainTextEdit*>(control)) return plain->toPlainText();
  if (auto* rich = qobject_cast<const QTextEdit*>(control)) return rich->toPlainText();
  if (auto* group = qobject_cast<const QGroupBox*>(control)) return group->title();
  return {};
}

void ControlHost::setText(QWidget* control, const QString& text) {
  if (auto* edit = qobject_cast<QLineEdit*>(control)) {
    edit->setText(text);
  } else if (auto* combo = qobject_cast<QComboBox*>(control)) {
    if (combo->isEditable()) {
      combo->setEditText(text);
      if (combo->lineEdit()) combo->lineEdit()->setModified(false);
    } else {
      combo->setCurrentIndex(combo->findText(text));
    }
  } else if (auto* label = qobject_cast<QLabel*>(control)) {
    label->setText(text);
  } else if (auto* button = qobject_cast<QAbstractButton*>(control)) {
    button->setText(text);
  } else if (auto* plain = qobject_cast<QPlainTextEdit*>(control)) {
    plain->setPlainText(text);
  } else if (auto* rich = qobject_cast<QTextEdit*>(control)) {
    rich->setPlainText(text);
  } else if (auto* group = qobject_cast<QGroupBox*>(control)) {
    group->setTitle(text);
  }
}

}  // namespace vexa::gui
