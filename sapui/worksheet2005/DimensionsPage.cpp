// The "Dimensions" page of the SAP 2005 worksheet dialog: the seven storeys with their volumes
// and totals, the living area and its fraction, low energy lighting, the direction the building
// faces and the inspection date.

#include "core/Common.h"
#include "corewidgets/dialogs/DialogRules.h"
#include "sap2005/TSAP_V98_Dwelling.h"
#include "sapmodel/texts/SapFabricLists.h"
#include "sapui/SapDialogParts.h"
#include "sapui/worksheet2005/Sap2005DialogRules.h"
#include "sapui/worksheet2005/TSAP_V98_EditWorksheetValuesDlg.h"
#include "sapui/worksheet2012/WorksheetControls.h"
#include "sapui/worksheet2012/WorksheetDialogRules.h"
#include "uvalueui/material/MaterialEditorRules.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

using Dlg = TSAP_V98_EditWorksheetValuesDlg;

namespace {

// The date the picker shows for a dwelling whose inspection date was never set.
const QDate kNoInspectionDate(1900, 1, 1);

// Each storey row's caption and the names of its area, height and volume controls, basement
// first (the dwelling's storey entries 1 to 7).
struct StoreyRowControlNames {
    // Shown to the user only. The object names are built from the two fields below, so a caption
    // can be reworded without affecting them.
    const char* caption;
    const char* prefix; // the controls are prefix + "AreaEC", "HeightEC", "VolumeST" (+ suffix)
    const char* suffix;
};
// The row order is the storage order: row 0 is the dwelling's entry 1. The suffix goes before the
// control's ending, so the second ground floor gives GroundFloorArea2EC, GroundFloorHeight2EC and
// GroundFloorVolume2ST.
constexpr std::array<StoreyRowControlNames, Dlg::StoreyRowCount> kStoreys = {{
    {"Basement floor", "BasementFloor", ""},
    {"Ground floor (1)", "GroundFloor", "1"},
    {"Ground floor (2)", "GroundFloor", "2"},
    {"Exposed floor", "ExposedFloor", ""},
    {"First floor", "FirstFloor", ""},
    {"Second floor", "SecondFloor", ""},
    {"Third and other floors", "ThirdFloor", ""},
}};

// The vertical centring is added here, so callers pass only the horizontal part.
QLabel* Caption(const QString& Text, QWidget* Parent, Qt::Alignment Align = Qt::AlignLeft) {
    auto* label = new QLabel(Text, Parent);
    label->setAlignment(Align | Qt::AlignVCenter);
    return label;
}

} // namespace

