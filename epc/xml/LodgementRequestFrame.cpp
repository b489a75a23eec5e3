#include "epc/xml/LodgementRequestFrame.h"

#include "core/seams/Clock.h"

QString XMLDateTimeUtc(const QDateTime& Moment) {
    return Moment.toUTC().toString(QStringLiteral("yyyy-MM-ddTHH:mm:ss")) + QStringLiteral(".0Z");
}

QString XMLDateTimeNowUtc() {
    return XMLDateTimeUtc(Now());
}
