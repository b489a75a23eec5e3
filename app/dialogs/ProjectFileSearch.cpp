#include "app/dialogs/ProjectFileSearch.h"

#include "core/files/TextFileReader.h"
#include "uvalue/projectfile/ProjectFileLines.h"

#include <QDir>

namespace {

// Format versions from this one hold the header lines after the signature.
constexpr int kHeaderLinesFrom = 7;

// The 21 header lines (lines 3 to 23 of the file): the column each is shown in (-1: none) and
// whether it is searched.
struct HeaderLine {
    int column;
    bool searched;
};
constexpr std::array<HeaderLine, 21> kHeaderLines = {{
    {6, true},   // client phone
    {7, true},   // client fax
    {8, true},   // client e-mail
    {-1, false}, // advisor prefix
    {14, false}, // advisor name
    {-1, false}, // advisor phone
    {-1, false}, // advisor fax
    {-1, false}, // advisor e-mail
    {15, true},  // local representative
    {-1, true},  // representative's title
    {-1, true},  // address line 1
    {-1, true},  // address line 2
    {-1, true},  // address line 3
    {-1, true},  // address line 4
    {-1, true},  // post code
    {-1, false}, // phone
    {-1, false}, // fax
    {-1, false}, // mobile
    {-1, false}, // e-mail
    {16, true},  // product
    {17, true},  // quantity
}};
// The product and quantity lines, searched after the rest.
constexpr std::size_t kProductLine = 19;
constexpr std::size_t kQuantityLine = 20;
// The client and project lines shown and searched (of six).
constexpr int kShownLines = 5;
constexpr int kFirstClientColumn = 1;
constexpr int kFirstProjectColumn = 9;

} // namespace

const std::array<QStringView, FoundFileColumns> FoundFileHeadings = {
    u"Description",
    u"Client",
    u"",
    u"",
    u"",
    u"",
    u"",
    u"",
    u"",
    u"Project",
    u"",
    u"",
    u"",
    u"",
    u"Advisor",
    u"Local Rep.",
    u"Product",
    u"Quantity",
    u"Date",
    u"Ref.",
    u"File",
};

ProjectFileHeader ReadProjectFileHeader(const QString& File) {
    ProjectFileHeader header;
    header.Cells[FoundFileNameColumn] = File;
    TextFileReader file(File);
    const QString first = file.readLine();
    if (file.readLine() != QLatin1String(ProjectFileSignature))
        return header;
    bool isNumber = false;
    const int version = QStringView(first).mid(2, 2).toInt(&isNumber);
    std::array<QString, kHeaderLines.size()> lines;
    if (isNumber && version >= kHeaderLinesFrom)
        for (QString& line : lines)
            line = file.readLine();
    header.Cells[0] = file.readLine();
    std::array<QString, 6> client;
    std::array<QString, 6> project;
    for (std::size_t k = 0; k < client.size(); ++k) {
        client[k] = file.readLine();
        project[k] = file.readLine();
        file.readLine();
    }
    const QString date = file.readLine();
    const QString reference = file.readLine();

    for (int k = 0; k < kShownLines; ++k) {
        header.Cells[kFirstClientColumn + k] = client[k];
        header.Cells[kFirstProjectColumn + k] = project[k];
        header.Searched << client[k] << project[k];
    }
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (kHeaderLines[i].column >= 0)
            header.Cells[kHeaderLines[i].column] = lines[i];
        if (kHeaderLines[i].searched && i < kProductLine)
            header.Searched << lines[i];
    }
    header.Cells[18] = date;
    header.Cells[19] = reference;
    header.Searched << reference << header.Cells[0] << date << lines[kProductLine]
                    << lines[kQuantityLine];
    return header;
}

bool HeaderMatches(const ProjectFileHeader& Header, const QString& Text) {
    if (Text.isEmpty())
        return false;
    const QString wanted = Text.toUpper();
    for (const QString& field : Header.Searched)
        if (field.toUpper().contains(wanted))
            return true;
    return false;
}

ProjectFileSearch::ProjectFileSearch(const QString& Folder, bool SubFolders, const QString& Text)
    : m_subFolders(SubFolders), m_text(Text) {
    if (!Text.isEmpty())
        enter(Folder);
}

void ProjectFileSearch::enter(const QString& Folder) {
    const QDir folder(Folder);
    m_levels.push_back(
        {folder.entryInfoList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                              QDir::Name),
         0});
}

bool ProjectFileSearch::step() {
    while (!m_levels.empty() && m_levels.back().next >= m_levels.back().entries.size())
        m_levels.pop_back();
    if (m_levels.empty())
        return false;
    Level& level = m_levels.back();
    const QFileInfo entry = level.entries.at(level.next++);
    if (entry.isDir()) {
        if (m_subFolders && !entry.isSymLink())
            enter(entry.absoluteFilePath());
    } else if (entry.suffix().toUpper() == QLatin1String("CXP")) {
        const ProjectFileHeader header = ReadProjectFileHeader(entry.absoluteFilePath());
        if (HeaderMatches(header, m_text))
            m_found.push_back(header.Cells);
    }
    return true;
}
