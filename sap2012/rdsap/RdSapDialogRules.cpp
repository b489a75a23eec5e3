/*
 * Supplies the choices offered by the rdSAP forms and the rules for closing the data form and for
 * changing building parts and storeys. Each list is built once, on the first call, and handed out
 * by reference, except the roof insulation thicknesses, which depend on the chosen location.
 * Functions that change data test for a refusal first and return its message, leaving the data
 * untouched; an empty string means success. Adding or deleting a building part also marks the
 * dwelling for recalculation, while storing a storey does not, as it sees just the part.
 */
#include "sap2012/rdsap/RdSapDialogRules.h"

#include "core/Common.h"
#include "sap2012/TSAP_V99_Dwelling.h"
#include "sap2012/rdsap/TrdSAPBuildingPart.h"

// ---- The rdSAP data form ----

const QStringList& ConservatoryItems() {
    // The position is what gets stored, so inserting or reordering items would change the meaning
    // of values already saved.
    static const QStringList items = {QString(), QStringLiteral("no conservatory"),
                                      QStringLiteral("separated unheated conservatory"),
                                      QStringLiteral("separated heated conservatory"),
                                      QStringLiteral("not separated")};
    return items;
}

const QStringList& PerimetersAndAreasItems() {
    // Stored by position as well: external dimensions are 2, the number Inflate_rdSAP tests for
    // before it scales the areas.
    static const QStringList items = {QString(), QStringLiteral("Internal dimensions"),
                                      QStringLiteral("External dimensions")};
    return items;
}

const QStringList& GlazedAreaItems() {
    // The codes do not rise with the glazed area: 2 is more than typical, 3 less and 4 much more.
    // They cannot be compared as sizes.
    static const QStringList items = {
        QStringLiteral("1|Normal"),
        QStringLiteral("2|More Than Typical"),
        QStringLiteral("3|Less Than Typical"),
        QStringLiteral("4|Much More Than Typical"),
        QStringLiteral("5|Much Less Than Typical"),
        QStringLiteral("ND|Not Defined"),
    };
    return items;
}

const QStringList& MultipleGlazingTypeItems() {
    // WindowDataEnabled refers to the two "known data" items by position, so an item added before
    // them must be matched by a change there.
    static const QStringList items = {
        QStringLiteral("1|double glazing installed before 2002"),
        QStringLiteral("2|double glazing installed during or after 2002"),
        QStringLiteral("3|double glazing, unknown install date"),
        QStringLiteral("4|secondary glazing"),
        QStringLiteral("5|single glazing"),
        QStringLiteral("6|triple glazing"),
        QStringLiteral("7|double, known data"),
        QStringLiteral("8|triple, known data"),
        QStringLiteral("ND|Not Defined"),
    };
    return items;
}

const QStringList& WindowsDataSourceItems() {
    // Position and code differ here: item 0 is code 2 and item 1 is code 4.
    static const QStringList items = {QStringLiteral("2|manufacturer data"),
                                      QStringLiteral("4|BFRC data")};
    return items;
}

const QStringList& MechanicalVentilationItems() {
    static const QStringList items = {QStringLiteral("0|natural"),
                                      QStringLiteral("1|mechanical, supply and extract"),
                                      QStringLiteral("2|mechanical, extract only")};
    return items;
}

bool WindowDataEnabled(int MultipleGlazingTypeIndex) {
    // The index counts from 0, one below the code: index 6 is code 7 and index 7 is code 8. With
    // nothing selected, -1 gives false.
    return MultipleGlazingTypeIndex == 6 || MultipleGlazingTypeIndex == 7;
}

namespace {

// A text that reads as a number of at least 0.
bool NonNegativeNumber(const QString& Text) {
    // The value is compared only once the text has parsed, and 0 is accepted.
    double value = 0;
    return TryStrToReal(Text.trimmed(), value) && value >= 0;
}

} // namespace

// An empty result means that no check failed. The order of the tests decides which message the
// user sees when several entries are missing.
CloseCheckMessages RdSapDataCloseChecks(const RdSapDataCloseFacts& f) {
    using M = CloseCheckMessage;
    // Wraps one message and the name of the control to focus as the whole result, so each failing
    // check can return at once.
    auto fails = [](const char* Text, const char* Control) {
        return CloseCheckMessages{
            M::Plain(QString::fromUtf8(Text)).focus(QString::fromLatin1(Control))};
    };
    if (f.conservatory < 0)
        return fails("Select a conservatory type.", "ConservatoryCB");
    if (f.perimeters < 0)
        return fails("Select a \"Perimeters and areas\".", "PerimetersAndAreasCB");
    if (f.glazedArea < 0)
        return fails("Select a \"Glazed area\".", "GlazedAreaCB");
    if (!NonNegativeNumber(f.multipleGlazedProportion))
        return fails("Enter a \"Multiple glazed proportion\".", "MultipleGlazedProportionEC");
    if (f.multipleGlazingType < 0)
        return fails("Select a \"Multiple glazing type\".", "MultipleGlazingTypeCB");
    // This flag is taken as the caller gives it and is not worked out again from
    // multipleGlazingType, so the caller must keep the two in step. While it is false, the three
    // window entries may be blank.
    if (f.windowDataEnabled && !NonNegativeNumber(f.windowsUvalue))
        return fails("Enter a \"Windows U-value\".", "WindowsUvalueEC");
    if (f.windowDataEnabled && !NonNegativeNumber(f.windowsSolarTransmittance))
        return fails("Enter a \"Windows solar transmittance\".", "WindowsSolarTranEC");
    if (f.windowDataEnabled && f.windowsDataSource < 0)
        return fails("Enter a \"Windows data source\".", "WindowsDataSourceCB");
    if (f.mechanicalVentilation < 0)
        return fails("Enter a \"Mechanical ventilation\".", "MechanicalVentilationCB");
    return {};
}

