/*
 * Translates text between its in-memory form and what a "|"-separated, one-line record can hold,
 * and completes the flag of a thermal-bridge row.
 */
#include "uvalue/products/FieldMarks.h"

#include <QStringList>

QString LineBreaksToFieldMarks(const QString& text) {
    QString result = text;
    // CR LF goes first; otherwise its two characters would give two marks for one break.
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
    // "a|b" followed by CR LF and "c" comes out as "ab c".
    result.remove(u'|');
    result.replace(QStringLiteral("\r\n"), QStringLiteral(" "));
    result.replace(u'\n', u' ');
    result.replace(u'\r', u' ');
    return result;
}

QString CompleteStandardBridgeFlag(const QString& text) {
    if (text.isEmpty())
        return text;
    QStringList fields = text.split(u'|');
    // A row already flagged returns unchanged, so repeated calls add nothing. Fields after the
    // fifth are kept.
    if (fields.size() >= 5 && !fields[4].isEmpty())
        return text;
    if (fields.size() < 5)
        fields.resize(5);
    fields[4] = QStringLiteral("0");
    return fields.join(u'|');
}
