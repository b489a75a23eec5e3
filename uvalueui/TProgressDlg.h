#pragma once

#include <QDialog>

class QLabel;
class QPlainTextEdit;
class QPushButton;

// A window that shows what a long task is doing: a label with the current
// step and a log of lines. Created once and reused; the caller shows it, sets
// the label and adds lines while the task runs.
class TProgressDlg : public QDialog {
    Q_OBJECT
public:
    explicit TProgressDlg(QWidget* parent = nullptr);

    QLabel* ProgressST() const { return m_progressST; }
    QPlainTextEdit* Memo1() const { return m_memo1; }
    QPushButton* Button1() const { return m_button1; }

private:
    QLabel* m_progressST;
    QPlainTextEdit* m_memo1;
    QPushButton* m_button1;
};
