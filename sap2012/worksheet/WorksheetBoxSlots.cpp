/*
 * Translates worksheet box labels to Box indices and back, with kLetteredBoxSlots as the shared
 * table for the lettered boxes.
 */
#include "sap2012/worksheet/WorksheetBoxSlots.h"

int BoxSlotOf(const QString& Label) {
    QString label = Label.trimmed();
    if (label.startsWith(QLatin1Char('(')) && label.endsWith(QLatin1Char(')')))
        label = label.mid(1, label.size() - 2).trimmed();
    if (label.isEmpty())
        return 0;
    bool isNumber = false;
    const int number = label.toInt(&isNumber);
    // toInt accepts a sign, so "+38" would otherwise pass as box 38; here it falls through to the
    // table, matches nothing and gives 0.
    if (isNumber && !label.startsWith(QLatin1Char('+')) && !label.startsWith(QLatin1Char('-')))
        return number >= BoxSlot::First && number <= BoxSlot::Last ? number : 0;
    const QByteArray latin = label.toLatin1();
    const std::string_view text(latin.constData(), static_cast<std::size_t>(latin.size()));
    for (const LetteredBoxSlot& entry : kLetteredBoxSlots)
        if (entry.Label == text)
            return entry.Slot;
    return 0;
}

QString BoxLabelOfSlot(int Slot) {
    for (const LetteredBoxSlot& entry : kLetteredBoxSlots)
        if (entry.Slot == Slot)
            return QString::fromLatin1(entry.Label.data(),
                                       static_cast<qsizetype>(entry.Label.size()));
    // Slot is not range-checked: 500 gives "500", which BoxSlotOf turns into 0.
    return QString::number(Slot);
}
