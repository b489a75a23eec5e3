#pragma once

#include <QWidget>
#include <memory>
#include <typeindex>

// The dialogs that live for the whole run, one instance per class: made on first use, kept by
// the registry and freed with FreeProgramDialogs, which the program calls before its
// application object goes (and the program-wide reset, so each test gets fresh ones). A
// dialog's construction must not use another program-wide dialog.
namespace ProgramDialogs {

QWidget* Find(std::type_index Type);
QWidget& Keep(std::type_index Type, std::unique_ptr<QWidget> Dialog);
// How many are made.
int Count();
// Frees every one.
void FreeAll();

} // namespace ProgramDialogs

// The one instance of Dialog, made on first use (without a parent).
template <class Dialog> Dialog& ProgramDialog() {
    if (QWidget* made = ProgramDialogs::Find(typeid(Dialog)))
        return static_cast<Dialog&>(*made);
    return static_cast<Dialog&>(
        ProgramDialogs::Keep(typeid(Dialog), std::make_unique<Dialog>(nullptr)));
}
