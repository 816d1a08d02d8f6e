/*
 * Puts a navbar::NavBarModel on screen as a Qt widget and acts as its BarHost. The model gets its
 * client size, palette colours, label sizes and arrow size from the widget, and asks it to repaint
 * regions or report header changes and item clicks. Mouse and wheel input go straight to the
 * model. The widget does its own keyboard navigation with a focus item, and paints headers, items
 * and scroll arrows in the Standard, New or Flat style using the geometry helpers of
 * paint_geometry. A palette or theme change is held back by a one-second single-shot timer before
 * the model's style is reapplied, and a burst of such events gives one reapply.
 */
#include "app/ui/navbar.h"

#include <QAccessible>
#include <QApplication>
#include <QEvent>
#include <QKeyEvent>
#include <QFontMetrics>
#include <QLinearGradient>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QStyle>
#include <QWheelEvent>

#include <algorithm>

#include "app/navbar/paint_geometry.h"
#include "app/ui/navbar_access.h"
#include "platform/prompt/prompter.h"

namespace vexa {

using navbar::NavBarArrow;
using navbar::NavBarHeader;
using navbar::NavBarItem;
using navbar::Rgb;
using navbar::Style;
using navbar::SysColor;
using navbar::PixelRect;

namespace {

// event() calls start() again on every colour-changing event, and start() restarts a running
// timer, so the reapply comes one second after the last event of a burst.
constexpr int kThemeDelayMs = 1000;

// Alpha is not carried over; every colour of the model is opaque.
QColor qc(Rgb c) { return QColor(c.r, c.g, c.b); }

Rgb rgbOf(const QColor& c) {
  return {static_cast<std::uint8_t>(c.red()), static_cast<std::uint8_t>(c.green()),
          static_cast<std::uint8_t>(c.blue())};
}

// The pixels a fill covers: right and bottom edges are left out.
QRect fillRect(const PixelRect& r) { return QRect(r.leftX, r.topY, r.rightX - r.leftX, r.bottomY - r.topY); }

// The pixels of a rectangle with all four edges included.
QRect inclusiveRect(const PixelRect& r) { return QRect(r.leftX, r.topY, r.rightX - r.leftX + 1, r.bottomY - r.topY + 1); }

// Each run from polylinePixels is filled with its end pixels included, so a run from (5,3) to
// (5,9) fills a column one pixel wide and seven pixels tall.
void drawPolyline(QPainter& p, const std::vector<navbar::Point>& points, const QColor& color) {
  for (const PixelRect& run : navbar::polylinePixels(points)) p.fillRect(inclusiveRect(run), color);
}

// An empty area (zero width or height) draws nothing. Otherwise the colour runs from ends.from to
// ends.to, left to right when horizontal and top to bottom when not.
void fillGradient(QPainter& p, const PixelRect& r, navbar::GradientEnds ends, bool horizontal) {
  const QRect area = fillRect(r);
  if (area.isEmpty()) return;
  // The end point lies on the excluded right or bottom edge, so ends.to is reached just past the
  // last filled pixel.
  QLinearGradient g(QPointF(r.leftX, r.topY), horizontal ? QPointF(r.rightX, r.topY) : QPointF(r.leftX, r.bottomY));
  g.setColorAt(0, qc(ends.from));
  g.setColorAt(1, qc(ends.to));
  p.fillRect(area, g);
}

// A picture blended half with the selection colour, as a selected icon is shown.
QPixmap selectedPixmap(const QIcon& icon, QSize size, qreal dpr, const QColor& highlight) {
  // The icon is rendered at the device pixel ratio. SourceAtop tints only the icon's opaque pixels
  // at half strength (alpha 128), and its transparent background stays transparent.
  QPixmap pm = icon.pixmap(size, dpr, QIcon::Normal);
  QPainter p(&pm);
  p.setCompositionMode(QPainter::CompositionMode_SourceAtop);
  QColor c = highlight;
  c.setAlpha(128);
  p.fillRect(QRect(QPoint(0, 0), pm.size()), c);
  return pm;
}

}  // namespace

NavigationBar::NavigationBar(QWidget* parent) : QWidget(parent) {
  installNavigationBarAccessibility();
  // Tracking delivers moves with no button held, which feed the model's hover state through
  // mouseMove.
  setMouseTracking(true);
  setFocusPolicy(Qt::StrongFocus);
  // The paint covers every pixel; nothing is erased first.
  setAttribute(Qt::WA_OpaquePaintEvent);
  themeTimer_.setSingleShot(true);
  themeTimer_.setInterval(kThemeDelayMs);
  connect(&themeTimer_, &QTimer::timeout, this, &NavigationBar::reapplyStyle);
  // The model is given this widget as its host, so it calls back into clientSize, systemColor,
  // measureLabel and the draw methods below.
  bar_ = std::make_unique<navbar::NavBarModel>(static_cast<navbar::BarHost*>(this));
  // Taking the key now means a later palette event that leaves these colours unchanged never
  // starts the timer.
  appliedPalette_ = paletteKey();
}

NavigationBar::~NavigationBar() = default;

// The icons stay here for painting and the model receives only their size for layout. Indexes into
// the list are 1-based (see imageAt).
void NavigationBar::setImageList(QList<QIcon> icons, QSize size) {
  images_ = std::move(icons);
  imageSize_ = size;
  bar_->imageList(navbar::ImageListInfo{size.width(), size.height()});
}

void NavigationBar::setSmallImageList(QList<QIcon> icons, QSize size) {
  smallImages_ = std::move(icons);
  smallImageSize_ = size;
  bar_->smallImageList(navbar::ImageListInfo{size.width(), size.height()});
}

bool NavigationBar::setItemEnabled(const std::string& name, bool enabled) {
  return bar_->setItemEnabled(name, enabled);
}

void NavigationBar::setItemClickedHandler(std::function<void(const std::string&)> handler) {
  clickHandler_ = std::move(handler);
}

// The timer is stopped so that a direct call cancels a reapply that is still pending. The new key
// becomes the reference for later palette events.
void NavigationBar::reapplyStyle() {
  themeTimer_.stop();
  appliedPalette_ = paletteKey();
  bar_->reapplyStyle();
}

QSize NavigationBar::sizeHint() const { return QSize(166, 380); }

// The key joins the "#rrggbb" names of the seven colours the style reads, giving 49 characters, so
// a change in any one of them changes the key. Highlight and MenuHilight map to the same palette
// role.
QString NavigationBar::paletteKey() const {
  QString key;
  for (SysColor c : {SysColor::Highlight, SysColor::BtnFace, SysColor::BtnShadow, SysColor::GrayText,
                     SysColor::BtnText, SysColor::BtnHighlight, SysColor::MenuHilight})
    key += qc(systemColor(c)).name();
  return key;
}

// The event is always passed on to QWidget as well; this override only watches for colour changes.
bool NavigationBar::event(QEvent* e) {
  switch (e->type()) {
    case QEvent::PaletteChange:
    case QEvent::ApplicationPaletteChange:
    case QEvent::ThemeChange:
      // The desktop's colours settle a moment after a theme change; apply the style a second
      // later. A palette event that changes none of the colours the style reads changes nothing.
      if (paletteKey() != appliedPalette_) themeTimer_.start();
      break;
    default:
      break;
  }
  return QWidget::event(e);
}

// ---- BarHost ----------------------------------------------------------------------------------

navbar::Size NavigationBar::clientSize() const { return {width(), height()}; }

// invalidate repaints the whole widget, while the draw methods below schedule only their element's
// region with its edge pixels included.
void NavigationBar::invalidate() { update(); }

void NavigationBar::drawHeader(const NavBarHeader& h) { update(inclusiveRect(h.area().grown(1))); }

// The bool argument is not used; the whole redraw rectangle of the item is scheduled either way.
void NavigationBar::drawItem(const NavBarItem& item, bool) {
  update(inclusiveRect(navbar::itemRedrawRect(item)));
}

void NavigationBar::drawArrow(const NavBarArrow& arrow) { update(inclusiveRect(arrow.area().grown(1))); }

// The model lays out labels with this size. The text is word-wrapped and centred in the given
// width, and the zero height lets the bounding rectangle grow with the lines. The paint methods
// draw labels with the same flags.
navbar::Size NavigationBar::measureLabel(const std::string& caption, int width) const {
  const QFontMetrics fm(font());
  const QRect r = fm.boundingRect(QRect(0, 0, width, 0), Qt::AlignHCenter | Qt::AlignTop | Qt::TextWordWrap,
                                  QString::fromStdString(caption));
  return {r.width(), r.height()};
}

// All roles are read from the Active group except GrayText, which is the Disabled ButtonText. The
// return after the switch covers a value outside the listed enumerators.
navbar::Rgb NavigationBar::systemColor(SysColor c) const {
  const QPalette& pal = palette();
  switch (c) {
    case SysColor::Highlight: return rgbOf(pal.color(QPalette::Active, QPalette::Highlight));
    case SysColor::BtnFace: return rgbOf(pal.color(QPalette::Active, QPalette::Button));
    case SysColor::BtnShadow: return rgbOf(pal.color(QPalette::Active, QPalette::Dark));
    case SysColor::GrayText: return rgbOf(pal.color(QPalette::Disabled, QPalette::ButtonText));
    case SysColor::BtnText: return rgbOf(pal.color(QPalette::Active, QPalette::ButtonText));
    case SysColor::BtnHighlight: return rgbOf(pal.color(QPalette::Active, QPalette::Light));
    case SysColor::MenuHilight: return rgbOf(pal.color(QPalette::Active, QPalette::Highlight));
  }
  return navbar::defaultSystemColor(c);
}

// Arrow buttons are square, with a side equal to the style's scroll bar width.
navbar::Size NavigationBar::arrowSize() const {
  const int extent = style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, this);
  return {extent, extent};
}

