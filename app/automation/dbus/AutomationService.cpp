/*
 * Answers method calls from the session bus by checking the sender, unpacking the arguments and
 * passing them to the runner given at construction. handleMessage only filters and queues;
 * RunQueued drains the queue, and Answer turns each message into a result or an error reply. The
 * flag m_running keeps a nested call from starting a second drain. Calls can arrive once Register
 * has put the object on the bus, and the destructor undoes the parts of Register that succeeded.
 */
#include "app/automation/dbus/AutomationService.h"

#include "app/automation/dbus/ServiceRegistration.h"

#include <QDBusConnectionInterface>
#include <QDBusReply>
#include <QDBusVariant>
#include <QLoggingCategory>

#include <unistd.h>

namespace {

Q_LOGGING_CATEGORY(lcAutomation, "calvix.automation")

// The variant a caller passed, unwrapped to a plain value.
QVariant PlainValue(const QVariant& Argument) {
    QVariant value = Argument;
    // A loop, as a variant can hold another variant: 5 wrapped twice comes out as plain 5.
    while (value.userType() == qMetaTypeId<QDBusVariant>())
        value = qvariant_cast<QDBusVariant>(value).variant();
    return value;
}

// A value for the reply: a text or a number as it stands, anything else as text.
QVariant ReplyValue(const QVariant& Value) {
    // Only these types keep their type in the reply; a 64-bit integer 42, for example, goes out as
    // the text "42".
    switch (Value.typeId()) {
    case QMetaType::Int:
    case QMetaType::Double:
    case QMetaType::Bool:
    case QMetaType::QString:
        return QVariant::fromValue(QDBusVariant(Value));
    default:
        return QVariant::fromValue(QDBusVariant(Value.toString()));
    }
}

} // namespace

bool CallerIsServiceUser(std::optional<uint> CallerUid, uint ServiceUid) {
    // An unknown user id is refused, even when ServiceUid is 0.
    return CallerUid && *CallerUid == ServiceUid;
}

AutomationService::AutomationService(QDBusConnection Connection, CallRunner Runner,
                                     std::chrono::milliseconds IdleTime, QObject* Parent)
    : QDBusVirtualObject(Parent), m_connection(std::move(Connection)), m_runner(std::move(Runner)) {
    m_idle.setSingleShot(true);
    m_idle.setInterval(IdleTime);
    connect(&m_idle, &QTimer::timeout, this, [this] {
        if (!m_running)
            emit finished();
    });
    // Started here as well, so a service that never gets a call also ends after IdleTime.
    m_idle.start();
    // A lost bus ends the service: nobody can call it again.
    m_busWatch.setInterval(std::chrono::seconds(1));
    connect(&m_busWatch, &QTimer::timeout, this, [this] {
        if (!m_connection.isConnected())
            emit finished();
    });
    m_busWatch.start();
}

AutomationService::~AutomationService() {
    if (m_ownsName)
        m_connection.unregisterService(QLatin1String(AutomationBusName));
    if (m_registered)
        m_connection.unregisterObject(QLatin1String(AutomationObjectPath));
}

QString AutomationService::Register(bool ClaimName) {
    if (!m_connection.isConnected())
        return QStringLiteral("The session bus is not available: %1")
            .arg(m_connection.lastError().message());
    if (!m_connection.registerVirtualObject(QLatin1String(AutomationObjectPath), this,
                                            QDBusConnection::SingleNode))
        return QStringLiteral("The object %1 could not be registered on the session bus.")
            .arg(QLatin1String(AutomationObjectPath));
    // Recorded before the name is tried: if that fails, the destructor still takes the object off
    // the bus. The object comes first so that a caller who finds the name also finds the object.
    m_registered = true;
    if (ClaimName) {
        if (!m_connection.registerService(QLatin1String(AutomationBusName)))
            return QStringLiteral("The bus name %1 is taken or refused: %2")
                .arg(QLatin1String(AutomationBusName), m_connection.lastError().message());
        m_ownsName = true;
    }
    return {};
}

QString AutomationService::introspect(const QString&) const {
    // Called on the bus's own thread: the text is built from constant data only.
    return AutomationIntrospectionXml();
}

