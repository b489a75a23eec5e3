/*
 * Turns typed texts, list items and table rows into the strings, lists and positions that a
 * worksheet dialog shows or stores, without touching a control. No function keeps state: results
 * rest on the arguments and the shared lookup tables. Fields are joined by "|", so an item built
 * here as "code|name" can later be reduced to its code by FuelCodeOfItem or ChoiceCodeOfItem,
 * which the two record builders call. Lists drawn from tables keep the table's row order, and the
 * fuel table is read from row 1, never row 0.
 */
#include "sapui/worksheet2012/WorksheetDialogRules.h"

#include "core/Common.h"
#include "core/text/NumberFormat.h"
#include "sapmodel/community/HeatSourceRows.h"
#include "sapmodel/fabric/TElement.h"
#include "sapmodel/lookups/SapFuelLookups.h"
#include "sapmodel/tables/HeatingTablesForVersion.h"
#include "sapmodel/tables/SapFuelTables.h"
#include "sapmodel/texts/SapHeatingLists.h"
#include "uvalueui/material/MaterialEditorRules.h"

#include <utility>

StoreyFigures WorkOutStoreys(const StoreyRowsTexts& Rows) {
    StoreyFigures figures;
    double totalArea = 0;
    double totalVolume = 0;
    for (int row = 0; row < StoreyRowCount; ++row) {
        const double area = EditorReal(Rows[row].area);
        // A row with either text missing or unreadable has volume 0, so it adds nothing to the
        // volume and is not a storey, yet its area still counts towards the floor area.
        const double volume = area * EditorReal(Rows[row].height);
        // Rounding comes before adding: two rows of 10.004 show 10.00 each and total 20.00, where
        // the raw sum would show 20.01. The floor area, by contrast, adds the unrounded areas.
        figures.volumes[row] = FormatFixed(volume, 2);
        totalArea += area;
        // The dwelling volume adds the volumes as shown.
        totalVolume += StrToReal(figures.volumes[row]);
        // Tests the unrounded volume, so a row of 0.004 counts as a storey though it shows 0.00.
        // Blank rows between filled ones do not matter.
        if (volume > 0)
            ++figures.storeys;
    }
    figures.totalFloorArea = FormatFixed(totalArea, 2);
    figures.dwellingVolume = FormatFixed(totalVolume, 2);
    return figures;
}

QString LivingAreaFractionText(double LivingArea, double TotalFloorArea) {
    return FormatFixed(Over(LivingArea, TotalFloorArea), 4);
}

QString LivingAreaOfFractionText(double Fraction, double TotalFloorArea) {
    // Going to a fraction and back can lose a little, because the fraction text has four decimals:
    // 20 of 60 gives 0.3333, and 0.3333 of 60 gives 19.9980.
    return FormatFixed(Fraction * TotalFloorArea, 4);
}

QString LowEnergyLightingFractionText(double LowEnergyOutlets, double Outlets) {
    // The ratio itself is rounded before it is formatted, so 2 of 3 outlets becomes 0.67 as a
    // number and then as text.
    return FormatFixed(RoundTo2(Over(LowEnergyOutlets, Outlets)), 2);
}

ElementTypes ElementTypeOfTag(int TagNumber) {
    using ET = ElementTypes;
    // Index: the tag 0 to 10.
    static constexpr std::array<ET, 11> TagTypes = {
        ET::id_UndefinedElementType,
        ET::id_PitchedRoofsInsuBetweenJoist,     // 1
        ET::id_ExposedWall,                      // 2
        ET::id_ExposedFloor,                     // 3
        ET::id_GroundFloor,                      // 4
        ET::id_PitchedRoofsInsuBetweenRafters,   // 5
        ET::id_PitchedRoofsIntegratedInsulation, // 6
        ET::id_Skillingzz,                       // 7
        ET::id_FlatRoofz,                        // 8
        ET::id_PitchedRoofsIntegratedInsulation, // 9
        ET::id_PitchedRoofsInsuBetweenRafters,   // 10
    };
    // Both ends are tested on the signed number, before the cast that would turn -1 into a huge
    // index. Tag 0 passes and reads the undefined entry.
    if (TagNumber < 0 || TagNumber >= static_cast<int>(TagTypes.size()))
        return ET::id_UndefinedElementType;
    return TagTypes[static_cast<std::size_t>(TagNumber)];
}

