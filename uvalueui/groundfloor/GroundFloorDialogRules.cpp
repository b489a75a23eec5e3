/*
 * Holds the decisions behind the ground floor dialogs, kept apart from the controls: what to show
 * for an element, how figures convert to field text, and which messages stand in the way of
 * closing. These functions work on their arguments alone and return plain values or message lists.
 * The exception is UpdateGroundFloorDeckLayers, which edits the construction it is given. It
 * compares the old floor type and deck flag with those already stored in the construction, so the
 * new values must be written there before the call.
 */
#include "uvalueui/groundfloor/GroundFloorDialogRules.h"

#include "core/Common.h"
#include "core/text/NumberFormat.h"
#include "uvalue/model/TConstruction.h"
#include "uvalue/model/TLayer.h"

namespace {

using LT = LayerTypes;
using UE = UElementTypes;

constexpr auto kPlain = AustralianHeatflowInOutTypes::id_ReturnUK;

// Inserts a layer made from Args just above the last layer.
void InsertAboveLastLayer(TConstruction& Construction, const TLayerCreationArgs& Args) {
    // The construction needs at least one layer: with four the index passed is 3, with none it
    // would be -1.
    const TLayer layer(Args);
    Construction.AddLayer(Construction.LayerCount() - 1, false, layer);
}

// Step receives the layer itself, so its changes stay in the construction. It must not add or
// remove layers, because the loop walks by index and would skip or repeat one. With no layer of
// that type nothing happens.
template <class Step> void ForEachLayerOfType(TConstruction& Construction, LT Type, Step step) {
    for (int i = 0; i < Construction.LayerCount(); ++i) {
        TLayer* layer = Construction.Layer(i);
        if (layer->GetLayerType() == Type)
            step(*layer);
    }
}

// Asked about both the old and the new state, so a set CalcDeck counts for nothing while the floor
// is of another type.
bool CalculatedBlockAndBeam(GroundFloorTypes Type, bool CalcDeck) {
    return Type == GroundFloorTypes::id_BeamAndBlockFloor && CalcDeck;
}

} // namespace

GroundFloorElementView GroundFloorViewFor(UElementTypes Element) {
    GroundFloorElementView view;
    view.basement = Element == UE::id_BasementWall || Element == UE::id_BasementFloor;
    view.suspendedDetailsShown = Element == UE::id_USuspendedGroundFloor;
    view.heightShown = Element == UE::id_USuspendedGroundFloor || view.basement;
    // Each element rules out at most one kind; the basement elements leave both allowed.
    view.solidAllowed = Element != UE::id_USuspendedGroundFloor;
    view.suspendedAllowed = Element != UE::id_USolidGroundFloorz;
    if (view.basement) {
        view.edgeChoicesShown = false;
        view.edgeGroupShown = Element == UE::id_BasementWall;
        view.basementHelp12 = Element == UE::id_BasementWall;
        view.basementHelp34 = Element == UE::id_BasementFloor;
        view.edgeCaption = QStringLiteral("Basement floor insulation");
        view.detailsCaption = QStringLiteral("Basement Details for ISO 13370");
        view.dimensionsCaption = QStringLiteral("Basement floor dimensions");
    } else {
        // Only captions are set here; the edge and help flags keep the defaults of
        // GroundFloorElementView.
        view.edgeCaption = QStringLiteral("Edge insulation");
        view.detailsCaption = QStringLiteral("Suspended Ground Floor Details for ISO 13370");
        view.dimensionsCaption = QStringLiteral("Floor dimensions");
    }
    return view;
}

QString PerimeterFromPOverA(double POverA, double Area) {
    return FormatFixed(POverA * Area, 3);
}

// The reverse of PerimeterFromPOverA: perimeter 20 over area 50 gives 0.4. Rounding to five
// decimals shifts the ratio by at most 0.000005, which for that area moves the perimeter by
// 0.00025.
QString POverAFromPerimeter(double Perimeter, double Area) {
    return FormatFixed(Over(Perimeter, Area), 5);
}

// Thickness is turned into metres first: 18 mm at resistivity 7 gives 0.018 * 7 = 0.126.
QString DeckResistanceText(double mmThickness, double Resistivity) {
    return FormatFixed(mmThickness / 1000 * Resistivity, 3);
}

