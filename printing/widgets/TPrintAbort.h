#pragma once

#include "printing/sapreport/ReportRunner.h"

#include <QDialog>

class QLabel;
class QPushButton;

// Set by the print progress dialog's Cancel (or Esc) and cleared each time the dialog is shown;
// the print loops test it before each page. A program-wide value, reset between tests.
extern bool PrintAbortRequested;

// The small modeless dialog shown while pages go to the printer or into a PDF: "Printing...",
// the page being drawn, the file name, and Cancel, which asks the print loop to stop before its
// next page.
class TPrintAbort final : public QDialog {
public:
    explicit TPrintAbort(QWidget* parent = nullptr);

    QLabel* PageNumberLB;
    QLabel* FileNameLB;
    QPushButton* CancelBtn;

    // Esc presses Cancel; the dialog stays until the print loop ends.
    void reject() override;

protected:
    void showEvent(QShowEvent* event) override;
};

// A print loop with the progress dialog: the dialog shown modelessly with the caption (the
// report's title) and the file name without its folder; before each page of the run the dialog
// shows "Page n of m" (m the last page of the range) and the events are let through, so Cancel
// can be pressed; once PrintAbortRequested is set no further page is drawn. Output runs the
// report (RunReportToPdf, RunReportToPrinter) with the run it is given, whose abort test is the
// dialog's; an aborted printer job is aborted and an aborted PDF is not written.
ReportRunResult
RunReportWithProgress(TPrintAbort& Progress, const QString& Caption, const QString& FileName,
                      ReportRun Run,
                      const std::function<ReportRunResult(const ReportRun&)>& Output);
