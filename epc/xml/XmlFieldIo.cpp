#include "epc/xml/XmlFieldIo.h"

#include "core/text/NumberFormat.h"

namespace {
// More decimals than a double's 17 significant digits can fill are padding zeros: the register's
// schema validator refuses a decimal of more than 24 digits, so such a format writes the digits
// the value holds and drops the zeros after them (one decimal is kept). The value reads back the
// same.
constexpr int kDecimalsADoubleFills = 17;

QString WithoutPaddingZeros(QString Text) {
    const qsizetype point = Text.indexOf(u'.');
    if (point < 0)
        return Text;
    qsizetype end = Text.size();
    while (end > point + 2 && Text[end - 1] == u'0')
        --end;
    Text.truncate(end);
    return Text;
}
} // namespace

void XmlWritingIo::fixed(QStringView Name, double Value, int Decimals) {
    QString text = FormatFixed(Value, Decimals);
    if (Decimals > kDecimalsADoubleFills)
        text = WithoutPaddingZeros(std::move(text));
    m_writer.XMLValueElement(m_prefix, Name, text);
}

void XmlWritingIo::date(QStringView Name, const QDate& Value) {
    m_writer.XMLValueElement(
        m_prefix, Name, Value.isValid() ? Value.toString(QStringLiteral("yyyy-MM-dd")) : QString());
}
