/*
 * Builds the controls of two SAP result panels at fixed pixel positions inside a given frame, and
 * later fills them from a struct of contents. Each constructor keeps pointers to the controls that
 * change, and Apply writes texts, colours and visibility into them, so a refresh creates nothing.
 * The controls belong to their Qt parents (frame, compliance panel or tool bar), so the pointers
 * hold only as long as those live. Element labels that already sit on the outer panel are moved
 * into the frame instead of being made again.
 */
#include "app/mainwindow/SapResultPanels.h"

#include <QAction>
#include <QCheckBox>
#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QToolBar>

namespace {

// The step is 4 pixels more than the button height, which is the gap between two rows. A column
// that starts at 56 has its fourth row (index 3) at 56 + 3 * 26 = 134.
constexpr int kRowHeight = 22;
constexpr int kRowStep = 26;

// Hands back the pointer with its own type, so that a control can be made, named and stored in one
// expression.
template <typename T> T* Named(T* Control, const QString& Name) {
    Control->setObjectName(Name);
    return Control;
}

// The parent owns the label, and Place is in the parent's coordinates. An empty Place is allowed
// where the caller sets the geometry afterwards, as the element rows do.
QLabel* MakeLabel(QWidget& Parent, const QString& Name, const QString& Text, QRect Place) {
    auto* label = Named(new QLabel(Text, &Parent), Name);
    label->setGeometry(Place);
    return label;
}

QPushButton* MakeButton(QWidget& Parent, const QString& Name, QRect Place) {
    auto* button = Named(new QPushButton(&Parent), Name);
    button->setGeometry(Place);
    // A click or the Tab key leaves the keyboard focus where it was.
    button->setFocusPolicy(Qt::NoFocus);
    return button;
}

QFrame* MakeFrame(QWidget& Parent, const QString& Name, QRect Place) {
    auto* frame = Named(new QFrame(&Parent), Name);
    frame->setGeometry(Place);
    frame->setFrameShape(QFrame::Panel);
    frame->setFrameShadow(QFrame::Raised);
    // A child widget does not paint its own background by default, so without this the colours
    // from SetBackground would not show.
    frame->setAutoFillBackground(true);
    return frame;
}

// The title in bold with its grey shadow one pixel below and right.
std::pair<QLabel*, QLabel*> MakeTitle(QWidget& Parent, const QString& Name,
                                      const QString& ShadowName) {
    // The shadow is made first because later siblings are stacked on top: the other way round the
    // grey text would cover the title.
    QLabel* shadow = MakeLabel(Parent, ShadowName, {}, {9, 5, 744, 24});
    QLabel* title = MakeLabel(Parent, Name, {}, {8, 4, 744, 24});
    for (QLabel* label : {shadow, title}) {
        QFont font = label->font();
        font.setBold(true);
        // Sized from the inherited font, so a 9 point default gives a 12 point title.
        font.setPointSize(font.pointSize() + 3);
        label->setFont(font);
    }
    QPalette grey = shadow->palette();
    grey.setColor(QPalette::WindowText, Qt::gray);
    shadow->setPalette(grey);
    return {title, shadow};
}

// Only the Window role is changed in a copy of the palette; the text colours stay. The control has
// to fill its own background, as those from MakeFrame do.
void SetBackground(QWidget& Control, const QColor& Colour) {
    QPalette palette = Control.palette();
    palette.setColor(QPalette::Window, Colour);
    Control.setPalette(palette);
}

void SetLight(QFrame& Light, const QColor& Colour) {
    SetBackground(Light, Colour);
}

// The LEDs go first on the bar, so that they stay in sight however narrow the window.
QLabel* MakeLed(QToolBar& Bar, int Tag, QAction* Before, QAction*& Item) {
    // Made without a parent, since the tool bar takes ownership when the label is inserted.
    auto* led = Named(new QLabel, QStringLiteral("LED%1").arg(Tag));
    led->setProperty("tag", Tag);
    led->setFixedSize(14, 14);
    // The action returned here is what shows or hides a widget on a tool bar, so the caller keeps
    // it as well as the label.
    Item = Bar.insertWidget(Before, led);
    return led;
}

} // namespace

