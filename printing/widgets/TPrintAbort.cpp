/*
 * Shows the progress of a print run and lets the user stop it. Cancel and Esc only set the shared
 * flag PrintAbortRequested; the run stops when it next calls the abort test that
 * RunReportWithProgress installs. That test also lets events through and updates the page label,
 * so the dialog responds only between pages.
 */
#include "printing/widgets/TPrintAbort.h"

#include "core/ProgramState.h"
#include "printing/sapreport/SapReportState.h"

#include <QApplication>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>

bool PrintAbortRequested = false;

namespace {
// Puts the flag back to false whenever the program-wide state is reset.
const ProgramState::ResetRegistrar registrar([] { PrintAbortRequested = false; });

QLabel* label(QWidget* parent, const char* name, const QString& text) {
    auto* l = new QLabel(text, parent);
    if (name != nullptr)
        l->setObjectName(QString::fromLatin1(name));
    return l;
}
} // namespace

TPrintAbort::TPrintAbort(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("PrintAbort"));
    setWindowTitle(QStringLiteral("Printing"));
    setModal(false);
    PageNumberLB = label(this, "PageNumberLB", QStringLiteral("Page Number"));
    FileNameLB = label(this, "FileNameLB", QStringLiteral("File Name"));
    CancelBtn = new QPushButton(QStringLiteral("Cancel"), this);
    CancelBtn->setObjectName(QStringLiteral("CancelBtn"));
    connect(CancelBtn, &QPushButton::clicked, this, [] { PrintAbortRequested = true; });

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(label(this, nullptr, QStringLiteral("Printing...")));
    layout->addWidget(PageNumberLB);
    layout->addWidget(FileNameLB);
    layout->addWidget(label(this, nullptr, QStringLiteral("Press Cancel or Esc to stop.")));
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(CancelBtn);
    buttons->addStretch();
    layout->addLayout(buttons);
    // Ties the dialog to its size hint, so it grows with a long file name and cannot be resized by
    // hand.
    layout->setSizeConstraint(QLayout::SetFixedSize);
}

void TPrintAbort::showEvent(QShowEvent* event) {
    // A cancel left over from an earlier run would otherwise stop this one before its first page.
    PrintAbortRequested = false;
    QDialog::showEvent(event);
}

// QDialog::reject is deliberately not called, as it would hide the dialog; closing the window also
// comes through here.
void TPrintAbort::reject() {
    CancelBtn->click();
}

ReportRunResult
RunReportWithProgress(TPrintAbort& Progress, const QString& Caption, const QString& FileName,
                      ReportRun Run,
                      const std::function<ReportRunResult(const ReportRun&)>& Output) {
    Progress.setWindowTitle(Caption);
    Progress.FileNameLB->setText(QFileInfo(FileName).fileName());
    Progress.show();
    // Starts at the first page of the range, a 0 or negative one counting as 1.
    int page = std::max(1, Run.FirstPage);
    const int lastPage = Run.LastPage;
    // The lambda holds references to this function's locals, so Output must finish with the run
    // before it returns.
    Run.AbortRequested = [&Progress, &page, lastPage] {
        // The run asks before each page; the dry run has counted the pages by then.
        QApplication::processEvents();
        // Tested after the events, so a click made during the last page counts at once.
        if (PrintAbortRequested)
            return true;
        const int count = gSapReport.PrintPageCount;
        // A last page of 0 or less means up to the end; 9 in a 5-page report shows as 5.
        const int last = lastPage > 0 ? std::min(lastPage, count) : count;
        Progress.PageNumberLB->setText(QStringLiteral("Page %1 of %2").arg(page).arg(last));
        // Paints at once, since drawing the next page holds up the event loop.
        Progress.repaint();
        ++page;
        return false;
    };
    const ReportRunResult result = Output(Run);
    // Hiding it lets the next show raise a show event, which clears the flag.
    Progress.hide();
    return result;
}