void NavigationBar::notifyHeaderChanged(NavBarHeader& h) {
  emit headerChanged(QString::fromStdString(h.elementName()));
}

// The signal goes out before the optional handler, and both receive the item's element name.
void NavigationBar::notifyItemClicked(NavBarItem& item) {
  const std::string name = item.elementName();
  emit itemClicked(QString::fromStdString(name));
  if (clickHandler_) clickHandler_(name);
}

void NavigationBar::notifyItemChanged(NavBarItem& item) {
  emit itemChanged(QString::fromStdString(item.elementName()));
}

// ---- mouse ------------------------------------------------------------------------------------

namespace {

navbar::Point pointOf(const QMouseEvent* e) {
  const QPoint p = e->position().toPoint();
  return {p.x(), p.y()};
}

// Any button other than left or right is reported to the model as Middle.
navbar::MouseButton buttonOf(const QMouseEvent* e) {
  switch (e->button()) {
    case Qt::LeftButton: return navbar::MouseButton::Left;
    case Qt::RightButton: return navbar::MouseButton::Right;
    default: return navbar::MouseButton::Middle;
  }
}

}  // namespace

void NavigationBar::mousePressEvent(QMouseEvent* e) {
  bar_->mouseButtonDown(pointOf(e), buttonOf(e), e->modifiers() & Qt::ShiftModifier,
                        e->modifiers() & Qt::ControlModifier);
  e->accept();
}