// Lays out each storey as a sum across the grid: caption, area, times sign, height, equals sign
// and volume in columns 0 to 5. The change rules are connected at the end, once every control they
// read on this page exists.
void Dlg::BuildDimensionsPage(QWidget* Page) {
    auto* layout = new QVBoxLayout(Page);
    auto* storeys = new QGroupBox(QStringLiteral("Storeys"), Page);
    auto* grid = new QGridLayout(storeys);
    grid->addWidget(Caption(QStringLiteral("Area\n(m\u00b2)"), storeys, Qt::AlignHCenter), 0, 1);
    grid->addWidget(Caption(QStringLiteral("Av. Room\nheight (m)"), storeys, Qt::AlignHCenter), 0,
                    3);
    grid->addWidget(Caption(QStringLiteral("Volume\n(m\u00b3)"), storeys, Qt::AlignHCenter), 0, 5);
    for (int row = 0; row < StoreyRowCount; ++row) {
        const StoreyRowControlNames& names = kStoreys[static_cast<std::size_t>(row)];
        const QString prefix = QLatin1String(names.prefix);
        const QString suffix = QLatin1String(names.suffix);
        // A reference, so the new controls land in the StoreyRows member that the load, save and
        // change rules work through.
        StoreyRow& controls = StoreyRows[static_cast<std::size_t>(row)];
        controls.area = FixedWidthEdit(
            prefix + QStringLiteral("Area") + suffix + QStringLiteral("EC"), storeys);
        controls.height = FixedWidthEdit(
            prefix + QStringLiteral("Height") + suffix + QStringLiteral("EC"), storeys);
        controls.volume = Caption(QStringLiteral("..."), storeys, Qt::AlignRight);
        controls.volume->setObjectName(prefix + QStringLiteral("Volume") + suffix +
                                       QStringLiteral("ST"));
        controls.volume->setMinimumWidth(70);
        grid->addWidget(Caption(QLatin1String(names.caption), storeys), row + 1, 0);
        grid->addWidget(controls.area, row + 1, 1);
        grid->addWidget(Caption(QStringLiteral("x"), storeys, Qt::AlignHCenter), row + 1, 2);
        grid->addWidget(controls.height, row + 1, 3);
        grid->addWidget(Caption(QStringLiteral("="), storeys, Qt::AlignHCenter), row + 1, 4);
        grid->addWidget(controls.volume, row + 1, 5);
    }
    TotalFloorAreaST = Caption(QStringLiteral("..."), storeys, Qt::AlignRight);
    TotalFloorAreaST->setObjectName(QStringLiteral("TotalFloorAreaST"));
    TotalVolumeST = Caption(QStringLiteral("..."), storeys, Qt::AlignRight);
    TotalVolumeST->setObjectName(QStringLiteral("TotalVolumeST"));
    // Row 0 holds the headings and rows 1 to 7 the storeys, so the totals go in row 8.
    const int totals = StoreyRowCount + 1;
    grid->addWidget(Caption(QStringLiteral("Total floor area"), storeys), totals, 0);
    grid->addWidget(TotalFloorAreaST, totals, 1);
    grid->addWidget(Caption(QStringLiteral("Dwelling volume"), storeys, Qt::AlignRight), totals, 3);
    grid->addWidget(TotalVolumeST, totals, 5);
    // The empty column 6 takes up spare width and keeps the figures together on the left.
    grid->setColumnStretch(6, 1);
    layout->addWidget(storeys);

    auto* other = new QGridLayout;
    LivingAreaEC = FixedWidthEdit(QStringLiteral("LivingAreaEC"), Page);
    LivingAreaFractionEC = FixedWidthEdit(QStringLiteral("LivingAreaFractionEC"), Page);
    auto* living = Caption(QStringLiteral("Total floor area (m\u00b2) which is 'living area' i.e. "
                                          "is accessible from the living room  without opening "
                                          "doors or using stairs"),
                           Page);
    living->setWordWrap(true);
    other->addWidget(living, 0, 0);
    other->addWidget(LivingAreaEC, 0, 1);
    other->addWidget(LivingAreaFractionEC, 0, 2);
    LowEnergyLightingFractionEC =
        FixedWidthEdit(QStringLiteral("LowEnergyLightingFractionEC"), Page);
    auto* lighting =
        Caption(QStringLiteral("Fraction of low energy lighting (Appendix L) (enter 0 if there is "
                               "no low energy lighting)\nor enter a fraction between 0 and 1"),
                Page);
    lighting->setWordWrap(true);
    other->addWidget(lighting, 1, 0);
    other->addWidget(LowEnergyLightingFractionEC, 1, 1);
    SelfContainedFlatCB =
        NamedCheck(QStringLiteral("Self contained flat"), QStringLiteral("SelfContainedFlatCB"));
    SelfContainedFlatCB->setParent(Page);
    // Though never shown, the box still carries the OpenPlanFlat flag from LoadDimensions to
    // SaveDimensions, so removing it would lose the stored value.
    SelfContainedFlatCB->hide();

    QStringList faces;
    // Entry 0 of CompassNames is left out, so the first list item is entry 1 and the last is entry
    // 9.
    for (int face = 1; face <= 9; ++face)
        faces << CompassNames[static_cast<std::size_t>(face)].toString();
    BuildingFacesCB = NamedList(QStringLiteral("BuildingFacesCB"), faces);
    other->addWidget(Caption(QStringLiteral("Building faces :-"), Page), 2, 0);
    other->addWidget(BuildingFacesCB, 2, 1, 1, 2);
    ApplicationDateDTP = new QDateEdit(Page);
    ApplicationDateDTP->setObjectName(QStringLiteral("ApplicationDateDTP"));
    ApplicationDateDTP->setCalendarPopup(true);
    ApplicationDateDTP->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
    // QDateEdit shows its special text only while the date equals the minimum. The minimum must
    // therefore stay the same date that stands for an unset inspection date, or the picker would
    // show that date as if it were real.
    ApplicationDateDTP->setMinimumDate(kNoInspectionDate);
    ApplicationDateDTP->setSpecialValueText(QStringLiteral("not set"));
    ApplicationDateDTP->setDate(kNoInspectionDate);
    other->addWidget(Caption(QStringLiteral("Inspection date"), Page), 3, 0);
    other->addWidget(ApplicationDateDTP, 3, 1, 1, 2);
    other->setColumnStretch(0, 1);
    layout->addLayout(other);
    layout->addStretch(1);

    for (const StoreyRow& row : StoreyRows) {
        ConnectChangeRule(row.area, this, [this] { RoomSizesChange(); });
        ConnectChangeRule(row.height, this, [this] { RoomSizesChange(); });
    }
    // Each edit passes itself, so the shared rule knows which of the pair was typed and works out
    // the other.
    ConnectChangeRule(LivingAreaEC, this, [this] { LivingAreaChange(LivingAreaEC); });
    ConnectChangeRule(LivingAreaFractionEC, this,
                      [this] { LivingAreaChange(LivingAreaFractionEC); });
}

