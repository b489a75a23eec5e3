/*
 * Works out what the construction dialog shows, fills in and complains about, taking plain codes
 * and values and returning plain results. Element codes drive most of it: they select the visible
 * boxes, the heat flow class and the loft space layer. The heat flow class, the region's row and
 * the emissivities then pick the surface resistances from constant tables. The close checks run in
 * three steps, before, at and after the second-layer question, all fed from one
 * ConstructionCloseFacts. Apart from the fixed lists, which are built on first use, nothing is
 * kept between calls.
 */
#include "uvalueui/construction/ConstructionDialogRules.h"

#include "core/Common.h"
#include "uvalue/model/TConstruction.h"
#include "uvalue/texts/UvalueVocabulary.h"

#include <array>

namespace {

using UE = UElementTypes;

int Code(UE Type) {
    return static_cast<int>(Type);
}

bool OneOf(int Code, std::initializer_list<int> Codes) {
    for (int c : Codes)
        if (c == Code)
            return true;
    return false;
}

// One row of a surface resistance table: high and low emissivity for each
// heat flow class, in HeatFlowClass order.
using SurfaceRow = std::array<std::array<double, 2>, 4>;
// Rows 1 to 3 of a table (regions: the others; Australia and the Middle
// East; New Zealand).
using SurfaceTable = std::array<SurfaceRow, 3>;

// BS EN ISO 6946 Table 1 with the emissivity corrections of Annex A for the
// UK row, and the inward and outward values of the two-direction regions.
constexpr SurfaceTable kRsiOutward{{
    {{{0.10, 0.22}, {0.13, 0.30}, {0.17, 0.55}, {0.17, 0.55}}},
    {{{0.11, 0.11}, {0.12, 0.12}, {0.16, 0.16}, {0.16, 0.16}}},
    {{{0.09, 0.09}, {0.09, 0.09}, {0.09, 0.09}, {0.09, 0.09}}},
}};
// Row 1 serves the regions for which InwardSurfaceBoxesShown is false, so its figures belong to
// boxes that are not shown. Rows 2 and 3 serve the regions with two directions.
constexpr SurfaceTable kRsiInward{{
    {{{0, 0}, {0.12, 0}, {0, 0}, {0, 0}}},
    {{{0.16, 0.16}, {0.12, 0.12}, {0.11, 0.11}, {0.11, 0.11}}},
    {{{0.09, 0.09}, {0.09, 0.09}, {0.09, 0.09}, {0.09, 0.09}}},
}};
constexpr SurfaceTable kRseOutward{{
    {{{0.04, 0.05}, {0.04, 0.07}, {0.04, 0.09}, {0.04, 0.09}}},
    {{{0.03, 0.03}, {0.03, 0.03}, {0.03, 0.03}, {0.03, 0.03}}},
    {{{0.03, 0.03}, {0.03, 0.03}, {0.03, 0.03}, {0.03, 0.03}}},
}};
constexpr SurfaceTable kRseInward{{
    {{{0, 0}, {0, 0}, {0, 0}, {0, 0}}},
    {{{0.04, 0.04}, {0.04, 0.04}, {0.04, 0.04}, {0.04, 0.04}}},
    {{{0.03, 0.03}, {0.03, 0.03}, {0.03, 0.03}, {0.03, 0.03}}},
}};

// Row counts from 1, as SurfaceResistanceRegionIndex returns it, and Direction is used directly as
// an index, so reordering HeatFlowClass would silently pick other figures. Row 2, Downward and an
// emissivity other than low read [1][3][0], which is 0.16 in kRsiOutward.
double TableValue(const SurfaceTable& Table, int Row, HeatFlowClass Direction,
                  Emmissivitys Emissivity) {
    const std::size_t emissivity = Emissivity == Emmissivitys::LowEmmissivity ? 1 : 0;
    return Table[static_cast<std::size_t>(Row - 1)][static_cast<std::size_t>(Direction)]
                [emissivity];
}

// A row outside the column gives an empty text instead of an access out of range;
// LoftSpaceLayerIndex then reads it as 0.
QString CellNumber(const QStringList& Column, int Row) {
    return Row >= 0 && Row < Column.size() ? Column.at(Row) : QString();
}

} // namespace

// The rows stand in display order, not in code order: codes 10 and 11 come before 6. The code must
// therefore be read from the field before "|", never taken from the row's position. These codes
// are also the numbers that the rules below compare with.
const QStringList& ElementTypeRows() {
    static const QStringList rows{
        QStringLiteral("1|Flat roof"),
        QStringLiteral("2|Wall"),
        QStringLiteral("3|Floor other than ground floor"),
        QStringLiteral("4|Pitch roof, horizontal ceiling"),
        QStringLiteral("5|Pitch roof ceiling at rafter line"),
        QStringLiteral("10|BRE443 Pitched roof - insulation at ceiling level"),
        QStringLiteral("11|BRE443 Pitched roof - insulation at rafter level, flat ceiling"),
        QStringLiteral("6|Suspended ground floor"),
        QStringLiteral("7|Solid ground floor"),
        QStringLiteral("8|Basement Wall"),
        QStringLiteral("9|Basement Floor"),
    };
    return rows;
}

