/*
 * Decides at program start whether this process should run on its own or pass its file to an
 * instance that is already running. HandOverToRunningInstance gives no value when the start should
 * simply go on, and 0 or 1 once a hand-over was tried.
 */
#include "app/startup/StartupEntry.h"

#include "core/seams/UserInteraction.h"
#include "platformnet/HandOver.h"
#include "sapmodel/lookups/SapLookupGlobals.h"
#include "sapmodel/lookups/SapProgramUtilities.h"

#include <QFileInfo>
#include <QLoggingCategory>

Q_LOGGING_CATEGORY(lcStartup, "calvix.startup")

bool IsHandOverFile(const QString& CommandLine) {
    // Looks at the very end of the text: "house.mit" counts, "house.mit /x" does not.
    const qsizetype dot = CommandLine.lastIndexOf(u'.');
    return dot >= 0 && CommandLine.mid(dot).toUpper() == QStringLiteral(".MIT");
}

bool IsAutomationStart(const QStringList& Arguments) {
    // Starts at 1 because entry 0 is the program's own name.
    for (qsizetype i = 1; i < Arguments.size(); ++i)
        if (Arguments.at(i) == QStringLiteral("--automation") ||
            Arguments.at(i) == QStringLiteral("--embedding"))
            return true;
    return false;
}

std::optional<int> HandOverToRunningInstance(const QStringList& Arguments,
                                             const QString& ServerName) {
    // Must come first, since the path is read back from GlobalCommandLine. The early returns below
    // leave it there for the start that follows.
    StoreCommandLine(Arguments.mid(1));
    const QString path = gSapLookups.GlobalCommandLine;
    if (!IsHandOverFile(path))
        return std::nullopt;
    QString reason;
    if (!LocalServerFolderUsable(QFileInfo(ServerName).absolutePath(), &reason)) {
        qCWarning(lcStartup).noquote() << "no hand-over to a running instance:" << reason;
        return std::nullopt;
    }
    if (!FindRunningMainWindow(ServerName))
        return std::nullopt;
    MessageRequest request;
    request.kind = MessageKind::Plain;
    request.text = AlreadyRunningText;
    ShowMessage(request);
    const int reply = SendHandOver(ServerName, path);
    if (reply != HandOverReply) {
        request.text =
            QString(DidNotRespondText).replace(QStringLiteral("%d"), QString::number(reply));
        ShowMessage(request);
    }
    // Cleared whether or not the other instance took the file.
    gSapLookups.GlobalCommandLine.clear();
    return reply == HandOverReply ? 0 : 1;
}
