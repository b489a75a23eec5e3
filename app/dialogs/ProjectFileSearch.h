#pragma once

#include <QFileInfoList>
#include <QString>
#include <QStringList>
#include <QStringView>
#include <array>
#include <vector>

// The search of "Find File": project files (".CXP", the extension in any case) of a folder, and
// of its sub-folders when asked, whose header mentions a text. Only the header lines of a file
// are used. Folder links are not entered (a link loop cannot make the walk endless) and the
// process's current folder is never changed.

// The result grid's 21 columns: "Description" (0), "Client" lines 1 to 5 (1 to 5), the client's
// phone, fax and e-mail (6 to 8), "Project" lines 1 to 5 (9 to 13), "Advisor" (14),
// "Local Rep." (15), "Product" (16), "Quantity" (17), "Date" (18), "Ref." (19), "File" (20, the
// file's full name).
inline constexpr int FoundFileColumns = 21;
inline constexpr int FoundFileNameColumn = 20;
extern const std::array<QStringView, FoundFileColumns> FoundFileHeadings;

// A file's header as the search reads it. Line 1 holds the format version in its characters 3
// and 4 ("A.35" is 35); line 2 must be the project file signature, else nothing more is read;
// files of version 7 and later then hold 21 header lines (the client's phone, fax and e-mail,
// the advisor, the local representative's lines, product and quantity); then the description,
// six triples of client line, project line and a line not used, the date and the reference.
// Lines that cannot be read stay empty.
struct ProjectFileHeader {
    std::array<QString, FoundFileColumns> Cells;
    // The searched fields in the order they are tried: client and project line k for k = 1 to
    // 5, the client's phone, fax and e-mail, the local representative's name and next six lines,
    // the reference, the description, the date, the product and the quantity. The advisor is
    // shown but not searched; a file without the signature has none.
    QStringList Searched;
};
ProjectFileHeader ReadProjectFileHeader(const QString& File);

// Whether the text occurs, letter case ignored, in one of the searched fields. An empty text
// matches nothing.
bool HeaderMatches(const ProjectFileHeader& Header, const QString& Text);

// The walk, one folder entry per step, so that a window stays responsive between steps.
class ProjectFileSearch {
public:
    using Row = std::array<QString, FoundFileColumns>;

    ProjectFileSearch(const QString& Folder, bool SubFolders, const QString& Text);

    // Examines the next entry (a folder entered, a project file read); false once the walk is
    // over (at once for an empty text).
    bool step();
    bool finished() const { return m_levels.empty(); }
    // The rows of the files that matched, in the order they were found.
    const std::vector<Row>& found() const { return m_found; }

private:
    struct Level {
        QFileInfoList entries;
        qsizetype next = 0;
    };
    void enter(const QString& Folder);

    bool m_subFolders;
    QString m_text;
    std::vector<Level> m_levels;
    std::vector<Row> m_found;
};
