#include "uvalue/FieldMarks.h"

QString LineBreaksToFieldMarks(const QString& text) {
    QString result = text;
    result.replace(QStringLiteral("\r\n"), QString(kFieldMark));
    result.replace(u'\n', kFieldMark);
    result.replace(u'\r', kFieldMark);
    return result;
}

QString FieldMarksToLineBreaks(const QString& text) {
    QString result = text;
    result.replace(kFieldMark, u'\n');
    return result;
}
