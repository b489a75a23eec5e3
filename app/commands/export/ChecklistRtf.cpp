/*
 * Turns a dwelling's checklist into RTF bytes and saves them. ChecklistRtf asks the dwelling for
 * the lines of one section after another and passes each of a line's six texts through
 * AppendColumn, which adds the style switches, and RtfText, which escapes the characters. The
 * result holds ASCII bytes only, and nothing reaches the disk until WriteChecklistRtf is called
 * with it.
 */
#include "app/commands/export/ChecklistRtf.h"

#include "core/files/AtomicFileSave.h"
#include "core/text/TextCodec1252.h"
#include "sap2005/TCheckListLine.h"
#include "sap2005/TSAP_V98_Dwelling.h"

#include <array>

namespace {

// The checklist sections in the order the file holds them.
constexpr std::array<int, 20> kSections = {0,  1,  21, 22, 23, 24, 25, 26, 27, 31,
                                           41, 42, 43, 44, 45, 46, 47, 50, 51, 99};

// The space after a control word ends it and is not printed. A style is switched off again after
// its text, so it does not run on into the next column.
void AppendColumn(QByteArray& Rtf, const QString& Text, FontStyles Style) {
    const bool bold = Style.testFlag(FontStyle::Bold);
    const bool underline = Style.testFlag(FontStyle::Underline);
    if (bold)
        Rtf += "\\b ";
    if (underline)
        Rtf += "\\ul ";
    Rtf += RtfText(Text);
    if (underline)
        Rtf += "\\ul0 ";
    if (bold)
        Rtf += "\\b0 ";
}

} // namespace

QByteArray RtfText(QStringView Text) {
    QByteArray rtf;
    rtf.reserve(Text.size());
    for (const QChar c : Text) {
        const char16_t unit = c.unicode();
        if (unit == u'{' || unit == u'}' || unit == u'\\') {
            rtf += '\\';
            rtf += static_cast<char>(unit);
        } else if (unit < 0x80) {
            rtf += static_cast<char>(unit);
        } else if (IsWindows1252Text(QStringView(&c, 1))) {
            const auto byte = static_cast<unsigned char>(EncodeWindows1252(QStringView(&c, 1))[0]);
            rtf += "\\'" + QByteArray::number(byte, 16).rightJustified(2, '0');
        } else {
            rtf += "\\u" + QByteArray::number(static_cast<qint16>(unit)) + '?';
        }
    }
    return rtf;
}

QByteArray ChecklistRtf(TSAP_V98_Dwelling& Dwelling) {
    // The outer group opened here stays open until the last brace is added. Font sizes count
    // half-points, so \fs22 is 11 point.
    QByteArray rtf = "{\\rtf {\\fonttbl{\\f0\\fswiss Arial;}}\\qj";
    rtf += "\\fs22 \\f0 ";
    for (const int section : kSections) {
        CheckListLines lines;
        Dwelling.getCheckListSectionLines(section, lines);
        for (int i = 0; i < lines.count(); ++i) {
            const TCheckListLine* line = lines.object(i);
            if (!line)
                continue;
            const std::array<std::pair<const QString*, FontStyles>, 6> columns = {{
                {&line->Col0Text, line->Col0Style},
                {&line->Col1Text, line->Col1Style},
                {&line->Col2Text, line->Col2Style},
                {&line->Col3Text, line->Col3Style},
                {&line->Col4Text, line->Col4Style},
                {&line->Col5Text, line->Col5Style},
            }};
            for (std::size_t c = 0; c < columns.size(); ++c) {
                AppendColumn(rtf, *columns[c].first, columns[c].second);
                // An empty column still gets its tab, so a row has five tabs and later columns
                // keep their place.
                if (c + 1 < columns.size())
                    rtf += "\\tab ";
            }
            // The first \par ends the row and the second leaves a blank line; a section adds two
            // more, even when it has no lines.
            rtf += "\\par \\par ";
        }
        rtf += "\\par \\par ";
    }
    rtf += "}";
    return rtf;
}

QString WriteChecklistRtf(const QString& Path, const QByteArray& Document) {
    AtomicFileSave file(Path);
    if (file.write(Document) && file.commit())
        return {};
    return QStringLiteral("Error %1 writing destination specification file.").arg(file.error());
}
