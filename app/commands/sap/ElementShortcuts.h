#pragma once

#include "app/mainwindow/SapPanelContents.h"

// The element kind an achievable U-value button of a result panel names (1 roof at joists,
// 2 walls, 3 exposed floors, 4 ground floors, 5 roof at rafters, 6 integral roof, 7 skillings,
// 8 flat roofs), as the worksheet dialogs' SetEditElement takes it; 0 for a row that names no
// element (the window rows of the SAP 9.70 panel).
int ElementKindTagOf(SapElementButton Button);
int ElementKindTagOf(Sap970Element Row);
