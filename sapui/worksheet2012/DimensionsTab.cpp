// The "Dimensions" tab of the SAP 2009/2012 worksheet dialog: the storeys with their volumes and
// totals, the living area, the fixed lighting, the front's direction, the inspection date, the
// party floors and, in Scotland, the dwellings above and below.

#include "core/Common.h"
#include "corewidgets/dialogs/DialogRules.h"
#include "sap2012/TSAP_V99_Dwelling.h"
#include "sap2012/WorksheetValueNumbers.h"
#include "sapui/SapDialogParts.h"
#include "sapui/worksheet2012/TSAP_V99_EditWorksheetValuesDlg.h"
#include "sapui/worksheet2012/WorksheetControls.h"
#include "uvalueui/material/MaterialEditorRules.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

using Dlg = TSAP_V99_EditWorksheetValuesDlg;

namespace {

// The date the picker shows for a dwelling whose inspection date was never set.
const QDate kDateNotSet(1900, 1, 1);

// Makes both the fixed captions and the figures the rules rewrite. Only the figures are given a
// Name, so a plain caption keeps an empty object name and cannot be found by one.
QLabel* Label(const QString& Text, QWidget* Parent, const QString& Name = {}) {
    auto* label = new QLabel(Text, Parent);
    if (!Name.isEmpty())
        label->setObjectName(Name);
    return label;
}

QCheckBox* PartyBox(const QString& Name, QWidget* Parent) {
    auto* box = new QCheckBox(QStringLiteral("party"), Parent);
    box->setObjectName(Name);
    return box;
}

// The rows' captions and control names, basement first.
struct StoreyRowNames {
    // The caption is shown to the user, while area, height and volume become the object names of
    // the row's two edit boxes and its result label.
    const char* caption;
    const char* area;
    const char* height;
    const char* volume;
};
// The position of a row here is its index in StoreyRows, and other code relies on it:
// BuildDimensionsTab hands out the named members by index, and load and save pair rows 0 to 6 with
// entries 1 to 7 of the dwelling's arrays. Moving a row would show and store its figures under
// another storey.
constexpr std::array<StoreyRowNames, StoreyRowCount> kStoreyRows = {{
    {"Basement floor", "BasementFloorAreaEC", "BasementFloorHeightEC", "BasementFloorVolumeST"},
    {"Ground floor", "GroundFloorArea1EC", "GroundFloorHeight1EC", "GroundFloorVolume1ST"},
    {"Ground floor (2)", "GroundFloorArea2EC", "GroundFloorHeight2EC", "GroundFloorVolume2ST"},
    {"Exposed floor", "ExposedFloorAreaEC", "ExposedFloorHeightEC", "ExposedFloorVolumeST"},
    {"First floor", "FirstFloorAreaEC", "FirstFloorHeightEC", "FirstFloorVolumeST"},
    {"Second floor", "SecondFloorAreaEC", "SecondFloorHeightEC", "SecondFloorVolumeST"},
    {"Third floor", "ThirdFloorAreaEC", "ThirdFloorHeightEC", "ThirdFloorVolumeST"},
    {"Fourth and other floors", "FourthFloorAreaEC", "FourthFloorHeightEC", "FourthFloorVolumeST"},
}};

} // namespace