namespace {

// The position of the first element of the type whose U-value Matches; -1 for none.
template <class Match>
int FindFirstElement(const ElementList& Elements, ElementTypes Type, Match&& Matches) {
    // Without this early exit, an unknown tag would match elements whose own type is undefined.
    if (Type == ElementTypes::id_UndefinedElementType)
        return -1;
    for (int i = 0; i < Elements.count(); ++i) {
        const TElement* element = Elements.object(i);
        // Empty slots are passed over but still counted, so the result is a position in the whole
        // list and not among the elements of this type. The U-value is asked for only once the
        // type fits.
        if (element && element->ElementType == Type && Matches(element->getUvalue()))
            return i;
    }
    return -1;
}

} // namespace

int FindElementToEdit(const ElementList& Elements, ElementTypes Type, double Uvalue) {
    // Compares doubles exactly, so the caller must pass the element's value as it was obtained;
    // one that has been rounded or parsed from a caption can miss.
    return FindFirstElement(Elements, Type, [Uvalue](double U) { return U == Uvalue; });
}

int FindElementToEditByCaption(const ElementList& Elements, ElementTypes Type,
                               const QString& UvalueCaption) {
    const QString caption = UvalueCaption.trimmed();
    const qsizetype point = caption.indexOf(u'.');
    // For "0.30" the point is at 1 and the size is 4, giving 4 - 1 - 1 = 2 decimals. A caption of
    // "0.3" is looser: it also finds a U-value of 0.28. Without a point, whole numbers are
    // compared.
    const int decimals = point < 0 ? 0 : static_cast<int>(caption.size() - point - 1);
    return FindFirstElement(Elements, Type,
                            [&](double U) { return FormatFixed(U, decimals) == caption; });
}

int FuelCodeOfItem(const QString& Item) {
    if (Item.isEmpty())
        return 0;
    return StrToIntDefault(GetDelimitedField(Item, u"|", 1).trimmed(), false);
}

int ChoiceCodeOfItem(const QString& Item) {
    // An empty text gives -1 so that having no choice stays distinct from a choice whose code is
    // 0.
    if (Item.isEmpty())
        return -1;
    return StrToIntDefault(GetDelimitedField(Item, u"|", 1).trimmed(), true);
}

QString AppendixQItemRecord(const AppendixQItemValues& Values) {
    QString record = QStringList{Values.description.trimmed(),
                                 FormatFixed(Values.energySaved, 4),
                                 QString::number(FuelCodeOfItem(Values.fuelSavedItem)),
                                 FormatFixed(Values.energyUsed, 4),
                                 QString::number(FuelCodeOfItem(Values.fuelUsedItem)),
                                 FormatFixed(Values.localEmissionsSaved, 4),
                                 FormatFixed(Values.localEmissionsCreated, 4),
                                 QString::number(ChoiceCodeOfItem(Values.monthlyValuesForItem)),
                                 QString::number(Values.hasMonthlyValues ? -1 : 0)}
                         .join(u'|');
    // The twelve cells follow the nine leading fields even when the monthly flag is off or a cell
    // is empty, so a month's place does not depend on what was filled in.
    for (const QString& month : Values.monthlyValues)
        record += u'|' + month;
    return record;
}

QString HeatSourceRecord(const HeatSourceValues& Values) {
    // The order of the fields is the record's format. The name is the one free text and stands
    // last, so the numbers before it keep their places whatever it holds.
    return QStringList{FormatFixed(Values.heatToPowerRatio, 4),
                       FormatFixed(Values.efficiency, 4),
                       FormatFixed(Values.heatFraction, 4),
                       QString::number(FuelCodeOfItem(Values.kindItem)),
                       QString::number(FuelCodeOfItem(Values.fuelItem)),
                       FormatFixed(Values.specialFuelEmissionFactor, 4),
                       FormatFixed(Values.specialFuelPrimaryFactor, 4),
                       Values.specialFuelName}
        .join(u'|');
}

// ---- The heating system lists ----

