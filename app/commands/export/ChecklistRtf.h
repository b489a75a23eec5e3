#pragma once

#include <QByteArray>
#include <QString>
#include <QStringView>

class TSAP_V98_Dwelling;

// The compliance checklist of a SAP 2005 dwelling as an RTF file.

// Text as RTF: "{", "}" and "\" escaped, a character of Windows-1252 beyond ASCII as "\'hh", any
// other as "\uN?" (N the signed 16-bit code unit).
QByteArray RtfText(QStringView Text);

// The RTF document of the dwelling's checklist: its twenty sections in report order, each row's
// six columns with their bold and underline, a tab between columns.
QByteArray ChecklistRtf(TSAP_V98_Dwelling& Dwelling);

// Writes the document to Path atomically; the message to show when that failed, else empty.
QString WriteChecklistRtf(const QString& Path, const QByteArray& Document);