// A control that is neither a label nor a button gets all but the text. The control must have a
// parent whenever the text carries no valid colour, because the colour is then read from that
// parent.
void ApplyPanelText(QWidget& Control, const PanelText& Text) {
    if (auto* label = qobject_cast<QLabel*>(&Control))
        label->setText(Text.Text);
    else if (auto* button = qobject_cast<QAbstractButton*>(&Control))
        button->setText(Text.Text);
    Control.setToolTip(Text.Hint);
    QPalette palette = Control.palette();
    // The fallback is the parent's colour and not the control's own, which may still be the one
    // from the last call. A red figure thus returns to the normal colour once its new text has
    // none.
    const QColor colour = Text.Colour.isValid()
                              ? Text.Colour
                              : Control.parentWidget()->palette().color(QPalette::WindowText);
    // Labels draw their text with WindowText and buttons with ButtonText; setting both serves
    // either kind.
    palette.setColor(QPalette::WindowText, colour);
    palette.setColor(QPalette::ButtonText, colour);
    Control.setPalette(palette);
    Control.setVisible(Text.Visible);
}

// Meant to run once for a given Panel: it takes the element labels away from it, so a second run
// would no longer find them there.
SapV98ResultPanel::SapV98ResultPanel(QWidget& Frame, QWidget& Panel, QToolBar& SpeedBar) {
    // MakeTitle returns the title first and the shadow second, and the tie has to keep that order.
    std::tie(TopTextBlackV98, ToptextShaddowV98) =
        MakeTitle(Frame, QStringLiteral("TopTextBlackV98"), QStringLiteral("ToptextShaddowV98"));

    // Left: the element kinds with their worst and average U-values.
    MakeLabel(Frame, QStringLiteral("ElementsHeadV98LB"), QStringLiteral("Element"),
              {8, 36, 250, 18});
    MakeLabel(Frame, QStringLiteral("UvaluesHeadV98LB"), QStringLiteral("Worst / average U-value"),
              {262, 36, 150, 18});
    // The element-type labels the window's creation captioned, in the buttons' order, then the
    // party walls of this panel.
    const char* labelNames[] = {"RoofsJoistInsuV98LB", "RoofsRafterInsuV98LB", "RoofsIntInsuV98LB",
                                "FlatRoofsV98LB",      "SkillingsV98LB",       "ExpWallsV98LB",
                                "ExpFloorsV98LB",      "GroundFloorsV98LB"};
    // A name's place in this list is the index into ElementButtons, and so into the Elements and
    // ElementUvalues of the contents. Reordering it means reordering those too. It has one name
    // more than labelNames, the party walls.
    const char* buttonNames[] = {"RoofsJoistInsuV98SB", "RoofsRafterInsuV98SB", "RoofsIntInsuV98SB",
                                 "FlatRoofsV98SB",      "SkillingsV98SB",       "ExpWallsV98SB",
                                 "ExpFloorsV98SB",      "GroundFloorsV98SB",    "PartyWallsV98SB"};
    for (int i = 0; i < SapElementButtonCount; ++i) {
        const int y = 56 + i * kRowStep;
        // The test on i keeps the read inside the eight label names. The search covers direct
        // children only, so labels inside nested frames are not picked up.
        QLabel* label = i < 8 ? Panel.findChild<QLabel*>(QLatin1String(labelNames[i]),
                                                         Qt::FindDirectChildrenOnly)
                              : nullptr;
        if (label)
            label->setParent(&Frame);
        else
            label = MakeLabel(Frame, QStringLiteral("PartyWallsV98LB"),
                              QStringLiteral("Party walls"), {});
        label->setGeometry(8, y + 2, 250, 18);
        // Changing a widget's parent hides it, so the moved labels must be shown again.
        label->show();
        ElementButtons[static_cast<std::size_t>(i)] =
            MakeButton(Frame, QLatin1String(buttonNames[i]), {262, y, 140, kRowHeight});
    }
    // The first row below the elements: with nine of them, 56 + 9 * 26 = 290.
    int y = 56 + SapElementButtonCount * kRowStep;
    MakeLabel(Frame, QStringLiteral("WindowsTitleV98LB"),
              QStringLiteral("Windows, doors and rooflights"), {8, y + 2, 250, 18});
    WindowsV98LB = MakeLabel(Frame, QStringLiteral("WindowsV98LB"), {}, {266, y + 2, 136, 18});
    y += kRowStep;
    MakeLabel(Frame, QStringLiteral("MaxWindowAreaV98LB"),
              QStringLiteral("Window area (% of floor area)"), {8, y + 2, 250, 18});
    MaxWindowAreaAchV98 =
        MakeLabel(Frame, QStringLiteral("MaxWindowAreaAchV98"), {}, {266, y + 2, 160, 18});

    // Right: the emission rates, fabric efficiency, overheating and compliance.
    struct Rate {
        const char* Label;
        const char* Caption;
        const char* Button;
    };
    // The order is fixed by the indexes 0 to 3 used after the loop, where the rows are handed to
    // their members.
    const Rate rates[] = {{"DERV98ST", "DER (kg CO2/m²/year)", "ActualSAPV98SB"},
                          {"TERV98ST", "TER (kg CO2/m²/year)", "NotionalCERV98SB"},
                          {"FEEV98ST", "DFEE (kWh/m²/year)", "FEEV98SB"},
                          {"TFEEV98ST", "TFEE (kWh/m²/year)", "TFEEV98SB"}};
    std::array<QLabel*, 4> rateLabels{};
    std::array<QPushButton*, 4> rateButtons{};
    for (std::size_t i = 0; i < 4; ++i) {
        const int rowY = 56 + static_cast<int>(i) * kRowStep;
        // The captions are read as UTF-8 because "²" takes two bytes there; as Latin-1 it would
        // show as two characters.
        rateLabels[i] = MakeLabel(Frame, QLatin1String(rates[i].Label),
                                  QString::fromUtf8(rates[i].Caption), {430, rowY + 2, 170, 18});
        rateButtons[i] =
            MakeButton(Frame, QLatin1String(rates[i].Button), {610, rowY, 140, kRowHeight});
    }
    // Of the row labels only the last two are kept, since Apply shows and hides those together
    // with their buttons.
    ActualSAPV98SB = rateButtons[0];
    NotionalCERV98SB = rateButtons[1];
    FEEV98ST = rateLabels[2];
    FEEV98SB = rateButtons[2];
    TFEEV98ST = rateLabels[3];
    TFEEV98SB = rateButtons[3];
    // Starts again below the four rate rows, at 56 + 4 * 26 = 160. The steps that follow put the
    // check box at 212 and the compliance frame at 246.
    y = 56 + 4 * kRowStep;
    MakeLabel(Frame, QStringLiteral("OverheatingV98ST"), QStringLiteral("Summer overheating"),
              {430, y + 2, 170, 18});
    OverheatingST2 = MakeLabel(Frame, QStringLiteral("OverheatingST2"), {}, {614, y + 2, 136, 18});
    y += kRowStep;
    CodeForSusHomesST =
        MakeLabel(Frame, QStringLiteral("CodeForSusHomesST"), {}, {430, y + 2, 320, 18});
    y += kRowStep;
    UsedatabasefuelpricesCB =
        Named(new QCheckBox(QStringLiteral("Use database fuel prices"), &Frame),
              QStringLiteral("UsedatabasefuelpricesCB"));
    UsedatabasefuelpricesCB->setGeometry(430, y, 320, kRowHeight);
    y += kRowStep + 8;
    ComplianceV98PN = MakeFrame(Frame, QStringLiteral("ComplianceV98PN"), {430, y, 320, 44});
    // A child of the frame and as large as it, so the frame's colour forms the background of the
    // text.
    ComplianceV98LB =
        MakeLabel(*ComplianceV98PN, QStringLiteral("ComplianceV98LB"), {}, {0, 0, 320, 44});
    ComplianceV98LB->setAlignment(Qt::AlignCenter);
    QFont bold = ComplianceV98LB->font();
    bold.setBold(true);
    bold.setPointSize(bold.pointSize() + 2);
    ComplianceV98LB->setFont(bold);

    // Along the bottom: the emissions line and the EI and HLP figures.
    // A dwelling without a rating explains why: two lines for it.
    CO2V98LB = MakeLabel(Frame, QStringLiteral("CO2V98LB"), {}, {8, 374, 744, 36});
    CO2V98LB->setWordWrap(true);
    CO2V98LB->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    EI_HLP_LB = MakeLabel(Frame, QStringLiteral("EI_HLP_LB"), {}, {8, 412, 744, 18});

    // Read before any LED goes in, so that it stays the bar's original first item. Inserting each
    // LED before that same item leaves them in tag order. An empty bar gives null here, and the
    // LEDs are then appended.
    QAction* first = SpeedBar.actions().value(0);
    for (int tag = 1; tag <= SapLedCount; ++tag) {
        const auto at = static_cast<std::size_t>(tag - 1);
        Leds[at] = MakeLed(SpeedBar, tag, first, LedItems[at]);
    }
}