namespace {

// The names of the fuel rows 1 to Last that Keep accepts, in row order, each once: rows share
// names (row 48 has the name of row 8), and a list offers a name once.
template <class Keep> QStringList FuelNamesOfRows(int Last, Keep&& Accept) {
    QStringList names;
    const auto& fuels = V98FuelsTable();
    // Last is inclusive and is not checked against the table size, so callers must pass a row that
    // exists.
    for (int row = 1; row <= Last; ++row) {
        const V98FuelsRecord& fuel = fuels[static_cast<std::size_t>(row)];
        // A name is taken by the first accepted row, not by the first row that has it: if an
        // earlier row is refused, a later one of the same name can still bring it in at its own
        // place.
        if (Accept(fuel) && !names.contains(fuel.FuelName))
            names << fuel.FuelName;
    }
    return names;
}

// Tests the id rather than the name, so the lists that leave these two rows out do not depend on
// their wording.
bool IsGridExportRow(const V98FuelsRecord& Fuel) {
    return Fuel.V98FuelID == V98FuelIDs::id_ElectricitySoldToGrid_V98FuelID ||
           Fuel.V98FuelID == V98FuelIDs::id_ElectricityDisplacedFromGrid_V98FuelID;
}

} // namespace

QStringList HeatingSubGroupNames(int Group) {
    QStringList names;
    for (const HeatingSubGroupRow& row : HeatingSubGroupTable)
        if (static_cast<int>(row.Group) == Group)
            names << row.Name.toString();
    return names;
}

QList<HeatingSystemItem> HeatingSystemItems(int Group, int SubGroupCode, int SapVersion) {
    QList<HeatingSystemItem> items;
    const QList<HeatingSystemRecord>* table = HeatingSystemTableForVersion(SapVersion);
    if (!table)
        return items;
    const auto inList = [&](const HeatingSystemRecord& Row) {
        return Row.GroupCode == Group && Row.SubGroupCode == SubGroupCode;
    };
    for (const HeatingSystemRecord& row : *table) {
        if (!inList(row))
            continue;
        HeatingSystemItem item{row.zSystemName, row.zSystemName};
        // Rows that share a name each get an item listing the codes of all of them: two rows X
        // with codes 101 and 102 give two items, both shown as "X (101) (102)". There is thus one
        // item per matching row, and an item's position is the row's position within the group and
        // sub-group.
        for (const HeatingSystemRecord& named : *table)
            if (inList(named) && named.zSystemName == row.zSystemName)
                item.shown += QStringLiteral(" (%1)").arg(named.XMLSystemCode);
        items << item;
    }
    return items;
}

QStringList PrimaryHeatingFuelNames(const HeatingSystemRecord& Row, const QString& SubGroup) {
    constexpr int kLastOfferedRow = 51;
    // This case returns before the sub-group is looked at, so the tariff limits below do not apply
    // to it.
    if (Row.FuelGroup == FuelGroups::id_UndefinedFuelGroup)
        return FuelNamesOfRows(kLastOfferedRow, [](const V98FuelsRecord& Fuel) {
            return Fuel.IncInCommPrimSpaceHeatingFuelCB;
        });
    // The tariffs are offered by their on-peak names; the calculation reads the off-peak part.
    QStringList only;
    if (SubGroup == QLatin1String("Off-peak tariff"))
        only = {QStringLiteral("7-hour tariff (on-peak)"),
                QStringLiteral("10-hour tariff (on-peak)"),
                QStringLiteral("18-hour tariff (on-peak)")};
    else if (SubGroup == QLatin1String("24-hour heating tariff"))
        only = {QStringLiteral("24-hour heating tariff")};
    // An empty limit means no limit. Otherwise it narrows the other two tests and does not replace
    // them, and names are compared whole, so the texts above must match the fuel table's spelling
    // exactly.
    return FuelNamesOfRows(kLastOfferedRow, [&](const V98FuelsRecord& Fuel) {
        return Fuel.FuelGroup == Row.FuelGroup && Fuel.IncInNormalPrimSpaceHeatingFuelCB &&
               (only.isEmpty() || only.contains(Fuel.FuelName));
    });
}

