/*
 * Shows a reply code with the lines of the answer and lets the user copy those lines. loadFrom
 * fills the label and the memo; Button1Click reads the text back from the memo and passes it to
 * SetClipboardText, which the constructor points at the system clipboard.
 */
#include "sapui/lodgement/TLodgementReturnDlg.h"

#include "core/seams/UserInteraction.h"
#include "uvalueui/material/DialogParts.h"

#include <QClipboard>
#include <QGridLayout>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>

TLodgementReturnDlg::TLodgementReturnDlg(QWidget* parent) : CalvixDialog(parent) {
    setObjectName(QStringLiteral("TLodgementReturnDlg"));
    setWindowTitle(QStringLiteral("Lodgement Return Values"));
    // Kept as a replaceable function. Button1Click calls it without testing it, so a replacement
    // must hold something callable.
    SetClipboardText = [](const QString& Text) {
        if (QClipboard* clipboard = QGuiApplication::clipboard())
            clipboard->setText(Text);
    };

    RetValueST = NamedLabel(QString(), QStringLiteral("RetValueST"));
    ReturnXMLMemo = new QPlainTextEdit;
    ReturnXMLMemo->setObjectName(QStringLiteral("ReturnXMLMemo"));
    // Without wrapping, each line of the answer keeps its own row and long ones are reached with
    // the horizontal bar.
    ReturnXMLMemo->setLineWrapMode(QPlainTextEdit::NoWrap);
    ReturnXMLMemo->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    ReturnXMLMemo->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    ReturnXMLMemo->setMinimumSize(520, 260);
    OKBtn = NamedPushButton(QStringLiteral("OK"), QStringLiteral("OKBtn"));
    OKBtn->setDefault(true);
    Button1 = NamedPushButton(QStringLiteral("Copy to clipboard"), QStringLiteral("Button1"));
    connect(OKBtn, &QPushButton::clicked, this, &QDialog::accept);
    connect(Button1, &QPushButton::clicked, this, [this] { Button1Click(); });

    auto* grid = new QGridLayout;
    grid->addWidget(new QLabel(QStringLiteral("Return value:")), 0, 0);
    grid->addWidget(RetValueST, 0, 1);
    grid->addWidget(new QLabel(QStringLiteral("Return XML:")), 1, 0, Qt::AlignTop);
    grid->addWidget(ReturnXMLMemo, 1, 1);
    grid->setColumnStretch(1, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(Button1);
    buttons->addStretch();
    buttons->addWidget(OKBtn);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(grid);
    layout->addLayout(buttons);
    layout->setSizeConstraint(QLayout::SetFixedSize);
}

void TLodgementReturnDlg::loadFrom(const LodgementReturnValues& Values) {
    // appendPlainText adds below the text already there, so a second load would follow the first
    // without this. The lines "a" and "b" read back as "a", a line break and "b"; an empty list
    // leaves the memo empty.
    ReturnXMLMemo->clear();
    for (const QString& line : Values.Lines)
        ReturnXMLMemo->appendPlainText(line);
    RetValueST->setText(Values.RetValue);
}

void TLodgementReturnDlg::Button1Click() {
    // The selection only shows the user what was copied; the text itself is read from the whole
    // memo.
    ReturnXMLMemo->selectAll();
    SetClipboardText(ReturnXMLMemo->toPlainText());
    ShowInformation(QStringLiteral("Switch to another application and press Ctrl+V to paste."));
}
