// The "Overheating" page of the SAP 2005 worksheet dialog: the building region, the thermal mass
// parameter chosen from a table of constructions, the effective air change rate and fixed air
// conditioning.

#include "core/text/NumberFormat.h"
#include "corewidgets/StringGrid.h"
#include "corewidgets/dialogs/DialogRules.h"
#include "sap2005/TSAP_V98_Dwelling.h"
#include "sapmodel/texts/SapDwellingLists.h"
#include "sapmodel/texts/SapHeatingLists.h"
#include "sapui/ItemTextDelegate.h"
#include "sapui/SapDialogParts.h"
#include "sapui/worksheet2005/Sap2005DialogRules.h"
#include "sapui/worksheet2005/TSAP_V98_EditWorksheetValuesDlg.h"
#include "sapui/worksheet2012/WorksheetControls.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QTableWidget>
#include <QVBoxLayout>

using Dlg = TSAP_V98_EditWorksheetValuesDlg;

namespace {

// Builds the overheating inputs, moves them to and from a dwelling, and keeps dependent values in
// step. Choosing a construction row writes its thermal mass value into TMP_EC, and choosing a
// building form or window opening writes a rate into EnterAirChangeValueEC unless the user enters
// that rate by hand. Unlike a direct edit, nothing reaches a dwelling until
// SaveOverheatingAndAppendixQ is called. LoadOverheatingAndAppendixQ sets the choices first and
// the numbers after them, so that stored numbers outlast the rules.
constexpr int kThermalMassRows = static_cast<int>(ThermalMassKindNames.size());
constexpr int kDefaultRowHeight = 18;
constexpr int kTextMargin = 2;
constexpr int kRowSpare = 8;
// The row heights are measured at this width, so a change here also changes where the texts wrap.
constexpr int kThermalMassColumnWidth = 560;

// Where TMP_TypeSG draws the text of a cell, and how: word-wrapped, without prefix characters,
// inside the cell with its left and top edges moved in by 2 pixels. The row heights are measured
// in the same box.
QRect TMP_TypeSGDrawCell(const QRect& Cell, int& Flags) {
    Flags = Qt::TextWordWrap | Qt::AlignLeft | Qt::AlignTop;
    return Cell.adjusted(kTextMargin, kTextMargin, 0, 0);
}

// Draws the construction texts in the box of TMP_TypeSGDrawCell. SetThermalMassRowHeights measures
// with that same function, so a wrapped text fits its row as long as both keep using it.
class ThermalMassRowDelegate final : public ItemTextDelegate {
public:
    using ItemTextDelegate::ItemTextDelegate;

protected:
    void layOutText(const QStyleOptionViewItem& Item, const QModelIndex&,
                    TextLayout& Layout) const override {
        Layout.box = TMP_TypeSGDrawCell(Item.rect, Layout.flags);
    }
};

// Copies a fixed list of string views into the QStringList that NamedList takes, in the same
// order, so an item's index is its index in the table.
QStringList Names(const auto& List) {
    QStringList names;
    for (const QStringView name : List)
        names << name.toString();
    return names;
}

} // namespace