QStringList SecondaryHeatingFuelNames(const HeatingSystemRecord& Row, const QString& PrimaryFuel) {
    // Both the fuel group and the primary fuel's full name must match; a heat pump row under
    // another primary fuel falls through to the general list.
    if (Row.FuelGroup == FuelGroups::id_HP &&
        (PrimaryFuel ==
             QLatin1String("7-hour off-peak tariff (ground or water-source heat pump)") ||
         PrimaryFuel == QLatin1String("Standard tariff (air-source heat pump)")))
        return {FuelNameByFuelID(V98FuelIDs::id_7HourTarriffOnPeak_V98FuelID)};
    return FuelNamesOfRows(V98FuelsRowCount - 1, [&](const V98FuelsRecord& Fuel) {
        // Only the bracketed "(off-peak)" is refused, so a name such as "7-hour off-peak tariff
        // (ground or water-source heat pump)" passes this test. Unlike the primary list, no
        // offered-for-heating flag is consulted.
        return Fuel.FuelGroup == Row.FuelGroup &&
               !Fuel.FuelName.contains(QLatin1String("(off-peak)")) && !IsGridExportRow(Fuel);
    });
}

QStringList ElectricityTariffNames() {
    return QStringList{QStringLiteral("Default")} +
           FuelNamesOfRows(51, [](const V98FuelsRecord& Fuel) {
               // The search has no brackets here, which makes it stricter than the secondary list:
               // any name with "off-peak" anywhere in it is dropped.
               return Fuel.FuelGroup == FuelGroups::id_Electric &&
                      !Fuel.FuelName.contains(QLatin1String("off-peak")) && !IsGridExportRow(Fuel);
           });
}

QString FuelItemDrawnText(const QString& Item) {
    // "7-hour tariff (on-peak)" is drawn as "7-hour tariff"; anything after the mark is cut too,
    // and a text without it comes back unchanged.
    const qsizetype at = Item.indexOf(QLatin1String(" (on-peak)"));
    return at < 0 ? Item : Item.left(at);
}

QStringList HeatingControlsNames(int Group, const QString& SubGroup, int SapVersion) {
    constexpr int kHeatPumpControls = 8;
    QStringList names;
    const QList<HeatingControlsRecord>* table = HeatingControlsTableForVersion(SapVersion);
    if (!table)
        return names;
    // The sub-group name counts only under group 1; in another group the same name leaves the
    // group as it is.
    const int group =
        Group == 1 && SubGroup == QLatin1String("Heat pumps") ? kHeatPumpControls : Group;
    for (const HeatingControlsRecord& row : *table)
        if (row.GroupCode == group)
            names << row.ControlsName;
    return names;
}

QString EmitterTemperatureCode(int Item) {
    // With six items, 0 to 4 give their own number, while 5 and -1 both give "NA". An empty choice
    // therefore comes back from EmitterTemperatureItem as item 5.
    return Item >= 0 && Item < EmitterTemperatureItemCount - 1 ? QString::number(Item)
                                                               : QStringLiteral("NA");
}

int EmitterTemperatureItem(const QString& Code) {
    // Compares texts instead of parsing them, so "04" is not taken for 4 and falls to the last
    // item.
    for (int item = 0; item < EmitterTemperatureItemCount - 1; ++item)
        if (Code == QString::number(item))
            return item;
    return EmitterTemperatureItemCount - 1;
}

// ---- Community heat sources ----

QStringList HeatSourceKindItems() {
    QStringList items;
    // The leading number equals the item's position and is the kind that HeatSourceFuelItems
    // expects.
    for (int kind = 0; kind < HeatSourceKindCount; ++kind)
        items << QStringLiteral("%1|%2").arg(kind).arg(HeatSourceKindName(kind));
    return items;
}

QStringList HeatSourceFuelItems(int Kind) {
    using K = HeatSourceKinds;
    // These are fuel ids, not table rows, and the switch only selects them. A kind outside the
    // list, such as -1, returns no items.
    QList<int> ids;
    switch (static_cast<K>(Kind)) {
    case K::HeatPumps:
        ids = {39};
        break;
    case K::WasteHeat:
        ids = {36};
        break;
    case K::Geothermal:
        ids = {41};
        break;
    case K::Boilers:
    case K::CHP:
        ids = {29, 30, 31, 32, 33, 34, 35, 40, 52};
        break;
    default:
        return {};
    }
    QStringList items;
    const auto& fuels = V98FuelsTable();
    // Walking the table puts the items in row order, whatever the order of the ids above. The id
    // goes into the item, and HeatSourceRowText finds the name by id again.
    for (std::size_t row = 1; row < fuels.size(); ++row)
        if (ids.contains(static_cast<int>(fuels[row].V98FuelID)))
            items << QStringLiteral("%1|%2")
                         .arg(static_cast<int>(fuels[row].V98FuelID))
                         .arg(fuels[row].FuelName);
    return items;
}

