/*
 * Turns note text into a one-line form and back, and strips from a field the characters that would
 * split its record.
 */
#include "uvalue/FieldMarks.h"

QString LineBreaksToFieldMarks(const QString& text) {
    QString result = text;
    // CR LF goes first, so that a pair gives one mark and not two.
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

QString SafeFieldText(const QString& text) {
    QString result = text;
    result.remove(u'|');
    result.replace(QStringLiteral("\r\n"), QStringLiteral(" "));
    result.replace(u'\n', u' ');
    result.replace(u'\r', u' ');
    return result;
}