// A move with any button held is a drag, and a move with none is hover.
void NavigationBar::mouseMoveEvent(QMouseEvent* e) {
  if (e->buttons() != Qt::NoButton)
    bar_->mouseDrag(pointOf(e));
  else
    bar_->mouseMove(pointOf(e));
  e->accept();
}

void NavigationBar::mouseReleaseEvent(QMouseEvent* e) {
  bar_->mouseButtonUp(pointOf(e), buttonOf(e));
  e->accept();
}

// Leaving the widget lets the model drop its hover state.
void NavigationBar::leaveEvent(QEvent* e) {
  bar_->mouseLeave();
  QWidget::leaveEvent(e);
}

// Each wheel event scrolls one step whatever the size of the delta. A purely horizontal wheel (dy
// 0) does nothing but is still accepted.
void NavigationBar::wheelEvent(QWheelEvent* e) {
  const int dy = e->angleDelta().y();
  if (dy > 0)
    bar_->scrollUp();
  else if (dy < 0)
    bar_->scrollDown();
  e->accept();
}

// ---- keyboard ---------------------------------------------------------------------------------

bool NavigationBar::openGroup(const std::string& name) {
  // An unknown or disabled header is refused. An already open group is not switched or announced
  // again but still returns true. In every accepted case the keyboard focus moves to the group's
  // first item, or to no item when the group is empty.
  NavBarHeader* header = bar_->headerNamed(name);
  if (!header || !header->isEnabled()) return false;
  if (name != bar_->activeHeaderName()) {
    bar_->activeHeaderName(name);
    bar_->redraw();
    notifyHeaderChanged(*header);
  }
  const NavBarItem* first = header->itemAtPosition(1);
  focusItem_ = first ? first->elementName() : std::string();
  update();
  announceFocusItem();
  return true;
}

