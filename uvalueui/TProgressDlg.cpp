/*
 * Builds the progress window, with the label on top, the read-only log below it and the Close
 * button at the bottom; the dialog owns them all as its Qt children.
 */
#include "uvalueui/TProgressDlg.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

TProgressDlg::TProgressDlg(QWidget* parent)
    : QDialog(parent), m_progressST(new QLabel(QStringLiteral("..."), this)),
      m_memo1(new QPlainTextEdit(this)),
      m_button1(new QPushButton(QStringLiteral("&Close"), this)) {
    setWindowTitle(QStringLiteral("Progress"));
    m_memo1->setReadOnly(true);
    m_memo1->clear();

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(m_button1);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_progressST);
    layout->addWidget(m_memo1, 1);
    layout->addLayout(buttons);
    resize(480, 320);

    // QDialog::close only hides the window unless WA_DeleteOnClose is set, so it can be shown
    // again.
    connect(m_button1, &QPushButton::clicked, this, &QDialog::close);
}