const QStringList& LoftHatchRows() {
    static const QStringList rows{
        QStringLiteral("0|No loft hatch"),
        QStringLiteral("1|Uninsulated loft hatch"),
        QStringLiteral("2|25mm loft hatch insulation"),
        QStringLiteral("3|50mm loft hatch insulation"),
        QString(),
    };
    return rows;
}

// The empty first row makes each row's index equal to its code. LoftSpaceLayerFor relies on this
// when it fetches a name by roof construction number, so rows must not be moved or removed.
const QStringList& RoofConstructionRows() {
    static const QStringList rows{
        QString(),
        QStringLiteral("1|Tiled roof with no felt, boards or similar"),
        QStringLiteral("2|Sheeted roof, or tiled roof with felt or boards or similar under the "
                       "tiles"),
        QStringLiteral("3|Sheeted roof, or tiled roof with aluminium cladding or other low "
                       "emissivity surface at underside of roof"),
        QStringLiteral("4|Roof lined with boards and felt"),
    };
    return rows;
}

// Row "4|Roof lined with boards and felt" gives "Roof lined with boards and felt (legacy)". The
// suffix depends on the code alone, not on the list the row comes from.
QString CodedRowShownText(const QString& Row) {
    QString text = GetDelimitedField(Row, u"|", 2);
    if (GetDelimitedField(Row, u"|", 1) == QLatin1String("4"))
        text += QStringLiteral(" (legacy)");
    return text;
}

// Each flag is set from the code alone, so a code that no test names leaves everything hidden.
ElementTypeShows ElementTypeRule(int ElementCode) {
    ElementTypeShows shows;
    shows.windposts = ElementCode == Code(UE::id_UWall);
    shows.roofConstruction = ElementCode == Code(UE::id_BRE443PitchedRoofInsulationAtCeilingz);
    shows.loftHatch = OneOf(ElementCode, {Code(UE::id_UPitchedRoofz),
                                          Code(UE::id_BRE443PitchedRoofInsulationAtCeilingz)});
    shows.inverted = ElementCode == Code(UE::id_UFlatRoof);
    shows.bracketSystems = OneOf(ElementCode, {Code(UE::id_UWall), Code(UE::id_UFloor)});
    shows.roofPitch =
        OneOf(ElementCode, {Code(UE::id_UPitchedRoofz),
                            Code(UE::id_BRE443PitchedRoofInsulationAtRafterFlatCeilingz)});
    return shows;
}

bool FloorLikeElement(int ElementCode) {
    return OneOf(ElementCode, {3, 6, 7, 8, 9});
}

bool InwardSurfaceBoxesShown(UValueRegions Region) {
    return IsInwardOutwardRegion(Region);
}

// Codes 3, 7 and 9 reach the last return, as does an unknown code, so a result is always a valid
// table index.
HeatFlowClass HeatFlowOfElement(int ElementCode) {
    if (OneOf(ElementCode, {1, 4, 5, 10, 11}))
        return HeatFlowClass::Upward;
    if (OneOf(ElementCode, {2, 8}))
        return HeatFlowClass::Horizontal;
    if (ElementCode == 6)
        return HeatFlowClass::SuspendedFloor;
    return HeatFlowClass::Downward;
}

SurfaceResistanceValues TableSurfaceResistances(UValueRegions Region, HeatFlowClass Direction,
                                                Emmissivitys Internal, Emmissivitys External,
                                                bool WellVentilatedCavity) {
    const int row = SurfaceResistanceRegionIndex(Region);
    SurfaceResistanceValues values;
    values.internalOutward = TableValue(kRsiOutward, row, Direction, Internal);
    values.internalInward = TableValue(kRsiInward, row, Direction, Internal);
    // A well-ventilated cavity swaps the whole table for the external side, while the emissivity
    // used stays the external one. For a wall in row 1 without low emissivity, externalOutward
    // goes from 0.04 to 0.13.
    const SurfaceTable& outward = WellVentilatedCavity ? kRsiOutward : kRseOutward;
    const SurfaceTable& inward = WellVentilatedCavity ? kRsiInward : kRseInward;
    values.externalOutward = TableValue(outward, row, Direction, External);
    values.externalInward = TableValue(inward, row, Direction, External);
    return values;
}

