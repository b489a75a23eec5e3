/*
 * Builds a per-user socket path and tests, with one short connection, whether anything is
 * listening there.
 */
#include "platformnet/SingleInstance.h"

#include <QDir>
#include <QLocalSocket>
#include <QStandardPaths>

QString SingleInstanceServerName() {
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    return QDir(folder).filePath(QStringLiteral("calvix-main-window"));
}

bool FindRunningMainWindow(const QString& ServerName, int TimeoutMs) {
    QLocalSocket socket;
    socket.connectToServer(ServerName);
    const bool answered = socket.waitForConnected(TimeoutMs);
    // Being connected is the whole answer; nothing is sent.
    socket.abort();
    return answered;
}