// Creates the controls, fills the construction grid, connects the rules and ends by running one of
// them to set the starting state.
void Dlg::BuildOverheatingPage(QWidget* Page) {
    auto* layout = new QVBoxLayout(Page);
    auto* region = new QFormLayout;
    BuildingRegionCB =
        NamedList(QStringLiteral("BuildingRegionCB"), Names(SAP2005RegionGroupNames));
    region->addRow(QStringLiteral("Building region"), BuildingRegionCB);
    layout->addLayout(region);

    layout->addWidget(new QLabel(QStringLiteral("Select an item that best describes the type of "
                                                "construction used in the dwelling:-"),
                                 Page));
    TMP_TypeSG = new QTableWidget(kThermalMassRows, 1, Page);
    TMP_TypeSG->setObjectName(QStringLiteral("TMP_TypeSG"));
    TMP_TypeSG->horizontalHeader()->hide();
    TMP_TypeSG->verticalHeader()->hide();
    // Qt's own minimum section height can be more than 18 pixels and would then hold the rows
    // taller than the heights set below.
    TMP_TypeSG->verticalHeader()->setMinimumSectionSize(1);
    TMP_TypeSG->setSelectionBehavior(QAbstractItemView::SelectRows);
    TMP_TypeSG->setSelectionMode(QAbstractItemView::SingleSelection);
    TMP_TypeSG->setEditTriggers(QAbstractItemView::NoEditTriggers);
    TMP_TypeSG->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    TMP_TypeSG->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    TMP_TypeSG->setColumnWidth(0, kThermalMassColumnWidth);
    TMP_TypeSG->setItemDelegate(new ThermalMassRowDelegate(TMP_TypeSG));
    for (int row = 0; row < kThermalMassRows; ++row)
        SetGridCell(TMP_TypeSG, 0, row,
                    ThermalMassKindNames[static_cast<std::size_t>(row)].toString());
    // The extra 24 pixels, 584 in all, leave room beside the column for the scroll bar that is
    // always on.
    TMP_TypeSG->setFixedWidth(kThermalMassColumnWidth + 24);
    TMP_TypeSG->setMinimumHeight(220);
    // This must follow the column width and the cell texts, since it measures both.
    SetThermalMassRowHeights();
    // Starts with no construction chosen; currentRow is then -1, which the click rule ignores.
    TMP_TypeSG->setCurrentCell(-1, -1);
    layout->addWidget(TMP_TypeSG, 1);

    auto* values = new QHBoxLayout;
    auto* mass = new QFormLayout;
    TMP_EC = FixedWidthEdit(QStringLiteral("TMP_EC"), Page);
    mass->addRow(QStringLiteral("Thermal Mass Parameter"), TMP_EC);
    values->addLayout(mass);

    auto* airChange = new QGroupBox(QStringLiteral("Effective air change rate"), Page);
    auto* airRows = new QVBoxLayout(airChange);
    auto* entered = new QHBoxLayout;
    EnterAirChangeValueCB =
        NamedCheck(QStringLiteral("Enter value"), QStringLiteral("EnterAirChangeValueCB"));
    EnterAirChangeValueEC = FixedWidthEdit(QStringLiteral("EnterAirChangeValueEC"), airChange);
    entered->addWidget(EnterAirChangeValueCB);
    entered->addWidget(EnterAirChangeValueEC);
    entered->addWidget(new QLabel(QStringLiteral("ach"), airChange));
    entered->addStretch(1);
    airRows->addLayout(entered);
    BuildingAndWindowGB = new QGroupBox(airChange);
    BuildingAndWindowGB->setObjectName(QStringLiteral("BuildingAndWindowGB"));
    auto* lists = new QFormLayout(BuildingAndWindowGB);
    BuildingFormCB = NamedList(QStringLiteral("BuildingFormCB"), Names(CrossVentilationNames));
    WindowOpeningCB = NamedList(QStringLiteral("WindowOpeningCB"), Names(WindowOpeningNames));
    lists->addRow(QStringLiteral("Building"), BuildingFormCB);
    lists->addRow(QStringLiteral("Window opening"), WindowOpeningCB);
    airRows->addWidget(BuildingAndWindowGB);
    values->addWidget(airChange, 1);
    layout->addLayout(values);

    Memo1 = OverheatingGuidanceMemo(Page);
    layout->addWidget(Memo1);
    FixedAirConCB = NamedCheck(QStringLiteral("Dwelling incorporated fixed air conditioning"),
                               QStringLiteral("FixedAirConCB"));
    layout->addWidget(FixedAirConCB);

    ConnectRowClickRule(TMP_TypeSG, this, [this] { TMP_TypeSGClick(); });
    ConnectClickRule(EnterAirChangeValueCB, this, [this] { EnterAirChangeValueCBClick(); });
    // The two lists share one rule, because the rate depends on both of them together.
    ConnectChoiceRule(BuildingFormCB, this, [this] { BuildingFormCBChange(); });
    ConnectChoiceRule(WindowOpeningCB, this, [this] { BuildingFormCBChange(); });
    // Brings the controls in line with the unticked box: the value cannot be typed and the two
    // lists are shown.
    EnterAirChangeValueCBClick();
}

