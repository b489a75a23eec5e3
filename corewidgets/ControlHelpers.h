#pragma once

class QWidget;

// Hides Control and, when it is a check box or a radio button, clears its check (a radio
// button of an exclusive group too).
void HideAndUncheck(QWidget* Control);
