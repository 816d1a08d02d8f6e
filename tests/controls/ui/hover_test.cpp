// Pointer tracking on both data-window bases, with hyperlinks and a plain text.
#include <gtest/gtest.h>

#include <QMouseEvent>
#include <functional>
#include <string>
#include <vector>

#include "controls/ui/hyperlink.h"
#include "controls/ui/hover_tracking.h"
#include "platform/gui/gui_test_util.h"

using namespace vexa;
using namespace vexa::controls;

namespace {

std::vector<std::string>* g_log = nullptr;
std::function<void()> g_onEnter;

class LoggedLink : public HyperlinkLabel {
 public:
  LoggedLink(QWidget* parent, const char* name) : HyperlinkLabel(parent), name_(name) {}
  void mouseEntered() override {
    HyperlinkLabel::mouseEntered();
    g_log->push_back(std::string("enter ") + name_);
    if (g_onEnter) g_onEnter();
  }
  void mouseExited() override {
    HyperlinkLabel::mouseExited();
    g_log->push_back(std::string("exit ") + name_);
  }

 private:
  const char* name_;
};

QWidget* makeA(QWidget* p) { return new LoggedLink(p, "A"); }
QWidget* makeB(QWidget* p) { return new LoggedLink(p, "B"); }

constexpr gui::TemplateSpec kLayout{"HOVER", "Hover", 220, 80};
constexpr gui::ControlSpec kControls[] = {
    {100, "A", gui::Kind::Custom, "", 4, 4, 60, 20, gui::kNone, &makeA},
    {101, "B", gui::Kind::Custom, "", 80, 4, 60, 20, gui::kNone, &makeB},
    {102, "plainLabel", gui::Kind::FixedText, "plain", 4, 40, 60, 20},
};

class OnDialog : public HoverTrackingDialog {
 public:
  OnDialog() : HoverTrackingDialog(nullptr, kLayout) { build(kControls); }
};

class OnWindow : public HoverTrackingChildWindow {
 public:
  OnWindow() : HoverTrackingChildWindow(kLayout) { build(kControls); }
};

// The same steps on either base; `surface` is where the controls lie.
template <class W>
void runHoverSteps(W& w, QWidget* surface) {
  std::vector<std::string> log;
  g_log = &log;
  w.show();
  auto at = [&](const char* name, QPoint offset = QPoint(3, 3)) {
    w.trackPointer(w.control(name)->mapToGlobal(offset));
  };
  at("A");
  at("A", QPoint(10, 5));  // repeated messages over one control: one enter
  at("A", QPoint(12, 6));
  EXPECT_EQ(w.control("A")->cursor().shape(), Qt::PointingHandCursor);
  at("B");  // link to link: exit, then enter
  EXPECT_EQ(w.control("A")->cursor().shape(), Qt::ArrowCursor);  // the hand went with it
  EXPECT_EQ(w.control("plainLabel")->cursor().shape(), Qt::ArrowCursor);  // never another's
  w.trackPointer(surface->mapToGlobal(QPoint(surface->width() - 2, surface->height() - 2)));
  EXPECT_EQ(w.controlUnderPointer(), nullptr);  // no control there: only the exit
  at("plainLabel");  // a control without the methods is told nothing
  // A handler that moves the pointer causes no nested tracking.
  g_onEnter = [&] { at("B"); };
  at("A");
  g_onEnter = nullptr;
  EXPECT_EQ(w.controlUnderPointer(), w.control("A"));
  // A real pointer move over B reaches the tracking.
  QWidget* b = w.control("B");
  QMouseEvent move(QEvent::MouseMove, QPointF(4, 4), QPointF(b->mapToGlobal(QPoint(4, 4))),
                   Qt::NoButton, Qt::NoButton, Qt::NoModifier);
  QApplication::sendEvent(b, &move);
  EXPECT_EQ(log, (std::vector<std::string>{"enter A", "exit A", "enter B", "exit B", "enter A",
                                           "exit A", "enter B"}));
  g_log = nullptr;
}

}  // namespace

TEST(Hover, OnADataDialog) {
  OnDialog d;
  runHoverSteps(d, &d);
}

TEST(Hover, OnADataWindow) {
  OnWindow w;
  w.resize(w.sizeHint());
  runHoverSteps(w, w.surface());
}