// Only items of the open group can run. An unknown or disabled name returns false, which
// keyPressEvent turns into a beep.
bool NavigationBar::runItem(const std::string& name) {
  const NavBarHeader* open = bar_->activeHeader();
  NavBarItem* item = open ? open->itemNamed(name) : nullptr;
  if (!item || !item->isEnabled()) return false;
  notifyItemClicked(*item);
  return true;
}

// The focus item's 1-based position is looked up first. When it is not found the focus lands on
// item 1 whatever the delta; otherwise the step is clamped. With 5 items and the focus on 4, a
// delta of 1000 gives 5 and -1000 gives 1.
void NavigationBar::moveFocusItem(int delta) {
  const NavBarHeader* open = bar_->activeHeader();
  if (!open || open->itemCount() == 0) return;
  int at = 0;
  for (int i = 1; i <= open->itemCount(); ++i) {
    if (open->itemAtPosition(static_cast<std::uint32_t>(i))->elementName() == focusItem_) at = i;
  }
  at = at == 0 ? 1 : std::clamp(at + delta, 1, open->itemCount());
  focusItem_ = open->itemAtPosition(static_cast<std::uint32_t>(at))->elementName();
  // The pane scrolls until the item is in sight.
  bar_->layOut();
  while (at < open->firstVisibleItem() && bar_->scrollUp()) {
  }
  while (at > open->lastVisibleItem() && bar_->scrollDown()) {
  }
  update();
  announceFocusItem();
}

// at stays -1 when no header matches the active name. Forward then starts at header 0, and
// backward does nothing. Groups that openGroup refuses are skipped in the same direction: with
// header 1 active and header 2 disabled, Right opens header 3.
void NavigationBar::openNeighbourGroup(int delta) {
  const int count = bar_->headerCount();
  int at = -1;
  for (int i = 0; i < count; ++i) {
    if (bar_->header(i).elementName() == bar_->activeHeaderName()) at = i;
  }
  for (int i = at + delta; i >= 0 && i < count; i += delta) {
    if (openGroup(bar_->header(i).elementName())) return;
  }
}

// The event is sent only while the widget has focus and an accessibility client is listening, and
// only when an interface exists for the focus item.
void NavigationBar::announceFocusItem() {
  if (!hasFocus() || !QAccessible::isActive()) return;
  if (QAccessibleInterface* item = navigationItemAccessible(this, focusItem_)) {
    QAccessibleEvent event(item, QAccessible::Focus);
    QAccessible::updateAccessibility(&event);
  }
}

