#include "app/Application.h"

#include "app/QtUserInteraction.h"
#include "app/SapWorksheetCheck.h"
#include "app/TCalvixMainForm.h"
#include "app/startup/ProgramDialogs.h"
#include "app/startup/StartupData.h"
#include "app/startup/StartupEntry.h"
#include "app/startup/StartupGlobals.h"
#include "core/CoreGlobals.h"
#include "core/TSingleton.h"
#include "core/seams/UserInteraction.h"
#include "core/support/CrashHandler.h"
#include "core/support/CrashReports.h"
#include "core/support/SystemFactSources.h"
#include "core/support/VersionInfo.h"
#include "epc/content/EpcContent.h"
#include "epc/lodgement/LodgementWebService.h"
#include "platformnet/HandOver.h"
#include "platformnet/HostLookUp.h"
#include "printing/Printing.h"
#include "printing/widgets/PrintingWidgets.h"
#include "sap2005/projectfile/Sap2005BuildingKinds.h"
#include "sap2012/projectfile/Sap2012BuildingKinds.h"
#include "sapmodel/products/ProductDatabaseLoader.h"
#include "sapmodel/project/BuildingKindRegistry.h"
#include "sapmodel/project/OpenHelp.h"
#include "sapmodel/project/TUvalueAndSAPProject.h"
#include "sapui/TWhichHelpFrm.h"
#include "uvalue/TUvalueSingle.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDesktopServices>
#include <QElapsedTimer>
#include <QTimer>
#include <QUrl>
#include <cstdio>

QString VersionText() {
    const TVersionInfo version(QString{});
    return version.StringValue(TBaseVersionInfo::ProductName) + QLatin1Char(' ') +
           version.StringValue(TBaseVersionInfo::FileVersion);
}

namespace {

// The application object: an exception that leaves an event handler becomes a
// crash report instead of ending the event loop unseen.
class CalvixApplication final : public QApplication {
public:
    using QApplication::QApplication;

    bool notify(QObject* receiver, QEvent* event) override {
        try {
            return QApplication::notify(receiver, event);
        } catch (const std::exception& error) {
            CrashHandler::ReportExceptionAndExit(QString::fromUtf8(error.what()));
        } catch (...) {
            CrashHandler::ReportExceptionAndExit(QStringLiteral("an exception of unknown type"));
        }
    }
};

} // namespace

bool WantsVersionOnly(const QStringList& arguments) {
    return arguments.size() > 1 && arguments.at(1) == QStringLiteral("--version");
}

int RunCalvix(int argc, char* argv[]) {
    QElapsedTimer startClock;
    startClock.start();
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    if (WantsVersionOnly(arguments)) {
        std::printf("%s\n", VersionText().toLocal8Bit().constData());
        return 0;
    }
    // The worksheet check runs headless: no widget application is made for it.
    if (WantsSapWorksheetCheck(arguments))
        return RunSapWorksheetCheckProcess(argc, argv);

    CalvixApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Calvix"));
    QApplication::setApplicationVersion(
        TVersionInfo(QString{}).StringValue(TBaseVersionInfo::FileVersion));

    // Reports of problems describe the open project, when there is one.
    SetReportProjectSource([]() -> std::optional<ReportProjectFacts> {
        if (!GlobalProjectExists())
            return std::nullopt;
        const TUvalueAndSAPProject& project = GlobalProject();
        return ReportProjectFacts{project.ProjectFileName, project.ProjectDescription};
    });

    // The kinds of building each library reads and writes in project files.
    RegisterSapModelBuildingKinds();
    RegisterSap2005BuildingKinds();
    RegisterSap2012BuildingKinds();
    // The EPC stars and feature table of the SAP 2009/2012 worksheet.
    RegisterEpcContent();
    // Documents of the maker's web site (the external definitions) come over HTTPS.
    RegisterWebDocumentFetch();
    // What the report pages provide to the libraries below them.
    RegisterPrinting();
    RegisterPrintingWidgets();

    // The host's address for the support facts, time-boxed: they are collected while the main
    // window is made.
    SetHostLookUp([] {
        const SystemFacts::HostAddress host = SystemFacts::LookUpLocalHost(40);
        return HostLookup{HostLookup::Status::Ok, host.HostName, host.FirstAddress};
    });

    CrashHandler::Install(QStringLiteral("idDefaultMode"));

    int exitCode = 0;
    // Messages while the main window is made (the settings file's) and as it goes (a failed save
    // of the settings) have no window to belong to; so have the hand-over's.
    QtUserInteraction windowlessInteraction;
    // For timing the start nobody watches: messages are logged and get their default answer.
    const bool timingTheStart =
        qEnvironmentVariable("CALVIX_QUIT_WHEN_SHOWN") == QLatin1String("1");
    const auto interact = [timingTheStart](UserInteraction* Interaction) {
        SetUserInteraction(timingTheStart ? nullptr : Interaction);
    };
    interact(&windowlessInteraction);
    if (const std::optional<int> handedOver = HandOverToRunningInstance(arguments)) {
        exitCode = *handedOver;
    } else if (IsAutomationStart(arguments)) {
        // A start by an automation client: the data steps without a window. The automation
        // object is not in the program, so there is nothing to serve and the process ends.
        gCore.GlobalRunningAsMode = RunningAsModes::id_ComObject;
        const SingletonRef<TUvalueSingle> uvalue;
        RunStartupDataSteps(arguments, true, *uvalue);
        qWarning("calvix: started for automation, but the automation object is not available");
    } else {
        TCalvixMainForm mainForm(nullptr, arguments);
        QtUserInteraction interaction(&mainForm);
        interact(&interaction);
        // A building-model file another instance hands over (platformnet/HandOver.h).
        HandOverServer handOver([&mainForm](const QString& Path) { mainForm.WMCopyData(Path); });
        handOver.Listen(SingleInstanceServerName());
        // Web pages (help documents, maps, download pages) open in the desktop's browser;
        // OpenWebAddress hands over http and https addresses only.
        SetWebAddressOpener([](const QString& address) {
            QDesktopServices::openUrl(QUrl(address, QUrl::StrictMode));
        });
        // The help-choice window of the dialogs' Help buttons.
        SetHelpChooser(AskWhichHelp);
        mainForm.show();
        // For timing the start: quit once the window is shown and the events before are done.
        if (timingTheStart)
            QTimer::singleShot(0, &application, [&startClock] {
                std::fprintf(stderr, "startup-times: shown=%.1f settings=%.3f facts=%.3f\n",
                             static_cast<double>(startClock.nsecsElapsed()) / 1e6,
                             gStartup.SettingsReadMs, gStartup.SupportFactsMs);
                QCoreApplication::quit();
            });
        exitCode = QApplication::exec();
        SetHelpChooser({});
        SetWebAddressOpener({});
        // The dialogs that live for the run go before the main window and the application.
        ProgramDialogs::FreeAll();
        interact(&windowlessInteraction);
    }
    SetUserInteraction(nullptr);
    CrashHandler::Uninstall();
    SetReportProjectSource({});
    SetHostLookUp({});
    // Shared state still held at the end goes while the application object,
    // which its fonts need, is still there.
    TSingleton::FinalizeAll();
    return exitCode;
}
