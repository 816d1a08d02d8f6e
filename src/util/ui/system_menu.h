#pragma once
// setSystemMenuCloseEnabled: greys or enables a window's Close command (the close box of its frame), as
// a dialog does that must be ended through its own buttons.
class QWidget;

namespace vexa {

// `enable` true gives the window its close box back, false greys it. Nothing happens for an
// absent window. The window keeps its other frame buttons; a visible window is shown again
// with the new frame.
void setSystemMenuCloseEnabled(QWidget* window, bool enable = true);

// Whether the window's Close command is enabled.
bool systemMenuCloseEnabled(const QWidget* window);

}  // namespace vexa
