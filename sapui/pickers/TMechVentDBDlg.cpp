/*
 * Picks a ventilation unit from one of four record lists, chosen by the caller's table key: SAP
 * 2005 or later, centralised or decentralised. The key steers each stage: which brands FormShow
 * offers, which filter and row builder the manufacturer handler uses, where a click finds the fan
 * powers and which list gives the status. Grid rows carry the reference, and the handlers use it
 * to get back to the full record. The caller must set the key, the unit type fields and any
 * earlier selection before showing, since showEvent starts the filling. Accepting needs a selected
 * unit, a tested wet room count where that box is shown, and an accepted status.
 */
#include "sapui/pickers/TMechVentDBDlg.h"

#include "core/seams/UserInteraction.h"
#include "corewidgets/ControlHelpers.h"
#include "corewidgets/StringGrid.h"
#include "corewidgets/dialogs/DialogRules.h"
#include "sapmodel/products/PcdbTableKeys.h"
#include "sapmodel/products/ProductDatabaseLists.h"
#include "sapmodel/products/ProductLineReader.h"
#include "uvalueui/material/MaterialEditorRules.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QShowEvent>
#include <QTableWidget>

#include <algorithm>

namespace {

// The five headings added here take columns 8 to 12, after the shared product columns. CentralRow
// writes to columns 10 and 11 by number, so a change in the shared headings must be carried over
// there and to the two constants below.
const QStringList kHeadings =
    ProductHeadings(false) << QStringList{
        QStringLiteral("Type"), QStringLiteral("Duct"), QStringLiteral("Test duct size"),
        QStringLiteral("Summer by-pass"), QStringLiteral("Configurations tested")};
constexpr int kConfigurationsColumn = 12;
// From here each tested configuration takes three columns: wet rooms, fan power, heat exchanger
// efficiency. Configuration 2, counted from 0, therefore starts at column 19.
constexpr int kFirstConfigurationColumn = 13;

// The SAP 2005 decentralised key of the picker (its records are those of table $322,422).
const QString kDecentral2005 = QStringLiteral("$322,421");

const QStringList kDuctTypes = {QStringLiteral("Unspecified"), QStringLiteral("Flexible"),
                                QStringLiteral("Rigid"), QStringLiteral("n/a")};
const QStringList kTestDuctSizes = {QStringLiteral("125mm dia/204mm x 60mm"),
                                    QStringLiteral("100mm dia/100mm x 50mm")};
const QStringList kByPass = {QStringLiteral("Unknown"), QStringLiteral("no"),
                             QStringLiteral("optional"), QStringLiteral("yes")};

bool Central2009(const QString& Key) {
    return Key == PcdbTable::T321_425 || Key == PcdbTable::T323_426;
}
bool Decentral2009(const QString& Key) {
    return Key == PcdbTable::T322_424 || Key == PcdbTable::T322_427;
}

// Codes count from 0. One outside 0 to 3 gives a blank cell instead of an index beyond the list.
QString DuctName(int Code) {
    return Code >= 0 && Code < kDuctTypes.size() ? kDuctTypes[Code] : QString();
}

// Columns 0 to 12, shared by every kind of unit.
template <class Unit> QStringList CommonCells(const Unit& U, int Configurations) {
    // Test duct size and summer by-pass stay blank here, as placeholders that keep the
    // configuration count in column 12. CentralRow fills them in for the records that have these
    // values.
    return ProductCells(U, U.ManuName, false)
           << QStringList{GridInt(U.MainType), DuctName(U.DuctingType), QString(), QString(),
                          GridInt(Configurations)};
}

// Where configuration k (from 0) of a centralised SAP 2009 or 2012 line begins, and the offsets
// of its specific fan power and heat exchanger efficiency, as the unit record reads them: five
// fields a configuration from field 16 in the 2009 format, six from field 18 in the 2012 one.
struct ConfigurationLayout {
    // The first field and the stride locate a configuration; the other two members are offsets
    // from its start, not field numbers in the line.
    int first;
    int stride;
    int spf;
    int efficiency;
};
ConfigurationLayout LayoutOf(const QString& Key) {
    // For configuration 1 the 2012 format gives a start of 18 + 6 = 24, with fan power in field 28
    // and efficiency in 29. The 2009 format gives 21, 24 and 25.
    return Key == PcdbTable::T323_426 ? ConfigurationLayout{18, 6, 4, 5}
                                      : ConfigurationLayout{16, 5, 3, 4};
}

// Extends the common cells with three for each tested configuration, so a unit with two gets 13 +
// 6 = 19. The grid must already be that wide, which the caller sees to through
// AddConfigurationColumns.
QStringList CentralRow(const TCentralMEV_MVHR_2009& U) {
    QStringList cells = CommonCells(U, U.ExhaustConfigsTested);
    cells[10] = CodeName(U.TestDuctSize, kTestDuctSizes, QString());
    // The negative test must come first, as it guards the index: -1 shows "n/a", 0 "Unknown", 3
    // "yes", and 4 or more a blank.
    cells[11] = U.SummerByPass < 0
                    ? QStringLiteral("n/a")
                    : (U.SummerByPass < kByPass.size() ? kByPass[U.SummerByPass] : QString());
    // The layout follows the record's own table, not the dialog's key, so a line is read in the
    // format it belongs to.
    const ConfigurationLayout layout = LayoutOf(U.TableStr);
    const LineText line(U.OriginalStr.bytes(), U.OriginalStr.utf8());
    // The figures are copied as text straight from the record line, without conversion or
    // rounding. A count of zero adds no cells.
    for (int k = 0; k < U.ExhaustConfigsTested; ++k) {
        const int h = layout.first + layout.stride * k;
        cells << LineField(line, h) << LineField(line, h + layout.spf)
              << LineField(line, h + layout.efficiency);
    }
    return cells;
}

} // namespace

