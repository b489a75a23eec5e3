#pragma once

#include "epc/xml/XmlTextWriter.h"

#include <QDate>
#include <QString>
#include <QStringView>

// The element groups of the lodgement documents are described once, as templates over an "XML
// io" (Transfer...(Io&, Fields&), epc/xml/SapReportGroups.h), in document order:
//   io.group(name, children)    an element with children
//   io.text(name, value, trim)  a value element (the empty element when the text is empty)
//   io.integer(name, value), io.fixed(name, value, decimals), io.date(name, value)
//   io.empty(name)              an element that is always empty
//   io.has(name, written)       whether an optional element is there: a writer answers
//                               `written`, a reader whether the document has it next
// XmlWritingIo drives the descriptions to write a document through a writer profile; a reading
// io over the bounded reader (epc/xml/XmlElementTree.h) drives the same descriptions to read one.

// Writes the groups through an XmlTextWriter, every element name behind Prefix (empty for
// schema 17 and HQM, "SAP09:" for the Scottish schema 15 document).
class XmlWritingIo {
public:
    static constexpr bool Reading = false;

    explicit XmlWritingIo(XmlTextWriter& Writer, QString Prefix = {})
        : m_writer(Writer), m_prefix(std::move(Prefix)) {}

    XmlTextWriter& writer() { return m_writer; }
    const QString& prefix() const { return m_prefix; }

    template <class Children> void group(QStringView Name, Children&& WriteChildren) {
        m_writer.XMLOpenElement(m_prefix, Name);
        WriteChildren();
        m_writer.XMLCloseElement(m_prefix, Name);
    }
    void text(QStringView Name, const QString& Value, XmlTrim Trim = XmlTrim::No) {
        m_writer.XMLValueElement(m_prefix, Name, Value, Trim);
    }
    // Decimal digits, "-" before a negative value, no grouping.
    void integer(QStringView Name, int Value) {
        m_writer.XMLValueElement(m_prefix, Name, QString::number(Value));
    }
    // Fixed point with Decimals decimals ("%0.nf"), "." whatever the locale; past the 17 digits
    // a double fills, without the padding zeros.
    void fixed(QStringView Name, double Value, int Decimals);
    // "yyyy-mm-dd"; the empty element for an invalid date.
    void date(QStringView Name, const QDate& Value);
    void empty(QStringView Name) { m_writer.XMLEmptyElement(m_prefix, Name); }
    bool has(QStringView, bool Written) const { return Written; }

private:
    XmlTextWriter& m_writer;
    QString m_prefix;
};
