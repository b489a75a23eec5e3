#pragma once

#include "app/automation/object/AutomationMethods.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusVirtualObject>
#include <QHash>
#include <QTimer>

#include <chrono>
#include <deque>
#include <functional>
#include <optional>

// The error name of a method that failed; its text is the method's message.
inline constexpr const char* AutomationFailedError = "Calvix.Error.Failed";

// Whether a caller may use the service: only a caller the bus knows as the service's own user.
bool CallerIsServiceUser(std::optional<uint> CallerUid, uint ServiceUid);

// The automation object on the session bus: the interface Calvix.ICalvixObject at
// "/CalvixObject", each parameter a variant under its name (AutomationIntrospectionXml). Every
// call is checked against the bus's credentials of its sender, then runs on this (the UI)
// thread to its end; a call that arrives while one runs (a method that processes events) is
// answered later, after the calls before it, in order. A method that fails is answered with the
// error Calvix.Error.Failed and its message. After IdleTime without a call, or when the bus
// connection is lost, the service emits finished().
class AutomationService final : public QDBusVirtualObject {
    Q_OBJECT
public:
    // Runs one call; the program's runs the method on its TCalvixObject.
    using CallRunner =
        std::function<AutomationCallResult(const AutomationMethod&, AutomationArguments)>;
    // The user id the bus gives for a sender; none when it cannot tell.
    using SenderUid = std::function<std::optional<uint>(const QDBusMessage&)>;

    AutomationService(QDBusConnection Connection, CallRunner Runner,
                      std::chrono::milliseconds IdleTime, QObject* Parent = nullptr);
    ~AutomationService() override;

    // Registers the object at its path and, with ClaimName, takes the bus name; empty, or the
    // reason it failed.
    QString Register(bool ClaimName);
    // Replaces the look-up of a sender's user id (the bus's GetConnectionUnixUser).
    void SetSenderUid(SenderUid Lookup) { m_senderUid = std::move(Lookup); }

    QString introspect(const QString& Path) const override;
    bool handleMessage(const QDBusMessage& Message, const QDBusConnection& Connection) override;

signals:
    // No call for IdleTime, or the bus went away: the process may end.
    void finished();

private:
    void RunQueued();
    void Answer(const QDBusMessage& Message);
    std::optional<uint> LookUpSenderUid(const QDBusMessage& Message);

    QDBusConnection m_connection;
    CallRunner m_runner;
    SenderUid m_senderUid;
    QHash<QString, uint> m_knownUids;
    std::deque<QDBusMessage> m_queue;
    bool m_running = false;
    QTimer m_idle;
    QTimer m_busWatch;
    bool m_registered = false;
    bool m_ownsName = false;
};