TMechVentDBDlg::TMechVentDBDlg(QWidget* parent) : TfrmKivoBase<ProductPicker>(parent) {
    BuildCommonControls({"TMechVentDBDlg", "Mechanical Ventilation Database",
                         "MechVentrManufacturersCB", "BoilerMakerAddressLB", "MechVentSG",
                         "Available", "zDataBaseVersionNumberST", "Use the selected system"});
    zDataBaseVersionNumberST = DataBaseVersionNumberST;

    MechVentInsulatedDuctCB = new QCheckBox(QStringLiteral("Insulated duct"), this);
    MechVentInsulatedDuctCB->setObjectName(QStringLiteral("MechVentInsulatedDuctCB"));
    MEVGB = new QGroupBox(QStringLiteral("Balanced or mechanical whole house ventilation"), this);
    MEVGB->setObjectName(QStringLiteral("MEVGB"));
    auto* mev = new QFormLayout(MEVGB);
    MechVentNumberOfWetRoomsEC = new QLineEdit(MEVGB);
    MechVentNumberOfWetRoomsEC->setObjectName(QStringLiteral("MechVentNumberOfWetRoomsEC"));
    MechVentNumberOfWetRoomsEC->setFixedWidth(70);
    mev->addRow(QStringLiteral("Wet rooms excluding kitchen"), MechVentNumberOfWetRoomsEC);
    DecentralGB = new QGroupBox(
        QStringLiteral("Decentralised mechanical whole house extract ventilation"), this);
    DecentralGB->setObjectName(QStringLiteral("DecentralGB"));
    // Creates the fan power boxes that MechVentSGClick later fills by position.
    Fans.Build(DecentralGB, QStringLiteral("SPF"), false);
    auto* figures = new QHBoxLayout;
    figures->addWidget(MechVentInsulatedDuctCB, 0, Qt::AlignTop);
    figures->addWidget(MEVGB, 0, Qt::AlignTop);
    figures->addWidget(DecentralGB, 0, Qt::AlignTop);
    figures->addStretch(1);
    Body()->addLayout(figures);

    ConnectChoiceRule(ManufacturersList, this, [this] { MechVentrManufacturersCBChange(); });
    // FormShow moves the current row by code. The flag keeps such changes from running the click
    // handler while the lists are still being built.
    ConnectGridClick([this] {
        if (!m_showing)
            MechVentSGClick();
    });
    ResetGrid(kHeadings);
}

