/*
 * Holds what the SAP 2005 worksheet sections share: choosing the dwelling to show, starting and
 * closing a section, printing rows, and listing openings in a fixed order. A section calls
 * StartV98Section first, prints through the row helpers and ends with EndV98Section. Font, print
 * line, columns and worksheet kind are global state in gPrint and gSapReport, so the calls depend
 * on their order. For lists that run over pages, an opening's identity is stored behind a page
 * number in a key list, where V98PlacedPage looks it up and V98RecordedKeys can remove it again.
 */
#include "printing/sap2005/Sap2005WorksheetFrame.h"

#include "core/CoreGlobals.h"
#include "core/print/PageFurniture.h"
#include "core/print/PrintCanvas.h"
#include "core/print/PrintState.h"
#include "core/print/WorksheetRows.h"
#include "core/text/NumberFormat.h"
#include "printing/sapreport/ContinuedList.h"
#include "printing/sapreport/SapPageRoutine.h"
#include "printing/sapreport/SapReportState.h"
#include "printing/sapreport/SectionFrame.h"
#include "printing/sapreport/WorksheetLabelTexts.h"
#include "sap2005/TSAP_V98_Dwelling.h"
#include "sap2005/sap970/TDwelling.h"
#include "sapmodel/fabric/TElement.h"
#include "sapmodel/lookups/SapFuelLookups.h"
#include "sapmodel/openings/TGlassElementOld.h"
#include "sapmodel/openings/TGlassElementV98.h"
#include "sapmodel/project/ProjectFinders.h"

#include <algorithm>
#include <array>

// Kind 0 asks for the dwelling itself, so its own country decides and not that of a sub-dwelling.
// With no dwelling selected the answer is false, which leaves the exchange in force.
bool V98SelectedDwellingInScotland() {
    const SuppressMessagesGuard quiet;
    const TSAP_V98_Dwelling* selected = SelectedV98Dwelling(0);
    return selected != nullptr && selected->Country == Countries::id_Scotland;
}

// Exchanged outside Scotland turns 0 into 2 and 2 into 0; the TER worksheet, 1, stays 1. Under the
// direct rule or in Scotland the kind comes back unchanged.
int V98WorksheetDwellingKind(WorksheetDwellingRule Rule, int WorksheetKind, bool InScotland) {
    if (Rule == WorksheetDwellingRule::Exchanged && !InScotland) {
        if (WorksheetKind == 0)
            return 2;
        if (WorksheetKind == 2)
            return 0;
    }
    return WorksheetKind;
}

// The country is looked up for the exchanged rule only; the direct rule ignores it, so the false
// passed then has no effect.
const TSAP_V98_Dwelling* V98WorksheetDwelling(WorksheetDwellingRule Rule) {
    const bool scotland =
        Rule == WorksheetDwellingRule::Exchanged && V98SelectedDwellingInScotland();
    return SelectedV98Dwelling(
        V98WorksheetDwellingKind(Rule, gSapReport.SAPWorksheetKind, scotland));
}

// Both early answers leave Dwelling null, so a caller must test that first and return Answer;
// Answer means nothing once there is a dwelling. The font and alignment are set before the page
// test, so they change even when the answer is page full.
V98SectionStart StartV98Section(WorksheetDwellingRule Rule, bool BeginsPage) {
    SetBasePrintFont();
    if (PrintDevice* canvas = gPrint.GlobalPrintCanvas)
        canvas->setTextAlignment(TextAlignment::Left);
    if (BeginsPage && !SectionBeginsPage())
        return {nullptr, SectionResult::PageFull};
    return {V98WorksheetDwelling(Rule), SectionResult::Complete};
}

SectionResult EndV98Section() {
    // Printed before the fit is asked, so the blank line counts towards the space used.
    AdvanceLines(1);
    return SectionFitResult(true);
}

// The final true is the bold switch, which acts on rows without a label: a row with a Text keeps
// the base font.
void PrintV98Row(const V98Row& Row) {
    PrintWorksheetRow(Row.Text, Row.Column1, Row.C2, Row.C3, Row.C4, Row.Ref, true);
}

void PrintV98Rows(std::span<const V98Row> Rows) {
    for (const V98Row& row : Rows)
        PrintV98Row(row);
}

void PrintV98WrappedRow(const V98Row& Row) {
    // The wrapped row prints its values as a row without a label, which the bold switch would
    // make bold: it is left off.
    PrintWorksheetRow6(Row.Text, Row.Column1, Row.C2, Row.C3, Row.C4, QString(), Row.Ref, false,
                       true);
}

// The empty label is what makes the titles bold, through the same switch that PrintV98Row passes.
void PrintV98ColumnTitles(const QString& C2, const QString& C3, const QString& C4) {
    PrintWorksheetRow(QString(), QString(), C2, C3, C4, QString(), true);
}

int WorksheetFloorTypeLabel(FloorTypes FloorType) {
    switch (FloorType) {
    case FloorTypes::id_UnsealedTimber:
        return 117;
    case FloorTypes::id_SealedTimber:
        return 118;
    default:
        return 276; // "... (floor type not given)"
    }
}

