#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QExplicitlySharedDataPointer>
#include <QLatin1String>
#include <QSharedData>
#include <QString>
#include <QStringView>
#include <cstdint>

// The bytes that product records are read from: a whole database file, which
// every record read from it shares, or one line that a record was built from
// as text. Windows-1252, or UTF-8 (a file that starts with the byte-order
// mark, or a line with a character that Windows-1252 lacks).
struct ProductLineBytes : QSharedData {
    QByteArray bytes;
    bool utf8 = false;
};

// A text field of a product record: a byte range of the bytes its record
// keeps (ProductLine), decoded only when it is read as text, so that reading a
// database makes no string per field.
//
// It stays valid as long as the record, or a copy of it, keeps its line:
// records are built from their line and never edited, and a copy of a record
// shares the bytes it points into. Converting to a QString (implicitly, as in
// QString name = boiler.Model) decodes an owning copy that outlives the
// record; a LineText kept on its own does not.
class LineText {
public:
    constexpr LineText() = default;
    LineText(QByteArrayView bytes, bool utf8)
        : m_data(bytes.data()), m_size(static_cast<std::uint32_t>(bytes.size())), m_utf8(utf8) {}

    operator QString() const { return toString(); }
    QString toString() const;
    QByteArrayView bytes() const { return {m_data, static_cast<qsizetype>(m_size)}; }
    bool utf8() const { return m_utf8; }

    bool isEmpty() const { return m_size == 0; }

    friend bool operator==(const LineText& a, const LineText& b);
    friend bool operator==(const LineText& a, const QString& b) { return a.equals(b); }
    friend bool operator==(const LineText& a, QStringView b) { return a.equals(b); }
    friend bool operator==(const LineText& a, QLatin1String b);
    friend bool operator==(const LineText& a, const char* b) {
        return a.equals(QString::fromUtf8(b));
    }

    // Joined with other texts into a new QString.
    friend QString operator+(const LineText& a, const LineText& b) {
        return a.toString() + b.toString();
    }
    friend QString operator+(const LineText& a, const QString& b) { return a.toString() + b; }
    friend QString operator+(const QString& a, const LineText& b) { return a + b.toString(); }
    friend QString operator+(const LineText& a, QChar b) { return a.toString() + b; }
    friend QString operator+(QChar a, const LineText& b) { return a + b.toString(); }

private:
    // The decoded text equals text: compared byte for character while both
    // are ASCII, decoded only past that.
    bool equals(QStringView text) const;

    const char* m_data = nullptr;
    std::uint32_t m_size = 0;
    bool m_utf8 = false;
};

// The line a product record was read from (its OriginalStr), as a range of
// bytes it shares with the records read from the same file; a record built
// from a line given as text keeps that line's own bytes. Decoded only when
// asked for as text.
class ProductLine {
public:
    ProductLine() = default;
    // The line given as text, in bytes of its own: Windows-1252 when every
    // character has a byte there, else UTF-8, so that it decodes to the same
    // text.
    explicit ProductLine(const QString& line);
    // The bytes [begin, begin + size) of a shared buffer.
    ProductLine(QExplicitlySharedDataPointer<const ProductLineBytes> buffer, qsizetype begin,
                qsizetype size)
        : m_buffer(std::move(buffer)), m_begin(static_cast<std::uint32_t>(begin)),
          m_size(static_cast<std::uint32_t>(size)) {}

    // The line as text; a null string for a record without one.
    QString toString() const;
    QByteArrayView bytes() const {
        return m_buffer ? QByteArrayView(m_buffer->bytes.constData() + m_begin, m_size)
                        : QByteArrayView();
    }
    bool utf8() const { return m_buffer && m_buffer->utf8; }
    bool isEmpty() const { return m_size == 0; }

    // The same text, whatever bytes hold it.
    friend bool operator==(const ProductLine& a, const ProductLine& b);
    friend bool operator==(const ProductLine& a, const QString& b) {
        return LineText(a.bytes(), a.utf8()) == b;
    }

private:
    QExplicitlySharedDataPointer<const ProductLineBytes> m_buffer;
    std::uint32_t m_begin = 0;
    std::uint32_t m_size = 0;
};
