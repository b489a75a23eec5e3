/*
 * Provides the shared frame of a season results window: the controls, the linked flags and the
 * saved position, with the content left to a derived class. A change of season goes through the
 * button group to seasonChosen(), where the derived class reacts. The visible and always-on-top
 * states are written straight through the linked pointers, so their targets must outlive the
 * window's use of them.
 */
#include "uvalueui/results/SeasonResultsWindow.h"

#include "corewidgets/dialogs/DialogRules.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QCloseEvent>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

SeasonResultsWindow::SeasonResultsWindow(WindowPlacement Placement, QWidget* parent)
    : TfrmKivoBase<QWidget>(parent, Qt::Window), FPlacement(std::move(Placement)) {
    ResultsToShowRG = new QGroupBox(QStringLiteral(" Results to show "), this);
    ResultsToShowRG->setObjectName(QStringLiteral("ResultsToShowRG"));
    auto* seasons = new QHBoxLayout(ResultsToShowRG);
    WinterRB = new QRadioButton(QStringLiteral("&Winter"), ResultsToShowRG);
    WinterRB->setObjectName(QStringLiteral("WinterRB"));
    SummerRB = new QRadioButton(QStringLiteral("&Summer"), ResultsToShowRG);
    SummerRB->setObjectName(QStringLiteral("SummerRB"));
    seasons->addWidget(WinterRB);
    seasons->addWidget(SummerRB);
    FSeasons = new QButtonGroup(this);
    FSeasons->addButton(WinterRB, 0);
    FSeasons->addButton(SummerRB, 1);
    // Checked before the click rule is connected below, so that construction does not reach
    // seasonChosen(), which is still pure virtual at this stage.
    WinterRB->setChecked(true);

    AlwaysOnTopCB = new QCheckBox(QStringLiteral("&Always on top"), this);
    AlwaysOnTopCB->setObjectName(QStringLiteral("AlwaysOnTopCB"));
    ErrorLB = new QLabel(QStringLiteral("..."), this);
    ErrorLB->setObjectName(QStringLiteral("ErrorLB"));
    CloseBT = new QPushButton(QStringLiteral("&Close"), this);
    CloseBT->setObjectName(QStringLiteral("CloseBT"));

    auto* top = new QHBoxLayout;
    top->addWidget(ResultsToShowRG);
    top->addWidget(AlwaysOnTopCB);
    top->addWidget(ErrorLB, 1);
    top->addWidget(CloseBT, 0, Qt::AlignTop | Qt::AlignRight);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    FContent = new QVBoxLayout;
    layout->addLayout(FContent, 1);

    ConnectClickRule(FSeasons, this, [this] { seasonChosen(); });
    ConnectClickRule(AlwaysOnTopCB, this, [this] {
        setFlag(FFlags.AlwaysOnTop, AlwaysOnTopCB->isChecked());
        SetAlwaysOnTop(*this, AlwaysOnTopCB->isChecked());
    });
    connect(CloseBT, &QPushButton::clicked, this, &QWidget::close);
}

// Covers a window destroyed without a close event. The visible flag is left alone here, so a
// window still open at that moment stays recorded as visible.
SeasonResultsWindow::~SeasonResultsWindow() {
    savePosition();
}

void SeasonResultsWindow::setConstruction(TConstruction* Construction) {
    FConstruction.reset(Construction);
}

// Anything but a checked summer button counts as winter; the values match the ids given to the
// button group.
int SeasonResultsWindow::season() const {
    return SummerRB->isChecked() ? 1 : 0;
}

bool SeasonResultsWindow::savePosition() const {
    return FPlacement.save(*this);
}

void SeasonResultsWindow::setFlag(bool* Flag, bool Value) const {
    if (Flag != nullptr)
        *Flag = Value;
}

void SeasonResultsWindow::showEvent(QShowEvent* event) {
    TfrmKivoBase<QWidget>::showEvent(event);
    setFlag(FFlags.Visible, true);
}

void SeasonResultsWindow::closeEvent(QCloseEvent* event) {
    setFlag(FFlags.Visible, false);
    savePosition();
    TfrmKivoBase<QWidget>::closeEvent(event);
}
