#pragma once

#include <QString>
#include <QStringList>

class AutomationProjectTree;
class TConstruction;

// The steps the two firm U-value methods share: the template project, the client and project
// texts, the construction's new name and node, and the report to PDF.

// The template project file of that name: in the user data folder, else in the program data
// folder (never the current folder); empty when neither holds it.
QString FindFirmTemplate(const QString& FileName);

// The "|"-separated fields of a text; Count of them, missing ones empty.
QStringList FirmFields(const QString& Text, int Count);

// Today as "d MMMM yyyy" in English ("3 March 2025").
QString FirmProjectDate();

// Names the construction by the second "|" field of its name, in the project's list too, and
// selects its node of the rebuilt tree.
void NameAndSelectFirmConstruction(TConstruction& Construction, AutomationProjectTree& Tree);

// The sections of the firm reports: the U-value calculation, the bridge details and, when
// asked, the condensation risk; the summer condensation hidden. They stay the report's sections
// afterwards, with the current report settings (GlobalFaxFieldIsProjectSize marks the project
// size row). Writes the PDF at 72 pixels per inch; throws AutomationError when it cannot be
// written.
void WriteFirmReport(const QString& FileName, TConstruction& Construction, bool CondensationRisk);
