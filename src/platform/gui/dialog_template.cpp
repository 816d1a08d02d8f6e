#include "platform/gui/dialog_template.h"

#include <QFontMetrics>

#include "platform/gui/fonts.h"

namespace vexa::gui {

namespace {
// a * b / c rounded to the nearest integer, as the dialog manager scales.
int mulDiv(int a, int b, int c) {
  const long long p = static_cast<long long>(a) * b;
  return static_cast<int>(p >= 0 ? (p + c / 2) / c : (p - c / 2) / c);
}
}  // namespace

DialogUnits::DialogUnits(const QFont& font) {
  const QFontMetrics fm(font);
  const int letters =
      fm.horizontalAdvance(QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz"));
  baseX_ = (letters / 26 + 1) / 2;
  baseY_ = fm.height();
  if (baseX_ < 1) baseX_ = 1;
  if (baseY_ < 1) baseY_ = 1;
}

int DialogUnits::toPixelsX(int units) const { return mulDiv(units, baseX_, 4); }

int DialogUnits::toPixelsY(int units) const { return mulDiv(units, baseY_, 8); }

QRect DialogUnits::toPixels(int x, int y, int width, int height) const {
  return QRect(toPixelsX(x), toPixelsY(y), toPixelsX(width), toPixelsY(height));
}

QSize DialogUnits::toPixels(int width, int height) const {
  return QSize(toPixelsX(width), toPixelsY(height));
}

QFont templateFont(const TemplateSpec& spec) {
  return windowsFont(QString::fromUtf8(spec.fontFamily), spec.fontPoints);
}

}  // namespace vexa::gui
