#pragma once

#include "printing/sapreport/SapReportTypes.h"

#include <QString>
#include <QStringList>
#include <type_traits>

// A list of a report section that runs on over as many pages as it needs (the heat-loss and
// solar-gain rows of a worksheet, the checklist groups, the input-data and overheating rows,
// the long lists of the SAP 2005 and 9.70 pages). Each row has an identity (the fields that name
// it: a letter, the indexes of the row and the calculation kind, joined by "|"); its key is the
// page number, "|" and the identity. The keys live in one of the report state's lists, which the
// page routine empties at the start of every dry run.
//
// In the dry run a row is drawn unless it was placed on an earlier page; after drawing it the
// row is recorded on the page being measured while the rows of this call still end within the
// page, and the first row that passes the page's bottom limit stops the recording for the call:
// it and every row after it are left to the next page. When a page is drawn only the rows
// recorded on it are drawn. In the section preview every row is drawn and nothing is recorded.
//
// One object serves one call of the section routine.
class ContinuedList {
public:
    // Keys is the report state's list of the section; Context the dispatcher's call. The page is
    // the page being measured in the dry run (the number of SAPPageStarts), else the page the
    // dispatcher draws.
    ContinuedList(QStringList& Keys, const SAPPageContext& Context);

    // Whether the row is drawn in this call.
    bool drawsRow(const QString& Identity) const;
    // After a row that drawsRow let through is drawn: records it in the dry run (see above).
    void rowDrawn(const QString& Identity);
    // As rowDrawn for the first row of a page: recorded on the page however tall it is, so that
    // a row taller than an empty page is placed alone rather than left to page after page.
    void rowPlaced(const QString& Identity);
    // A row of the list: drawn by Draw when drawsRow lets it through, then recorded as rowDrawn
    // records it. Whether it was drawn.
    template <class DrawRow> bool drawRow(const QString& Identity, DrawRow&& Draw) {
        if (!drawsRow(Identity))
            return false;
        Draw();
        rowDrawn(Identity);
        return true;
    }
    // A row went past the page's bottom limit in this call's dry run: the list goes on on the
    // next page.
    bool leftRowsToNextPage() const { return !m_recording; }
    // Stops the recording for the rest of the call, as a row past the limit does: for a section
    // whose lists go on together (a row left to the next page leaves the other lists' rows too).
    void stopRecording() { m_recording = false; }

    // The page the keys of this call carry.
    int page() const { return m_page; }

    // A block of the section printed once (its totals): it keeps the page it was placed on in
    // Marker (-1 until then). In the dry run it is placed on the page being measured when it
    // still has room (RoomOnPage) and was not placed before; when a page is drawn it is drawn
    // on its page; in the section preview always.
    bool drawsOnce(int& Marker, bool RoomOnPage) const;

    // The key of a row of this call.
    QString key(const QString& Identity) const;

private:
    QStringList& m_keys;
    int m_page = 1;
    bool m_recording = true;
};

// The identity of a row: the fields as text, joined by "|" ("a", 3, 12, 0 gives "a|3|12|0").
template <typename... Fields> QString RowIdentity(const Fields&... fields) {
    QStringList parts;
    auto add = [&parts](const auto& field) {
        using Field = std::remove_cvref_t<decltype(field)>;
        if constexpr (std::is_arithmetic_v<Field>)
            parts << QString::number(field);
        else if constexpr (std::is_constructible_v<QStringView, const Field&>)
            parts << QStringView(field).toString();
        else
            parts << QString(field);
    };
    (add(fields), ...);
    return parts.join(u'|');
}
