#include "app/Application.h"

#include "app/QtUserInteraction.h"
#include "app/SapWorksheetCheck.h"
#include "app/TCalvixMainForm.h"
#include "core/TSingleton.h"
#include "core/seams/UserInteraction.h"
#include "core/support/CrashHandler.h"
#include "core/support/CrashReports.h"
#include "core/support/SystemFactSources.h"
#include "core/support/VersionInfo.h"
#include "epc/content/EpcContent.h"
#include "platformnet/HostLookUp.h"
#include "printing/Printing.h"
#include "sap2005/projectfile/Sap2005BuildingKinds.h"
#include "sap2012/projectfile/Sap2012BuildingKinds.h"
#include "sapmodel/products/ProductDatabaseLoader.h"
#include "sapmodel/project/BuildingKindRegistry.h"
#include "sapmodel/project/TUvalueAndSAPProject.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDesktopServices>
#include <QTextStream>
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
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    if (WantsVersionOnly(arguments)) {
        std::printf("%s\n", VersionText().toLocal8Bit().constData());
        return 0;
    }
    // The worksheet check runs headless: no widget application is made for it.
    if (WantsSapWorksheetCheck(arguments)) {
        const QCoreApplication application(argc, argv);
        QTextStream out(stdout);
        QTextStream err(stderr);
        const int result = RunSapWorksheetCheck(arguments, out, err);
        TSingleton::FinalizeAll();
        return result;
    }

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
    // What the report pages provide to the libraries below them.
    RegisterPrinting();

    // The host's address for the support facts, time-boxed: they are collected while the main
    // window is made.
    SetHostLookUp([] {
        const SystemFacts::HostAddress host = SystemFacts::LookUpLocalHost(40);
        return HostLookup{HostLookup::Status::Ok, host.HostName, host.FirstAddress};
    });

    CrashHandler::Install(QStringLiteral("idDefaultMode"));

    int exitCode = 0;
    // Messages while the main window is made (the settings file's) and as it goes (a failed save
    // of the settings) have no window to belong to.
    QtUserInteraction windowlessInteraction;
    SetUserInteraction(&windowlessInteraction);
    {
        TCalvixMainForm mainForm;
        QtUserInteraction interaction(&mainForm);
        SetUserInteraction(&interaction);
        // Web pages (help documents, maps, download pages) open in the desktop's browser;
        // OpenWebAddress hands over http and https addresses only.
        SetWebAddressOpener([](const QString& address) {
            QDesktopServices::openUrl(QUrl(address, QUrl::StrictMode));
        });
        mainForm.show();
        exitCode = QApplication::exec();
        SetWebAddressOpener({});
        SetUserInteraction(&windowlessInteraction);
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
