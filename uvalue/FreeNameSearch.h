#pragma once

#include <QHash>
#include <QString>
#include <functional>

// Finds a free name for an entry whose name is taken: the name itself when it
// is free, else the pattern filled with 1, 2, ... and the name ("Merged in -
// %1 %2" gives "Merged in - 1 Wall", "Merged in - 2 Wall" ...), the first
// that is free. Names compare without regard to case, as the sorted lists
// compare their keys.
//
// The search remembers, for each name, the number at which it last ended and
// starts there the next time: reading n entries of one name takes linear time
// rather than quadratic. That is exact while the taken names only grow, as
// they do while one file is read; so a search object lives for one such run
// (ProjectFileReader keeps one per file read).
class FreeNameSearch {
public:
    // Pattern holds %1 for the number and %2 for the name.
    explicit FreeNameSearch(QString Pattern);
    // "Merged in - 1 Wall" ...: the names that a project read gives to what
    // it reads under a name already taken.
    static FreeNameSearch MergedIn() { return FreeNameSearch(QStringLiteral("Merged in - %1 %2")); }

    // Name, or the first free name of the pattern; Taken tells whether a name
    // is in use.
    QString freeName(const QString& Name, const std::function<bool(const QString&)>& Taken);

private:
    QString m_pattern;
    // The number to try first, by case-folded name: every number below it was
    // found taken.
    QHash<QString, int> m_next;
};
