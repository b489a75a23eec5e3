/*
 * Reads a project file one value a line, as strings, numbers and flags. The typed reads all go
 * through nextLine, which counts the lines and refuses to go on after an error. From then on a
 * read gives an empty text, 0 or false and leaves the file alone, so a caller can read a whole
 * record and look at the error afterwards.
 */
#include "uvalue/ProjectFileReader.h"

#include "uvalue/UvalueLogging.h"

namespace {

// Long lines are cut in messages.
QString Shown(const QString& Line) {
    constexpr int kShown = 40;
    return Line.size() <= kShown ? Line : Line.left(kShown) + QStringLiteral("...");
}

} // namespace

ProjectFileReader::ProjectFileReader(const QString& FileName, int Version)
    : m_file(FileName), m_version(Version) {
    if (m_file.error() != 0)
        fail(m_file.error(), 0, m_file.errorString());
}

void ProjectFileReader::fail(int Code, int Line, const QString& What) {
    // The first error is kept, as later ones may only follow from it.
    if (m_error != 0)
        return;
    m_error = Code;
    m_errorLine = Line;
    m_errorString = Line > 0
                        ? QStringLiteral("\"%1\", line %2: %3").arg(fileName()).arg(Line).arg(What)
                        : QStringLiteral("\"%1\": %2").arg(fileName(), What);
    qCWarning(lcUvalue).noquote() << "Reading the project file failed:" << m_errorString;
}

bool ProjectFileReader::nextLine(QString& Line) {
    if (m_error != 0)
        return false;
    if (m_file.atEnd()) {
        fail(ProjectFileErrors::UnexpectedEnd, m_lineNumber + 1,
             QStringLiteral("the file ends where more of a record was expected."));
        return false;
    }
    Line = m_file.readLine();
    ++m_lineNumber;
    return true;
}

QString ProjectFileReader::readString() {
    QString line;
    nextLine(line);
    return line;
}

int ProjectFileReader::readIntegerInRange(int Minimum, int Maximum) {
    QString line;
    if (!nextLine(line))
        return 0;
    bool ok = false;
    const int value = line.toInt(&ok, 10);
    if (ok && value >= Minimum && value <= Maximum)
        return value;
    fail(ProjectFileErrors::InvalidNumber, m_lineNumber,
         ok ? QStringLiteral("%1 is out of range here.").arg(value)
            : QStringLiteral("\"%1\" is not a whole number.").arg(Shown(line)));
    return 0;
}

int ProjectFileReader::readInteger() {
    return readIntegerInRange(std::numeric_limits<int>::min(), std::numeric_limits<int>::max());
}

int ProjectFileReader::readCount() {
    return readIntegerInRange(0, std::numeric_limits<int>::max());
}

double ProjectFileReader::readReal() {
    QString line;
    if (!nextLine(line))
        return 0;
    double value = 0;
    if (ParseProjectReal(line, value))
        return value;
    fail(ProjectFileErrors::InvalidNumber, m_lineNumber,
         QStringLiteral("\"%1\" is not a number.").arg(Shown(line)));
    return 0;
}

bool ProjectFileReader::readBoolean() {
    QString line;
    // The exact text "TRUE" is needed; another text, such as "true", gives false and records no
    // error.
    return nextLine(line) && line == QLatin1String("TRUE");
}

void ProjectFileReader::skipLines(int Count) {
    QString line;
    // A Count of zero or less skips nothing; an error ends the loop early.
    for (int i = 0; i < Count && nextLine(line); ++i) {
    }
}