void TMechVentDBDlg::showEvent(QShowEvent* event) {
    TfrmKivoBase<ProductPicker>::showEvent(event);
    // Restoring a minimised window also sends a show event. Skipping those keeps the user's
    // selection and typed figures.
    if (!event->spontaneous())
        FormShow();
}

void TMechVentDBDlg::FormShow() {
    // Stays set until this function returns, covering the filling and the reselection at the end.
    const ScopedFlag showing(m_showing);
    ShowDatabaseDate();
    zTableFormatST->setText(zTableStringToLookup);
    ResetGrid(kHeadings);
    const QString& key = zTableStringToLookup;
    const auto all = [](const auto&) { return true; };
    QStringList brands;
    // A key that matches no branch leaves the brand list empty, and the manufacturer handler then
    // clears the products.
    if (key == PcdbTable::T321_421)
        brands = BrandsOf(gProductDatabase.GlobalCentralMEVList, all);
    else if (key == kDecentral2005)
        brands = BrandsOf(gProductDatabase.GlobalDeCentralMEVList, all);
    else if (Central2009(key))
        brands = BrandsOf(gProductDatabase.GlobalCentralMEV2009List,
                          [&key](const TCentralMEV_MVHR_2009& U) { return U.TableStr == key; });
    else if (Decentral2009(key))
        // Both decentralised tables together; a brand whose every unit is illustrative is left out.
        brands =
            BrandsOf(gProductDatabase.GlobalDeCentralMEV2009List,
                     [](const TDeCentralMEV_2009& U) { return U.DeCentralMEV_StatusFlag != 1; });
    // These four steps build on each other: brands, then the preselected brand, then that brand's
    // units, and last the earlier unit, which can be found only once its row exists.
    SetManufacturers(brands);
    PreselectManufacturer(SelectedMechVentMakerStr);
    MechVentrManufacturersCBChange();
    MakeReferenceCurrent(SelectedMechVentStr);
}

// The branches test the same keys as FormShow and in the same order. A new table key needs a
// branch in both, or its brands would appear without units.
void TMechVentDBDlg::MechVentrManufacturersCBChange() {
    const QString key = zTableStringToLookup;
    const int columns = static_cast<int>(kHeadings.size());
    const auto& db = gProductDatabase;
    if (key == PcdbTable::T321_421) {
        const QString table = TableKey();
        FillMakerProducts(
            db.GlobalCentralMEVList, columns,
            [&](const QString& Brand, const TCentralMEV_MVHR& U) {
                // FormShow offers brands without looking at the main type, so a brand can be
                // listed and still give no rows here.
                return U.TableStr == table && U.Brand == Brand && U.MainType == MainTypeToUse;
            },
            [](const TCentralMEV_MVHR& U) { return CommonCells(U, U.ExhaustConfigsTested); }, true);
    } else if (key == kDecentral2005) {
        // Brand is the only test. The records belong to table $322,422 while the key is $322,421,
        // so comparing the two would reject each unit.
        FillMakerProducts(
            db.GlobalDeCentralMEVList, columns,
            [](const QString& Brand, const TDeCentralMEV& U) { return U.Brand == Brand; },
            [](const TDeCentralMEV& U) { return CommonCells(U, U.ConfigsTested); }, true);
    } else if (Central2009(key)) {
        FillMakerProducts(
            db.GlobalCentralMEV2009List, columns,
            [&](const QString& Brand, const TCentralMEV_MVHR_2009& U) {
                // Brand case is ignored in this branch, so "ABC" and "Abc" count as one maker; the
                // other branches compare exactly. The unit must also match the table, the main
                // type and the integral setting the caller asked for.
                return QString(U.Brand).compare(Brand, Qt::CaseInsensitive) == 0 &&
                       U.TableStr == key && U.MainType == MainTypeToUse &&
                       U.IntegralOnly == TypeToFind;
            },
            [this](const TCentralMEV_MVHR_2009& U) {
                // The grid is widened before the row is returned, so the columns exist when its
                // cells are placed. A unit with three configurations needs 13 + 9 = 22.
                AddConfigurationColumns(U.ExhaustConfigsTested);
                return CentralRow(U);
            },
            true);
    } else if (Decentral2009(key)) {
        // The brands on offer come from both decentralised tables, but the rows are held to the
        // current key, so a brand found only in the other table lists nothing. Units with status
        // flag 1 do appear here when another unit has brought their brand into the list.
        FillMakerProducts(
            db.GlobalDeCentralMEV2009List, columns,
            [&key](const QString& Brand, const TDeCentralMEV_2009& U) {
                return U.Brand == Brand && U.TableStr == key;
            },
            [](const TDeCentralMEV_2009& U) { return CommonCells(U, U.ConfigsTested); }, true);
    } else {
        // A key of no ventilation table lists nothing.
        ClearProducts(columns);
    }
}

