/*
 * Runs the program without a window when its arguments ask for it and turns the outcome into an
 * exit code. RunAutomationFront picks one path: the worksheet check, a registration change, a
 * single call, a batch or the D-Bus service. Words become a CommandLineCall in
 * ParseCommandLineCall and then go to CallAutomationMethod, which the service reaches through its
 * callback. The calls of a batch share one TCalvixObject and run in file order. The application
 * object is made before the session and the automation object, and goes after
 * TSingleton::FinalizeAll.
 */
#include "app/automation/front/CommandLineFront.h"

#include "app/SapWorksheetCheck.h"
#include "app/automation/dbus/AutomationService.h"
#include "app/automation/dbus/ServiceRegistration.h"
#include "app/automation/front/AutomationSession.h"
#include "app/automation/front/BatchFileLines.h"
#include "app/automation/object/AutomationMethods.h"
#include "app/startup/StartupEntry.h"
#include "core/TSingleton.h"
#include "core/files/TextFileReader.h"

#include <QCoreApplication>
#include <QDBusConnection>
#include <QFile>
#include <QGuiApplication>
#include <QStringConverter>

#include <cstdio>

namespace {

constexpr int kMalformed = 2;

const QString kCall = QStringLiteral("--call");
const QString kBatch = QStringLiteral("--batch");
const QStringList kRegister = {QStringLiteral("--regserver"), QStringLiteral("--regserverperuser")};
const QStringList kUnregister = {QStringLiteral("--unregserver"),
                                 QStringLiteral("--unregserverperuser")};

const QString kUsage = QStringLiteral("Usage: calvix --call METHOD [NAME=VALUE]...\n"
                                      "       calvix --batch FILE\n");

// The application the front's work needs: the reports draw with fonts, so a GUI application on
// the offscreen platform (no window is ever shown) unless another was asked for.
std::unique_ptr<QGuiApplication> MakeApplication(int& Argc, char* Argv[]) {
    // The platform plugin is chosen while QGuiApplication is constructed, so the variable has to
    // be set before that; a value already in the environment stays.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    auto application = std::make_unique<QGuiApplication>(Argc, Argv);
    QCoreApplication::setApplicationName(QStringLiteral("Calvix"));
    return application;
}

void SetUtf8(QTextStream& Stream) {
    Stream.setEncoding(QStringConverter::Utf8);
}

// Serves calls until the service reports that it has finished. The callback holds a reference to
// object, so object is declared before service and is destroyed after it.
int RunService(const QStringList& Arguments) {
    QTextStream err(stderr);
    const AutomationSession session(Arguments);
    TCalvixObject object;
    AutomationService service(
        QDBusConnection::sessionBus(),
        [&object](const AutomationMethod& Method, AutomationArguments Args) {
            return CallAutomationMethod(object, Method, std::move(Args));
        },
        std::chrono::minutes(AutomationIdleMinutes));
    // Register gives back a failure text, empty on success; after a failure the event loop is not
    // entered and the exit code is 1.
    if (const QString failed = service.Register(true); !failed.isEmpty()) {
        err << "calvix: " << failed << '\n';
        return 1;
    }
    QObject::connect(&service, &AutomationService::finished, qApp, &QCoreApplication::quit);
    return QCoreApplication::exec();
}

} // namespace

// Checks the words from left to right and stops at the first bad one, so Error names a single
// fault. Values are not checked here: a text that is no number fails later, when the method reads
// it as one.
std::optional<CommandLineCall> ParseCommandLineCall(const QStringList& Words, QString& Error) {
    if (Words.isEmpty()) {
        Error = QStringLiteral("No method named.");
        return std::nullopt;
    }
    CommandLineCall call;
    call.Method = FindAutomationMethod(Words.first());
    if (!call.Method) {
        Error = QStringLiteral("Unknown method \"%1\".").arg(Words.first());
        return std::nullopt;
    }
    for (qsizetype i = 1; i < Words.size(); ++i) {
        const qsizetype equals = Words.at(i).indexOf(u'=');
        // -1 means no equals sign and 0 an empty name. The first sign splits the word, so "A=B=C"
        // gives the name A with the value "B=C", and "A=" gives an empty value.
        if (equals <= 0) {
            Error = QStringLiteral("\"%1\" is not NAME=VALUE.").arg(Words.at(i));
            return std::nullopt;
        }
        const QString name = Words.at(i).left(equals);
        const auto& parameters = call.Method->Parameters;
        // A pure output is refused as an input: for LarkwayGetSAP, InputFileName=x passes but
        // SAP=x does not.
        const bool known = std::any_of(
            parameters.begin(), parameters.end(), [&name](const AutomationParameter& p) {
                return p.Direction != ParameterDirection::Out && name == QLatin1String(p.Name);
            });
        if (!known) {
            Error = QStringLiteral("%1 takes no input \"%2\".")
                        .arg(QLatin1String(call.Method->Name), name);
            return std::nullopt;
        }
        // A name given twice keeps its last value, because set replaces the entry.
        call.Arguments.set(name, Words.at(i).mid(equals + 1));
    }
    return call;
}