// ---- Building parts ----

const QStringList& AgeBandItems() {
    // These are the letters that getmmWallThickness can place in its default table. For another
    // letter, an unmeasured wall of a listed construction gets thickness 0 and a logged warning.
    static const QStringList items = {"A", "B", "C", "D", "E", "F", "G", "H", "I", "J", "K"};
    return items;
}

QString AddBuildingPart(TSAP_V99_Dwelling& Dwelling, const QString& Description, QChar AgeBand) {
    auto& parts = Dwelling.rdSAPBuildingParts;
    if (parts.count() >= MaximumBuildingParts)
        return QString::fromLatin1(MaximumExtensionsText);
    QString name = Description.trimmed();
    // The loop starts at the number of parts and counts on past names in use. With "Main" and
    // "Extension 2" left, n starts at 2, "Extension 2" is taken and the new part becomes
    // "Extension 3". A name typed by the user is never altered: if it is taken, the first pass
    // returns the message.
    for (int n = parts.count(); name.isEmpty() || parts.contains(name); ++n) {
        if (!Description.trimmed().isEmpty())
            return QStringLiteral("There is already a building part \"%1\".").arg(name);
        name = QStringLiteral("Extension %1").arg(n);
    }
    auto part = std::make_unique<TrdSAPBuildingPart>();
    part->Identifier = name;
    part->ConstructionAgeBand = AgeBand;
    // Counted before the part is added, so the first part gets number 1, the main building.
    part->BuildingPartNumber = parts.count() + 1;
    parts.add(name, std::move(part));
    Dwelling.NeedsRecalc = true;
    return {};
}

void DeleteBuildingPart(TSAP_V99_Dwelling& Dwelling, int Index) {
    if (Index < 0 || Index >= Dwelling.rdSAPBuildingParts.count())
        return;
    Dwelling.rdSAPBuildingParts.removeAt(Index);
    Dwelling.NeedsRecalc = true;
}

// ---- The building part form ----

const QStringList& FloorHeatLossTypeItems() {
    // Codes 4 and 5 are not offered, so an item's position cannot stand in for its code.
    static const QStringList items = {
        QStringLiteral("1|exposed floor"),
        QStringLiteral("2|semi-exposed upper floor to unheated space"),
        QStringLiteral("3|semi-exposed upper floor to partially heated space"),
        QStringLiteral("6|Other flat below"),
        QStringLiteral("7|Ground floor"),
        QStringLiteral("8|same dwelling below"),
    };
    return items;
}

const QStringList& FloorInsulationThicknessItems() {
    // Two items show "Not applicable" but store different codes, one empty and one "NI", so the
    // shown text does not identify the code.
    static const QStringList items = {
        QStringLiteral("Unknown|Unknown"), QStringLiteral("|Not applicable"),
        QStringLiteral("50mm|50mm"),       QStringLiteral("100mm|100mm"),
        QStringLiteral("150mm|150mm"),     QStringLiteral("NI|Not applicable"),
    };
    return items;
}

const QStringList& WallConstructionItems() {
    // These codes match the rows of kWallThicknessRows. A code added here without a row there
    // would give an unmeasured wall thickness 0.
    static const QStringList items = {
        QStringLiteral("1|Granite or whinstone"),
        QStringLiteral("2|Sandstone"),
        QStringLiteral("3|Solid brick"),
        QStringLiteral("4|Cavity"),
        QStringLiteral("5|Timber frame"),
        QStringLiteral("8|System built"),
        QStringLiteral("9|Cob wall"),
    };
    return items;
}

const QStringList& WallInsulationItems() {
    // Code 4 is the one getmmWallThickness compares with to pick the as-built row of the default
    // thicknesses; the others share the second row.
    static const QStringList items = {
        QStringLiteral("1|External"),
        QStringLiteral("2|Filled cavity"),
        QStringLiteral("3|Internal"),
        QStringLiteral("4|As built"),
        QStringLiteral("5|Unknown"),
        QStringLiteral("6|Filled cavity + external"),
        QStringLiteral("7|Filled cavity + internal"),
    };
    return items;
}

