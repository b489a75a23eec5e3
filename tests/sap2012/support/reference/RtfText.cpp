#include "tests/sap2012/support/reference/RtfText.h"

#include <array>
#include <string_view>
#include <vector>

namespace {

// Code page 1252 at 0x80 to 0x9F (0 where the code page holds no character); the rest of the
// code page is Latin-1.
constexpr std::array<char16_t, 32> kCp1252High{
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0,      0x017D, 0,      0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178};

QChar Cp1252Char(unsigned char Byte) {
    // The table is indexed from 0x80: byte 0x93 reads entry 19, the opening double quote 0x201C,
    // while 0x81 reads a 0 and becomes a question mark.
    if (Byte >= 0x80 && Byte <= 0x9F)
        return kCp1252High[Byte - 0x80] ? QChar(kCp1252High[Byte - 0x80]) : QChar(u'?');
    return QChar(static_cast<char16_t>(Byte));
}

// Groups that hold no text of the document when they start with this control word.
constexpr std::array<std::string_view, 13> kSkippedDestinations{
    "fonttbl", "colortbl", "stylesheet", "info", "header", "headerl", "headerr",
    "footer",  "footerl",  "footerr",    "pict", "object", "fldinst"};

bool isSkippedDestination(std::string_view Word) {
    for (std::string_view d : kSkippedDestinations)
        if (d == Word)
            return true;
    return false;
}

int HexDigit(char c) {
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

bool isLetter(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

struct GroupState {
    bool Skipped = false;
    int UnicodeSkip = 1; // \ucN: characters that stand in for each \uN
};

class RtfReader {
public:
    explicit RtfReader(const QByteArray& Rtf) : m_rtf(Rtf) {}

    QString Read() {
        m_groups.push_back({});
        while (m_pos < m_rtf.size()) {
            const char c = m_rtf[m_pos];
            if (c == '{') {
                ++m_pos;
                m_groups.push_back(m_groups.back());
                m_groupStart = true;
            } else if (c == '}') {
                ++m_pos;
                // The state pushed before the loop stays on the stack, so back() remains valid
                // even with surplus closing braces.
                if (m_groups.size() > 1)
                    m_groups.pop_back();
                m_groupStart = false;
            } else if (c == '\\') {
                ReadControl();
            } else {
                ++m_pos;
                m_groupStart = false;
                if (c != '\r' && c != '\n')
                    Emit(Cp1252Char(static_cast<unsigned char>(c)));
            }
        }
        return m_text;
    }

private:
    void Emit(QChar c) {
        if (m_pendingSkip > 0) {
            --m_pendingSkip;
            return;
        }
        if (!m_groups.back().Skipped)
            m_text.append(c);
    }

    void ReadControl() {
        ++m_pos; // the backslash
        if (m_pos >= m_rtf.size())
            return;
        const char c = m_rtf[m_pos];
        if (!isLetter(c)) {
            ReadControlSymbol(c);
            return;
        }
        const qsizetype start = m_pos;
        while (m_pos < m_rtf.size() && isLetter(m_rtf[m_pos]))
            ++m_pos;
        const std::string_view word(m_rtf.constData() + start,
                                    static_cast<std::size_t>(m_pos - start));
        bool hasParameter = false;
        bool negative = false;
        long long parameter = 0;
        if (m_pos < m_rtf.size() && m_rtf[m_pos] == '-') {
            negative = true;
            ++m_pos;
        }
        while (m_pos < m_rtf.size() && m_rtf[m_pos] >= '0' && m_rtf[m_pos] <= '9') {
            hasParameter = true;
            // Further digits are read but no longer added once the value reaches a million, so it
            // stays at or below 9999999 and fits an int.
            if (parameter < 1000000)
                parameter = parameter * 10 + (m_rtf[m_pos] - '0');
            ++m_pos;
        }
        if (negative)
            parameter = -parameter;
        if (m_pos < m_rtf.size() && m_rtf[m_pos] == ' ')
            ++m_pos; // the delimiter belongs to the word
        // The flag is taken and cleared here because a destination word hides a group only
        // directly after its opening brace.
        const bool groupStart = m_groupStart;
        m_groupStart = false;
        if (groupStart && isSkippedDestination(word)) {
            m_groups.back().Skipped = true;
            return;
        }
        if (word == "par" || word == "line")
            Emit(u'\n');
        else if (word == "tab")
            Emit(u'\t');
        else if (word == "uc" && hasParameter)
            m_groups.back().UnicodeSkip = static_cast<int>(parameter);
        else if (word == "u" && hasParameter) {
            Emit(QChar(static_cast<char16_t>(parameter < 0 ? parameter + 65536 : parameter)));
            m_pendingSkip = m_groups.back().UnicodeSkip;
        } else if (word == "emdash")
            Emit(QChar(0x2014));
        else if (word == "endash")
            Emit(QChar(0x2013));
        else if (word == "bullet")
            Emit(QChar(0x2022));
        else if (word == "lquote")
            Emit(QChar(0x2018));
        else if (word == "rquote")
            Emit(QChar(0x2019));
        else if (word == "ldblquote")
            Emit(QChar(0x201C));
        else if (word == "rdblquote")
            Emit(QChar(0x201D));
    }

    void ReadControlSymbol(char c) {
        ++m_pos;
        const bool groupStart = m_groupStart;
        m_groupStart = false;
        switch (c) {
        case '\'': {
            const int high = m_pos < m_rtf.size() ? HexDigit(m_rtf[m_pos]) : -1;
            const int low = m_pos + 1 < m_rtf.size() ? HexDigit(m_rtf[m_pos + 1]) : -1;
            // With fewer than two hex digits the position stays behind the quote, so what follows
            // is read as ordinary text.
            if (high < 0 || low < 0)
                return;
            m_pos += 2;
            Emit(Cp1252Char(static_cast<unsigned char>(high * 16 + low)));
            return;
        }
        case '*':
            if (groupStart)
                m_groups.back().Skipped = true;
            return;
        case '\\':
        case '{':
        case '}':
            Emit(QChar(c));
            return;
        case '~':
            Emit(QChar(0x00A0));
            return;
        case '_':
            Emit(u'-');
            return;
        // A backslash at the end of a line in the file counts as a paragraph end, unlike a bare
        // line break, which Read drops.
        case '\r':
        case '\n':
            Emit(u'\n');
            return;
        default: // "\-" (optional hyphen) and the rest carry no text
            return;
        }
    }

    // Held by reference, so the bytes must outlive the reader; RtfToText uses it within one
    // expression.
    const QByteArray& m_rtf;
    qsizetype m_pos = 0;
    std::vector<GroupState> m_groups;
    bool m_groupStart = false;
    int m_pendingSkip = 0;
    QString m_text;
};

} // namespace

QString RtfToText(const QByteArray& Rtf) {
    return RtfReader(Rtf).Read();
}