// Home and End use ±1000 so the clamp in moveFocusItem lands on the first or last item. Keys not
// handled here go to QWidget and return without being accepted.
void NavigationBar::keyPressEvent(QKeyEvent* e) {
  switch (e->key()) {
    case Qt::Key_Up: moveFocusItem(-1); break;
    case Qt::Key_Down: moveFocusItem(1); break;
    case Qt::Key_Home: moveFocusItem(-1000); break;
    case Qt::Key_End: moveFocusItem(1000); break;
    case Qt::Key_Left:
    case Qt::Key_PageUp: openNeighbourGroup(-1); break;
    case Qt::Key_Right:
    case Qt::Key_PageDown: openNeighbourGroup(1); break;
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Space:
      if (!runItem(focusItem_)) prompter().beep();
      break;
    default: QWidget::keyPressEvent(e); return;
  }
  e->accept();
}

// If the focus item is not in the open group (for instance after the group was changed with the
// mouse), moveFocusItem(0) places it on item 1.
void NavigationBar::focusInEvent(QFocusEvent* e) {
  QWidget::focusInEvent(e);
  const NavBarHeader* open = bar_->activeHeader();
  if (open && !open->itemNamed(focusItem_)) moveFocusItem(0);
  update();
  announceFocusItem();
}

// Repaints so the dotted focus frame disappears.
void NavigationBar::focusOutEvent(QFocusEvent* e) {
  QWidget::focusOutEvent(e);
  update();
}

// ---- painting ---------------------------------------------------------------------------------

QIcon NavigationBar::imageAt(int index) const {
  // Index 0 or a value past the list gives a null icon, and the painters then skip the picture.
  if (index < 1 || index > images_.size()) return QIcon();
  return images_[index - 1];
}

// Layout runs before painting so geometry follows the current size. The whole rectangle is filled
// because the widget is marked opaque.
void NavigationBar::paintEvent(QPaintEvent*) {
  navbar::NavBarModel& bar = *bar_;
  bar.layOut();
  QPainter p(this);
  p.fillRect(rect(), qc(bar.backgroundColor()));

  // With a header height of 0 no headers are painted.
  if (bar.headerHeight() != 0)
    for (int i = 0; i < bar.headerCount(); ++i) paintHeader(p, bar.header(i));

  const NavBarHeader* open = bar.activeHeader();
  // A firstVisibleItem below 1 means the open group shows no item.
  if (!open || open->firstVisibleItem() < 1) return;
  p.save();
  // Items are clipped to the item area so they never draw over headers. The arrows are painted
  // after restore, on top of the items.
  p.setClipRect(fillRect(bar.itemAreaRect()), Qt::IntersectClip);
  const navbar::ItemRange range = navbar::drawnItems(*open);
  for (int i = range.first; i <= range.last; ++i) {
    const NavBarItem& item = *open->itemAtPosition(static_cast<std::uint32_t>(i));
    paintItem(p, item, item.elementName() == bar.hotItem());
    if (hasFocus() && item.elementName() == focusItem_) {
      // The item the keyboard stands on has a dotted frame.
      p.setPen(QPen(palette().color(QPalette::WindowText), 1, Qt::DotLine));
      p.setBrush(Qt::NoBrush);
      // A 1-pixel pen outlines one pixel past the rectangle's width. For an area from x 0 to 100,
      // the adjusted rectangle starts at 1 and is 97 wide, so the frame runs along pixels 1 and
      // 98, one pixel inside the area's filled pixels.
      p.drawRect(fillRect(item.area()).adjusted(1, 1, -2, -2));
    }
  }
  p.restore();
  if (open->upArrowShown()) paintArrow(p, open->upArrow());
  if (open->downArrowShown()) paintArrow(p, open->downArrow());
}