// Gives a row the default height when its text fits and otherwise the measured height plus a
// spare. A text 15 pixels high ends at 2 + 15 = 17 and keeps 18; one of 30 pixels ends at 32 and
// gets 32 + 8 = 40.
void Dlg::SetThermalMassRowHeights() {
    const QFontMetrics metrics(TMP_TypeSG->font());
    const QRect cell(0, 0, TMP_TypeSG->columnWidth(0), kDefaultRowHeight);
    for (int row = 0; row < kThermalMassRows; ++row) {
        int flags = 0;
        const QRect box = TMP_TypeSGDrawCell(cell, flags);
        // The box is given no height, so the result comes from the wrapped text alone; its width
        // is what sets the line breaks.
        const int bottom =
            box.top() + metrics
                            .boundingRect(QRect(box.left(), box.top(), box.width(), 0), flags,
                                          GridCell(TMP_TypeSG, 0, row))
                            .height();
        TMP_TypeSG->setRowHeight(row, bottom > kDefaultRowHeight ? bottom + kRowSpare
                                                                 : kDefaultRowHeight);
    }
}

// ---- Transfer (step 11, with the Appendix Q item of the PV page, "as designed" and the date) ----

void Dlg::LoadOverheatingAndAppendixQ(const TSAP_V98_Dwelling& D) {
    // A stored type outside the table, such as -1 for none, leaves the grid's current row alone.
    if (D.OverheatingTMP_Type >= 0 && D.OverheatingTMP_Type < kThermalMassRows)
        TMP_TypeSG->setCurrentCell(D.OverheatingTMP_Type, 0);
    BuildingFormCB->setCurrentIndex(D.OverheatingBuildingForm);
    WindowOpeningCB->setCurrentIndex(D.OverheatingWindowOpening);
    BuildingRegionCB->setCurrentIndex(D.OverheatingBuildingRegionz);
    // Comes after the row is chosen: the click rule writes the table's value into this edit, and a
    // value the user typed over it must survive loading.
    SetEditReal(TMP_EC, D.OverheatingTMP, 3);
    EnterAirChangeValueCB->setChecked(D.OverheatingEnterAirChangeUserDefined);
    SetEditReal(EnterAirChangeValueEC, D.OverheatingEnterAirChangeValue, 1);
    // Called by hand so that the edit and the lists match the loaded tick even if it did not
    // change.
    EnterAirChangeValueCBClick();
    LoadAppendixQ(D);
    // One of the pair is always ticked. Unticking the other would not do, as Qt ignores
    // setChecked(false) on the checked button of an exclusive group.
    if (D.AsDesigned)
        AsDesignedRB->setChecked(true);
    else
        AsBuiltRB->setChecked(true);
    LoadInspectionDate(D);
    LoadHeatingPart(11, D);
}

void Dlg::SaveOverheatingAndAppendixQ(TSAP_V98_Dwelling& D) const {
    // With no row chosen this stores -1, which loading reads as no choice.
    D.OverheatingTMP_Type = TMP_TypeSG->currentRow();
    D.OverheatingBuildingForm = BuildingFormCB->currentIndex();
    D.OverheatingWindowOpening = WindowOpeningCB->currentIndex();
    D.OverheatingBuildingRegionz = BuildingRegionCB->currentIndex();
    D.OverheatingTMP = EditReal(TMP_EC);
    D.OverheatingEnterAirChangeUserDefined = EnterAirChangeValueCB->isChecked();
    D.OverheatingEnterAirChangeValue = EditReal(EnterAirChangeValueEC);
    SaveAppendixQ(D);
    D.AsDesigned = AsDesignedRB->isChecked();
    SaveInspectionDate(D);
    SaveHeatingPart(11, D);
}

// ---- Rules ----

void Dlg::TMP_TypeSGClick() {
    // Replaces whatever TMP_EC holds with the value at the same index as the chosen name, so the
    // name and value tables must stay in the same order.
    const int row = TMP_TypeSG->currentRow();
    if (row >= 0 && row < kThermalMassRows)
        SetEditReal(TMP_EC, ThermalMassKindValues[static_cast<std::size_t>(row)], 3);
}

// Switches between typing the rate and deriving it from the lists. It leaves the number itself
// alone; BuildingFormCBChange is what computes one.
void Dlg::EnterAirChangeValueCBClick() {
    EnterAirChangeValueEC->setEnabled(EnterAirChangeValueCB->isChecked());
    BuildingAndWindowGB->setVisible(!EnterAirChangeValueCB->isChecked());
}

void Dlg::BuildingFormCBChange() {
    // A rate entered by hand has priority over the lists. Otherwise the computed rate goes into
    // the same edit, from which saving takes it.
    if (EnterAirChangeValueCB->isChecked())
        return;
    SetEditReal(
        EnterAirChangeValueEC,
        EffectiveAirChangeRateOf(BuildingFormCB->currentIndex(), WindowOpeningCB->currentIndex()),
        1);
}
