#pragma once

#include <QDateTime>
#include <QObject>
#include <QString>
#include <memory>

class HttpsFetch;

// The two version checks of the start, on the maker's site, one after the other and without
// waiting: the caller's event loop runs them while the main window fades in.
// "/downloads/installer_version.asp" (only when CheckInstaller) sets
// gDownloads.GlobalNewerVersionAvailable, "/downloads/UvalueDB_version.asp" sets
// gDownloads.GlobalUvalueDBOutOfDate, each on a 200 reply holding a date and time later than its
// mark (app/downloads/VersionReplies.h). A request that fails, times out or answers anything else
// sets nothing. Without a site address nothing is asked.
class VersionChecks final : public QObject {
    Q_OBJECT
public:
    struct Inputs {
        QString SiteAddress;
        bool CheckInstaller = false;
        QDateTime ProgramFileTime;
        QDateTime ProductsFileTime;
        // The program's: the maker's site of the settings, "CheckForUpdates", the time of the
        // program file and of "products.txt" in the U-value database folder.
        static Inputs FromProgramState();
    };

    explicit VersionChecks(QObject* Parent = nullptr);
    ~VersionChecks() override;

    void start(const Inputs& Checks);
    // True once both answers are in (or nothing was asked).
    bool isFinished() const { return m_running == 0; }

signals:
    void finished();

private:
    void ask(std::unique_ptr<HttpsFetch>& Fetch, const QString& Path,
             void (VersionChecks::*Answer)());
    void askUvalue();
    void installerAnswered();
    void uvalueAnswered();

    Inputs m_inputs;
    std::unique_ptr<HttpsFetch> m_installer;
    std::unique_ptr<HttpsFetch> m_uvalue;
    int m_running = 0;
};