// Codes 4 and 11 have a fixed name and resistance, and RoofConstruction is ignored for them. For
// code 10 it selects both: 2 gives the name in row 2 of RoofConstructionRows and 0.2. The codes
// that get a layer here must stay the same as those in HasLoftSpaceLayer.
std::optional<LoftSpaceLayerSpec> LoftSpaceLayerFor(int ElementCode, int RoofConstruction) {
    if (ElementCode == Code(UE::id_UPitchedRoofz))
        return LoftSpaceLayerSpec{QStringLiteral("Loft space"), 0.18};
    if (ElementCode == Code(UE::id_BRE443PitchedRoofInsulationAtRafterFlatCeilingz))
        return LoftSpaceLayerSpec{QStringLiteral("Loft space"), 0.16};
    if (ElementCode != Code(UE::id_BRE443PitchedRoofInsulationAtCeilingz))
        return std::nullopt;
    // The roof construction names the layer; its resistance by BRE 443.
    static const std::array<double, 5> resistances{0, 0.06, 0.2, 0.3, 0.3};
    const QStringList& rows = RoofConstructionRows();
    // The range test keeps both lookups inside their lists. Any other number, such as 0 for
    // nothing chosen, still yields a layer, but with the error name and no resistance.
    if (RoofConstruction >= 1 && RoofConstruction <= 4)
        return LoftSpaceLayerSpec{GetDelimitedField(rows.at(RoofConstruction), u"|", 2),
                                  resistances[static_cast<std::size_t>(RoofConstruction)]};
    return LoftSpaceLayerSpec{QStringLiteral("Roof construction error"), 0};
}

bool HasLoftSpaceLayer(int ElementCode) {
    return OneOf(ElementCode, {4, 10, 11});
}

int LoftSpaceLayerIndex(int ElementCode, const QStringList& FirstColumn, int CurrentRow,
                        int LayerCount) {
    // Row 1 is the first one below the heading and stays in force for code 10 or when the current
    // row is out of range.
    int row = 1;
    if (ElementCode != Code(UE::id_BRE443PitchedRoofInsulationAtCeilingz) && CurrentRow >= 1 &&
        CurrentRow < LayerCount)
        row = CurrentRow;
    // The fallback false converts to 0, so an empty or unreadable cell gives 1, while a cell
    // holding "3" gives 4.
    return StrToIntDefault(CellNumber(FirstColumn, row).trimmed(), false) + 1;
}

// A system that is neither bracket nor rail keeps the defaults: all boxes hidden and the labels
// empty. The same two boxes serve both systems, which is why their labels and units change with
// the system; only the rail adds psi.
FixingSystemShows FixingSystemRule(int System) {
    FixingSystemShows shows;
    if (System == static_cast<int>(RailAndBracketTypes::id_BracketType)) {
        shows.xOrL = shows.nOrA = true;
        shows.xOrLLabel = QStringLiteral("X");
        shows.xOrLUnit = QStringLiteral("W/K");
        shows.nOrALabel = QStringLiteral("n");
        shows.nOrAUnit = QStringLiteral("No./m\u00b2 ");
    } else if (System == static_cast<int>(RailAndBracketTypes::id_RailType)) {
        shows.xOrL = shows.nOrA = shows.psi = true;
        shows.xOrLLabel = QStringLiteral("L");
        shows.xOrLUnit = QStringLiteral("m");
        shows.nOrALabel = QStringLiteral("A");
        shows.nOrAUnit = QStringLiteral("m\u00b2");
    }
    return shows;
}

QStringList CandidateLayerRows(const TConstruction& Construction, bool WithoutOwnFasteners) {
    QStringList rows;
    // The first and last layers are left out: with five layers, indexes 1 to 3 are looked at, and
    // with two layers none.
    for (int i = 1; i < Construction.LayerCount() - 1; ++i) {
        const TLayer& layer = *Construction.Layer(i);
        const LayerTypes type = layer.GetLayerType();
        if (type != LayerTypes::id_Normal && type != LayerTypes::id_Composite &&
            type != LayerTypes::id_FixedVPRes)
            continue;
        if (WithoutOwnFasteners && layer.isBridgedByMechanicalFasteners())
            continue;
        // The number is the layer's index in the construction, not its place among these rows,
        // because skipped layers leave gaps. A caller must read it from the row to find the layer
        // again.
        rows << QStringLiteral("%1|%2").arg(i).arg(layer.LayerName);
    }
    return rows;
}

QString NotesForMemo(const QString& Stored) {
    QString memo = Stored;
    return memo.replace(u'|', u'\n');
}

QString NotesForStore(const QString& Memo) {
    QString stored = Memo.trimmed();
    // The pair "\r\n" has to go before the single "\n"; the other way round, a "\r" would stay
    // behind in the stored text. "a\r\nb" is stored as "a|b".
    stored.replace(QStringLiteral("\r\n"), QStringLiteral("|"));
    return stored.replace(u'\n', u'|');
}

