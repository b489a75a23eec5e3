#pragma once

// The settings that a new dwelling of either SAP 2005 generation or of SAP 9.70 reads from the
// settings file itself when it is created.

// "NewElementAreasAreGross" of section [SAP_2] of the settings file the program started with
// (GlobalIniFileName); false without a file or key. A bare file name is taken in the program's
// data folder, never the current folder.
bool NewElementAreasAreGrossSetting();