void UpdateGroundFloorDeckLayers(TConstruction& c, GroundFloorTypes OldType, bool OldCalcDeck) {
    // The timber deck of a suspended floor.
    const bool suspended = c.GroundFloorType == GroundFloorTypes::id_SupendedFloor;
    const QString deckName = QStringLiteral("Floor deck ") + c.BlockAndBeamDescription;
    if (!suspended) {
        c.zClearTimberFloorDeck();
    } else {
        // Inserted only on the change to a suspended floor; doing so on each call would add
        // another deck every time.
        if (OldType != GroundFloorTypes::id_SupendedFloor)
            InsertAboveLastLayer(c, {.NewName = deckName,
                                     .NewThickness = c.DeckThickness,
                                     .NewResistance = c.zDeckResistance,
                                     .NewBridgeThicknessFlag =
                                         BridgeThicknessFlags::id_BridgeThicknessFollowsMaterial,
                                     .NewLayerType = LT::id_TimberFloorDeck,
                                     .NewMoistSens = 1});
        // Runs for a new and an existing deck alike, so edited thickness, resistance and
        // description reach a layer inserted by an earlier call.
        ForEachLayerOfType(c, LT::id_TimberFloorDeck, [&](TLayer& layer) {
            layer.SetThermalResistance(c.zDeckResistance, kPlain);
            layer.SetmmThickness(c.DeckThickness);
            layer.ChangeName(deckName);
        });
    }

    // The screed and slab of a calculated block and beam deck.
    const bool calculated = CalculatedBlockAndBeam(c.GroundFloorType, c.CalcDeck);
    // A suspended floor leaves here too, as its type is not beam and block, so one call never sets
    // up both kinds of deck.
    if (!calculated) {
        c.zClearBridgedFloorDeck();
        return;
    }
    // Switching CalcDeck on for a floor that was already beam and block counts as a change as
    // well, and inserts the pair.
    if (!CalculatedBlockAndBeam(OldType, OldCalcDeck)) {
        // Order matters, since each insertion lands just above the last layer: A, Z becomes A,
        // screed, Z and then A, screed, slab, Z. Neither call passes a resistance; the loops below
        // set it.
        InsertAboveLastLayer(c, {.NewName = QStringLiteral("Floor screed"),
                                 .NewThickness = c.mmScreedDepth,
                                 .Newlambda = c.ScreedConductivity,
                                 .NewLayerType = LT::id_BridgedFloorSlabScreed,
                                 .NewMoistSens = 1});
        InsertAboveLastLayer(
            c, {.NewName = QStringLiteral("Bridged floor deck ") + c.BlockAndBeamDescription,
                .NewBridgeName = QStringLiteral("Concrete beams"),
                .NewThickness = c.mmBlockThickness,
                .Newlambda = c.BlockConductivity,
                .NewBridgeLambda = c.BeamConductivity,
                .NewNonBridgeWidth = c.mmBlockWidth,
                .NewBridgeWidth = c.mmBeamWidth,
                .NewBridgeType = 1,
                .NewBridgeThickness = c.mmBlockThickness,
                .NewBridgeThicknessFlag = BridgeThicknessFlags::id_BridgeThicknessFollowsMaterial,
                .NewLayerType = LT::id_BridgedFloorSlab,
                .NewMoistSens = 1});
    }
    ForEachLayerOfType(c, LT::id_BridgedFloorSlabScreed, [&](TLayer& layer) {
        layer.SetmmThickness(c.mmScreedDepth);
        layer.lambda = c.ScreedConductivity;
        // Metres over conductivity: 50 mm at 0.4 gives 0.05 / 0.4 = 0.125.
        layer.SetThermalResistance(Over(c.mmScreedDepth / 1000, c.ScreedConductivity), kPlain);
    });
    ForEachLayerOfType(c, LT::id_BridgedFloorSlab, [&](TLayer& layer) {
        layer.SetmmThickness(c.mmBlockThickness);
        layer.lambda = c.BlockConductivity;
        // This is the resistance of the blocks alone; the beams enter through the bridge
        // conductivity and the two widths.
        layer.SetThermalResistance(Over(c.mmBlockThickness / 1000, c.BlockConductivity), kPlain);
        layer.BridgeLambda = c.BeamConductivity;
        layer.zNonBridgeWidth = c.mmBlockWidth;
        layer.BridgeThickness = c.mmBlockThickness;
        layer.zBridgeWidth = c.mmBeamWidth;
    });
}

