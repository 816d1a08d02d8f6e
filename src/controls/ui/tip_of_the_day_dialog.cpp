/*
 * Builds the tip-of-the-day dialog from a fixed template and control table, styles its white panel
 * and shows the tips a TipPager picks. Each navigation call asks the pager for a TipView.
 * applyView copies that view's tip into the heading and text controls, moves the focus and enables
 * or disables the paging buttons. On closing, done lets the pager close or hand back its table
 * before the base dialog ends.
 */
#include "controls/ui/tip_of_the_day_dialog.h"

#include <QCheckBox>
#include <QPlainTextEdit>
#include <QPushButton>

#include "platform/gui/fonts.h"
#include "platform/gui/icons.h"

namespace vexa::controls {

namespace {

using gui::ControlSpec;
using gui::Kind;

constexpr gui::TemplateSpec kTemplate{"WinTipOfDay", "Tip of the Day", 240, 172, "MS Sans Serif", 8};

// The rest of the file finds controls by these names, so renaming one here means changing the
// matching bind, control, setText and tooltip calls too.
constexpr ControlSpec kControls[] = {
    {100, "backdropLabel", Kind::FixedText, "", 7, 8, 226, 128},
    {101, "previousButton", Kind::PushButton, "< &Previous", 73, 153, 48, 13},
    {102, "nextButton", Kind::PushButton, "&Next >", 122, 153, 46, 13},
    {103, "closeButton", Kind::DefaultButton, "&Close", 186, 153, 47, 13},
    {104, "moreInformationButton", Kind::PushButton, "&More information", 90, 119, 60, 12},
    {105, "showOnStartupCheck", Kind::CheckBox, "Show at start-up", 6, 141, 70, 11},
    {106, "tipHeadingLabel", Kind::FixedText, "Did you know?", 46, 18, 186, 12},
    {107, "lightBulbPicture", Kind::FixedBitmap, "lightbulb", 13, 12, 32, 29},
    {108, "tipTextEdit", Kind::MultiEdit, "", 13, 43, 217, 74, gui::kReadOnly},
};

// Both the window and base roles are set, so labels and the text edit alike get a white ground.
// Autofill makes a label actually paint it.
void whiteGround(QWidget* w, const QColor& text) {
  if (!w) return;
  QPalette pal = w->palette();
  for (auto role : {QPalette::Window, QPalette::Base}) pal.setColor(role, Qt::white);
  for (auto role : {QPalette::WindowText, QPalette::Text}) pal.setColor(role, text);
  w->setPalette(pal);
  w->setAutoFillBackground(true);
}

}  // namespace

LightBulbPicture::LightBulbPicture() : QPixmap(gui::bitmap(QStringLiteral("LIGHTBULB"))) {}

TipOfTheDayDialog::TipOfTheDayDialog(QWidget* owner) : gui::Dialog(owner, kTemplate) {
  build(kControls);
  bind("previousButton", &TipOfTheDayDialog::previousClicked);
  bind("nextButton", &TipOfTheDayDialog::nextClicked);
  bind("moreInformationButton", &TipOfTheDayDialog::moreClicked);
  bind("closeButton", &TipOfTheDayDialog::closeClicked);

  whiteGround(control("backdropLabel"), Qt::black);
  whiteGround(control("tipHeadingLabel"), Qt::red);
  whiteGround(control("tipTextEdit"), Qt::blue);
  if (auto* edit = control<QPlainTextEdit>("tipTextEdit")) {
    // Long tips wrap at the panel's width and scroll down, never sideways.
    edit->setFrameShape(QFrame::NoFrame);
    edit->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    edit->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  }
  // The bulb lies inside the backdrop label's rectangle, and that label is built first, so raising
  // the bulb keeps it drawn on top.
  if (QWidget* bulb = control("lightBulbPicture")) {
    whiteGround(bulb, Qt::black);
    bulb->raise();
  }
  setControlFont("tipHeadingLabel", gui::windowsFont(QStringLiteral("Arial"), 12, true));
  setControlFont("tipTextEdit", gui::windowsFont(QStringLiteral("MS Sans Serif"), 10));

  setControlToolTip("previousButton", QStringLiteral("See the previous tip"));
  setControlToolTip("nextButton", QStringLiteral("See the next tip"));
  setControlToolTip("closeButton", QStringLiteral("Close the tip of the day"));
  setControlToolTip("moreInformationButton", QStringLiteral("More information about this tip"));
  setControlToolTip("showOnStartupCheck", QStringLiteral("Show the tip of the day when the program starts"));
  setWindowTitle(QStringLiteral("Tip of the Day"));
  setWindowIcon(gui::ApplicationIcon());
}

int TipOfTheDayDialog::showNextTipModal() {
  // moveToNextTip runs before the modal loop, so the dialog opens on the tip the pager moves to,
  // not on the current one.
  moveToNextTip();
  if (QWidget* close = control("closeButton")) close->setFocus();
  return prompter().runModal(*this);
}

void TipOfTheDayDialog::moveToNextTip() { applyView(pager_.moveToNextTip()); }

void TipOfTheDayDialog::moveToPreviousTip() { applyView(pager_.moveToPreviousTip()); }

void TipOfTheDayDialog::loadTip() { applyView(pager_.loadTip()); }

void TipOfTheDayDialog::applyView(const TipView& view) {
  // A view without a tip leaves the heading and text as they were and only updates the focus and
  // the buttons.
  if (view.tip) {
    setText("tipHeadingLabel", QString::fromStdString(view.tip->heading));
    setText("tipTextEdit", QString::fromStdString(view.tip->text));
    if (QWidget* more = control("moreInformationButton")) more->setVisible(view.tip->more);
  }
  QWidget* next = control("nextButton");
  QWidget* previous = control("previousButton");
  // The focus moves before a button it leaves is disabled.
  if (view.focus == TipFocus::Previous && view.previousEnabled && previous) previous->setFocus();
  if (view.focus == TipFocus::Next && view.nextEnabled && next) next->setFocus();
  if (next) next->setEnabled(view.nextEnabled);
  if (previous) previous->setEnabled(view.previousEnabled);
}

bool TipOfTheDayDialog::showOnStartup() const {
  const auto* box = control<QCheckBox>("showOnStartupCheck");
  // A missing check box reads as false.
  return box && box->isChecked();
}

bool TipOfTheDayDialog::showOnStartup(bool show) {
  // Without the check box, the setter still returns the value it was given.
  if (auto* box = control<QCheckBox>("showOnStartupCheck")) box->setChecked(show);
  return show;
}

void TipOfTheDayDialog::done(int result) {
  // What closeTable returns is stored before the base done runs, so takeTable can hand it out
  // after the dialog closed.
  keptTable_ = pager_.closeTable(closeTableOnEnd);
  gui::Dialog::done(result);
}

}  // namespace vexa::controls