// ---- Transfer ----

void Dlg::LoadDimensions(const TSAP_V98_Dwelling& D) {
    // The dwelling counts storeys from 1 and the rows from 0, hence entry - 1. SaveDimensions uses
    // the same shift, and the two must agree.
    for (int entry = 1; entry <= StoreyRowCount; ++entry) {
        const StoreyRow& row = StoreyRows[static_cast<std::size_t>(entry - 1)];
        SetEditReal(row.area, D.zFloorAreaV98[entry]);
        SetEditReal(row.height, D.zRoomHeightV98[entry], 3);
    }
    // Only the area is loaded, as the fraction has no field of its own in this transfer and
    // follows from the area and the total.
    SetEditReal(LivingAreaEC, D.LivingArea);
    SelfContainedFlatCB->setChecked(D.OpenPlanFlat);
    SetEditReal(LowEnergyLightingFractionEC, D.LowEnergyLightingFraction, 3);
}

// Stores what the user enters; volumes, totals and the living area fraction are left out because
// they are worked out from these figures.
void Dlg::SaveDimensions(TSAP_V98_Dwelling& D) const {
    for (int entry = 1; entry <= StoreyRowCount; ++entry) {
        const StoreyRow& row = StoreyRows[static_cast<std::size_t>(entry - 1)];
        D.zFloorAreaV98[entry] = EditReal(row.area);
        D.zRoomHeightV98[entry] = EditReal(row.height);
    }
    D.LivingArea = EditReal(LivingAreaEC);
    D.OpenPlanFlat = SelfContainedFlatCB->isChecked();
    D.LowEnergyLightingFraction = EditReal(LowEnergyLightingFractionEC);
}

void Dlg::LoadBuildingFaces(const TSAP_V98_Dwelling& D) {
    SetEnumerationItem(BuildingFacesCB, static_cast<int>(D.BuildingFaces));
}

void Dlg::SaveBuildingFaces(TSAP_V98_Dwelling& D) const {
    D.BuildingFaces = static_cast<Orientations>(EnumerationValue(BuildingFacesCB));
}

