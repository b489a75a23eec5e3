#pragma once

#include "core/seams/UserInteraction.h"

#include <QString>

// What the file, insert and import commands share: the project files' chooser filter and the
// plain information box.

inline const QString ProjectFileFilter =
    QStringLiteral("Calvix File (*.CXP *.cxp);;Calvix U-value Template (*.CXT *.cxt)");

// An information box with OK.
inline void InformUser(const QString& Text) {
    ShowMessage({MessageKind::Information, {}, Text, MessageButtons::Ok, MessageResult::Ok});
}
