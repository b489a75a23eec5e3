/*
 * Builds the dialog's widgets and edits a SectionsToPrint value through them. No copy of the value
 * is kept: the check boxes and two tooltips hold the state, loadFrom writes it there and saveTo
 * reads it back. A click that has a rule goes through change, which reads the boxes into a value,
 * lets the value apply its rule and shows the outcome. The same path runs on each show, for the
 * selected building, and canClose checks the value before the dialog may end.
 */
#include "printing/widgets/TSectionsToPrintDlg.h"

#include "core/seams/UserInteraction.h"
#include "sapmodel/project/ProjectFinders.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

using enum SectionBox;

// The hint of "for client", which no report reads.
QString forClientHint() {
    return QStringLiteral("Check this if you are doing the calculations for another company.");
}

QPushButton* pushButton(QWidget* parent, const char* name, const QString& caption) {
    auto* button = new QPushButton(caption, parent);
    button->setObjectName(QString::fromLatin1(name));
    return button;
}

QToolButton* speedButton(QWidget* parent, const char* name, const QString& caption) {
    auto* button = new QToolButton(parent);
    button->setObjectName(QString::fromLatin1(name));
    button->setText(caption);
    button->setToolButtonStyle(Qt::ToolButtonTextOnly);
    return button;
}

// Calling an empty std::function would throw std::bad_function_call, so a button without a command
// is simply ignored.
void run(const std::function<void()>& command) {
    if (command)
        command();
}

} // namespace

TSectionsToPrintDlg::TSectionsToPrintDlg(QWidget* parent) : TfrmKivoBase<CalvixDialog>(parent) {
    setObjectName(QStringLiteral("SectionsToPrintDlg"));
    setWindowTitle(QStringLiteral("Sections To Print"));

    SectionsGB = new QGroupBox(QStringLiteral("&Sections to print"), this);
    SectionsGB->setObjectName(QStringLiteral("SectionsGB"));
    auto* grid = new QGridLayout(SectionsGB);
    // Two columns, the boxes in their order down the first and on down the second.
    constexpr int rows = (SectionBoxCount + 1) / 2;
    // The row count is rounded up, so an odd box lands in the first column and no third column
    // appears. With 24 boxes there are 12 rows: box 11 ends the first column and box 12 goes to
    // row 0, column 1.
    for (int b = 0; b < SectionBoxCount; ++b) {
        const SectionBoxText& text = SectionBoxTexts(static_cast<SectionBox>(b));
        auto* check = new QCheckBox(QString::fromUtf8(text.Caption), SectionsGB);
        check->setObjectName(QString::fromLatin1(text.Name));
        grid->addWidget(check, b % rows, b / rows);
        m_boxes[static_cast<std::size_t>(b)] = check;
    }
    // box() reads m_boxes, so this and the connections below must come after the loop that fills
    // it.
    box(zForCB)->setToolTip(forClientHint());
    // Connected to clicked, not toggled: setChecked in loadFrom does not emit clicked, so writing
    // a rule's outcome back cannot start the rule again.
    for (const SectionBox kind : {PEA_EPC_CB, EnergyRatingNoticeCB}) {
        connect(box(kind), &QCheckBox::clicked, this, [this, kind](bool checked) {
            change([kind, checked](SectionsToPrint& v) { v.setChecked(kind, checked); });
        });
    }

    PrinterOptionsGB = new QGroupBox(QStringLiteral("&Printer options"), this);
    PrinterOptionsGB->setObjectName(QStringLiteral("PrinterOptionsGB"));
    CheckAllBtn = speedButton(PrinterOptionsGB, "CheckAllBtn", QStringLiteral("Check All"));
    UncheckAllBtn = speedButton(PrinterOptionsGB, "UncheckAllBtn", QStringLiteral("Uncheck All"));
    Button1 = pushButton(PrinterOptionsGB, "Button1", QStringLiteral("Printer s&etup..."));
    Button2 = pushButton(PrinterOptionsGB, "Button2", QStringLiteral("Printer &margins..."));
    Button3 = pushButton(PrinterOptionsGB, "Button3", QStringLiteral("Printer F&ont..."));
    auto* options = new QHBoxLayout(PrinterOptionsGB);
    for (QWidget* w :
         std::initializer_list<QWidget*>{CheckAllBtn, UncheckAllBtn, Button1, Button2, Button3})
        options->addWidget(w);
    options->addStretch();
    connect(CheckAllBtn, &QToolButton::clicked, this,
            [this] { change([](SectionsToPrint& v) { v.checkAll(); }); });
    connect(UncheckAllBtn, &QToolButton::clicked, this,
            [this] { change([](SectionsToPrint& v) { v.uncheckAll(); }); });
    // The command is looked up at the click, so setCommands may be called after construction.
    connect(Button1, &QPushButton::clicked, this, [this] { run(m_commands.PrinterSetup); });
    connect(Button2, &QPushButton::clicked, this, [this] { run(m_commands.PrinterMargins); });
    connect(Button3, &QPushButton::clicked, this, [this] { run(m_commands.PrinterFont); });

    OKBtn = pushButton(this, "OKBtn", QStringLiteral("OK"));
    OKBtn->setDefault(true);
    CancelBtn = pushButton(this, "CancelBtn", QStringLiteral("Cancel"));
    connect(OKBtn, &QPushButton::clicked, this, &QDialog::accept);
    connect(CancelBtn, &QPushButton::clicked, this, &QDialog::reject);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(OKBtn);
    buttons->addWidget(CancelBtn);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(SectionsGB);
    layout->addWidget(PrinterOptionsGB);
    layout->addLayout(buttons);
    setFocusProxy(OKBtn);
}

