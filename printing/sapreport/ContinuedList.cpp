/*
 * Decides which rows of a long list belong to which page. A dry run records a key for each row
 * that fits, and the later drawing looks those keys up, so both passes must build the same
 * identities. The recording flag lives for one call, the key list across calls.
 */
#include "printing/sapreport/ContinuedList.h"

#include "core/print/PrintState.h"
#include "printing/sapreport/SapReportState.h"

namespace {

// The text of a key after its page number.
QStringView identityOf(const QString& Key) {
    // Cuts at the first bar only, since identities hold bars too: "3|a|12" gives "a|12".
    const qsizetype bar = Key.indexOf(u'|');
    return bar < 0 ? QStringView() : QStringView(Key).mid(bar + 1);
}

} // namespace

ContinuedList::ContinuedList(QStringList& Keys, const SAPPageContext& Context)
    : m_keys(Keys),
      m_page(gPrint.GlobalMeasureOnly ? static_cast<int>(gSapReport.SAPPageStarts.size())
                                      : Context.PageNumber) {}

QString ContinuedList::key(const QString& Identity) const {
    return QString::number(m_page) + u'|' + Identity;
}

bool ContinuedList::drawsRow(const QString& Identity) const {
    if (gSapReport.SAPSectionPreview)
        return true;
    if (!gPrint.GlobalMeasureOnly)
        return m_keys.contains(key(Identity));
    for (const QString& placed : m_keys)
        if (identityOf(placed) == Identity)
            return false; // placed on an earlier page
    return true;
}

void ContinuedList::rowDrawn(const QString& Identity) {
    if (gSapReport.SAPSectionPreview || !gPrint.GlobalMeasureOnly)
        return;
    // The limit is tested before recording, so the row that crosses it gets no key.
    if (gPrint.GlobalPrintY > gPrint.GlobalPageBottomLimit)
        m_recording = false;
    if (m_recording)
        m_keys.append(key(Identity));
}

void ContinuedList::rowPlaced(const QString& Identity) {
    if (gSapReport.SAPSectionPreview || !gPrint.GlobalMeasureOnly)
        return;
    // Here recording comes before the test, so the crossing row keeps its key and only later rows
    // move on.
    if (m_recording)
        m_keys.append(key(Identity));
    if (gPrint.GlobalPrintY > gPrint.GlobalPageBottomLimit)
        m_recording = false;
}

bool ContinuedList::drawsOnce(int& Marker, bool RoomOnPage) const {
    if (gSapReport.SAPSectionPreview)
        return true;
    if (!gPrint.GlobalMeasureOnly)
        return Marker == m_page;
    if (Marker != -1 || !RoomOnPage)
        return false;
    Marker = m_page;
    return true;
}
