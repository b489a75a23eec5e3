#pragma once

#include <QByteArray>
#include <QString>

// The plain text of an RTF document written in code page 1252: control words are dropped,
// "\par" and "\line" end a line, "\tab" is a tab, "\'hh" is the code-page character hh and
// "\uN" the Unicode character N; groups of fonts, colours, styles, document information, headers,
// footers, pictures and every "\*" destination are left out whole. Carriage returns and line
// feeds of the file itself carry no text.
QString RtfToText(const QByteArray& Rtf);