void Dlg::LoadInspectionDate(const TSAP_V98_Dwelling& D) {
    // Keeps the date as loaded, without its time, so SaveInspectionDate can tell whether the user
    // changed it. A null date records that none was set.
    m_loadedApplicationDate = D.ApplicationDate.isValid() ? D.ApplicationDate.date() : QDate();
    ApplicationDateDTP->setDate(m_loadedApplicationDate.isValid() ? m_loadedApplicationDate
                                                                  : kNoInspectionDate);
}

void Dlg::SaveInspectionDate(TSAP_V98_Dwelling& D) const {
    // The dwelling keeps its date and time while the picker shows the date it was loaded with.
    const QDate shown = ApplicationDateDTP->date();
    const QDate loaded =
        m_loadedApplicationDate.isValid() ? m_loadedApplicationDate : kNoInspectionDate;
    // An untouched picker leaves the dwelling's value alone, including a time of, say, 14:30 that
    // the picker cannot show. A new date is stored with the time at midnight, and going back to
    // the unset date stores a null value.
    if (shown != loaded)
        D.ApplicationDate = shown == kNoInspectionDate ? QDateTime() : QDateTime(shown, QTime());
}

// ---- Rules ----

void Dlg::RoomSizesChange() {
    // 1 to 3: the storey rule of the SAP 2009/2012 dialog over seven rows (its eighth empty).
    StoreyRowsTexts texts;
    for (int row = 0; row < StoreyRowCount; ++row)
        texts[static_cast<std::size_t>(row)] = {
            StoreyRows[static_cast<std::size_t>(row)].area->text(),
            StoreyRows[static_cast<std::size_t>(row)].height->text()};
    // Works from the texts as typed and returns texts ready for the labels, so volumes, totals and
    // storey count all come from one pass over the same input.
    const StoreyFigures figures = WorkOutStoreys(texts);
    for (int row = 0; row < StoreyRowCount; ++row)
        StoreyRows[static_cast<std::size_t>(row)].volume->setText(
            figures.volumes[static_cast<std::size_t>(row)]);
    TotalFloorAreaST->setText(figures.totalFloorArea);
    TotalVolumeST->setText(figures.dwellingVolume);
    // This edit is not created by BuildDimensionsPage, so it must exist before a storey figure
    // changes.
    NumberOfStoreysEC->setText(QString::number(figures.storeys));
    // 4. The two-decimal fraction stays; the living area is worked out again from it.
    const double total = EditorReal(figures.totalFloorArea);
    // Blocks LivingAreaChange while both edits are written, otherwise each write could set off a
    // new calculation of the other.
    FromTheBack = true;
    // The order matters, since the second line reads the fraction just written. With a total of 90
    // and a living area of 20 the fraction becomes 0.22, and the area is then set to 0.22 x 90 =
    // 19.8.
    LivingAreaFractionEC->setText(LivingAreaFractionText2005(EditReal(LivingAreaEC), total));
    LivingAreaEC->setText(LivingAreaOfFractionText2005(EditReal(LivingAreaFractionEC), total));
    FromTheBack = false;
}

// Keeps area and fraction in step in both directions. The flag stops the write to one edit from
// coming back as a change that would overwrite the one being typed in.
void Dlg::LivingAreaChange(QLineEdit* Changed) {
    if (FromTheBack)
        return;
    FromTheBack = true;
    const double total = EditorReal(TotalFloorAreaST->text());
    // Only the other edit is written, so the user's own text and cursor are left alone. With a
    // total of 80, typing 0.25 as the fraction gives an area of 20.
    if (Changed == LivingAreaEC)
        LivingAreaFractionEC->setText(LivingAreaFractionText2005(EditReal(LivingAreaEC), total));
    else
        LivingAreaEC->setText(LivingAreaOfFractionText2005(EditReal(LivingAreaFractionEC), total));
    FromTheBack = false;
}
