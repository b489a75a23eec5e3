/*
 * Turns the lines of a project file into typed values, one line per call. Each read takes its line
 * through nextLine, which counts it, and hands it to the matching parser; a line that does not
 * parse goes to fail, which keeps the code, line and message. Once an error is kept, nextLine
 * delivers no more lines, so callers can run through a whole record and check for failure
 * afterwards.
 */
#include "uvalue/projectfile/ProjectFileReader.h"

#include "uvalue/UvalueLogging.h"

namespace {

// Long lines are cut, and control characters (a NUL among them) shown as
// blanks, so that the message stays one readable line.
QString Shown(QStringView Line) {
    constexpr int kShown = 40;
    QString shown = Line.left(kShown).toString();
    for (QChar& c : shown)
        if (c.unicode() < u' ')
            c = u' ';
    return Line.size() <= kShown ? shown : shown + QStringLiteral("...");
}

} // namespace

ProjectFileReader::ProjectFileReader(const QString& FileName, int Version)
    : m_file(FileName), m_version(Version) {
    if (m_file.error() != 0)
        fail(m_file.error(), 0, m_file.errorString());
}

void ProjectFileReader::fail(int Code, int Line, const QString& What) {
    // A later failure must not replace the first, which names the place where reading really broke
    // off.
    if (m_error != 0)
        return;
    m_error = Code;
    m_errorLine = Line;
    m_errorString =
        Line > 0
            ? QStringLiteral("\"%1\", line %2: %3").arg(fileName(), QString::number(Line), What)
            : QStringLiteral("\"%1\": %2").arg(fileName(), What);
    qCWarning(lcUvalue).noquote() << "Reading the project file failed:" << m_errorString;
}

bool ProjectFileReader::nextLine(QStringView& Line) {
    if (m_error != 0)
        return false;
    if (m_file.atEnd()) {
        fail(ProjectFileErrors::UnexpectedEnd, m_lineNumber + 1,
             QStringLiteral("the file ends where more of a record was expected."));
        return false;
    }
    Line = m_file.readLineView();
    ++m_lineNumber;
    return true;
}

QString ProjectFileReader::readString() {
    QStringView line;
    // On failure the view stays as constructed, so the result is an empty text and needs no check
    // here.
    nextLine(line);
    return line.toString();
}

int ProjectFileReader::readIntegerInRange(int Minimum, int Maximum) {
    QStringView line;
    if (!nextLine(line))
        return 0;
    int value = 0;
    const bool ok = ParseProjectInteger(line, value);
    // The two messages split here: "-1" read as a count parses and is out of range, while "12a" is
    // not a whole number.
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
    QStringView line;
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
    QStringView line;
    if (!nextLine(line))
        return false;
    if (line == QLatin1String("TRUE"))
        return true;
    if (line != QLatin1String("FALSE"))
        fail(ProjectFileErrors::InvalidBoolean, m_lineNumber,
             QStringLiteral("\"%1\" is neither TRUE nor FALSE.").arg(Shown(line)));
    return false;
}

void ProjectFileReader::expectEnd() {
    QStringView line;
    // The end is tested before nextLine is called, because there nextLine would record
    // UnexpectedEnd for a file that ended properly.
    while (m_error == 0 && !m_file.atEnd() && nextLine(line))
        if (!line.trimmed().isEmpty())
            fail(ProjectFileErrors::ContentAfterEnd, m_lineNumber,
                 QStringLiteral("\"%1\" follows the end of the project.").arg(Shown(line)));
}

void ProjectFileReader::skipLines(int Count) {
    QStringView line;
    // A failed nextLine ends the loop, so a large Count does not keep running past the end of the
    // file.
    for (int i = 0; i < Count && nextLine(line); ++i) {
    }
}

QString ProjectFileReader::readTextBlock(TextBlockLines Lines) {
    QString text;
    QStringView line;
    for (bool first = true; nextLine(line); first = false) {
        // With TrimFollowing, the lines "a", "  b " and the end line give "a", CR LF, "b". An
        // indented end line closes the block from the second line on, but as the first line it is
        // text.
        if (!first && Lines == TextBlockLines::TrimFollowing)
            line = line.trimmed();
        if (line == QStringView(TextBlockEndLine))
            break;
        if (!first)
            text += QLatin1String("\r\n");
        text += line;
    }
    // Text gathered before a failure is dropped, so no half-read block reaches the record.
    return m_error != 0 ? QString() : text;
}
