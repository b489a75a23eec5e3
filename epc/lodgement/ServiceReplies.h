#pragma once

#include <QByteArray>
#include <QString>

// Readers of the lodgement web service's replies that need no network: the readable text of an
// error reply and the certificate address of a lodged report. They read outside data
// defensively: any bytes give a result, never a crash, and the XML goes through the bounded
// reader (epc/xml/XmlElementTree.h).

// The longest error text shown; a longer one is cut and ends with kErrorTextCutMark.
inline constexpr qsizetype kMaxShownErrorText = 2000;
inline constexpr QLatin1String kErrorTextCutMark(" [... cut]");

// Text at most kMaxShownErrorText characters long (the mark included) ending with the mark when
// it was cut.
QString CapErrorText(const QString& Text);

// The body of a reply as text: UTF-8, a byte sequence that is not UTF-8 replaced.
QString ReplyText(const QByteArray& Body);

// The readable message of an error reply's body:
//  - the service's Tomcat error page ("<html><head><title>Apache Tomcat"): the underlined text
//    of the message paragraph, one blank and the underlined text of the description paragraph
//    ("Could not parse message in  ParseResponseMessage" or "... description ..." for a
//    paragraph without an underlined part; a missing closing "</u>" gives an empty part);
//  - else the text of the first "<message>" element (empty when its closing tag is missing or
//    comes first);
//  - else an HTML page reduced to its text, any other body whole.
// Always capped with CapErrorText.
QString ParseResponseMessage(const QByteArray& Body);

// The certificate address of a certificate-address reply: the first "200:" removed, the text of
// the child "Code" of the document element (empty when there is none). Error holds
// "Error parsing XML : " and the quoted (capped) body when it is not well-formed XML; the
// address is then empty.
struct LodgedEpcUrlReply {
    QString Url;
    QString Error;
};
LodgedEpcUrlReply ReadLodgedEpcUrlReply(const QByteArray& Body);
