/*
 * Finds the machine's own name and one address for it, turning Qt's asynchronous look-up into a
 * call that waits up to the given time. The name is returned even when no address is found.
 */
#include "platformnet/HostLookUp.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QHostAddress>
#include <QHostInfo>
#include <QTimer>

namespace SystemFacts {

HostAddress LookUpLocalHost(int TimeoutMs) {
    HostAddress result;
    result.HostName = QHostInfo::localHostName();
    if (result.HostName.isEmpty() || !QCoreApplication::instance())
        return result;
    QEventLoop loop;
    bool answered = false;
    const int id = QHostInfo::lookupHost(result.HostName, &loop, [&](const QHostInfo& info) {
        answered = true;
        const auto addresses = info.addresses();
        for (const QHostAddress& address : addresses) {
            if (address.protocol() == QAbstractSocket::IPv4Protocol) {
                result.FirstAddress = address.toString();
                break;
            }
        }
        // The first IPv4 address wins; another kind is taken only when there is none.
        if (result.FirstAddress.isEmpty() && !addresses.isEmpty())
            result.FirstAddress = addresses.first().toString();
        loop.quit();
    });
    // An answer that is already there must skip the loop, as a quit before exec has no effect.
    if (!answered) {
        QTimer::singleShot(TimeoutMs, &loop, &QEventLoop::quit);
        // Clicks and keys are held back, so the user cannot start other actions during the wait.
        loop.exec(QEventLoop::ExcludeUserInputEvents);
    }
    // After a timeout the look-up is dropped, as its callback refers to local variables of this
    // call.
    if (!answered)
        QHostInfo::abortHostLookup(id);
    return result;
}

} // namespace SystemFacts