// Creates the controls first and connects the rules last, so no rule can run against a half-built
// tab. The storey rule also writes to controls that are not made here, such as NumberOfStoreysEC
// and TMP_EC, so those must exist before a storey box first changes.
void Dlg::BuildDimensionsTab(QWidget* Page) {
    auto* layout = new QVBoxLayout(Page);

    auto* storeys = new QGroupBox(QStringLiteral("Storeys"), Page);
    auto* grid = new QGridLayout(storeys);
    grid->addWidget(Label(QStringLiteral("Area\n(m\u00b2)"), storeys), 0, 1, Qt::AlignCenter);
    grid->addWidget(Label(QStringLiteral("Av. Storey\nheight (m)"), storeys), 0, 3,
                    Qt::AlignCenter);
    grid->addWidget(Label(QStringLiteral("Volume\n(m\u00b3)"), storeys), 0, 5, Qt::AlignCenter);
    // Grid row 0 holds the column headings, so storey row n sits on grid row n + 1: the basement
    // on 1, the ground floor on 2, and the fourth and other floors on 8. The totals follow on 9.
    for (int row = 0; row < StoreyRowCount; ++row) {
        const StoreyRowNames& names = kStoreyRows[static_cast<std::size_t>(row)];
        StoreyRow& controls = StoreyRows[static_cast<std::size_t>(row)];
        controls.label = Label(QString::fromLatin1(names.caption), storeys);
        controls.area = FixedWidthEdit(QString::fromLatin1(names.area), storeys);
        controls.height = FixedWidthEdit(QString::fromLatin1(names.height), storeys);
        controls.volume = Label(QStringLiteral("..."), storeys, QString::fromLatin1(names.volume));
        controls.volume->setMinimumWidth(70);
        controls.volume->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        grid->addWidget(controls.label, row + 1, 0);
        grid->addWidget(controls.area, row + 1, 1);
        grid->addWidget(Label(QStringLiteral("x"), storeys), row + 1, 2, Qt::AlignCenter);
        grid->addWidget(controls.height, row + 1, 3);
        grid->addWidget(Label(QStringLiteral("="), storeys), row + 1, 4, Qt::AlignCenter);
        grid->addWidget(controls.volume, row + 1, 5);
    }
    // The named members are second pointers to the widgets already held in StoreyRows, not further
    // controls. Code may reach a box either way, as LoadDimensions does when it fills the last row
    // through FourthFloorAreaEC.
    BasementFloorAreaEC = StoreyRows[0].area;
    BasementFloorHeightEC = StoreyRows[0].height;
    BasementFloorVolumeST = StoreyRows[0].volume;
    GroundFloorArea1EC = StoreyRows[1].area;
    GroundFloorHeight1EC = StoreyRows[1].height;
    GroundFloorVolume1ST = StoreyRows[1].volume;
    GroundFloorArea2EC = StoreyRows[2].area;
    GroundFloorHeight2EC = StoreyRows[2].height;
    GroundFloorVolume2ST = StoreyRows[2].volume;
    ExposedFloorAreaEC = StoreyRows[3].area;
    ExposedFloorHeightEC = StoreyRows[3].height;
    ExposedFloorVolumeST = StoreyRows[3].volume;
    FirstFloorAreaEC = StoreyRows[4].area;
    FirstFloorHeightEC = StoreyRows[4].height;
    FirstFloorVolumeST = StoreyRows[4].volume;
    SecondFloorAreaEC = StoreyRows[5].area;
    SecondFloorHeightEC = StoreyRows[5].height;
    SecondFloorVolumeST = StoreyRows[5].volume;
    ThirdFloorAreaEC = StoreyRows[6].area;
    ThirdFloorHeightEC = StoreyRows[6].height;
    ThirdFloorVolumeST = StoreyRows[6].volume;
    FourthFloorAreaEC = StoreyRows[7].area;
    FourthFloorHeightEC = StoreyRows[7].height;
    FourthFloorVolumeST = StoreyRows[7].volume;

    // The party floors beside their storeys.
    GroundFloorIsPartyCB = PartyBox(QStringLiteral("GroundFloorIsPartyCB"), storeys);
    FirstFloorIsPartyCB = PartyBox(QStringLiteral("FirstFloorIsPartyCB"), storeys);
    SecondFloorIsPartyCB = PartyBox(QStringLiteral("SecondFloorIsPartyCB"), storeys);
    zThirdFloorIsPartyCB = PartyBox(QStringLiteral("zThirdFloorIsPartyCB"), storeys);
    FourthAndOtherFloorIsPartyCB =
        PartyBox(QStringLiteral("FourthAndOtherFloorIsPartyCB"), storeys);
    // These grid rows are the storey index plus one, so they must move with kStoreyRows: ground
    // floor index 1 gives row 2, and first floor index 4 gives row 5. The basement, the second
    // ground floor and the exposed floor have no party box.
    grid->addWidget(GroundFloorIsPartyCB, 2, 6);
    grid->addWidget(FirstFloorIsPartyCB, 5, 6);
    grid->addWidget(SecondFloorIsPartyCB, 6, 6);
    grid->addWidget(zThirdFloorIsPartyCB, 7, 6);
    grid->addWidget(FourthAndOtherFloorIsPartyCB, 8, 6);
    // One box covers the fourth floor and everything above it, so this count says which of those
    // storeys has the party floor. It shares grid row 8 with that box.
    FourthAndOtherPartyStoryEC =
        FixedWidthEdit(QStringLiteral("FourthAndOtherPartyStoryEC"), storeys, 40);
    auto* partyStorey = new QHBoxLayout;
    partyStorey->addWidget(Label(QStringLiteral("Party floor storey"), storeys));
    partyStorey->addWidget(FourthAndOtherPartyStoryEC);
    grid->addLayout(partyStorey, 8, 7);

    TotalFloorAreaST = Label(QStringLiteral("..."), storeys, QStringLiteral("TotalFloorAreaST"));
    TotalVolumeST = Label(QStringLiteral("..."), storeys, QStringLiteral("TotalVolumeST"));
    TotalVolumeST->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    grid->addWidget(Label(QStringLiteral("Total floor area"), storeys), 9, 0);
    grid->addWidget(TotalFloorAreaST, 9, 1);
    grid->addWidget(Label(QStringLiteral("Dwelling volume"), storeys), 9, 3, 1, 2,
                    Qt::AlignRight | Qt::AlignVCenter);
    grid->addWidget(TotalVolumeST, 9, 5);
    // The empty column 8 takes the spare width, which keeps the storey columns together at the
    // left when the dialog is widened.
    grid->setColumnStretch(8, 1);
    layout->addWidget(storeys);

    // Living area, lighting, front, date and the Scottish counts.
    auto* other = new QGridLayout;
    LivingAreaEC = FixedWidthEdit(QStringLiteral("LivingAreaEC"), Page);
    LivingAreaFractionEC = FixedWidthEdit(QStringLiteral("LivingAreaFractionEC"), Page);
    auto* livingLabel =
        Label(QStringLiteral("Total floor area (m\u00b2) which is 'living area' i.e. "
                             "is accessible from the living room  without opening "
                             "doors or using stairs"),
              Page);
    livingLabel->setWordWrap(true);
    other->addWidget(livingLabel, 0, 0);
    other->addWidget(LivingAreaEC, 0, 1);
    other->addWidget(Label(QStringLiteral("or enter a fraction between 0 and 1"), Page), 1, 0,
                     Qt::AlignRight);
    other->addWidget(LivingAreaFractionEC, 1, 1);
    // This box is in no layout and stays hidden, yet load and save pass D.OpenPlanFlat through it.
    // Removing it without changing both would lose the stored flag.
    SelfContainedFlatCB = new QCheckBox(QStringLiteral("Self contained flat"), Page);
    SelfContainedFlatCB->setObjectName(QStringLiteral("SelfContainedFlatCB"));
    SelfContainedFlatCB->hide();

    LightingCountEC = FixedWidthEdit(QStringLiteral("LightingCountEC"), Page);
    LowEnergyLightingCountEC = FixedWidthEdit(QStringLiteral("LowEnergyLightingCountEC"), Page);
    LowEnergyLightingFractionEC =
        FixedWidthEdit(QStringLiteral("LowEnergyLightingFractionEC"), Page);
    // The fraction is worked out from the two counts by LightCountChange, so the user can read it
    // but not type it.
    LowEnergyLightingFractionEC->setEnabled(false);
    other->addWidget(Label(QStringLiteral("Total fixed lighting outlets"), Page), 2, 0);
    other->addWidget(LightingCountEC, 2, 1);
    other->addWidget(Label(QStringLiteral("Low energy fixed lighting outlets"), Page), 3, 0);
    other->addWidget(LowEnergyLightingCountEC, 3, 1);
    other->addWidget(Label(QStringLiteral("Fraction of low energy lighting (Appendix L)"), Page), 4,
                     0);
    other->addWidget(LowEnergyLightingFractionEC, 4, 1);

    BuildingFacesCB = new QComboBox(Page);
    BuildingFacesCB->setObjectName(QStringLiteral("BuildingFacesCB"));
    other->addWidget(Label(QStringLiteral("Front of dwelling faces "), Page), 5, 0);
    other->addWidget(BuildingFacesCB, 5, 1);

    ApplicationDateDTP = new QDateEdit(Page);
    ApplicationDateDTP->setObjectName(QStringLiteral("ApplicationDateDTP"));
    ApplicationDateDTP->setCalendarPopup(true);
    ApplicationDateDTP->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
    // Qt shows the special value text only while the date equals the minimum date. The minimum and
    // the starting date must therefore both stay kDateNotSet, or the picker would show 01/01/1900
    // instead of "not set".
    ApplicationDateDTP->setMinimumDate(kDateNotSet);
    ApplicationDateDTP->setSpecialValueText(QStringLiteral("not set"));
    ApplicationDateDTP->setDate(kDateNotSet);
    other->addWidget(Label(QStringLiteral("Inspection date"), Page), 6, 0);
    other->addWidget(ApplicationDateDTP, 6, 1);

    NumberOfDwellingsAboveST = Label(QStringLiteral("Number of dwellings above"), Page,
                                     QStringLiteral("NumberOfDwellingsAboveST"));
    NumberOfDwellingsAboveEC = FixedWidthEdit(QStringLiteral("NumberOfDwellingsAboveEC"), Page);
    NumberOfDwellingsBelowST = Label(QStringLiteral("Number of dwellings below"), Page,
                                     QStringLiteral("NumberOfDwellingsBelowST"));
    NumberOfDwellingsBelowEC = FixedWidthEdit(QStringLiteral("NumberOfDwellingsBelowEC"), Page);
    other->addWidget(NumberOfDwellingsAboveST, 7, 0);
    other->addWidget(NumberOfDwellingsAboveEC, 7, 1);
    other->addWidget(NumberOfDwellingsBelowST, 8, 0);
    other->addWidget(NumberOfDwellingsBelowEC, 8, 1);
    other->setColumnStretch(2, 1);
    layout->addLayout(other);
    layout->addStretch(1);

    // Each storey box runs the same rule, which reads all the rows again. The lambdas therefore
    // need only the dialog and do not hold on to the loop's row.
    for (const StoreyRow& row : StoreyRows) {
        ConnectChangeRule(row.area, this, [this] { RoomSizesChange(); });
        ConnectChangeRule(row.height, this, [this] { RoomSizesChange(); });
    }
    // Each living area box rewrites the other, so the box that changed is passed along to tell the
    // rule which of the two is the source.
    ConnectChangeRule(LivingAreaEC, this, [this] { LivingAreaChange(LivingAreaEC); });
    ConnectChangeRule(LivingAreaFractionEC, this,
                      [this] { LivingAreaChange(LivingAreaFractionEC); });
    ConnectChangeRule(LightingCountEC, this, [this] { LightCountChange(); });
    ConnectChangeRule(LowEnergyLightingCountEC, this, [this] { LightCountChange(); });
}

