#pragma once

#include "app/mainwindow/MainWindowModes.h"

#include <QHash>
#include <QList>
#include <QString>

class QAction;
class QMenu;
class QToolBar;
class QWidget;

// The main window's menu bars, speed bars and the project tree's pop-up menu, built from the
// tables of MainWindowMenus.cpp. Every item starts disabled: the window connects the items whose
// commands are in the program (MenuItems::connect), which enables them.

// The items of one menu bar (or speed bar, or the pop-up menu) by their object names, and its
// top-level entries in order: the menus' actions and the commands that sit in the bar itself.
struct MenuItems {
    QList<QAction*> TopLevel;
    QHash<QString, QAction*> Actions;
    // The item of that name; throws std::out_of_range for a name the table does not hold.
    QAction* action(const char* Name) const;
    // The top-level menu of that caption ("&File"); nullptr when the bar has none.
    QMenu* menu(const QString& Caption) const;
};

// A menu bar's menus and items, owned by Owner. They are not in any bar yet: the window puts
// the top-level entries of the mode's bar into its one menu bar.
MenuItems BuildMenuBar(MenuBars Bar, QWidget* Owner);
// The project tree's pop-up menu ("Rename...", "Duplicate item"), owned by Owner.
QMenu* BuildProjectManagerPopupMenu(QWidget* Owner, MenuItems& Items);
// A speed bar with its buttons (hidden ones stay hidden), owned by Owner; each button's action
// carries its worksheet page (1 to 9, or 0) as data.
QToolBar* BuildSpeedBar(SpeedBars Bar, QWidget* Owner, MenuItems& Items);
// The object names of the bars, as the window's controls are called.
const char* MenuBarName(MenuBars Bar);
const char* SpeedBarName(SpeedBars Bar);