// The header is filled with the face colour, plus a horizontal gradient in the New style. Its
// edges are drawn raised (light upper-left, dark lower-right) and swapped while pressed so it
// looks sunk. The Standard style draws only a centred, elided black caption.
void NavigationBar::paintHeader(QPainter& p, const NavBarHeader& h) const {
  const PixelRect r = h.area();
  const Style style = h.style();
  p.fillRect(fillRect(r), qc(systemColor(SysColor::BtnFace)));
  if (style == Style::New)
    fillGradient(p, r, navbar::newLookGradient(*bar_, h.gradientColor(), h.isActive(), h.isPressed()), true);
  const QColor light = qc(systemColor(SysColor::BtnHighlight));
  const QColor dark = qc(systemColor(SysColor::BtnShadow));
  const navbar::EdgeLines edges = navbar::headerEdges(r);
  drawPolyline(p, edges.upperLeft, h.isPressed() ? dark : light);
  drawPolyline(p, edges.lowerRight, h.isPressed() ? light : dark);

  if (style == Style::Standard) {
    p.setFont(font());
    p.setPen(Qt::black);
    const QRect tr = fillRect(navbar::headerTextRect(h));
    const QString text = QFontMetrics(font()).elidedText(QString::fromStdString(h.caption()), Qt::ElideRight,
                                                         tr.width());
    p.drawText(tr, Qt::AlignCenter | Qt::TextSingleLine, text);
    return;
  }
  paintHeaderImage(p, h);
  paintHeaderText(p, h);
}

// Which list to use (small, large or none) comes from the model. An index outside the 1-based list
// draws nothing, and a disabled header uses the Disabled icon mode.
void NavigationBar::paintHeaderImage(QPainter& p, const NavBarHeader& h) const {
  const navbar::HeaderImageSource source = navbar::headerImageSource(h);
  if (source == navbar::HeaderImageSource::None) return;
  const QList<QIcon>& list = source == navbar::HeaderImageSource::Small ? smallImages_ : images_;
  const QSize size = source == navbar::HeaderImageSource::Small ? smallImageSize_ : imageSize_;
  const int index = h.imageIndex();
  if (index < 1 || index > list.size()) return;
  const navbar::Point at = navbar::headerImagePos(h);
  list[index - 1].paint(&p, QRect(QPoint(at.x, at.y), size), Qt::AlignCenter,
                        h.isEnabled() ? QIcon::Normal : QIcon::Disabled);
}

void NavigationBar::paintHeaderText(QPainter& p, const NavBarHeader& h) const {
  QFont f = font();
  const QRect tr = fillRect(navbar::headerTextRect(h));
  const QString caption = QString::fromStdString(h.caption());
  // For example, a caption 120 pixels wide in ExtraBold and 105 in Bold, with a text rectangle 110
  // wide, is drawn in Bold. If no weight fits, the loop ends at Normal and the caption is elided.
  // Inactive headers keep the font's own weight.
  if (h.isActive()) {
    // The open group's caption is drawn heavier; a caption too wide for the pane steps down
    // in weight before it is cut, so it stays readable in a narrow pane.
    for (QFont::Weight w : {QFont::ExtraBold, QFont::Bold, QFont::DemiBold, QFont::Normal}) {
      f.setWeight(w);
      if (QFontMetrics(f).horizontalAdvance(caption) <= tr.width()) break;
    }
  }
  p.setFont(f);
  p.setPen(qc(h.isEnabled() ? h.textColor() : systemColor(SysColor::GrayText)));
  const QString text = QFontMetrics(f).elidedText(caption, Qt::ElideRight, tr.width());
  p.drawText(tr, Qt::AlignCenter | Qt::TextSingleLine, text);
}

// An item without a header is painted in the Standard style.
void NavigationBar::paintItem(QPainter& p, const NavBarItem& item, bool hilite) const {
  p.save();
  p.setClipRect(fillRect(bar_->itemAreaRect()), Qt::IntersectClip);
  switch (item.header() ? item.header()->style() : Style::Standard) {
    case Style::Flat: paintItemFlat(p, item, hilite); break;
    case Style::New: paintItemNew(p, item, hilite); break;
    case Style::Standard: paintItemStandard(p, item, hilite); break;
  }
  p.restore();
}

