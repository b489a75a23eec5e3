/*
 * Turns a version reply into a date and compares it with a local file's time; an invalid reply
 * never counts as newer.
 */
#include "app/downloads/VersionReplies.h"

#include <QString>

namespace {

// The forms a reply may take, each with one or two digits for day, month and hour.
constexpr const char* kReplyFormats[] = {"d/M/yyyy h:mm:ss", "d/M/yyyy h:mm", "d/M/yyyy"};
// A full reply such as "25/12/2026 14:30:05" takes 19 characters.
constexpr qsizetype kLongestReply = 40;

} // namespace

std::optional<QDateTime> ReadVersionReplyDate(const QByteArray& Reply) {
    // Each format must match the whole text, so line ends and doubled spaces have to go first.
    const QString text = QString::fromLatin1(Reply).simplified();
    if (text.isEmpty() || text.size() > kLongestReply)
        return std::nullopt;
    for (const char* format : kReplyFormats) {
        const QDateTime time = QDateTime::fromString(text, QLatin1String(format));
        // A year written as "0026" fills four digits but gives the year 26, which is refused here.
        if (time.isValid() && time.date().year() >= 1000)
            return time;
    }
    return std::nullopt;
}

bool InstallerIsNewer(const QDateTime& Reply, const QDateTime& ProgramFileTime) {
    // With a program file of 1 March 10:00, a reply of 2 March 10:00 is not newer, but 10:01 is.
    return Reply.isValid() && ProgramFileTime.isValid() && Reply > ProgramFileTime.addSecs(86400);
}

bool UvalueFilesAreNewer(const QDateTime& Reply, const QDateTime& ProductsFileTime) {
    return Reply.isValid() && (!ProductsFileTime.isValid() || Reply > ProductsFileTime);
}