// Fills the tab from the dwelling in an order that matters: the storey and light count rules
// rewrite other boxes, so the stored values of those boxes are loaded after the ones that feed
// them.
void Dlg::LoadDimensions(const TSAP_V99_Dwelling& D) {
    // The dwelling's arrays are used from entry 1, while StoreyRows starts at 0, so entry 2 fills
    // StoreyRows[1], the ground floor. The eighth row has no array entry and is stored as two
    // separate real values.
    for (int entry = 1; entry <= 7; ++entry) {
        const StoreyRow& row = StoreyRows[static_cast<std::size_t>(entry - 1)];
        SetEditReal(row.area, D.zFloorAreaV98[entry]);
        SetEditReal(row.height, D.zRoomHeightV98[entry]);
    }
    SetEditReal(FourthFloorAreaEC, D.getAR(RealValue::FourthStoreyFloorArea));
    SetEditReal(FourthFloorHeightEC, D.getAR(RealValue::FourthStoreyHeight));
    // Loaded after the storeys because RoomSizesChange rewrites both living area boxes from
    // whatever they hold at that moment. Loaded earlier, the stored area could be replaced while
    // the floor areas were still coming in.
    SetEditReal(LivingAreaEC, D.LivingArea);
    SelfContainedFlatCB->setChecked(D.OpenPlanFlat);
    SetEditCount(LightingCountEC, D.getAI(IntValue::FixedLightingOutlets));
    SetEditCount(LowEnergyLightingCountEC, D.getAI(IntValue::LowEnergyLightingOutlets));
    // Loaded after both counts, whose rule writes this same box, so that the stored fraction is
    // what the user sees when the dialog opens.
    SetEditReal(LowEnergyLightingFractionEC, D.LowEnergyLightingFraction, 3);
    SetEnumerationItem(BuildingFacesCB, static_cast<int>(D.BuildingFaces));
    // The loaded date is remembered without its time, and as a null date when the dwelling has
    // none. SaveDimensions compares the picker with it to tell whether the user chose another
    // date.
    m_loadedApplicationDate = D.ApplicationDate.isValid() ? D.ApplicationDate.date() : QDate();
    ApplicationDateDTP->setDate(m_loadedApplicationDate.isValid() ? m_loadedApplicationDate
                                                                  : kDateNotSet);
    SetEditCount(NumberOfDwellingsAboveEC, D.getAI(IntValue::DwellingsAbove));
    SetEditCount(NumberOfDwellingsBelowEC, D.getAI(IntValue::DwellingsBelow));
    // Outside Scotland the two counts are only hidden. They are still loaded and saved, so numbers
    // stored earlier survive a change of country.
    const bool scotland = D.Country == Countries::id_Scotland;
    for (QWidget* control :
         std::initializer_list<QWidget*>{NumberOfDwellingsAboveST, NumberOfDwellingsAboveEC,
                                         NumberOfDwellingsBelowST, NumberOfDwellingsBelowEC})
        control->setVisible(scotland);
    GroundFloorIsPartyCB->setChecked(D.getAB(BoolValue::GroundFloorPartyFloor));
    FirstFloorIsPartyCB->setChecked(D.getAB(BoolValue::FirstFloorPartyFloor));
    SecondFloorIsPartyCB->setChecked(D.getAB(BoolValue::SecondFloorPartyFloor));
    zThirdFloorIsPartyCB->setChecked(D.getAB(BoolValue::ThirdFloorPartyFloor));
    FourthAndOtherFloorIsPartyCB->setChecked(D.getAB(BoolValue::HigherPartyFloor));
    SetEditCount(FourthAndOtherPartyStoryEC, D.getAI(IntValue::FourthOrHigherPartyFloorStorey));
}

