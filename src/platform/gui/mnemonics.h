#pragma once
// Access letters (Alt+letter): one letter reaches one target in a window. A menu of the bar
// keeps its letter; a button or a label beside it whose letter a menu of the same window has
// loses its letter (its caption stays as it is otherwise), so that Alt+E opens the Edit menu
// rather than jumping to an "Exit..." button.
#include <QChar>
#include <QString>
#include <span>

class QMenu;
class QWidget;

namespace vexa::gui {

// The access letter of a caption ("E&xit" -> 'X'), upper case; a null QChar when it has none
// ("&&" is a plain "&").
QChar mnemonicOf(const QString& caption);

// The caption without the mark of its access letter; "&&" stays.
QString withoutMnemonic(const QString& caption);

// Takes the access letter off every button and label under `root` whose letter one of `menus`
// has (`skip`: a part of `root` left alone, such as the MDI area of a main window, whose
// child windows put up their own menus).
void dropLettersOfMenus(QWidget& root, std::span<QMenu* const> menus, const QWidget* skip = nullptr);

}  // namespace vexa::gui
