#include "epc/xml/XmlFieldIo.h"

#include "core/text/NumberFormat.h"

void XmlWritingIo::fixed(QStringView Name, double Value, int Decimals) {
    m_writer.XMLValueElement(m_prefix, Name, FormatFixed(Value, Decimals));
}

void XmlWritingIo::date(QStringView Name, const QDate& Value) {
    m_writer.XMLValueElement(
        m_prefix, Name, Value.isValid() ? Value.toString(QStringLiteral("yyyy-MM-dd")) : QString());
}
