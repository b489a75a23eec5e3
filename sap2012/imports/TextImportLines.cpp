/*
 * Reads a text file into lines and takes numbers from the start of a line. Both number readers
 * share one scanner that marks out the numeric text, then let Qt convert it; on failure they
 * return false and leave the caller's value as it was.
 */
#include "sap2012/imports/TextImportLines.h"

#include "core/files/TextFileReader.h"

#include <QFileInfo>

#include <cmath>
#include <limits>

namespace {

// The extent of the number at the start of Line (blanks, sign, digits, with a fraction when
// AllowFraction); empty when there is no digit.
QStringView LeadingNumber(QStringView Line, bool AllowFraction) {
    qsizetype i = 0;
    while (i < Line.size() && (Line[i] == u' ' || Line[i] == u'\t'))
        ++i;
    const qsizetype start = i;
    if (i < Line.size() && (Line[i] == u'+' || Line[i] == u'-'))
        ++i;
    bool digits = false;
    // QChar::isDigit also accepts digits of other scripts, hence the limit to ASCII.
    while (i < Line.size() && Line[i].isDigit() && Line[i].unicode() < 128) {
        ++i;
        digits = true;
    }
    if (AllowFraction && i < Line.size() && Line[i] == u'.') {
        ++i;
        while (i < Line.size() && Line[i].isDigit() && Line[i].unicode() < 128) {
            ++i;
            digits = true;
        }
    }
    // A sign or point alone is no number, while ".5" and "12." are. From "-3.75 m" the real reader
    // gets -3.75 and the integer reader -3.
    return digits ? Line.mid(start, i - start) : QStringView();
}

} // namespace

bool ReadLeadingReal(QStringView Line, double& Value) {
    const QStringView number = LeadingNumber(Line, true);
    if (number.isEmpty())
        return false;
    bool ok = false;
    const double v = number.toString().toDouble(&ok); // QString::toDouble ignores the locale
    if (!ok || !std::isfinite(v))
        return false;
    Value = v;
    return true;
}

bool ReadLeadingInt(QStringView Line, int& Value) {
    const QStringView number = LeadingNumber(Line, false);
    if (number.isEmpty())
        return false;
    bool ok = false;
    const int v = number.toString().toInt(&ok);
    if (!ok)
        return false;
    Value = v;
    return true;
}

TextImportFile ReadTextImportFile(const QString& FileName) {
    TextImportFile file;
    if (!QFileInfo(FileName).isFile()) {
        file.Result = kTextImportMissingFile;
        return file;
    }
    TextFileReader reader(FileName);
    while (!reader.atEnd())
        file.Lines.append(reader.readLine());
    // The error is checked once reading stops; lines already gathered are dropped so that a
    // partial file is not mistaken for a whole one.
    if (reader.error() != 0) {
        file.Lines.clear();
        file.Result = reader.error();
    }
    return file;
}
