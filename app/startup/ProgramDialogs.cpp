/*
 * Owns one widget per type in a function-local map, which lookup, insertion and counting share and
 * the program-wide reset empties.
 */
#include "app/startup/ProgramDialogs.h"

#include "core/ProgramState.h"

#include <map>

namespace {

std::map<std::type_index, std::unique_ptr<QWidget>>& Dialogs() {
    static std::map<std::type_index, std::unique_ptr<QWidget>> dialogs;
    return dialogs;
}

const ProgramState::ResetRegistrar dialogsRegistrar([] { ProgramDialogs::FreeAll(); });

} // namespace

namespace ProgramDialogs {

QWidget* Find(std::type_index Type) {
    const auto found = Dialogs().find(Type);
    return found == Dialogs().end() ? nullptr : found->second.get();
}

QWidget& Keep(std::type_index Type, std::unique_ptr<QWidget> Dialog) {
    std::unique_ptr<QWidget>& slot = Dialogs()[Type];
    // Destroys a dialog already held for Type, so earlier references to it end here.
    slot = std::move(Dialog);
    return *slot;
}

int Count() {
    return static_cast<int>(Dialogs().size());
}

void FreeAll() {
    // Moved out first: a dialog's destructor may look the registry up.
    auto dialogs = std::move(Dialogs());
    // A moved-from map has unspecified contents; clearing it makes lookups during destruction find
    // nothing.
    Dialogs().clear();
    dialogs.clear();
}

} // namespace ProgramDialogs