QString WorksheetVentilationText(BuildingVentilationsV98 VentType) {
    using enum BuildingVentilationsV98;
    // There is no default case, so a compiler can warn when a new ventilation type is not handled.
    // The undefined type and any value outside the list end at label 277.
    switch (VentType) {
    case id_V98NaturalWithIntermittentExtractFans:
        return QStringLiteral("Ventilation : natural ventilation, intermittent extract fans");
    case id_V98NaturalWithPassiveStack:
        return QStringLiteral("Ventilation : natural ventilation, passive stack");
    case id_V98BalancedMechNoRecover:
        return QStringLiteral(
            "Ventilation : balanced whole house mechanical without heat recovery");
    case id_V98BalancedMechWithRecover:
        return QStringLiteral("Ventilation : balanced whole house mechanical with heat recovery");
    case id_PositiveInputFromOutside:
        return QStringLiteral("Positive input ventilation from outside");
    case id_PositiveInputFromLoft:
        return QStringLiteral("Positive input ventilation from loft");
    case id_zV98WholeHouseExtracrVentilation:
        return QStringLiteral("Ventilation : Mechanical whole house extract ventilation");
    case id_V98DecentralizedWholeHouseExtracrVentilation:
        return QStringLiteral(
            "Ventilation : Decentralised mechanical whole house extract ventilation");
    case id_V98UndefinedBuildingVentilation:
        break;
    }
    return WorksheetLabel(277); // "Ventilation : type not given"
}

// Row Hn is at index n - 1, so 14 gives names[13], "Daily hot water demand". The two empty entries
// hold the places of H12 and H13; removing them would shift every later name.
QString SolarWaterHeatingRowName(int H) {
    static const std::array<QString, 17> names{
        QStringLiteral("Aperture area of solar panel"),
        QStringLiteral("Collector zero-loss efficiency"),
        QStringLiteral("Collector heat loss coefficient"),
        QStringLiteral("Collector performance ratio"),
        QStringLiteral("Annual solar radiation per m²"),
        QStringLiteral("Overshading factor"),
        QStringLiteral("Solar energy available"),
        QStringLiteral("Solar/load ratio"),
        QStringLiteral("Solar utilisation factor"),
        QStringLiteral("Collector performance factor"),
        QStringLiteral("Dedicated solar storage volume"),
        QString(),
        QString(),
        QStringLiteral("Daily hot water demand"),
        QStringLiteral("Volume ratio Veff/V"),
        QStringLiteral("Veff/V factor"),
        QStringLiteral("Solar input"),
    };
    return H >= 1 && H <= 17 ? names[static_cast<std::size_t>(H - 1)] : QString();
}

QString V98Number(double Value, int Decimals) {
    return FormatFixed(Value, Decimals);
}

// The index goes to Box as it is, without a range check, so callers must pass one that exists.
QString V98BoxText(const TSAP_V98_Dwelling& Dwelling, int Box, int Decimals) {
    return FormatFixed(Dwelling.Box[Box], Decimals);
}

QString V98NewTechnologyText(const TSAP_V98_Dwelling& Dwelling) {
    return QStringLiteral("New energy-saving technology : %1").arg(Dwelling.AltTechDescription);
}

QString V98EnergySavedText(const TSAP_V98_Dwelling& Dwelling, const QString& Indent) {
    return Indent + QStringLiteral("Energy saved (%1):")
                        .arg(FuelRecordAtPosition(Dwelling.AltTechFuelTypeSaved).FuelName);
}

QString V98EnergyUsedText(const TSAP_V98_Dwelling& Dwelling, const QString& Indent) {
    return Indent + QStringLiteral("Energy used (%1):")
                        .arg(FuelRecordAtPosition(Dwelling.AltTechFuelTypeUsed).FuelName);
}

bool V98HasWindTurbines(const TSAP_V98_Dwelling& Dwelling) {
    return Dwelling.SAP_981 && Dwelling.WindTurbines_NumberOfTurbines > 0;
}

namespace {

// The openings of an element list that lose heat, in the worksheet's order; Of gives the
// generation's opening of a glazing list entry and UA its heat loss.
template <class Opening, class Of, class UA>
std::vector<WorksheetOpeningOf<Opening>> worksheetOpenings(const ElementList* Elements, Of of,
                                                           UA ua) {
    std::vector<WorksheetOpeningOf<Opening>> openings;
    if (Elements == nullptr)
        return openings;
    for (int e = 0; e < Elements->count(); ++e) {
        const TElement& element = *Elements->object(e);
        if (!element.GlassCollection)
            continue;
        for (int o = 0; o < element.GlassCollection->count(); ++o) {
            const Opening* opening = of(*element.GlassCollection->object(o));
            // An entry without an opening of the wanted generation gives null and is passed over.
            if (opening == nullptr)
                continue;
            const int kind = static_cast<int>(opening->WindowRooflightDoorElement);
            const int type = static_cast<int>(opening->NewGlassElementType);
            // Kinds outside 1 to 6 and glazing types above 22 have no place in the worksheet's
            // order. The heat loss is tested last, so it is worked out only for openings that pass
            // the other tests.
            if (kind < 1 || kind > 6 || type > 22 || ua(*opening) == 0)
                continue;
            // The indexes are positions in the full lists, not in the result: the opening at
            // position 2 keeps index 2 even if position 1 was dropped. The pointers lead into the
            // dwelling's own lists and hold only while those are unchanged.
            openings.push_back({kind, type, e, o, &element, opening});
        }
    }
    // Element and opening order stays within each kind and glazing type.
    std::ranges::stable_sort(openings, [](const auto& a, const auto& b) {
        // The kind decides first and the glazing type only between equal kinds: (2, 0), (1, 5),
        // (1, 3) becomes (1, 3), (1, 5), (2, 0).
        return std::pair(a.Kind, a.GlassType) < std::pair(b.Kind, b.GlassType);
    });
    return openings;
}

} // namespace