namespace {

// Caption rectangle of an item's label; one pixel of slack on both sides keeps the wrapping of
// the measurement.
QRect labelRect(const NavBarItem& item) { return fillRect(item.labelArea()).adjusted(-1, 0, 1, 0); }

}  // namespace

// The frame is drawn in the background colour, and so unseen, when the item is idle. It is raised
// on hover and sunk when pressed, and pressed wins over hover. Disabled items still use the Normal
// icon mode.
void NavigationBar::paintItemStandard(QPainter& p, const NavBarItem& item, bool hilite) const {
  const navbar::NavBarModel& bar = *bar_;
  QColor upperLeft = qc(bar.backgroundColor());
  QColor lowerRight = upperLeft;
  if (item.isPressed()) {
    upperLeft = Qt::black;
    lowerRight = qc(systemColor(SysColor::BtnHighlight));
  } else if (hilite) {
    upperLeft = qc(systemColor(SysColor::BtnHighlight));
    lowerRight = Qt::black;
  }
  const navbar::EdgeLines frame = navbar::itemFrameEdges(navbar::itemFrameRect(item));
  drawPolyline(p, frame.upperLeft, upperLeft);
  drawPolyline(p, frame.lowerRight, lowerRight);

  const navbar::Point at = navbar::itemImagePos(item, Style::Standard);
  if (const QIcon icon = imageAt(item.imageIndex()); !icon.isNull())
    icon.paint(&p, QRect(QPoint(at.x, at.y), imageSize_), Qt::AlignCenter, QIcon::Normal);

  if (item.hasCaption()) {
    p.setFont(font());
    p.setPen(Qt::white);
    p.drawText(labelRect(item), Qt::AlignHCenter | Qt::AlignTop | Qt::TextWordWrap,
               QString::fromStdString(item.caption()));
  }
}

// The gradient runs top to bottom, and the black box is drawn only when the model reports boxed
// items. The caption colour is gray when disabled, the header's highlight colour when hot, and
// otherwise the header's text colour.
void NavigationBar::paintItemNew(QPainter& p, const NavBarItem& item, bool hilite) const {
  const navbar::NavBarModel& bar = *bar_;
  const PixelRect b = navbar::itemBackgroundRect(item, Style::New);
  fillGradient(p, b, navbar::newLookGradient(bar, item.gradientColor(), hilite, item.isPressed()), false);
  if (bar.itemsBoxed()) drawPolyline(p, navbar::itemBoxOutline(b), Qt::black);

  const navbar::Point at = navbar::itemImagePos(item, Style::New);
  if (const QIcon icon = imageAt(item.imageIndex()); !icon.isNull())
    icon.paint(&p, QRect(QPoint(at.x, at.y), imageSize_), Qt::AlignCenter,
               item.isEnabled() ? QIcon::Normal : QIcon::Disabled);

  if (item.hasCaption()) {
    QFont f = font();
    f.setWeight(QFont::Bold);
    p.setFont(f);
    const NavBarHeader& h = *item.header();
    Rgb color = h.textColor();
    if (!item.isEnabled())
      color = systemColor(SysColor::GrayText);
    else if (hilite)
      color = h.highlightColor();
    p.setPen(qc(color));
    p.drawText(fillRect(item.labelArea()), Qt::AlignLeft | Qt::AlignVCenter | Qt::TextWordWrap,
               QString::fromStdString(item.caption()));
  }
}