// Reads the check box as it stands. Apply does not touch it, so the user's choice outlives a
// refresh.
bool SapV98ResultPanel::DatabasePrices() const {
    return UsedatabasefuelpricesCB->isChecked();
}

// Texts are replaced even by empty ones, so no figure of the dwelling shown before stays behind.
void SapV98ResultPanel::Apply(const SapV98PanelContents& C) {
    TopTextBlackV98->setText(C.Title);
    ToptextShaddowV98->setText(C.Title);
    ApplyPanelText(*ActualSAPV98SB, C.Der);
    ApplyPanelText(*CodeForSusHomesST, C.CodeForSustainableHomes);
    ApplyPanelText(*NotionalCERV98SB, C.Ter);
    ApplyPanelText(*FEEV98SB, C.Fee);
    // The caption has no text of its own in the contents and follows its button, so that it does
    // not stand alone.
    FEEV98ST->setVisible(C.Fee.Visible);
    ApplyPanelText(*TFEEV98SB, C.TargetFee);
    TFEEV98ST->setVisible(C.TargetFee.Visible);
    CO2V98LB->setText(C.Co2);
    EI_HLP_LB->setText(C.EiHlp);
    ApplyPanelText(*ComplianceV98LB, C.Compliance);
    // The contents' visibility reaches the label only; the frame stays on screen and gets the hint
    // and the background itself.
    ComplianceV98PN->setToolTip(C.Compliance.Hint);
    SetBackground(*ComplianceV98PN, C.Compliance.Background);
    for (std::size_t i = 0; i < ElementButtons.size(); ++i)
        ElementButtons[i]->setText(C.Elements[i]);
    // The numbers behind the button texts, under the same indexes.
    ElementUvalues = C.ElementUvalues;
    WindowsV98LB->setText(C.Windows);
    MaxWindowAreaAchV98->setText(C.MaxWindowArea);
    ApplyPanelText(*OverheatingST2, C.Overheating);
    for (std::size_t i = 0; i < Leds.size(); ++i) {
        // Hidden through the bar's action, since the tool bar governs the visibility of its
        // widgets.
        LedItems[i]->setVisible(C.HasLeds);
        Leds[i]->setToolTip(C.Leds[i].Hint);
        // The radius of 7 pixels is half the fixed size of 14, which makes the LED round.
        Leds[i]->setStyleSheet(
            QStringLiteral("background-color: %1; border: 1px solid #404040; border-radius: 7px;")
                .arg(C.Leds[i].Colour.name()));
    }
}