std::vector<V98WorksheetOpening> V98WorksheetOpenings(const TSAP_V98_Dwelling& Dwelling) {
    return worksheetOpenings<TGlassElementV98>(
        Dwelling.ElementCollection.get(), [](const GlassElementRef& r) { return r.v98(); },
        [](const TGlassElementV98& o) { return o.getGlassUA(true); });
}

std::vector<V97WorksheetOpening> V97WorksheetOpenings(const TDwelling& Dwelling) {
    return worksheetOpenings<TGlassElementOld>(
        Dwelling.ElementCollection.get(), [](const GlassElementRef& r) { return r.old(); },
        [](const TGlassElementOld& o) { return o.getGlassUA(); });
}

// Kind 1, glazing type 3, element 0, opening 2 on the DER worksheet give "a|1|3|0|2|0". The
// worksheet kind at the end keeps the same opening apart on the rating, TER and DER sheets. The
// gain and lighting rows of one opening share this identity, so they need separate key lists.
QString V98OpeningIdentity(const V98WorksheetOpening& Opening) {
    return RowIdentity(u"a", Opening.Kind, Opening.GlassType, Opening.ElementIndex,
                       Opening.OpeningIndex, gSapReport.SAPWorksheetKind);
}

QString V98OpeningText(const TSAP_V98_Dwelling& Dwelling, const TGlassElementV98& Opening) {
    return Opening.getGlassElementTypeName() +
           Opening.getzGlassElementName(true, true, Dwelling.BuildingFaces);
}

void PrintV98Description(const QString& Description) {
    if (Description.isEmpty())
        return;
    const auto& columns = gPrint.GlobalWorksheetColumns;
    PrintWrappedText(gPrint.GlobalPrintY, Description, true, columns[0] + 0.1, columns[2], {});
}

// Shifts the global columns and keeps the old positions for the destructor, which puts them back
// exactly instead of subtracting. Column changes made by other code during the object's life are
// lost for these two.
V98WiderColumns::V98WiderColumns() {
    auto& columns = gPrint.GlobalWorksheetColumns;
    m_x1 = columns[1];
    m_x2 = columns[2];
    columns[1] += 2.0;
    columns[2] += 0.25;
}

V98WiderColumns::~V98WiderColumns() {
    gPrint.GlobalWorksheetColumns[1] = m_x1;
    gPrint.GlobalWorksheetColumns[2] = m_x2;
}

int V98PlacedPage(const QStringList& Keys, const QString& Identity) {
    // A key is the page number, a bar and the identity: "3|t|0" gives page 3 for "t|0". The bar
    // count rejects a longer identity that merely ends the same way, such as "3|x|t|0". The first
    // match wins, and 0 can mean "not placed" only as long as pages count from 1.
    const QString suffix = u'|' + Identity;
    for (const QString& key : Keys)
        if (key.endsWith(suffix) && key.count(u'|') == Identity.count(u'|') + 1)
            return key.section(u'|', 0, 0).toInt();
    return 0;
}

bool V98PageDrawsSection(const SAPPageContext& Context, bool FirstOnPage, bool Sap2012Dispatcher) {
    if (FirstOnPage)
        return true;
    const int pageStart =
        gSapReport.SAPPageStarts.isEmpty() ? -1 : gSapReport.SAPPageStarts.back().toInt();
    // The section drawn must come directly after the one that began the page: section 6 qualifies
    // only if the last page start is 5. An empty list of page starts counts as -1.
    return pageStart == Context.SectionNumber - 1 &&
           FollowsOnOneSectionPage(Context.SectionNumber, Sap2012Dispatcher);
}

// Keeps pointers to the lists, not copies, so the lists must outlive this object.
V98RecordedKeys::V98RecordedKeys(std::initializer_list<QStringList*> Lists) {
    for (QStringList* list : Lists)
        m_sizes.emplace_back(list, list->size());
}

void V98RecordedKeys::takeBack() const {
    // Cuts each list back to its noted length: 5 keys grown to 8 lose the last three. This relies
    // on new keys being added at the end and on none being removed in between.
    for (const auto& [list, size] : m_sizes)
        list->resize(size);
}