// The hot item gets the highlight background, a tinted icon from selectedPixmap and an underlined
// caption in the header's highlight colour. A disabled item uses the Disabled icon and gray text.
void NavigationBar::paintItemFlat(QPainter& p, const NavBarItem& item, bool hilite) const {
  const navbar::NavBarModel& bar = *bar_;
  const PixelRect b = navbar::itemBackgroundRect(item, Style::Flat);
  p.fillRect(fillRect(b), qc(hilite ? bar.highlightBackgroundColor() : bar.backgroundColor()));

  const navbar::Point at = navbar::itemImagePos(item, Style::Flat);
  const QRect iconRect(QPoint(at.x, at.y), imageSize_);
  if (const QIcon icon = imageAt(item.imageIndex()); !icon.isNull()) {
    if (!item.isEnabled())
      icon.paint(&p, iconRect, Qt::AlignCenter, QIcon::Disabled);
    else if (hilite)
      p.drawPixmap(iconRect, selectedPixmap(icon, imageSize_, devicePixelRatioF(),
                                            qc(systemColor(SysColor::Highlight))));
    else
      icon.paint(&p, iconRect, Qt::AlignCenter, QIcon::Normal);
  }

  if (item.hasCaption()) {
    const NavBarHeader& h = *item.header();
    QFont f = font();
    Rgb color = h.textColor();
    if (!item.isEnabled()) {
      color = systemColor(SysColor::GrayText);
    } else if (hilite) {
      f.setUnderline(true);
      color = h.highlightColor();
    }
    p.setFont(f);
    p.setPen(qc(color));
    p.drawText(labelRect(item), Qt::AlignHCenter | Qt::AlignTop | Qt::TextWordWrap,
               QString::fromStdString(item.caption()));
  }
}

void NavigationBar::paintArrow(QPainter& p, const NavBarArrow& arrow) const {
  const QRect r = fillRect(arrow.area());
  if (r.isEmpty()) return;
  // Flatness follows the whole bar's style, not the open group's.
  const bool flat = bar_->style() == Style::Flat;
  const bool pushed = arrow.isPressed();
  const QColor face = qc(systemColor(SysColor::BtnFace));
  const QColor light = qc(systemColor(SysColor::BtnHighlight));
  const QColor shadow = qc(systemColor(SysColor::BtnShadow));
  p.fillRect(r, face);
  // QRect right() and bottom() are the last covered pixels, so the edge lines fall on the button's
  // outermost pixels.
  const PixelRect edge(r.left(), r.top(), r.right(), r.bottom());
  if (flat || pushed) {
    // A flat button, and a pushed one, show a single shadow-coloured border.
    drawPolyline(p, {{edge.leftX, edge.topY}, {edge.rightX, edge.topY}, {edge.rightX, edge.bottomY},
                     {edge.leftX, edge.bottomY}, {edge.leftX, edge.topY}}, shadow);
  } else {
    const navbar::EdgeLines edges = navbar::itemFrameEdges(edge);
    drawPolyline(p, edges.upperLeft, light);
    drawPolyline(p, edges.lowerRight, Qt::black);
    // The inner shadow line sits one pixel inside the black lower-right edge, which gives the
    // raised button its depth.
    const navbar::EdgeLines inner = navbar::itemFrameEdges(edge.grown(-1));
    drawPolyline(p, inner.lowerRight, shadow);
  }
  // The arrow glyph, moved one pixel down and right while pushed.
  const int d = pushed ? 1 : 0;
  const QPointF c(r.left() + r.width() / 2.0 + d, r.top() + r.height() / 2.0 + d);
  // The half-width is at least 2 pixels. For a 16-pixel button, half is 4, so the triangle is 8
  // wide and 4 tall, centred 8 pixels from the left and top (9 while pushed).
  const qreal half = std::max(2.0, r.width() / 4.0);
  QPainterPath tri;
  if (arrow.isUp()) {
    tri.moveTo(c.x() - half, c.y() + half / 2);
    tri.lineTo(c.x() + half, c.y() + half / 2);
    tri.lineTo(c.x(), c.y() - half / 2);
  } else {
    tri.moveTo(c.x() - half, c.y() - half / 2);
    tri.lineTo(c.x() + half, c.y() - half / 2);
    tri.lineTo(c.x(), c.y() + half / 2);
  }
  tri.closeSubpath();
  p.save();
  p.setRenderHint(QPainter::Antialiasing);
  p.setPen(Qt::NoPen);
  p.setBrush(qc(systemColor(SysColor::BtnText)));
  p.drawPath(tri);
  p.restore();
}

}  // namespace vexa
