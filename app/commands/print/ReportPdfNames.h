#pragma once

#include <QString>

// The file names the print commands propose for their PDFs.

// "%s - %s.PDF": the project file's path without its extension (empty for a project never saved)
// and the object's name without the characters a file name may not hold.
QString ReportPdfFileName(const QString& ProjectFileName, const QString& ObjectName);

// "%s.PDF" of the multiple-dwelling project's description, or of "Kivo Multiple Dwelling" when
// it is empty, without any extension it had and without the characters a file name may not hold.
QString MultipleDwellingPdfFileName(const QString& ProjectDescription);

// The folder a PDF written without asking goes to: the project file's folder, or the user data
// folder for a project never saved.
QString PdfOutputFolder(const QString& ProjectFileName, const QString& UserDataFolder);

// The payback report's PDF in Folder: "%s%s.PDF" of the product title and the building's
// description without the characters a file name may not hold.
QString PaybackPdfFileName(const QString& Folder, const QString& Description);

// Joins a folder and a file name with one "/" (the name alone when the folder is empty).
QString InFolder(const QString& Folder, const QString& FileName);
