/*
 * Builds an XML document in a string through a QXmlStreamWriter and encodes it to the caller's
 * bytes at the end. A document begins with startDocument, goes on with element calls and ends with
 * finish, after the root too has been closed through XMLCloseElement. Spelt names of open elements
 * are kept on a stack, against which each closing call is checked. Faults do not stop the writing:
 * the offending piece is left out, the first message is kept, and finish then withholds the bytes.
 */
#include "epc/xml/XmlTextWriter.h"

namespace {

// The value without its leading and trailing characters of code 32 or below.
QStringView TrimmedBelowBlank(QStringView Text) {
    // Both loops stop at the other bound, so a value of blanks alone gives an empty view. A
    // no-break space (code 160) is kept.
    qsizetype begin = 0;
    qsizetype end = Text.size();
    while (begin < end && Text[begin].unicode() <= 32)
        ++begin;
    while (end > begin && Text[end - 1].unicode() <= 32)
        --end;
    return Text.sliced(begin, end - begin);
}

// The position of the first of the four Welsh built-form texts in Text from From, and which one;
// -1 when none is there.
qsizetype FindWelshBuiltForm(QStringView Text, qsizetype From, qsizetype& Length) {
    qsizetype first = -1;
    for (QStringView form : kWelshBuiltFormTexts) {
        // The forms are tried in table order, so the smallest position is kept, not the first hit.
        // Length is left unset when none is found.
        const qsizetype at = Text.indexOf(form, From);
        if (at >= 0 && (first < 0 || at < first)) {
            first = at;
            Length = form.size();
        }
    }
    return first;
}

} // namespace

// The profile is copied, but its Renames span still points at the caller's table, which must
// outlive the writer, as must Bytes.
XmlTextWriter::XmlTextWriter(QByteArray& Bytes, const XmlWriterProfile& Profile)
    : m_bytes(Bytes), m_profile(Profile), m_beforeOpen(Profile.BeforeOpen.toString()),
      m_afterClose(Profile.AfterClose.toString()), m_beforeEmpty(Profile.BeforeEmpty.toString()),
      m_xml(&m_text) {
    m_bytes.clear();
    m_xml.setAutoFormatting(false);
}

void XmlTextWriter::startDocument(QStringView RootName,
                                  std::initializer_list<XmlRootNamespace> Namespaces,
                                  std::initializer_list<XmlTagAttribute> Attributes) {
    // The stream writer gives the encoding only when it writes to a device, so the prologue is
    // set here.
    m_text.append(QLatin1String(R"(<?xml version="1.0" encoding="UTF-8"?>)"));
    const QString name = RootName.toString();
    m_xml.writeStartElement(name);
    for (const XmlRootNamespace& ns : Namespaces) {
        if (!carriable(ns.Uri, RootName))
            continue;
        if (ns.Prefix.isEmpty())
            m_xml.writeDefaultNamespace(ns.Uri.toString());
        else
            m_xml.writeNamespace(ns.Uri.toString(), ns.Prefix.toString());
    }
    for (const XmlTagAttribute& attribute : Attributes)
        if (carriable(attribute.Value, RootName))
            m_xml.writeAttribute(attribute.Name.toString(), attribute.Value.toString());
    // The root name goes on the stack as given, without elementName. The closing call does spell
    // its name, so the two must come out equal.
    m_open.push_back(name);
}

void XmlTextWriter::startDocument(QStringView RootName,
                                  std::span<const XmlTagAttribute> Attributes) {
    // The stream writer holds the start tag open until content follows, so attributes can still be
    // added after this call.
    startDocument(RootName, {}, {});
    for (const XmlTagAttribute& attribute : Attributes)
        if (carriable(attribute.Value, RootName))
            m_xml.writeAttribute(attribute.Name.toString(), attribute.Value.toString());
}

QString XmlTextWriter::elementName(QStringView Prefix, QStringView Name) const {
    QString name = Prefix.toString();
    // Renames are matched on the unprefixed name and win over the style: without hyphens
    // "Address-Line-1" becomes "AddressLine1", while "Glazing-Gap", renamed to itself, keeps its
    // hyphen.
    for (const XmlNameRename& rename : m_profile.Renames)
        if (rename.Given == Name)
            return name + rename.Written.toString();
    if (m_profile.Names == XmlNameStyle::WithoutHyphens) {
        for (QChar c : Name)
            if (c != u'-')
                name += c;
    } else {
        name += Name;
    }
    return name;
}

void XmlTextWriter::writeBreak(const QString& Break) {
    if (!Break.isEmpty() && !m_text.isEmpty())
        m_xml.writeCharacters(Break);
}

void XmlTextWriter::XMLEmptyElement(QStringView Prefix, QStringView Name) {
    writeBreak(m_beforeEmpty);
    m_xml.writeEmptyElement(elementName(Prefix, Name));
}

