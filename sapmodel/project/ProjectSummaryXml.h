#pragma once

#include <QByteArray>
#include <QString>

class TUvalueAndSAPProject;

// The project summary XML that every save writes beside the project file (its path with the
// extension ".CXV"), for other programs: the project's description as the root's name and, for
// each SAP 2009/2012 dwelling in list order, its name and Code for Sustainable Homes results.
// One element a line, CR LF, no XML declaration. Texts are escaped (&, <, >, " and ', and
// characters XML cannot hold are left out); the file is ASCII, or UTF-8 with a byte-order mark
// when a text needs it.

// The file's bytes.
QByteArray ProjectSummaryXml(TUvalueAndSAPProject& Project);
// Writes them atomically to FileName; false (and logged) when that failed.
bool WriteProjectSummaryXml(TUvalueAndSAPProject& Project, const QString& FileName);
// The text escaped for XML element content or a double-quoted attribute.
QString XmlEscaped(const QString& Text);
