#pragma once

#include <QLatin1String>
#include <QString>
#include <QStringView>

// A text field of a product record: a view into the record's own line
// (OriginalStr), so that reading a database makes no string per field.
//
// It stays valid as long as the record, or a copy of it, keeps that line
// unchanged: records are built from their line and never edited, and a copy
// of a record shares the line it views. Converting to a QString (implicitly,
// as in QString name = boiler.Model) makes an owning copy that outlives the
// record; a LineText kept on its own is a view and does not.
class LineText {
public:
    constexpr LineText() = default;
    explicit constexpr LineText(QStringView text) : m_text(text) {}

    operator QString() const { return m_text.toString(); }
    QString toString() const { return m_text.toString(); }
    QStringView view() const { return m_text; }

    bool isEmpty() const { return m_text.isEmpty(); }
    qsizetype size() const { return m_text.size(); }

    friend bool operator==(const LineText& a, const LineText& b) { return a.m_text == b.m_text; }
    friend bool operator==(const LineText& a, const QString& b) {
        return a.m_text == QStringView(b);
    }
    friend bool operator==(const LineText& a, QStringView b) { return a.m_text == b; }
    friend bool operator==(const LineText& a, QLatin1String b) { return a.m_text == b; }
    friend bool operator==(const LineText& a, const char* b) {
        return a.m_text == QString::fromUtf8(b);
    }

    // Joined with other texts into a new QString.
    friend QString operator+(const LineText& a, const LineText& b) {
        return joined(a.m_text, b.m_text);
    }
    friend QString operator+(const LineText& a, const QString& b) { return joined(a.m_text, b); }
    friend QString operator+(const QString& a, const LineText& b) { return joined(a, b.m_text); }
    friend QString operator+(const LineText& a, QChar b) {
        return joined(a.m_text, QStringView(&b, 1));
    }
    friend QString operator+(QChar a, const LineText& b) {
        return joined(QStringView(&a, 1), b.m_text);
    }

private:
    static QString joined(QStringView a, QStringView b) {
        QString text;
        text.reserve(a.size() + b.size());
        text += a;
        text += b;
        return text;
    }

    QStringView m_text;
};
