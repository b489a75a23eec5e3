#pragma once

#include "app/downloads/DataFileDownload.h"
#include "corewidgets/dialogs/CalvixDialog.h"

#include <functional>
#include <vector>

class QLabel;
class QProgressBar;
class QPushButton;
class QVBoxLayout;

// The common part of the two data download dialogs: the address and file being fetched, the
// current file's progress (ProgressBar1), the files done (ProgressBar2), "Start update...",
// "or...", "Open destination folder" and "Close". An update fetches the dialog's files one
// after the other (app/downloads/DataFileDownload.h); Close stays disabled, and the dialog cannot
// be closed, until it ends. Its end names each file that was not replaced with the reason
// (the file on this computer unchanged), shows "Update complete." only when every file arrived,
// and asks "Would you like to load the new database?" when any did.
class TDataDownloadForm : public CalvixDialog {
public:
    ~TDataDownloadForm() override;

    // What opening the dialog and starting an update reset: DownloadsCompleteed 0, ProgressBar2
    // 0 to the number of files at 0, ProgressBar1 0 to 1 at 0, Close enabled.
    void FormShow();
    // "Start update...".
    void StartUpdateClick();
    // "Open destination folder": the user data folder in the file manager; a folder that does
    // not exist or cannot be opened shows "Error %d opening folder.".
    void OpenFolderClick();

    // The display steps the download drives (and a screenshot's fake transfer).
    void ShowFileStarted(int Index, const QString& Address, const QString& Target);
    void ShowFileProgress(qint64 Done, qint64 Total);
    void ShowFileFinished();

    bool isUpdating() const { return m_download.isRunning(); }
    // Opens a folder in the file manager; true when it was handed over (tests replace it).
    using FolderOpener = std::function<bool(const QString& Folder)>;
    void SetFolderOpener(FolderOpener Opener) { m_openFolder = std::move(Opener); }

    int DownloadsCompleteed = 0;
    QLabel* SourceST = nullptr;
    QLabel* TargetST = nullptr;
    QProgressBar* ProgressBar1 = nullptr;
    QProgressBar* ProgressBar2 = nullptr;
    QPushButton* StartUpdateBtn = nullptr;
    QLabel* OrLB = nullptr;
    QPushButton* OpenFolderBtn = nullptr;
    QPushButton* CancelBtn = nullptr;

protected:
    TDataDownloadForm(const QString& Name, const QString& Caption, int FileCount, QWidget* Parent);
    // The files of an update, in fetch order.
    virtual std::vector<DataFileItem> UpdateItems() const = 0;
    // Loads what arrived and shows its messages.
    virtual void Reload() = 0;
    bool canClose(int Result) override;
    void showEvent(QShowEvent* Event) override;
    // The row of buttons below the bars, for a dialog's own button.
    QVBoxLayout* ButtonColumn = nullptr;

private:
    void UpdateEnded();

    int m_fileCount;
    DataFileDownload m_download;
    FolderOpener m_openFolder;
};