void XmlTextWriter::XMLOpenElement(QStringView Prefix, QStringView Name,
                                   std::initializer_list<XmlTagAttribute> Attributes) {
    writeBreak(m_beforeOpen);
    QString name = elementName(Prefix, Name);
    m_xml.writeStartElement(name);
    for (const XmlTagAttribute& attribute : Attributes)
        if (carriable(attribute.Value, Name))
            m_xml.writeAttribute(attribute.Name.toString(), attribute.Value.toString());
    m_open.push_back(std::move(name));
}

void XmlTextWriter::XMLCloseElement(QStringView Prefix, QStringView Name) {
    const QString name = elementName(Prefix, Name);
    // writeEndElement takes no name and closes whatever is innermost, so a mismatch must be caught
    // here. The element then stays open.
    if (m_open.empty() || m_open.back() != name) {
        fail(QStringLiteral("The closing tag \"%1\" does not close the element \"%2\".")
                 .arg(name, m_open.empty() ? QString() : m_open.back()));
        return;
    }
    m_open.pop_back();
    m_xml.writeEndElement();
    if (!m_afterClose.isEmpty())
        m_xml.writeCharacters(m_afterClose);
}

void XmlTextWriter::XMLValueElement(QStringView Prefix, QStringView Name, QStringView Value,
                                    XmlTrim Trim) {
    QStringView text =
        (Trim == XmlTrim::Yes || m_profile.AlwaysTrim) ? TrimmedBelowBlank(Value) : Value;
    // Declared outside the block because text goes on viewing it below. "A\r\nB" becomes "A B".
    QString oneLine;
    if (m_profile.OneLineValues && (text.contains(u'\n') || text.contains(u'\r'))) {
        oneLine.reserve(text.size());
        for (QChar c : text) {
            if (c == u'\r')
                oneLine += u' ';
            else if (c != u'\n')
                oneLine += c;
        }
        text = oneLine;
    }
    if (text.isEmpty()) {
        XMLEmptyElement(Prefix, Name);
        return;
    }
    // Checked before the opening tag, so a refused value leaves no half-written element.
    if (!carriable(text, Name))
        return;
    XMLOpenElement(Prefix, Name);
    writeText(text);
    XMLCloseElement(Prefix, Name);
}

void XmlTextWriter::writeText(QStringView Text) {
    if (!m_profile.WelshBuiltFormReferences || !Text.contains(u'ŷ')) {
        m_xml.writeCharacters(Text.toString());
        return;
    }
    qsizetype from = 0;
    qsizetype length = 0;
    // For "Tŷ pâr" at 0 with length 6: "T" is written, then the reference, then the 4 characters
    // from 2, and the search resumes at 6. A "ŷ" outside the four texts stays a plain character.
    for (qsizetype at = FindWelshBuiltForm(Text, from, length); at >= 0;
         at = FindWelshBuiltForm(Text, from, length)) {
        // "T", the reference of "ŷ", and the rest of the built-form text.
        m_xml.writeCharacters(Text.sliced(from, at + 1 - from).toString());
        // Through writeCharacters the "&" would be escaped and the reference lost.
        m_xml.writeEntityReference(QStringLiteral("#375"));
        from = at + 2;
        m_xml.writeCharacters(Text.sliced(from, at + length - from).toString());
        from = at + length;
    }
    if (from < Text.size())
        m_xml.writeCharacters(Text.sliced(from).toString());
}

bool XmlTextWriter::carriable(QStringView Text, QStringView Name) {
    for (qsizetype i = 0; i < Text.size(); ++i) {
        const char16_t c = Text[i].unicode();
        bool ok =
            (c >= 0x20 || c == u'\t' || c == u'\n' || c == u'\r') && c != 0xFFFE && c != 0xFFFF;
        // A high surrogate is good only with a low one right after it; the extra step skips that
        // partner, which would otherwise be refused as a lone half.
        if (QChar::isHighSurrogate(c)) {
            ok = i + 1 < Text.size() && Text[i + 1].isLowSurrogate();
            ++i;
        } else if (QChar::isLowSurrogate(c)) {
            ok = false;
        }
        if (!ok) {
            fail(QStringLiteral("The text of \"%1\" holds a character that XML cannot carry "
                                "(code %2).")
                     .arg(Name.toString())
                     .arg(static_cast<unsigned>(c)));
            return false;
        }
    }
    return true;
}

void XmlTextWriter::fail(QString Error) {
    // Later faults are often consequences of the first, so they do not replace it.
    if (m_error.isEmpty())
        m_error = std::move(Error);
}

bool XmlTextWriter::finish() {
    if (!m_open.empty())
        fail(QStringLiteral("The element \"%1\" was not closed.").arg(m_open.back()));
    if (!m_error.isEmpty() || m_xml.hasError())
        return false;
    // The bytes were cleared in the constructor and are filled only here, so they stay empty on
    // failure.
    m_bytes = m_text.toUtf8();
    return true;
}