const QStringList& WallInsulationThicknessItems() {
    // Codes 1 to 3 are steps, not millimetres: 2 stands for 100 mm.
    static const QStringList items = {QStringLiteral("0|Unknown"), QStringLiteral("1|50mm"),
                                      QStringLiteral("2|100mm"), QStringLiteral("3|150mm"),
                                      QStringLiteral("NI|Not aplicable")};
    return items;
}

const QStringList& RoofConstructionItems() {
    // Code 2 is not offered, so from the third item on the code is one above the position.
    static const QStringList items = {
        QStringLiteral("0|None"),
        QStringLiteral("1|Flat"),
        QStringLiteral("3|Another dwelling above"),
        QStringLiteral("4|Pitched (slates or tiles), access to loft"),
        QStringLiteral("5|Pitched (slates or tiles), access to loft"),
        QStringLiteral("6|Pitched (thatch)"),
        QStringLiteral("7|Same dwelling above"),
    };
    return items;
}

const QStringList& RoofInsulationLocationItems() {
    // Codes 1, 2 and 6 have a thickness list in RoofInsulationThicknessItems; the others get an
    // empty one.
    static const QStringList items = {
        QStringLiteral("1|Rafters"),
        QStringLiteral("2|Joists"),
        QStringLiteral("4|Unknown"),
        QStringLiteral("5|None"),
        QStringLiteral("6|Flat roof insulation"),
        QStringLiteral("ND|Not Defined"),
    };
    return items;
}

QStringList RoofInsulationThicknessItems(const QString& LocationCode) {
    // The argument is the stored code, not the shown text. The codes returned are themselves text
    // with a unit, such as "100mm", and must not be read as plain numbers.
    if (LocationCode == QLatin1String("1"))
        return {QStringLiteral("NI|unknown"),    QStringLiteral("0|None"),
                QStringLiteral("12mm|12mm"),     QStringLiteral("25mm|25mm"),
                QStringLiteral("50mm|50mm"),     QStringLiteral("75mm|75mm"),
                QStringLiteral("100mm|100mm"),   QStringLiteral("150mm|150mm"),
                QStringLiteral("200mm|200mm"),   QStringLiteral("250mm|250mm"),
                QStringLiteral("300mm+|300mm+"), QStringLiteral("ND|Not Defined")};
    if (LocationCode == QLatin1String("2"))
        return {QStringLiteral("NI|unknown"), QStringLiteral("50mm|50mm"),
                QStringLiteral("100mm|100mm"), QStringLiteral("150mm+|150mm+")};
    if (LocationCode == QLatin1String("6"))
        return {QStringLiteral("NI|unknown"), QStringLiteral("50mm|50mm"),
                QStringLiteral("100mm|100mm"), QStringLiteral("150mm|150mm+")};
    return {};
}

// ---- Storeys ----

const QStringList& FloorConstructionItems() {
    // The negative code has an effect beyond this form: Inflate_rdSAP files a storey 0 with
    // construction -1 under storey 1.
    static const QStringList items = {
        QStringLiteral("-1|Not applicable"), QStringLiteral("0|Unknown"), QStringLiteral("1|Solid"),
        QStringLiteral("2|Suspended timber"), QStringLiteral("3|Suspended, not timber")};
    return items;
}

const QStringList& FloorInsulationItems() {
    // The codes start at -1, so each is one below its position: item 0 is -1 and item 4 is 3.
    static const QStringList items = {QStringLiteral("-1|Not applicable"),
                                      QStringLiteral("0|Unknown"), QStringLiteral("1|As-built"),
                                      QStringLiteral("2|Retro-fitted"),
                                      QStringLiteral("3|Suspended, not timber")};
    return items;
}

QString FloorDimensionKey(int Floor) {
    // The list sorts its keys as text. Padding makes that the order of the numbers: "0002" comes
    // before "0010", whereas "10" would come before "2".
    return QStringLiteral("%1").arg(Floor, 4, 10, QLatin1Char('0'));
}

QString StoreFloorDimension(TrdSAPBuildingPart& Part, int Existing,
                            const TrdSAPFloorDimension& Floor) {
    auto& floors = Part.rdSAPFloorDimensions;
    const QString key = FloorDimensionKey(Floor.Floor);
    const int other = floors.indexOf(key);
    // An edited storey that keeps its number finds itself, which is allowed. The test must come
    // before any change, because the list refuses duplicate keys.
    if (other >= 0 && other != Existing)
        return QStringLiteral("There is already a floor %1.").arg(Floor.Floor);
    // The contents are copied before the key changes: should the new key move the entry in the
    // sorted list, Existing would no longer point at it.
    if (Existing >= 0 && Existing < floors.count()) {
        *floors.object(Existing) = Floor;
        floors.setKey(Existing, key);
        return {};
    }
    // Reached for -1 and also for an index past the end. The list owns a copy, so the caller's
    // storey stays separate.
    floors.add(key, std::make_unique<TrdSAPFloorDimension>(Floor));
    return {};
}
