#pragma once
// The pictures of the login and user dialogs: the closed and the open padlock, and the
// picture over the upper part of the login dialog.
#include <QPixmap>
#include <QSize>

namespace vexa {

namespace gui {
class ControlAccess;
}

QPixmap padlockPicture(bool open, QSize size);
QPixmap loginPicture(QSize size);

// The two padlock pictures of a dialog, lockedPicture and unlockedPicture, at the same place: one of
// them shows.
void installPadlocks(gui::ControlAccess& dialog);
void showPadlock(gui::ControlAccess& dialog, bool open);
bool isPadlockOpen(const gui::ControlAccess& dialog);

}  // namespace vexa