// Takes effect on the boxes at once and runs no rule; the states are shown just as the value gives
// them.
void TSectionsToPrintDlg::loadFrom(const SectionsToPrint& Value) {
    for (int b = 0; b < SectionBoxCount; ++b) {
        const SectionBoxState& state = Value.Boxes[static_cast<std::size_t>(b)];
        QCheckBox* check = m_boxes[static_cast<std::size_t>(b)];
        check->setChecked(state.Checked);
        check->setEnabled(state.Enabled);
        check->setHidden(!state.Visible);
    }
    box(PartLComplianceCB)->setToolTip(Value.PartLComplianceHint ? NotCompliantHint() : QString());
    box(CertificateCB)->setToolTip(Value.CertificateHint ? NotCompliantHint() : QString());
}

// Overwrites the box states and the two hint flags in Value and touches nothing else there.
void TSectionsToPrintDlg::saveTo(SectionsToPrint& Value) const {
    for (int b = 0; b < SectionBoxCount; ++b) {
        const QCheckBox* check = m_boxes[static_cast<std::size_t>(b)];
        // isHidden tells whether the box itself was hidden. isVisible would be false for every box
        // while the dialog is off screen, and the Visible flags would be lost on the next change.
        Value.Boxes[static_cast<std::size_t>(b)] = {check->isChecked(), check->isEnabled(),
                                                    !check->isHidden()};
    }
    // The tooltip doubles as the stored flag, so the round trip with loadFrom depends on
    // NotCompliantHint() not being empty and on nothing else setting a tooltip on these two boxes.
    Value.PartLComplianceHint = !box(PartLComplianceCB)->toolTip().isEmpty();
    Value.CertificateHint = !box(CertificateCB)->toolTip().isEmpty();
}

SectionsToPrint TSectionsToPrintDlg::value() const {
    SectionsToPrint v;
    saveTo(v);
    return v;
}

// The whole value is read and written back, because a rule for one box may alter the state of
// others.
void TSectionsToPrintDlg::change(const std::function<void(SectionsToPrint&)>& Rule) {
    SectionsToPrint v = value();
    Rule(v);
    loadFrom(v);
}

// The rule runs on top of what loadFrom set earlier, so the states seen after showing can differ
// from the loaded ones.
void TSectionsToPrintDlg::showEvent(QShowEvent* event) {
    const TBuilding* building = SelectedBuilding();
    change([building](SectionsToPrint& v) { v.adjustToBuilding(building); });
    TfrmKivoBase<CalvixDialog>::showEvent(event);
    OKBtn->setFocus();
}

// Cancelling is allowed whatever is ticked. Any other result needs an empty message list;
// otherwise each message is shown in turn and the dialog stays open.
bool TSectionsToPrintDlg::canClose(int result) {
    if (result == QDialog::Rejected)
        return true;
    const QStringList messages = value().validateForOk();
    for (const QString& message : messages)
        ShowError(message);
    return messages.isEmpty();
}
