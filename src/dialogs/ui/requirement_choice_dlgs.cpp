/*
 * Builds the windows for the requirement-model choosers and registers them by name.
 * OptionChoiceDlg turns the state's option texts into an exclusive column of radio buttons, framed
 * when there is a group caption, with the window height derived from the option count. On PB_TAMAM
 * it writes the ticked 1-based position into the state and ends with the state's result.
 * TwoButtonChoiceDlg stacks two buttons sized from the state and ends with the state's answer to
 * the pressed choice. installRequirementChoiceDialogs maps dialog names to presenters that run
 * these windows modally.
 */
#include "dialogs/ui/requirement_choice_dlgs.h"

#include <QButtonGroup>
#include <QGroupBox>
#include <QPushButton>
#include <QRadioButton>

#include "platform/gui/fonts.h"
#include "platform/gui/qt_prompter.h"

namespace vexa::dialogs {

using namespace gui;

namespace {

// A template per chooser: its name, caption and height grow with the number of choices.
TemplateSpec optionTemplate(const OptionChoice& state) {
  // Height is 24 units without a group caption or 30 with one, plus 14 per option: three options
  // under a caption give 30 + 42 = 72.
  return TemplateSpec{"OPTION_CHOICE", "", 180,
                      static_cast<int>((state.groupCaption.empty() ? 24 : 30) + 14 * state.options().size())};
}

}  // namespace

OptionChoiceDlg::OptionChoiceDlg(QWidget* owner, OptionChoice& state)
    : Dialog(owner, optionTemplate(state)), state_(state) {
  setWindowTitle(QString::fromStdString(state.caption()));
  setObjectName(QString::fromStdString(state.dialogName()));
  const int rows = static_cast<int>(state.options().size());
  // The choices stand in one exclusive group, framed when the chooser has a caption for it.
  auto* group = new QButtonGroup(this);
  // The frame is made before the radios so they, created later on the same parent, stack above it;
  // it spans 14 units per row plus 12, so 54 units for three rows.
  if (!state.groupCaption.empty()) {
    auto* frame = new QGroupBox(QString::fromStdString(state.groupCaption), this);
    frame->setObjectName(QStringLiteral("GB_CHOICES"));
    frame->setGeometry(units().toPixels(4, 2, 114, 14 * rows + 12));
  }
  // Rows start 6 units lower under a caption; with a caption the third row (i = 2) sits at y 14 +
  // 28 = 42.
  const int top = state.groupCaption.empty() ? 8 : 14;
  for (int i = 0; i < rows; ++i) {
    const std::size_t at = static_cast<std::size_t>(i);
    auto* radio = new QRadioButton(QString::fromStdString(state.options()[at]), this);
    // Names come from optionNames by position; options past its end fall back to RB_ plus the
    // 1-based row, so a fourth unnamed option is RB_4.
    radio->setObjectName(at < state.optionNames.size() ? QString::fromStdString(state.optionNames[at])
                                                       : QStringLiteral("RB_%1").arg(i + 1));
    radio->setGeometry(units().toPixels(10, top + 14 * i, 106, 12));
    // Only the option whose 1-based position equals state.checked starts ticked; 0 or an
    // out-of-range value leaves all unticked.
    radio->setChecked(i + 1 == state.checked);
    group->addButton(radio);
    options_.push_back(radio);
  }
  build({ControlSpec{1, "PB_TAMAM", Kind::DefaultButton, "&Ok", 124, 8, 48, 14},
         ControlSpec{2, "PB_IPTAL", Kind::PushButton, "&Cancel", 124, 26, 48, 14}});
  // Runs after build so the Ok and Cancel buttons exist too; tips are matched by object name
  // across radios, frame and buttons, and unknown names are skipped.
  for (const auto& [name, tip] : state.tooltips)
    if (QWidget* w = findChild<QWidget*>(QString::fromStdString(name))) w->setToolTip(QString::fromStdString(tip));
  bind("PB_TAMAM", &OptionChoiceDlg::PB_TAMAM);
  bind("PB_IPTAL", &OptionChoiceDlg::PB_IPTAL);
}

void OptionChoiceDlg::PB_TAMAM() {
  // The exclusive group leaves at most one radio ticked; with none ticked state_.checked keeps its
  // previous value.
  for (std::size_t i = 0; i < options_.size(); ++i) {
    if (options_[i]->isChecked()) state_.checked = static_cast<int>(i) + 1;
  }
  endDialog(state_.PB_TAMAM());
}

void OptionChoiceDlg::PB_IPTAL() { endDialog(state_.PB_IPTAL()); }

TwoButtonChoiceDlg::TwoButtonChoiceDlg(QWidget* owner, TwoButtonChoice& state)
    : Dialog(owner, TemplateSpec{"TWO_BUTTON_CHOICE", "", state.width, state.firstHeight + state.secondHeight}),
      state_(state) {
  setObjectName(QString::fromStdString(state.dialogName()));
  setWindowTitle(QString());
  // A popup with a frame and no caption: a stack of two full-width buttons.
  setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
  // Stacked full-width buttons: the second starts where the first ends, so heights 20 and 25 give
  // a window 45 units tall.
  const QRect first = units().toPixels(0, 0, state.width, state.firstHeight);
  const QRect second = units().toPixels(0, state.firstHeight, state.width, state.secondHeight);
  const std::pair<const std::string*, QRect> buttons[] = {{&state.firstName, first}, {&state.secondName, second}};
  const std::string* captions[] = {&state.first(), &state.second()};
  const std::string* tips[] = {&state.firstTip, &state.secondTip};
  for (int i = 0; i < 2; ++i) {
    auto* button = new QPushButton(QString::fromStdString(*captions[i]), this);
    button->setObjectName(QString::fromStdString(*buttons[i].first));
    button->setGeometry(buttons[i].second);
    button->setAutoDefault(false);
    button->setFont(windowsFont("Microsoft Sans Serif", 8));
    if (!tips[i]->empty()) button->setToolTip(QString::fromStdString(*tips[i]));
    // The upper button reports choice 1 and the lower 2; the state's press turns that into the
    // modal result.
    const int choice = i + 1;
    connect(button, &QPushButton::clicked, this, [this, choice] { endDialog(state_.press(choice)); });
  }
}

void installRequirementChoiceDialogs() {
  // Each presenter shows nothing and returns 0 when the state is not the kind its window needs.
  const Presenter options = [](ModalDialog& d) -> int {
    auto* state = dynamic_cast<OptionChoice*>(&d);
    if (!state) return 0;
    OptionChoiceDlg window(gui::ownerWindow(), *state);
    return window.execModal();
  };
  const Presenter twoButtons = [](ModalDialog& d) -> int {
    auto* state = dynamic_cast<TwoButtonChoice*>(&d);
    if (!state) return 0;
    TwoButtonChoiceDlg window(gui::ownerWindow(), *state);
    return window.execModal();
  };
  // INRA_TYPE_SELECT_DLG is served by the generic option list here, so its state must be an
  // OptionChoice.
  setPresenter("INRA_TYPE_SELECT_DLG", options);
  setPresenter("DAIRY_OR_GFINS_DLG", twoButtons);
  setPresenter("SVEREN_GROW_DLG", twoButtons);
}

}  // namespace vexa::dialogs