// Writes the controls back to the dwelling, hidden ones included, with the same pairing of entries
// and rows as LoadDimensions. A value added to one of the two methods needs its counterpart in the
// other.
void Dlg::SaveDimensions(TSAP_V99_Dwelling& D) const {
    for (int entry = 1; entry <= 7; ++entry) {
        const StoreyRow& row = StoreyRows[static_cast<std::size_t>(entry - 1)];
        D.zFloorAreaV98[entry] = EditReal(row.area);
        D.zRoomHeightV98[entry] = EditReal(row.height);
    }
    for (int entry = 1; entry <= 7; ++entry)
        D.zRoomHeightV98[entry] = RoundTo2(D.zRoomHeightV98[entry]);
    // As with the seven array entries, the height is rounded before it is stored and the area is
    // kept as it was entered.
    D.SetAR(RealValue::FourthStoreyFloorArea, EditReal(FourthFloorAreaEC));
    D.SetAR(RealValue::FourthStoreyHeight, RoundTo2(EditReal(FourthFloorHeightEC)));
    D.LivingArea = EditReal(LivingAreaEC);
    D.OpenPlanFlat = SelfContainedFlatCB->isChecked();
    D.SetAI(IntValue::FixedLightingOutlets, EditCount(LightingCountEC));
    D.SetAI(IntValue::LowEnergyLightingOutlets, EditCount(LowEnergyLightingCountEC));
    D.LowEnergyLightingFraction = EditReal(LowEnergyLightingFractionEC);
    D.BuildingFaces = static_cast<Orientations>(EnumerationValue(BuildingFacesCB));
    // A date never set stays unset unless the user picks one; an unchanged date keeps its time.
    const QDate shown = ApplicationDateDTP->date();
    // When the picker still shows the loaded date, neither branch runs and D keeps its time. A
    // dwelling loaded with 12/03/2013 14:30 keeps 14:30 if the date is left alone, while picking
    // 13/03/2013 stores that day at 00:00. The placeholder date is not stored for a dwelling that
    // had no date.
    if (shown == kDateNotSet)
        D.ApplicationDate = m_loadedApplicationDate.isValid() ? D.ApplicationDate : QDateTime();
    else if (shown != m_loadedApplicationDate)
        D.ApplicationDate = QDateTime(shown, QTime(0, 0));
    D.SetAI(IntValue::DwellingsAbove, EditCount(NumberOfDwellingsAboveEC));
    D.SetAI(IntValue::DwellingsBelow, EditCount(NumberOfDwellingsBelowEC));
    D.SetAB(BoolValue::GroundFloorPartyFloor, GroundFloorIsPartyCB->isChecked());
    D.SetAB(BoolValue::FirstFloorPartyFloor, FirstFloorIsPartyCB->isChecked());
    D.SetAB(BoolValue::SecondFloorPartyFloor, SecondFloorIsPartyCB->isChecked());
    D.SetAB(BoolValue::ThirdFloorPartyFloor, zThirdFloorIsPartyCB->isChecked());
    D.SetAB(BoolValue::HigherPartyFloor, FourthAndOtherFloorIsPartyCB->isChecked());
    D.SetAI(IntValue::FourthOrHigherPartyFloorStorey, EditCount(FourthAndOtherPartyStoryEC));
    // No control feeds this value. It is set to zero on every save, so whatever the dwelling held
    // before does not outlast the dialog.
    D.SortFall_NumberOfStories = 0;
}