// As with the other panel, the element labels are taken out of Panel, so this is meant to run once
// for it.
Sap970ResultPanel::Sap970ResultPanel(QWidget& Frame, QWidget& Panel) {
    std::tie(TopTextBlack, TopTextShaddow) =
        MakeTitle(Frame, QStringLiteral("TopTextBlack"), QStringLiteral("TopTextShaddow"));

    // The elemental method: achieved U-value buttons beside the required ones.
    ElementLight = MakeFrame(Frame, QStringLiteral("ElementLight"), {8, 38, 14, 14});
    ElementMethodLB = MakeLabel(Frame, QStringLiteral("ElementMethodLB"), {}, {28, 36, 300, 18});
    MakeLabel(Frame, QStringLiteral("AchievedHeadLB"), QStringLiteral("Achieved"),
              {262, 56, 80, 18});
    MakeLabel(Frame, QStringLiteral("RequiredHeadLB"), QStringLiteral("Required"),
              {352, 56, 80, 18});
    const char* labelNames[] = {"RoofsJoistInsuLB", "RoofsRafterInsuLB", "RoofsIntInsuLB",
                                "ExpWallsLB",       "ExpFloorsLB",       "GroundFloorsLB",
                                "FlatRoofsLB",      "SkillingsLB"};
    // The order differs from the other panel's: the exposed walls are at index 3 here and at 5
    // there. It is the index into Achieved, Required and AchievedUvalues.
    const char* buttonNames[] = {
        "RoofsJoistInsuSB", "RoofsRafterInsuSB", "RoofsIntInsuSB", "ExpWallsSB", "ExpFloorsSB",
        "GroundFloorsSB",   "FlatRoofsSB",       "SkillingsSB",    "WindowsSB",  "WindowAreaSB"};
    for (int i = 0; i < Sap970ElementCount; ++i) {
        const int y = 76 + i * kRowStep;
        // Only the first eight rows have a label to take over; the two window rows get theirs
        // below.
        QLabel* label = i < 8 ? Panel.findChild<QLabel*>(QLatin1String(labelNames[i]),
                                                         Qt::FindDirectChildrenOnly)
                              : nullptr;
        if (label) {
            label->setParent(&Frame);
        } else {
            label = MakeLabel(Frame,
                              i == 8 ? QStringLiteral("WindowsLB") : QStringLiteral("WindowAreaLB"),
                              i == 8 ? QStringLiteral("Windows, doors and rooflights")
                                     : QStringLiteral("Window area (% of floor area)"),
                              {});
        }
        // Set after the change of parent, and it also places the labels made with an empty
        // rectangle.
        label->setGeometry(8, y + 2, 250, 18);
        label->show();
        const auto at = static_cast<std::size_t>(i);
        AchievedButtons[at] =
            MakeButton(Frame, QLatin1String(buttonNames[i]), {262, y, 86, kRowHeight});
        // The name comes from the button's with its last two letters cut: "ExpWallsSB" gives
        // "ExpWallsLimitLB".
        RequiredLabels[at] = MakeLabel(
            Frame, QString::fromLatin1(buttonNames[i]).chopped(2) + QStringLiteral("LimitLB"), {},
            {352, y + 2, 100, 18});
    }
    // Enough room for the window area texts.
    AchievedButtons.back()->setGeometry(262, 76 + 9 * kRowStep, 130, kRowHeight);
    RequiredLabels.back()->setGeometry(396, 76 + 9 * kRowStep + 2, 130, 18);

    // The target U-value method.
    TargetLight = MakeFrame(Frame, QStringLiteral("TargetLight"), {470, 38, 14, 14});
    TargetMethodLB = MakeLabel(Frame, QStringLiteral("TargetMethodLB"), {}, {490, 36, 262, 18});
    MakeLabel(Frame, QStringLiteral("TargetUvalueTitleLB"), QStringLiteral("Target U-value"),
              {490, 58, 150, 18});
    TargetUvalueLB = MakeLabel(Frame, QStringLiteral("TargetUvalueLB"), {}, {650, 58, 100, 18});
    MakeLabel(Frame, QStringLiteral("ActualUvalueTitleLB"), QStringLiteral("Average U-value"),
              {490, 80, 150, 18});
    ActualUvalueLB = MakeLabel(Frame, QStringLiteral("ActualUvalueLB"), {}, {650, 80, 100, 18});

    // The carbon index (or, in Southern Ireland, the heat energy rating).
    EnergyLight = MakeFrame(Frame, QStringLiteral("EnergyLight"), {470, 118, 14, 14});
    EnergyUseMethodLB =
        MakeLabel(Frame, QStringLiteral("EnergyUseMethodLB"), {}, {490, 116, 262, 18});
    TargetSAPLB = MakeLabel(Frame, QStringLiteral("TargetSAPLB"), QStringLiteral("Required"),
                            {490, 138, 150, 18});
    TargetSAPST = MakeLabel(Frame, QStringLiteral("TargetSAPST"), {}, {650, 138, 100, 18});
    ActualSAPLB = MakeLabel(Frame, QStringLiteral("ActualSAPLB"), QStringLiteral("Achieved"),
                            {490, 162, 150, 18});
    ActualSAPSB = MakeButton(Frame, QStringLiteral("ActualSAPSB"), {646, 160, 104, kRowHeight});
    HeatLossRateLB = MakeLabel(Frame, QStringLiteral("HeatLossRateLB"), {}, {490, 186, 262, 18});

    CompliancePN = MakeFrame(Frame, QStringLiteral("CompliancePN"), {470, 230, 280, 44});
    ComplianceLB = MakeLabel(*CompliancePN, QStringLiteral("ComplianceLB"), {}, {0, 0, 280, 44});
    ComplianceLB->setAlignment(Qt::AlignCenter);
    QFont bold = ComplianceLB->font();
    bold.setBold(true);
    bold.setPointSize(bold.pointSize() + 2);
    ComplianceLB->setFont(bold);
    CO2LB = MakeLabel(Frame, QStringLiteral("CO2LB"), {}, {8, 350, 744, 36});
    CO2LB->setWordWrap(true);
    CO2LB->setAlignment(Qt::AlignLeft | Qt::AlignTop);
}