// Stops at the first refusal, so the list holds at most one, possibly preceded by the P/A
// question.
CloseCheckMessages GroundFloorCloseChecks(const GroundFloorCloseFacts& f) {
    using M = CloseCheckMessage;
    const QString pa = QStringLiteral("FloorPOverAEC");
    // Written as a negated comparison so that NaN is refused along with zero and negative values.
    if (!(f.pOverA > 0))
        return {M::Information(QStringLiteral("P/A must be greater than zero.")).focus(pa)};
    CloseCheckMessages messages;
    // A question does not end the checks: P/A 1.2 with a missing insulation width returns the
    // question and then the refusal. Exactly 1 asks nothing.
    if (f.pOverA > 1)
        messages.push_back(
            M::Question(QStringLiteral("Are you sure you want to use a P/A greater than 1 "
                                       "(only VERY small floors have a P/A over 1)?"))
                .focus(pa));
    // Appends to the shared list and returns a copy, so an earlier question is kept. The caller
    // must return the result at once for the checks to stop.
    auto refuse = [&](const QString& text, const QString& control) {
        messages.push_back(M::Information(text).focus(control));
        return messages;
    };
    if (f.edgeInsulationChosen && !(f.insulationWidthDepth > 0))
        return refuse(QStringLiteral("Please enter an insulation width or depth."),
                      QStringLiteral("mmInsulationWidthDepthEC"));
    if (f.blockAndBeam && f.calcDeck) {
        const struct {
            double value;
            const char* text;
            const char* control;
        } rows[] = {
            {f.webWidth, "The beam web width must be greater than zero.", "mmWebWidthEC"},
            {f.beamConductivity, "The beam conductivity must be greater than zero.",
             "WebConductivityEC"},
            {f.blockWidth, "The block width must be greater than zero.", "mmBlockWidthEC"},
            {f.blockConductivity, "The block conductivity must be greater than zero.",
             "BlockConductivityEC"},
            {f.blockThickness, "The block thickness must be greater than zero.",
             "mmBlockThicknessEC"},
        };
        for (const auto& row : rows)
            if (!(row.value > 0))
                return refuse(QString::fromUtf8(row.text), QString::fromUtf8(row.control));
    }
    // The deck fields are checked only while the resistance is shown, so a hidden field cannot
    // hold up closing.
    if ((f.blockAndBeam || f.suspended) && f.deckResistanceShown) {
        if (!(f.deckResistance > 0))
            return refuse(QStringLiteral("Please enter a deck resistance."),
                          QStringLiteral("DeckResistanceEC"));
        if (!(f.deckThickness > 0))
            return refuse(QStringLiteral("Please enter a deck thickness."),
                          QStringLiteral("DeckThicknessEC"));
    }
    return messages;
}

// Vented is tested first, so LowEmissivity has no effect on a vented subfloor. Otherwise it
// changes just the first two texts, 0.80 and 0.23 in place of 0.16 and 0.11.
AuzSubfloorPreset AuzSubfloorPresetFor(bool Vented, bool LowEmissivity) {
    if (Vented)
        return {"0.08", "0.08", "0", "0"};
    if (LowEmissivity)
        return {"0.80", "0.23", "0.58", "0.56"};
    return {"0.16", "0.11", "0.58", "0.56"};
}

// Returns one message at most, and an empty list when everything passes.
CloseCheckMessages AuzGroundFloorCloseChecks(const AuzGroundFloorCloseFacts& f) {
    using M = CloseCheckMessage;
    if (!f.ventilationChosen)
        return {M::Plain(QStringLiteral("Select a Ventilation."))};
    if (!f.materialChosen)
        return {M::Plain(QStringLiteral("Select a Material facing the cavity."))};
    // The ground rows apply only to an unvented subfloor: a vented one with ground resistances of
    // 0 passes, while both air films must be positive in either case.
    const struct {
        bool needed;
        double value;
        const char* text;
        const char* control;
    } rows[] = {
        {true, f.outwardAirFilm, "Enter an outward Subfloor air film resistance.",
         "OutwardSubfloorAirfilmResistanceEC"},
        {true, f.inwardAirFilm, "Enter an inward Subfloor air film resistance.",
         "InwardSubfloorAirfilmResistanceEC"},
        {!f.vented, f.outwardGround, "Enter an outward Ground thermal resistance.",
         "OutwardGroundResistanceEC"},
        {!f.vented, f.inwardGround, "Enter an inward Ground thermal resistance.",
         "IntwardGroundResistanceEC"},
    };
    for (const auto& row : rows)
        if (row.needed && !(row.value > 0))
            return {M::Plain(QString::fromUtf8(row.text)).focus(QString::fromUtf8(row.control))};
    return {};
}