// Runs after a change to any storey box and brings everything that depends on the floor areas up
// to date: the volumes, both totals, the storey count, the living area pair and the calculated
// thermal mass parameter.
void Dlg::RoomSizesChange() {
    // The rows are handed over as the texts in the boxes, not as numbers, so WorkOutStoreys
    // decides how an empty or half-typed entry is treated and returns texts ready to show.
    StoreyRowsTexts texts;
    for (int row = 0; row < StoreyRowCount; ++row)
        texts[static_cast<std::size_t>(row)] = {
            StoreyRows[static_cast<std::size_t>(row)].area->text(),
            StoreyRows[static_cast<std::size_t>(row)].height->text()};
    const StoreyFigures figures = WorkOutStoreys(texts);
    for (int row = 0; row < StoreyRowCount; ++row)
        StoreyRows[static_cast<std::size_t>(row)].volume->setText(
            figures.volumes[static_cast<std::size_t>(row)]);
    // More than a display: LivingAreaChange and the thermal mass rules read the total floor area
    // back from this label, so it must be written before any of them runs.
    TotalFloorAreaST->setText(figures.totalFloorArea);
    TotalVolumeST->setText(figures.dwellingVolume);
    // The storey count follows from the rows, so a number typed into NumberOfStoreysEC is replaced
    // at the next change of a storey box.
    SetEditCount(NumberOfStoreysEC, figures.storeys);
    // The living area keeps its size against the new total; its fraction follows.
    const double total = EditorReal(figures.totalFloorArea);
    {
        // While this flag is up, LivingAreaChange returns at once, so the two writes below cannot
        // set off each other's rule. The fraction goes first because the area is then worked out
        // from it: 20 m² of 80 gives 0.25, and when the total grows to 100 the fraction becomes
        // 0.2 and the area comes back as 20.
        const ScopedFlag writing(FromTheBack);
        LivingAreaFractionEC->setText(LivingAreaFractionText(EditReal(LivingAreaEC), total));
        LivingAreaEC->setText(LivingAreaOfFractionText(EditReal(LivingAreaFractionEC), total));
    }
    // Lowers the flag outright, whatever value the scoped guard put back, so the living area boxes
    // answer to typing again after a storey change.
    FromTheBack = false;
    // A calculated parameter is heat capacity over floor area and must follow the new total: 20000
    // over 80 gives 250. A user-defined value is left as typed.
    if (!UserDefinedTMPCB->isChecked())
        SetEditReal(TMP_EC, Over(EditorReal(TotalHeatCapacityST->text()), total));
}

// Keeps the area and the fraction in step, with the changed box as the source. With a total of 80,
// typing 20 as the area writes 0.25 as the fraction, and typing 0.5 as the fraction writes 40 as
// the area. Any pointer other than LivingAreaEC is treated as the fraction.
void Dlg::LivingAreaChange(QLineEdit* Changed) {
    // Writing the partner box would bring this method back with the roles swapped, and rounding
    // could then alter the text the user is still typing. The flag ends that second call before it
    // writes.
    if (FromTheBack)
        return;
    const ScopedFlag writing(FromTheBack);
    const double total = EditorReal(TotalFloorAreaST->text());
    if (Changed == LivingAreaEC)
        LivingAreaFractionEC->setText(LivingAreaFractionText(EditReal(LivingAreaEC), total));
    else
        LivingAreaEC->setText(LivingAreaOfFractionText(EditReal(LivingAreaFractionEC), total));
}

// The low energy count is passed first and the total second, so 6 low energy outlets out of 8 give
// 0.75. Swapping the two would turn the fraction upside down.
void Dlg::LightCountChange() {
    LowEnergyLightingFractionEC->setText(LowEnergyLightingFractionText(
        EditReal(LowEnergyLightingCountEC), EditReal(LightingCountEC)));
}