QString PhraseShownText(const QString& Phrase) {
    QString shown = Phrase;
    shown.replace(QStringLiteral("\r\n"), QStringLiteral(" "));
    return shown.replace(u'\n', u' ');
}

QString MemoWithPhrase(const QString& Memo, const QString& Phrase, bool Add) {
    // A memo holding only blanks counts as empty, so the phrase then stands alone without leading
    // line breaks.
    if (Add && !Memo.trimmed().isEmpty())
        return Memo.trimmed() + QStringLiteral("\n\n") + Phrase;
    return Phrase;
}

// The first failing check returns alone, so the user deals with one message at a time, with the
// focus put on the box concerned. An empty list means that nothing failed.
CloseCheckMessages ConstructionChecksBeforeReview(const ConstructionCloseFacts& Facts) {
    if (Facts.roofConstructionShown && !Facts.roofConstructionChosen)
        return {CloseCheckMessage::Information(
                    QStringLiteral("You must select the the roof construction"))
                    .focus(QStringLiteral("RoofConstructionCB"))
                    .droppingDown()};
    if (Facts.sciP312 && !Facts.railLayerChosen)
        return {CloseCheckMessage::Information(
                    QStringLiteral("You must select the layer the rails bridge"))
                    .focus(QStringLiteral("LayerBridgedByRailCB"))
                    .droppingDown()};
    return {};
}

bool SecondLayerReviewAsked(const ConstructionCloseFacts& Facts) {
    return Facts.sciP312 && Facts.compressed && !Facts.secondLayerChosen;
}

CloseCheckMessages ConstructionChecksAfterReview(const ConstructionCloseFacts& Facts) {
    // Written as !(x > 0) rather than x <= 0 so that a NaN fails too. The same form is used in the
    // checks below.
    if (Facts.sciP312 && (!(Facts.alpha > 0) || !(Facts.fastenerLambda > 0) ||
                          !(Facts.perSquareMetre > 0) || !(Facts.crossSection > 0)))
        return {CloseCheckMessage::Information(
            QStringLiteral("Enter \"Alpha\", \"Fastener lambda\", \"Fasteners per square metre\" "
                           "and \"Fasteners cross- sectional area\""))};
    if (Facts.elementCode == Code(UE::id_UFlatRoof) && Facts.inverted && !Facts.anyXpsLayerChecked)
        return {
            CloseCheckMessage::Information(QStringLiteral("Select a \"Ext. insulation layers\""))
                .focus(QStringLiteral("XPSLayerCB"))};
    // Every failing limit is shown; the checks after them do not run.
    CloseCheckMessages limits;
    // The bounds differ in kind: a rail spacing of exactly 1200 fails, while a rail width or depth
    // of exactly 40 passes, as does 1.3 fasteners per square metre.
    if (Facts.sciP312) {
        if (!(Facts.railSpacing > 1200))
            limits.push_back(
                CloseCheckMessage::Information(QStringLiteral("Rail spacing must be > 1200")));
        if (!(Facts.railWidth > 0) || Facts.railWidth > 40)
            limits.push_back(
                CloseCheckMessage::Information(QStringLiteral("Rail width must be > 0 and <= 40")));
        if (!(Facts.railDepth > 0) || Facts.railDepth > 40)
            limits.push_back(
                CloseCheckMessage::Information(QStringLiteral("Rail depth must be > 0 and <= 40")));
        if (!(Facts.perSquareMetre > 0) || Facts.perSquareMetre > 1.3)
            limits.push_back(CloseCheckMessage::Information(
                QStringLiteral("Fasteners per square metre must be > 0 and <= 1.3")));
    }
    if (!limits.empty()) {
        // All messages but the last are marked to go on to the next: with three failing limits,
        // the first two are. The bound i + 1 < size avoids subtracting from an unsigned size.
        for (std::size_t i = 0; i + 1 < limits.size(); ++i)
            limits[i] = limits[i].goingOn();
        return limits;
    }
    // These checks depend on compressed alone, so they also run when sciP312 is off. The three
    // profile values must be present before the depth is judged; a depth of exactly 25 passes.
    if (Facts.compressed) {
        if (!(Facts.profileWidth > 0) || !(Facts.profileDepth > 0) || !(Facts.profileCentres > 0))
            return {CloseCheckMessage::Information(
                QStringLiteral("Enter \"Sheet profile width\", \"Sheet profile depth\" and \"Sheet "
                               "profile seperation\""))};
        if (Facts.profileDepth > 25)
            return {CloseCheckMessage::Information(QStringLiteral(
                "For profiles deeper than 25mm, un-check \"Insulation is compressed by inner or "
                "outer sheet\" and use the compressed insulation thickness in the main "
                "calculation."))};
    }
    return {};
}