// Called once for each listed unit. The grid only grows, so it ends up wide enough for the unit
// with the most configurations, and shorter rows leave the rest blank.
void TMechVentDBDlg::AddConfigurationColumns(int Configurations) {
    const int columns = kFirstConfigurationColumn + 3 * Configurations;
    if (Grid->columnCount() >= columns)
        return;
    // Counts the configurations already headed, so existing titles are not written again. Going
    // from 19 columns to four configurations, first is 2 and the width becomes 25: only C and D
    // are added.
    const int first = (Grid->columnCount() - kFirstConfigurationColumn) / 3;
    Grid->setColumnCount(columns);
    for (int k = first; k < Configurations; ++k) {
        // Configurations are lettered from A in the order they stand in the record line.
        const QChar letter(u'A' + k);
        const int column = kFirstConfigurationColumn + 3 * k;
        SetGridCell(Grid, column, 0, QStringLiteral("%1 Add. wet rooms").arg(letter));
        SetGridCell(Grid, column + 1, 0, QStringLiteral("%1 SFP").arg(letter));
        SetGridCell(Grid, column + 2, 0, QStringLiteral("%1 Heat exchanger eff.").arg(letter));
    }
}

// For a decentralised unit this also copies its six fan powers into the edit boxes, replacing
// anything typed there. Centralised keys match neither branch below and leave those boxes as they
// are.
void TMechVentDBDlg::MechVentSGClick() {
    ShowMakerAddress(gProductDatabase.GlobalBoilerMaker2005List, 1);
    int reference = 0;
    if (!CurrentReference(reference))
        return;
    const QString& key = zTableStringToLookup;
    // The six specific fan powers, kitchen in room first, as they stand in the line: from field
    // FirstField, Stride fields a position.
    const auto fillFrom = [this](const ProductLine& Line, int FirstField, int Stride) {
        // Starting at 14 with a stride of 3, the six positions read fields 14, 17, 20, 23, 26 and
        // 29.
        const LineText line(Line.bytes(), Line.utf8());
        for (int position = 0; position < 6; ++position)
            Fans.SpfEdit(position)->setText(LineField(line, FirstField + Stride * position));
    };
    // Matches on the index alone, because these records carry a different table string from the
    // key. The SAP 2009 branch below checks both, since its list holds two tables that may share
    // index numbers.
    if (key == kDecentral2005) {
        const auto& list = gProductDatabase.GlobalDeCentralMEVList;
        for (int i = 0; i < list.count(); ++i)
            if (list.object(i)->Index == reference)
                fillFrom(list.object(i)->OriginalStr, 14, 3);
    } else if (Decentral2009(key)) {
        // The two tables differ by one field at the start and share the stride of 4: fields 17, 21
        // and on to 37 for T322_427, or 16, 20 and on to 36 for the other.
        const int first = key == PcdbTable::T322_427 ? 17 : 16;
        const auto& list = gProductDatabase.GlobalDeCentralMEV2009List;
        for (int i = 0; i < list.count(); ++i)
            if (list.object(i)->Index == reference && list.object(i)->TableStr == key)
                fillFrom(list.object(i)->OriginalStr, first, 4);
    }
}

