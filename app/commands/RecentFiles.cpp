/*
 * Keeps the caller's list of recent files newest first and builds the text of each menu entry; it
 * holds no state of its own.
 */
#include "app/commands/RecentFiles.h"

QString RecentFileCaption(int Number, const QString& Path) {
    const QString caption = QStringLiteral("&%1 %2").arg(Number).arg(Path);
    if (caption.size() <= LongestRecentFileCaption)
        return caption;
    return caption.left(25) + QStringLiteral("...") + caption.right(26);
}

void AddRecentFile(QStringList& List, const QString& Path) {
    List.prepend(Path);
    while (List.size() > MaximumRecentFiles)
        List.removeLast();
}

bool MoveRecentFileToTop(QStringList& List, int Number) {
    if (Number < 1 || Number > List.size())
        return false;
    // Entry numbers start at 1, indexes at 0.
    List.move(Number - 1, 0);
    return true;
}