QString HeatSourceRowText(const QString& Row) {
    const int kind = HeatSourceKind(Row);
    // All four values are filled in by one call, so a percent sign inside a name is not taken for
    // a placeholder. The last percent sign is literal and follows the efficiency.
    QString text = QStringLiteral("Source : %1  Fuel : %2  Heat fraction : %3  Efficiency %4%")
                       .arg(HeatSourceKindName(kind),
                            FuelNameByFuelID(static_cast<V98FuelIDs>(HeatSourceFuel(Row))),
                            FormatFixed(HeatSourceHeatFraction(Row), 4),
                            FormatFixed(HeatSourceEfficiency(Row), 4));
    if (kind == static_cast<int>(HeatSourceKinds::CHP))
        text += QStringLiteral("  CHP heat to power ratio : %1")
                    .arg(FormatFixed(HeatSourceHeatToPowerRatio(Row), 4));
    return text;
}

QStringList HeatSourceRowsOf(const QString& Stored) {
    // The rows have "|" inside them, hence a different separator between them. Skipping empty
    // parts makes an empty store give no rows instead of one blank row.
    return Stored.split(QChar(0x00AC), Qt::SkipEmptyParts);
}

QString StoredHeatSourceRows(const QStringList& Rows) {
    return Rows.join(QChar(0x00AC));
}

WaterHeatingLayout WaterHeatingLayoutOf(int SourceItem, bool ElectricBoilers, bool Override) {
    constexpr unsigned kCylinder = TankVolumePart | LossFactorPart | InsulationPart;
    // The starting layout shows nothing and offers solar. A source outside 0 to 8 keeps it, so the
    // cases set only what differs.
    WaterHeatingLayout layout;
    switch (SourceItem) {
    case 0: // tank
        layout.shown = kCylinder | TankHeaterPart | HeatExchangerAreaPart;
        break;
    case 1: // instantaneous at the point of use
        layout.shown = InstantFuelPart;
        layout.solar = false;
        break;
    case 2: // combination boiler
        layout.shown = kCylinder | CombiTypePart;
        break;
    case 3: // community scheme
        layout.shown = kCylinder | TankHeaterPart | CylinderInDwellingPart;
        layout.cylinderStatFixed = true;
        break;
    case 4: // multi-point heater or warm-air heat exchange
        layout.shown = kCylinder | CylinderBoxesPart | InsulatedPrimaryPart | SeparateTimerPart;
        layout.solar = false;
        break;
    case 5: // boiler with a thermal store
        layout.shown = kCylinder | TankHeaterPart | CloseCoupledPart | ThermalStoreTypePart |
                       AiringCupboardPart | InsulatedPrimaryPart;
        layout.tankHeaterFixed = true;
        break;
    case 6: // CPSU
        // The cylinder parts are listed singly because the volume depends on the boiler kind; the
        // insulation and loss factor are shown either way.
        layout.shown = AiringCupboardPart | CPSUTemperaturePart | CPSUSizePart | InsulationPart |
                       LossFactorPart | TankHeaterPart | (ElectricBoilers ? TankVolumePart : 0u);
        layout.tankHeaterFixed = true;
        break;
    case 7: // micro-CHP or heat pump
        // The loss factor is always shown; with Override the volume and insulation join it, which
        // completes the three cylinder parts.
        layout.shown = LossFactorPart | MicroCHPSummerImmersionPart | SeparateTimerPart |
                       (Override ? TankVolumePart | InsulationPart : 0u);
        break;
    case 8: // community scheme, hot water only
        layout.shown =
            kCylinder | TankHeaterPart | CylinderInDwellingPart | HotWaterOnlyCommunityPart;
        layout.cylinderStatFixed = true;
        layout.heatedSpaceFixed = true;
        break;
    default:
        break;
    }
    return layout;
}

QStringList AppendixQFuelItems() {
    QStringList items;
    // The code here is the table row, while HeatSourceFuelItems writes the fuel id. FuelCodeOfItem
    // reads both alike, so whoever uses the code must know which list it came from.
    for (int fuel = 1; fuel <= 26; ++fuel)
        items << QStringLiteral("%1|%2").arg(fuel).arg(
            V98FuelsTable()[static_cast<std::size_t>(fuel)].FuelName);
    return items;
}
