#pragma once

#include "core/TextFileReader.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <QString>
#include <functional>

// The real public product characteristics files beside the checkout (see the
// README of that folder). Tests that read them skip when they are absent.
inline QString RealPcdbFolder() {
    return QStringLiteral(CALVIX_SHARED_DATA "/pcdb");
}

inline bool RealPcdbFilesPresent() {
    const QDir folder(RealPcdbFolder());
    return QFileInfo::exists(folder.filePath(QStringLiteral("bedf2005.dat"))) &&
           QFileInfo::exists(folder.filePath(QStringLiteral("pcdf2009.dat"))) &&
           QFileInfo::exists(folder.filePath(QStringLiteral("pcdf2012.dat")));
}

// Calls visit(table key, line) for every record line of a real file, the key
// being that of the header the line stands under. Returns false when the file
// could not be read.
inline bool
ForEachRealRecordLine(const QString& fileName,
                      const std::function<void(const QString&, const QString&)>& visit) {
    TextFileReader reader(QDir(RealPcdbFolder()).filePath(fileName));
    if (reader.error() != 0)
        return false;
    QString key;
    while (!reader.atEnd()) {
        const QString line = reader.readLine();
        if (line.startsWith(u'#'))
            continue;
        if (line.startsWith(u'$')) {
            key = line.section(u',', 0, 1);
            continue;
        }
        visit(key, line);
    }
    return true;
}

// The form of the "Updated" and amendment fields of the real files.
inline bool LooksLikeDatabaseTimeStamp(const QString& text) {
    static const QRegularExpression form(
        QStringLiteral("^\\d{4}/[A-Z][a-z]{2}/\\d{2} \\d{2}:\\d{2}$"));
    return form.match(text).hasMatch();
}
