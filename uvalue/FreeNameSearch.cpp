#include "uvalue/FreeNameSearch.h"

#include <utility>

FreeNameSearch::FreeNameSearch(QString Pattern) : m_pattern(std::move(Pattern)) {}

QString FreeNameSearch::freeName(const QString& Name,
                                 const std::function<bool(const QString&)>& Taken) {
    if (!Taken(Name))
        return Name;
    int& next = m_next[Name.toCaseFolded()];
    if (next < 1)
        next = 1;
    QString candidate = m_pattern.arg(QString::number(next), Name);
    while (Taken(candidate)) {
        ++next;
        candidate = m_pattern.arg(QString::number(next), Name);
    }
    // The number found stays the first to try: the caller may not take it.
    return candidate;
}
