/*
 * Runs the window around one DataFileDownload: a click resets the display and hands the derived
 * dialog's items to the downloader, whose signals then move the labels and bars and at last bring
 * up the messages and the optional reload. Whether an update is running is asked of the downloader
 * itself, so starting, closing and the reset on showing all follow one state. A derived dialog
 * supplies the list and the reload, and the file count it passes must equal the length of its list
 * for the files bar to be right.
 */
#include "app/downloads/TDataDownloadForm.h"

#include "core/CoreGlobals.h"
#include "core/seams/UserInteraction.h"
#include "uvalueui/material/DialogParts.h"

#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QUrl>
#include <QVBoxLayout>

namespace {

// The shell's codes for a folder that is not there and one nothing could open.
constexpr int kFolderNotFound = 2;
constexpr int kFolderNotOpened = 31;

} // namespace

// The count comes as an argument because the pure virtual UpdateItems cannot be called while the
// base is still being constructed.
TDataDownloadForm::TDataDownloadForm(const QString& Name, const QString& Caption, int FileCount,
                                     QWidget* Parent)
    : CalvixDialog(Parent), m_fileCount(FileCount) {
    setObjectName(Name);
    setWindowTitle(Caption);
    // Esc and the close box wait for the update's end too.
    setChecksOnCancel(true);
    // A plain path has to become a file URL first; openUrl would not take it reliably as it
    // stands.
    m_openFolder = [](const QString& Folder) {
        return QDesktopServices::openUrl(QUrl::fromLocalFile(Folder));
    };

    SourceST = NamedLabel(QString(), QStringLiteral("SourceST"), this);
    TargetST = NamedLabel(QString(), QStringLiteral("TargetST"), this);
    // Addresses and paths can be long, so they wrap instead of widening the window, and they can
    // be selected for copying.
    for (QLabel* label : {SourceST, TargetST}) {
        label->setTextInteractionFlags(Qt::TextSelectableByMouse);
        label->setMinimumWidth(420);
        label->setWordWrap(true);
    }
    ProgressBar1 = new QProgressBar(this);
    ProgressBar1->setObjectName(QStringLiteral("ProgressBar1"));
    ProgressBar2 = new QProgressBar(this);
    ProgressBar2->setObjectName(QStringLiteral("ProgressBar2"));
    // Qt fills in the bar's value and maximum: with one of two files done it reads "1 of 2 files".
    ProgressBar2->setFormat(QStringLiteral("%v of %m files"));
    // No parent is passed for the buttons; they become the dialog's children when their row joins
    // the top layout below.
    StartUpdateBtn =
        NamedPushButton(QStringLiteral("Start update..."), QStringLiteral("StartUpdateBtn"));
    OrLB = NamedLabel(QStringLiteral("or..."), QStringLiteral("OrLB"), this);
    OpenFolderBtn =
        NamedPushButton(QStringLiteral("Open destination folder"), QStringLiteral("OpenFolderBtn"));
    CancelBtn = NamedPushButton(QStringLiteral("Close"), QStringLiteral("CancelBtn"));

    auto* layout = new QVBoxLayout(this);
    auto* from = new QHBoxLayout;
    from->addWidget(new QLabel(QStringLiteral("From:"), this));
    from->addWidget(SourceST, 1);
    auto* to = new QHBoxLayout;
    to->addWidget(new QLabel(QStringLiteral("To:"), this));
    to->addWidget(TargetST, 1);
    layout->addLayout(from);
    layout->addLayout(to);
    layout->addWidget(new QLabel(QStringLiteral("This file:"), this));
    layout->addWidget(ProgressBar1);
    layout->addWidget(new QLabel(QStringLiteral("Files:"), this));
    layout->addWidget(ProgressBar2);
    auto* buttons = new QHBoxLayout;
    ButtonColumn = new QVBoxLayout;
    ButtonColumn->addWidget(StartUpdateBtn);
    ButtonColumn->addWidget(OrLB);
    ButtonColumn->addWidget(OpenFolderBtn);
    buttons->addLayout(ButtonColumn);
    buttons->addStretch(1);
    buttons->addWidget(CancelBtn, 0, Qt::AlignBottom);
    layout->addLayout(buttons);

    connect(StartUpdateBtn, &QPushButton::clicked, this, &TDataDownloadForm::StartUpdateClick);
    connect(OpenFolderBtn, &QPushButton::clicked, this, &TDataDownloadForm::OpenFolderClick);
    connect(CancelBtn, &QPushButton::clicked, this, &QDialog::reject);
    connect(&m_download, &DataFileDownload::fileStarted, this, &TDataDownloadForm::ShowFileStarted);
    connect(&m_download, &DataFileDownload::fileProgress, this,
            &TDataDownloadForm::ShowFileProgress);
    // The signal's index is dropped here, since the slot keeps its own count.
    connect(&m_download, &DataFileDownload::fileFinished, this,
            &TDataDownloadForm::ShowFileFinished);
    connect(&m_download, &DataFileDownload::finished, this, &TDataDownloadForm::UpdateEnded);
    FormShow();
}

