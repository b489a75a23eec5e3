#pragma once

// A dialog edits a value and hands it back: loadFrom(const T&) fills its
// controls (their rules running as the loading order sets them), saveTo(T&)
// writes the controls back. Where a dialog keeps the entry TransferValues
// with a mode, it is this thin entry over the two.
enum class TransferMode : int { Load = 1, Save = 2 };

// Mode 1 loads Value into the dialog, mode 2 saves the dialog into Value, any
// other mode does nothing.
template <class Dialog, class T> void TransferValues(Dialog& Form, int Mode, T& Value) {
    if (Mode == static_cast<int>(TransferMode::Load))
        Form.loadFrom(static_cast<const T&>(Value));
    else if (Mode == static_cast<int>(TransferMode::Save))
        Form.saveTo(Value);
}
