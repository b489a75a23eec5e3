#pragma once

#include <QString>

class QWidget;

// Where a non-modal window (the results table, the condensation graph) is
// placed: its top and left, and its always-on-top state, kept in a section of
// the settings file under the window's own keys ("ResultsFormTop",
// "GraphFormTop" ...). Read from gCore.GlobalIniFileName, written to
// gCore.GlobalIniSaveFileName; never written in automation mode.
struct WindowPlacement {
    QString Section;
    QString TopKey;
    QString LeftKey;
    // Empty: the always-on-top state is not kept in the settings file.
    QString OnTopKey;
    int DefaultTop = 10;
    int DefaultLeft = 10;

    // Moves Window to the stored position, or to the default when a key is
    // missing or the stored position lies off every screen, and applies the
    // stored always-on-top state (false when missing).
    void restore(QWidget& Window) const;
    // Writes Window's top and left (and always-on-top state) to the settings
    // file to be saved. False, and nothing written, in automation mode, without
    // a file name or when the file could not be saved.
    bool save(const QWidget& Window) const;
};

// Makes Window stay on top of the others, or a normal window; a shown window stays shown.
void SetAlwaysOnTop(QWidget& Window, bool OnTop);