void Sap970ResultPanel::Apply(const Sap970PanelContents& C) {
    TopTextBlack->setText(C.Title);
    TopTextShaddow->setText(C.Title);
    ElementMethodLB->setText(C.ElementMethod);
    TargetMethodLB->setText(C.TargetMethod);
    EnergyUseMethodLB->setText(C.EnergyUseMethod);
    // Only the text is taken from these two; their hint, colour and visibility are left as they
    // are.
    TargetSAPLB->setText(C.TargetSapLabel.Text);
    ActualSAPLB->setText(C.ActualSapLabel.Text);
    ApplyPanelText(*HeatLossRateLB, C.HeatLossRate);
    for (std::size_t i = 0; i < AchievedButtons.size(); ++i) {
        ApplyPanelText(*AchievedButtons[i], C.Achieved[i]);
        RequiredLabels[i]->setText(C.Required[i]);
    }
    AchievedUvalues = C.AchievedUvalues;
    SetLight(*ElementLight, C.ElementLight);
    TargetUvalueLB->setText(C.TargetUvalue);
    ApplyPanelText(*ActualUvalueLB, C.ActualUvalue);
    SetLight(*TargetLight, C.TargetLight);
    ApplyPanelText(*ActualSAPSB, C.CarbonIndex);
    TargetSAPST->setText(C.RequiredCarbonIndex);
    SetLight(*EnergyLight, C.EnergyLight);
    CO2LB->setText(C.Co2);
    ComplianceLB->setText(C.Compliance.Text);
    // The colour goes on the frame, as the label on top of it does not paint a background.
    SetBackground(*CompliancePN, C.Compliance.Background);
}
