#pragma once

#include "core/seams/UserInteraction.h"

#include <QString>

// The project files' chooser filter, shared by the file, insert and import commands.

inline const QString ProjectFileFilter =
    QStringLiteral("Calvix File (*.CXP *.cxp);;Calvix U-value Template (*.CXT *.cxt)");