std::optional<uint> AutomationService::LookUpSenderUid(const QDBusMessage& Message) {
    if (m_senderUid)
        return m_senderUid(Message);
    const QString sender = Message.service();
    if (const auto known = m_knownUids.constFind(sender); known != m_knownUids.cend())
        return *known;
    const QDBusReply<uint> uid = m_connection.interface()->serviceUid(sender);
    if (!uid.isValid())
        return std::nullopt;
    // The bus does not reuse a unique name, so a stored id stays valid; a failed look-up isn't
    // stored and is tried again at the sender's next call.
    m_knownUids.insert(sender, uid.value());
    return uid.value();
}

bool AutomationService::handleMessage(const QDBusMessage& Message, const QDBusConnection&) {
    if (Message.type() != QDBusMessage::MethodCallMessage)
        return false;
    // D-Bus lets a caller leave the interface out, so an empty one passes.
    if (!Message.interface().isEmpty() &&
        Message.interface() != QLatin1String(AutomationInterfaceName))
        return false;
    if (!FindAutomationMethod(Message.member()))
        return false;
    // While call A processes events, call B lands here: it is queued, true is returned, and the
    // loop already running in RunQueued answers B after A.
    m_queue.push_back(Message);
    if (!m_running)
        RunQueued();
    return true;
}

void AutomationService::RunQueued() {
    m_running = true;
    m_idle.stop();
    while (!m_queue.empty()) {
        // A copy, since pop_front destroys the element while Answer still needs the message.
        const QDBusMessage message = m_queue.front();
        m_queue.pop_front();
        Answer(message);
    }
    m_running = false;
    m_idle.start();
}

void AutomationService::Answer(const QDBusMessage& Message) {
    const auto reply = [this, &Message](const QDBusMessage& Reply) {
        // A call sent without wanting a reply still runs; only its answer, or its error, is
        // dropped.
        if (!Message.isReplyRequired())
            return;
        if (!m_connection.send(Reply))
            qCWarning(lcAutomation, "automation: the reply to %s could not be sent",
                      qUtf8Printable(Message.member()));
    };
    if (!CallerIsServiceUser(LookUpSenderUid(Message), ::getuid())) {
        qCWarning(lcAutomation, "automation: %s refused to %s, who is not this user",
                  qUtf8Printable(Message.member()), qUtf8Printable(Message.service()));
        reply(Message.createErrorReply(QDBusError::AccessDenied,
                                       QStringLiteral("Only the service's own user may call it.")));
        return;
    }
    // The result can be dereferenced because handleMessage queues only members that this look-up
    // finds.
    const AutomationMethod& method = *FindAutomationMethod(Message.member());
    // The arguments: one variant for every in and in/out parameter, in the method's order.
    QList<const AutomationParameter*> inputs;
    for (const AutomationParameter& parameter : method.Parameters)
        if (parameter.Direction != ParameterDirection::Out)
            inputs << &parameter;
    const QList<QVariant> arguments = Message.arguments();
    // For three inputs the signature must be exactly "vvv"; three plain strings, "sss", have the
    // right count but are refused.
    if (arguments.size() != inputs.size() || Message.signature() != QString(inputs.size(), u'v')) {
        reply(Message.createErrorReply(
            QDBusError::InvalidArgs,
            QStringLiteral("%1 takes %2 variants.").arg(method.Name).arg(inputs.size())));
        return;
    }
    AutomationArguments args;
    for (qsizetype i = 0; i < inputs.size(); ++i)
        args.set(QLatin1String(inputs.at(i)->Name), PlainValue(arguments.at(i)));

    const AutomationCallResult result = m_runner(method, std::move(args));
    if (!result.Ok) {
        reply(Message.createErrorReply(QLatin1String(AutomationFailedError), result.Message));
        return;
    }
    QList<QVariant> outputs;
    // The reply carries values by position, in the order of result.Outputs; their names are not
    // sent.
    for (const auto& output : result.Outputs)
        outputs << ReplyValue(output.second);
    reply(Message.createReply(outputs));
}
