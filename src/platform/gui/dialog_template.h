#pragma once
// Window layouts as constant tables. A dialog or window lists its controls as
// {id, name, kind, caption, x, y, width, height[, style[, factory]]} in dialog units; the
// layout font's metrics turn dialog units into pixels (x: average character width / 4,
// y: character height / 8), so a layout keeps its proportions with any font.
#include <QFont>
#include <QRect>
#include <QSize>
#include <QString>

class QWidget;

namespace vexa::gui {

enum class Kind {
  FixedText,      // static text (QLabel)
  FixedBitmap,    // picture only (QLabel with a pixmap)
  Edit,           // single-line edit (QLineEdit)
  MultiEdit,      // multi-line edit (QPlainTextEdit)
  RichEdit,       // rich-text edit (QTextEdit)
  PushButton,     // push button
  DefaultButton,  // push button pressed by Enter when no other button has the focus
  CheckBox,
  RadioButton,    // joins the radio group that contains it, else the run of radio buttons it is in
  RadioGroup,     // a framed group that makes the radio buttons inside it one group
  GroupBox,
  ComboList,      // drop-down list (not editable)
  ComboEdit,      // drop-down combo box with an editable field
  ListBox,        // QListWidget
  ListView,       // report-style list with columns (QTreeWidget)
  TabControl,     // QTabWidget; pages are added with their own tables
  ProgressBar,
  Custom,         // made by the factory only
};

// Style flags of a control.
enum Style : unsigned {
  kNone = 0,
  kReadOnly = 1u << 0,
  kDisabled = 1u << 1,
  kHidden = 1u << 2,
  kCentered = 1u << 3,     // text centred horizontally
  kVCentered = 1u << 4,    // text centred vertically
  kRight = 1u << 5,        // text right-aligned
  kSunken = 1u << 6,       // thin sunken border
  kNoTabStop = 1u << 7,
  kGroupStart = 1u << 8,   // a radio button that starts a new group
  kPassword = 1u << 9,
  kSorted = 1u << 10,      // list and combo boxes keep their items sorted
  kCheckBoxes = 1u << 11,  // list views show check boxes
  kWordWrap = 1u << 12,    // fixed text wraps
  kNoBorder = 1u << 13,
};

// Makes the widget for one control; the layout places, names and configures it afterwards.
using ControlFactory = QWidget* (*)(QWidget* parent);

template <class W>
QWidget* make(QWidget* parent) {
  return new W(parent);
}

struct ControlSpec {
  int id = 0;
  const char* name = "";
  Kind kind = Kind::FixedText;
  const char* caption = "";
  int x = 0;
  int y = 0;
  int width = 0;
  int height = 0;
  unsigned style = kNone;
  ControlFactory factory = nullptr;  // nullptr: the standard widget of the kind
};

// The window itself: name (also the dialog's name), caption, client size in dialog units and
// the layout font.
struct TemplateSpec {
  const char* name = "";
  const char* caption = "";
  int width = 0;
  int height = 0;
  const char* fontFamily = "MS Shell Dlg";
  double fontPoints = 8;
};

// Dialog base units of a font: the average width of the letters A-Z and a-z, and the
// character height, as the Windows dialog manager measures them.
class DialogUnits {
 public:
  DialogUnits(int baseX, int baseY) : baseX_(baseX), baseY_(baseY) {}
  explicit DialogUnits(const QFont& font);

  int baseX() const { return baseX_; }
  int baseY() const { return baseY_; }
  int toPixelsX(int units) const;
  int toPixelsY(int units) const;
  QRect toPixels(int x, int y, int width, int height) const;
  QSize toPixels(int width, int height) const;

 private:
  int baseX_;
  int baseY_;
};

// The layout font of a template, mapped to an installed family.
QFont templateFont(const TemplateSpec& spec);

}  // namespace vexa::gui
