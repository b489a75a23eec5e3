/*
 * Turns the text of a batch file into its calls; skipped lines still count towards Number, so it
 * matches the line an editor shows.
 */
#include "app/automation/front/BatchFileLines.h"

#include <QProcess>
#include <QString>

std::vector<BatchFileLine> BatchFileLines(const QByteArray& Text) {
    const QStringList lines = QString::fromUtf8(Text).split(u'\n');
    std::vector<BatchFileLine> calls;
    for (qsizetype i = 0; i < lines.size(); ++i) {
        // Trimming also takes off the "\r" of a "\r\n" line end.
        const QString line = lines.at(i).trimmed();
        if (line.isEmpty() || line.startsWith(u'#'))
            continue;
        calls.push_back({i + 1, QProcess::splitCommand(line)});
    }
    return calls;
}