int RunCommandLineCall(TCalvixObject& Object, const CommandLineCall& Call, QTextStream& Out,
                       QTextStream& Err) {
    const AutomationCallResult result = CallAutomationMethod(Object, *Call.Method, Call.Arguments);
    if (!result.Ok) {
        Err << Call.Method->Name << ": " << result.Message << '\n';
        Err.flush();
        return 1;
    }
    for (const auto& [name, value] : result.Outputs)
        Out << name << '\t' << value.toString() << '\n';
    Out.flush();
    return 0;
}

int RunCommandLineBatch(TCalvixObject& Object, const QString& FileName, QTextStream& Out,
                        QTextStream& Err) {
    QFile file(FileName);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) {
        Err << "Cannot read the batch file \"" << FileName << "\": " << file.errorString() << '\n';
        return 1;
    }
    std::vector<CommandLineCall> calls;
    for (const BatchFileLine& line : BatchFileLines(file.readAll())) {
        QString error;
        std::optional<CommandLineCall> call = ParseCommandLineCall(line.Words, error);
        if (!call) {
            Err << FileName << ':' << line.Number << ": " << error << '\n';
            return kMalformed;
        }
        calls.push_back(std::move(*call));
    }
    int result = 0;
    // A failed call does not stop those after it, and result stays 1 even when the later ones
    // succeed.
    for (const CommandLineCall& call : calls) {
        if (RunCommandLineCall(Object, call, Out, Err) != 0)
            result = 1;
        Out << '\n';
        Out.flush();
    }
    return result;
}

bool WantsAutomationFront(const QStringList& Arguments) {
    if (Arguments.size() < 2)
        return false;
    const QString& first = Arguments.at(1);
    return first == kCall || first == kBatch || WantsSapWorksheetCheck(Arguments) ||
           kRegister.contains(first) || kUnregister.contains(first) || IsAutomationStart(Arguments);
}

std::optional<int> RunAutomationFront(int Argc, char* Argv[]) {
    // Copied before a Qt application object exists, since its constructor may take the switches it
    // knows out of Argv.
    QStringList arguments;
    for (int i = 0; i < Argc; ++i)
        arguments << QString::fromLocal8Bit(Argv[i]);
    if (!WantsAutomationFront(arguments))
        return std::nullopt;
    const QString& first = arguments.at(1);
    QTextStream out(stdout);
    QTextStream err(stderr);
    SetUtf8(out);
    SetUtf8(err);

    int result = 0;
    if (WantsSapWorksheetCheck(arguments)) {
        // Headless, as calvix itself runs it: no GUI application is made for it.
        result = RunSapWorksheetCheckProcess(Argc, Argv);
    } else if (kRegister.contains(first) || kUnregister.contains(first)) {
        const QCoreApplication application(Argc, Argv);
        const QString failed =
            kRegister.contains(first)
                ? RegisterAutomationService(QCoreApplication::applicationFilePath())
                : UnregisterAutomationService();
        if (!failed.isEmpty())
            err << "calvix: " << failed << '\n';
        result = failed.isEmpty() ? 0 : 1;
    } else {
        // Stays empty for a batch and for the service; further down, a value here tells a single
        // call from a batch.
        std::optional<CommandLineCall> call;
        if (first == kCall || first == kBatch) {
            if (arguments.size() < 3 || (first == kBatch && arguments.size() != 3)) {
                err << kUsage;
                return kMalformed;
            }
            QString error;
            // Parsing needs no application object, so a malformed call ends here before one is
            // made.
            if (first == kCall && !(call = ParseCommandLineCall(arguments.mid(2), error))) {
                err << "calvix: " << error << '\n' << kUsage;
                return kMalformed;
            }
        }
        const std::unique_ptr<QGuiApplication> application = MakeApplication(Argc, Argv);
        // Only the program's name: the front's switches name no settings file.
        const QStringList start = arguments.mid(0, 1);
        // This block closes before FinalizeAll, so object and then session are gone before the
        // shared state is.
        if (first == kCall || first == kBatch) {
            const AutomationSession session(start);
            TCalvixObject object;
            result = call ? RunCommandLineCall(object, *call, out, err)
                          : RunCommandLineBatch(object, arguments.at(2), out, err);
        } else {
            result = RunService(start);
        }
        // Shared state goes while the application object, which its fonts need, is there.
        TSingleton::FinalizeAll();
    }
    out.flush();
    err.flush();
    return result;
}