TDataDownloadForm::~TDataDownloadForm() = default;

void TDataDownloadForm::FormShow() {
    DownloadsCompleteed = 0;
    ProgressBar2->setRange(0, m_fileCount);
    ProgressBar2->setValue(0);
    // 0 to 1 at 0 draws an empty bar; a range of 0 to 0 would turn it into Qt's busy indicator.
    ProgressBar1->setRange(0, 1);
    ProgressBar1->setValue(0);
    CancelBtn->setEnabled(true);
}

void TDataDownloadForm::showEvent(QShowEvent* Event) {
    // A show event also comes when a minimised window is restored. In the middle of an update that
    // must not zero the count or enable Close.
    if (!isUpdating())
        FormShow();
    CalvixDialog::showEvent(Event);
}

void TDataDownloadForm::StartUpdateClick() {
    if (isUpdating())
        return;
    FormShow();
    // Both buttons go off before the start, so that an update ending within that very call would
    // still leave them enabled.
    CancelBtn->setEnabled(false);
    StartUpdateBtn->setEnabled(false);
    m_download.start(UpdateItems());
}

void TDataDownloadForm::ShowFileStarted(int Index, const QString& Address, const QString& Target) {
    SourceST->setText(Address);
    TargetST->setText(QDir::toNativeSeparators(Target));
    // The index from 0 equals the number of files already ended: the second file starts with the
    // bar at 1.
    ProgressBar2->setValue(Index);
    ProgressBar1->setRange(0, 1);
    ProgressBar1->setValue(0);
}

void TDataDownloadForm::ShowFileProgress(qint64 Done, qint64 Total) {
    // The bar counts kilobytes, so that a file of many megabytes stays within its range.
    const auto kb = [](qint64 Bytes) { return static_cast<int>(Bytes / 1024); };
    // With 1,500,000 of 3,000,000 bytes in, the bar stands at 1464 of 2929. When no length is
    // declared (-1) the maximum is what has arrived so far, so the bar looks full from the first
    // kilobyte on. The floor of 1 keeps a tiny file from giving the range 0 to 0.
    const int maximum = Total > 0 ? std::max(1, kb(Total)) : std::max(1, kb(Done));
    ProgressBar1->setRange(0, maximum);
    // Qt ignores a value outside the range, so more bytes than declared are held at the maximum.
    ProgressBar1->setValue(std::min(maximum, kb(Done)));
}

void TDataDownloadForm::ShowFileFinished() {
    // Files that were not replaced count too: the bar shows files dealt with, not files updated.
    ++DownloadsCompleteed;
    ProgressBar2->setValue(DownloadsCompleteed);
}

void TDataDownloadForm::UpdateEnded() {
    bool anyReplaced = false;
    for (const DataFileResult& result : m_download.results()) {
        anyReplaced |= result.Replaced;
        if (!result.Replaced)
            ShowError(QStringLiteral("%1 was not updated: %2. The file on this computer was left "
                                     "as it was.")
                          .arg(QFileInfo(result.Target).fileName(), result.Reason));
    }
    if (m_download.allReplaced())
        ShowInformation(QStringLiteral("Update complete."));
    // One replaced file is enough for the question, even when others failed. Answering No keeps
    // the loaded data as it is, while the new files stay on disk.
    if (anyReplaced) {
        MessageRequest question;
        question.kind = MessageKind::Information;
        question.text = QStringLiteral("Would you like to load the new database?");
        question.buttons = MessageButtons::YesNo;
        question.defaultResult = MessageResult::No;
        if (ShowMessage(question) == MessageResult::Yes)
            Reload();
    }
    // The buttons come back after the messages and any reload, so another update cannot be clicked
    // while those are still going on.
    ProgressBar2->setValue(m_fileCount);
    CancelBtn->setEnabled(true);
    StartUpdateBtn->setEnabled(true);
}

void TDataDownloadForm::OpenFolderClick() {
    const QString folder = gCore.GlobalUserDataFolder;
    int code = 0;
    // The folder is tested before the opener is called, so a missing one gives 2 and an existing
    // one that the opener turns down gives 31.
    if (folder.isEmpty() || !QFileInfo(folder).isDir())
        code = kFolderNotFound;
    else if (!m_openFolder(folder))
        code = kFolderNotOpened;
    if (code != 0)
        ShowError(QStringLiteral("Error %1 opening folder.").arg(code));
}

// The result is ignored, so accepting and rejecting are both held back while files are being
// fetched.
bool TDataDownloadForm::canClose(int) {
    return !isUpdating();
}