// Compares the typed wet room count with each configuration of the current unit. If none is equal,
// the user is shown the values that would be accepted.
bool TMechVentDBDlg::WetRoomsTested() const {
    const int row = Grid->currentRow();
    const auto readInt = [](const QString& Text) { return EditorIntOrMinusOne(Text.trimmed()); };
    const int configurations = readInt(GridCell(Grid, kConfigurationsColumn, row));
    const int wetRooms = readInt(MechVentNumberOfWetRoomsEC->text());
    QString message = QStringLiteral(
        "\"Wet rooms excluding kitchen\" must be one of the tested configurations of ");
    bool tested = false;
    int reference = 0;
    // Set for the SAP 2005 centralised key only. For other keys it is null, which sends the loop
    // to the grid cells instead.
    const TCentralMEV_MVHR* unit2005 =
        zTableStringToLookup == PcdbTable::T321_421 && CurrentReference(reference)
            ? gProductDatabase.GlobalCentralMEVList.findByIndex(reference)
            : nullptr;
    // A count of zero or below skips the loop, so nothing counts as tested and the dialog stays
    // open. Configuration 2 is read from field 20 of a 2005 line, or from grid column 19.
    for (int k = 0; k < configurations; ++k) {
        // The SAP 2005 rows carry no configuration columns: their record line holds the wet
        // rooms of configuration k at field 12 + 4k.
        const int value = unit2005
                              ? LineFieldAsInt(unit2005->OriginalStr, 12 + 4 * k)
                              : readInt(GridCell(Grid, kFirstConfigurationColumn + 3 * k, row));
        message += QStringLiteral("%1, ").arg(value);
        // The loop goes on after a match; the full list of values matters only when there is none.
        tested = tested || value == wetRooms;
    }
    if (!tested)
        ShowInformation(message);
    return tested;
}

int TMechVentDBDlg::CurrentStatus(int Reference) const {
    const QString& key = zTableStringToLookup;
    // Remains 0 when no record has both the reference and the key, and 0 is then the status that
    // gets judged.
    int status = 0;
    // The last match counts.
    const auto lastOf = [&](const auto& List, auto Flag) {
        for (int i = 0; i < List.count(); ++i)
            if (List.object(i)->Index == Reference && List.object(i)->TableStr == key)
                status = Flag(*List.object(i));
    };
    if (Central2009(key))
        lastOf(gProductDatabase.GlobalCentralMEV2009List,
               [](const TCentralMEV_MVHR_2009& U) { return U.CentralMEV_StatusFlag; });
    else
        lastOf(gProductDatabase.GlobalDeCentralMEV2009List,
               [](const TDeCentralMEV_2009& U) { return U.DeCentralMEV_StatusFlag; });
    return status;
}

bool TMechVentDBDlg::canClose(int result) {
    // Only an explicit rejection skips the checks; any other result code goes through them.
    if (result == QDialog::Rejected)
        return true;
    int reference = 0;
    if (!CurrentReference(reference)) {
        ShowInformation(QStringLiteral("Please select a boiler from the list."));
        return false;
    }
    // The wet room count matters only while its group box is shown, so a decentralised choice is
    // not held up by a hidden field.
    if (ShownOnPage(MEVGB) && !WetRoomsTested())
        return false;
    // Comes last, so the status is judged only for a unit that has passed the checks above.
    return ProductStatusAccepted(CurrentStatus(reference), zTableStringToLookup);
}
