#pragma once

#include <QColor>
#include <QString>

// What one control of a result panel shows: its text, hint, font and background colours and
// whether it is shown. The panels' refreshes build these from the object's getters without any
// widget (so they run in tests); the window only applies them.
struct PanelText {
    QString Text;
    QString Hint;
    // The font colour; invalid: the control's own.
    QColor Colour;
    // The background colour; invalid: the control's own.
    QColor Background;
    bool Visible = true;
    bool operator==(const PanelText&) const = default;
};

// Who asked for a refresh: most callers, the project manager's "&New Project..." item (the SAP
// refreshes then run the worksheet as a first run), the payback panel's year slider, or a resize
// of the U-value panel (no limit-ratio message then).
enum class PanelSender { Other, NewProject, PaybackYear, Resize };

// The colour of a result that passes (green) or fails (red): PassFailColour of
// sapmodel/project/SharedResultTexts.h.
QColor PanelPassFail(bool Pass);
