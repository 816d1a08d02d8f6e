#pragma once
// A window stand-in for the navigation bar: fixed client size, fixed-pitch text (6 pixels a
// character, 13 pixels a line, words wrapped at the given width) and a record of every redraw,
// capture and notification the bar asks for.
#include <sstream>
#include <string>
#include <vector>

#include "app/navbar/nav_bar_model.h"

namespace vexa::navbar::test {

class FakeHost : public BarHost {
 public:
  Size client{200, 300};
  Rgb menuHilight{0, 120, 215};
  Rgb btnFace{240, 240, 240};
  bool themed = true;
  int invalidations = 0;
  bool captured = false;
  std::vector<std::string> draws;   // "header:NAME", "item:NAME:0|1", "arrow:_UP"
  std::vector<std::string> events;  // "header:NAME", "click:NAME", "change:NAME"

  static constexpr int kCharWidth = 6;
  static constexpr int kLineHeight = 13;

  Size clientSize() const override { return client; }
  void invalidate() override { ++invalidations; }
  void drawHeader(const NavBarHeader& h) override { draws.push_back("header:" + h.elementName()); }
  void drawItem(const NavBarItem& i, bool hilite) override {
    draws.push_back("item:" + i.elementName() + (hilite ? ":1" : ":0"));
  }
  void drawArrow(const NavBarArrow& a) override { draws.push_back("arrow:" + a.elementName()); }
  void setMouseCapture(bool on) override { captured = on; }
  Size arrowSize() const override { return {16, 16}; }
  bool themeActive() const override { return themed; }
  Rgb systemColor(SysColor c) const override {
    if (c == SysColor::MenuHilight) return menuHilight;
    if (c == SysColor::BtnFace) return btnFace;
    return defaultSystemColor(c);
  }
  void notifyHeaderChanged(NavBarHeader& h) override { events.push_back("header:" + h.elementName()); }
  void notifyItemClicked(NavBarItem& i) override { events.push_back("click:" + i.elementName()); }
  void notifyItemChanged(NavBarItem& i) override { events.push_back("change:" + i.elementName()); }

  Size measureLabel(const std::string& caption, int width) const override {
    const int perLine = std::max(1, width / kCharWidth);
    std::istringstream words(caption);
    std::string word;
    int lines = 0, line = 0, widest = 0;
    while (words >> word) {
      const int len = static_cast<int>(word.size());
      if (line > 0 && line + 1 + len <= perLine) {
        line += 1 + len;
      } else {
        if (line > 0) widest = std::max(widest, line);
        line = len;
        ++lines;
      }
    }
    widest = std::max(widest, line);
    return {widest * kCharWidth, lines * kLineHeight};
  }
};

// A header with items made from (name, caption) pairs.
inline std::unique_ptr<NavBarHeader> makeHeader(
    const std::string& name, const std::vector<std::pair<std::string, std::string>>& items, int image = 1) {
  auto h = std::make_unique<NavBarHeader>(name, "Group " + name);
  for (const auto& [itemName, caption] : items) h->addItem(std::make_unique<NavBarItem>(itemName, caption, image));
  return h;
}

}  // namespace vexa::navbar::test
