/*
 * Fits the layers of a template construction to the inputs of one call, then, when asked, tries a
 * list of insulations against a target U-value. The element number gives a group, and the group
 * with a layer's name picks an action from the rule table; the action edits, removes or inserts
 * layers while the walk keeps its position in step. The walk hands back the layer whose thickness
 * may vary and the bounds for it. WexlowTargetSearch needs that result and the same construction,
 * since the variable layer is a plain pointer into its layer list.
 */
#include "app/automation/object/WexlowLayerRules.h"

#include "app/automation/object/FirmLayers.h"
#include "core/Common.h"
#include "uvalue/engine/UvalueCalculation.h"
#include "uvalue/model/LayerList.h"
#include "uvalue/model/TConstruction.h"
#include "uvalue/model/TLayer.h"
#include "uvalue/texts/UvalueVocabulary.h"

#include <algorithm>
#include <iterator>

namespace {

// The element groups, one bit each so a rule can name several.
enum Group : unsigned {
    PitchedOverRafters = 1u << 0,       // 0
    PitchedUnderVented = 1u << 1,       // 1
    PitchedUnderUnvented = 1u << 2,     // 2
    CeilingOverJoists = 1u << 3,        // 3
    WarmFlatRoof = 1u << 4,             // 4
    CeilingBetweenJoists = 1u << 5,     // 5
    CavityWall = 1u << 6,               // 8, 9
    CavityWallPlus = 1u << 7,           // 26
    SolidWall = 1u << 8,                // 10, 11, 12
    TimberFrame = 1u << 9,              // 14, 16
    TimberFrameCladding = 1u << 10,     // 15, 17
    GroundFloor = 1u << 11,             // 19 to 23
    ExposedFloor = 1u << 12,            // 24
    PitchedWithoutMainLayer = 1u << 13, // 25
};
constexpr unsigned kPitchedRoofs = PitchedOverRafters | PitchedUnderVented | PitchedUnderUnvented |
                                   CeilingOverJoists | PitchedWithoutMainLayer;
constexpr unsigned kCavityWalls = CavityWall | CavityWallPlus;
constexpr unsigned kFloors = GroundFloor | ExposedFloor;

// First and Last are both inside the range: the row {10, 12} covers elements 10, 11 and 12.
struct ElementGroupRow {
    int First;
    int Last;
    Group Of;
};
// Elements 6, 7, 13, 18 and above 26 have no rules: the template is calculated as stored.
constexpr ElementGroupRow kElementGroups[] = {
    {0, 0, PitchedOverRafters},
    {1, 1, PitchedUnderVented},
    {2, 2, PitchedUnderUnvented},
    {3, 3, CeilingOverJoists},
    {4, 4, WarmFlatRoof},
    {5, 5, CeilingBetweenJoists},
    {8, 9, CavityWall},
    {10, 12, SolidWall},
    {14, 14, TimberFrame},
    {15, 15, TimberFrameCladding},
    {16, 16, TimberFrame},
    {17, 17, TimberFrameCladding},
    {19, 23, GroundFloor},
    {24, 24, ExposedFloor},
    {25, 25, PitchedWithoutMainLayer},
    {26, 26, CavityWallPlus},
};

// Gives 0 for an element in no row. Every group test then fails, RuleFor finds nothing and the
// walk leaves all the layers alone.
unsigned GroupOf(int Element) {
    for (const ElementGroupRow& row : kElementGroups)
        if (Element >= row.First && Element <= row.Last)
            return row.Of;
    return 0;
}

// What a rule does to the layer it names.
enum class Action {
    MainInsulation1,           // Ins1, the variable layer
    BetweenRafters,            // Ins2, bridged by rafters
    RoofCavityFixedResistance, // rafter depth - Ins2, bridged, resistance by thickness
    RoofCavity,                // rafter depth - Ins2, bridged, stored resistance
    BreatherMembraneNote,      // the installation note appended to the name
    FlatRoofMembrane,          // by WaterproofMembraneCB
    FlatRoofVapourLayer,       // by the first insulation's id and the membrane
    FlatRoofDeck,              // by DeckCB
    FlatRoofCeilingLayer,      // removed with CeilingCB 0
    FlatRoofInsulation,        // the warm flat-roof product, plywood, second insulation
    FlatRoofBelowJoists,       // the second insulation's name and Ins2
    BetweenJoists,             // Ins1, bridged by rafters, the variable layer
    BelowJoists,               // Ins2
    WallCavity,                // cavity depth - Ins1 - Ins2 (26: 10 mm, 0.363)
    OuterLeaf,                 // the outer-leaf rule, once per call
    CavityInsulation,          // Ins1 with its bridge, the variable layer, Ins2 after
    InnerLeafBlockwork,        // "Blockwork" of the inner leaf's conductivity and thickness
    InnerFinishPlaster,        // finish 1 (8, 26): dabs and plasterboard in its place
    InnerFinishDabs,           // finish 2 (9, 26): two layers become gypsum plaster
    SolidWallInsulation,       // the first one: Ins1 with its bridge, the variable layer
    StudCavity,                // stud depth - Ins1, removed at 0, resistance by thickness
    OverStudsVariable,         // Ins2 with its bridge, the variable layer
    BetweenStudsVariable,      // Ins1, the variable layer
    Weatherboarding,           // renamed with OuterFinishCB 2
    BetweenStudsCladding,      // Ins1, removed at 0; sets the lower bound
    OverStudsCladding,         // Ins2, the variable layer
    FloorInsulation,           // Ins1, the variable layer, Ins2 after
    FloorFixingsName,          // "Caldura FP" renamed for its fixings
    FloorSlab,                 // the slab thickness
};

// A row applies when the element's group is among Groups and the trimmed layer name equals
// LayerName exactly, case included.
struct RuleRow {
    unsigned Groups;
    const char* LayerName;
    Action Does;
};

constexpr const char* kBrick = "Brick - outer leaf (BRE)";
constexpr const char* kUnventedRoofCavity = "Clear cavity, unvented (roof)";
constexpr const char* kPlasterboard = "Plasterboard - standard wallboard";
constexpr const char* kStudCavity = "Clear cavity between studs, unvented";
constexpr const char* kBetweenStuds = "Caldura GP between timber studs";

// The first matching row wins, and one name can mean different things by group: "Caldura GP" is
// the solid-wall insulation for elements 10 to 12 and the floor insulation for 19 to 23. A layer
// renamed in the template no longer matches and silently keeps its stored values.
constexpr RuleRow kRules[] = {
    {PitchedOverRafters, "Caldura GP, over rafters", Action::MainInsulation1},
    {kPitchedRoofs, "Caldura GP, between rafters", Action::BetweenRafters},
    {PitchedOverRafters, kUnventedRoofCavity, Action::RoofCavityFixedResistance},
    {PitchedUnderVented | PitchedUnderUnvented, "Caldura GP, under rafters",
     Action::MainInsulation1},
    {PitchedUnderVented, "Clear cavity, vented (roof)", Action::RoofCavity},
    {PitchedUnderUnvented | PitchedWithoutMainLayer, kUnventedRoofCavity, Action::RoofCavity},
    {CeilingOverJoists, "Caldura GP, over joists", Action::MainInsulation1},
    {kPitchedRoofs, "Breather membrane (BS5250)", Action::BreatherMembraneNote},

    {WarmFlatRoof, "Polymeric Single Ply", Action::FlatRoofMembrane},
    {WarmFlatRoof, "Polythene VCL, 1000 gauge", Action::FlatRoofVapourLayer},
    {WarmFlatRoof, "Profiled metal deck with unsealed lapped joints (BS6229)",
     Action::FlatRoofDeck},
    {WarmFlatRoof, kUnventedRoofCavity, Action::FlatRoofCeilingLayer},
    {WarmFlatRoof, kPlasterboard, Action::FlatRoofCeilingLayer},
    {WarmFlatRoof, "Caldura DravDeck", Action::FlatRoofInsulation},
    {WarmFlatRoof, "Caldura GP, fixed below joists", Action::FlatRoofBelowJoists},

    {CeilingBetweenJoists, "Caldura GP, between joists", Action::BetweenJoists},
    {CeilingBetweenJoists, "Caldura GP, fixed below joists", Action::BelowJoists},

    {kCavityWalls, "Clear cavity, unvented (wall)", Action::WallCavity},
    {kCavityWalls | SolidWall | TimberFrame, kBrick, Action::OuterLeaf},
    {kCavityWalls, "Tarnell Cavity", Action::CavityInsulation},
    {kCavityWalls, "Blockwork, lightweight (no data) (BS5250)", Action::InnerLeafBlockwork},
    {kCavityWalls, "Plaster, gypsum (BS5250)", Action::InnerFinishPlaster},
    {kCavityWalls, "Plaster dabs cavity", Action::InnerFinishDabs},

    {SolidWall, "Caldura PL (insulation)", Action::SolidWallInsulation},
    {SolidWall, "Caldura GP", Action::SolidWallInsulation},

    {TimberFrame | TimberFrameCladding, kStudCavity, Action::StudCavity},
    {TimberFrame, kBetweenStuds, Action::BetweenStudsVariable},
    {TimberFrameCladding,
     "Airspace between tiles and roofing felt (inc. resistance of tiles) (BS5250)",
     Action::Weatherboarding},
    {TimberFrameCladding, kBetweenStuds, Action::BetweenStudsCladding},

    {GroundFloor, "Caldura GP", Action::FloorInsulation},
    {ExposedFloor, "Caldura FP", Action::FloorInsulation},
    {GroundFloor, "Caldura FP", Action::FloorFixingsName},
    {kFloors, "Concrete, high density (BS 10456)", Action::FloorSlab},
};

// The over-studs layers differ by element: the sheathing variants are 16 and 17.
const char* OverStudsName(int Element) {
    return Element == 16 || Element == 17 ? "Caldura GP as Sheathing"
                                          : "Caldura GP over timber studs";
}

// Outer-leaf blockwork conductivities by OuterLeafCB (2 and 4 to 9).
struct BlockworkRow {
    int Code;
    double Conductivity;
};
// Code 3 is missing because OuterLeafRule treats it as stone. A code found in neither place keeps
// the brick layer, with only its thickness set.
constexpr BlockworkRow kOuterLeafBlockwork[] = {{2, 0.11}, {4, 0.15}, {5, 0.22}, {6, 0.47},
                                                {7, 0.59}, {8, 1.13}, {9, 0.18}};

// The warm flat roof's membranes by WaterproofMembraneCB: name, thickness, and either a
// conductivity (the resistance worked out from it) or a resistance.
struct MembraneRow {
    int Code;
    const char* Name;
    double Thickness;
    double Conductivity;
    double Resistance;
};
// A conductivity of 0 marks a row whose resistance is used as given. Asphalt has one instead:
// 0.020 m / 1.2 gives about 0.017. A code without a row, such as 4, leaves the template's membrane
// as it is.
constexpr MembraneRow kMembranes[] = {
    {0, "Asphalt", 20, 1.2, 0},
    {1, "Built-up felt", 7.6, 0, 0.04},
    {2, "Torch on felt", 7, 0, 0.04},
    {3, "Single ply membrane", 1.5, 0, 0.01},
};

// The warm flat roof's decks by DeckCB 0 and 1 (2 keeps the deck, 3 removes it).
struct DeckRow {
    int Code;
    const char* Name;
    double Thickness;
    double Conductivity;
};
constexpr DeckRow kDecks[] = {
    {0, "Concrete, high density (2400kg) (BS10456)", 150, 2.0},
    {1, "Plywood (BS10456)", 18, 0.17},
};

// The fixed resistance of the unvented roof cavity over rafters by its thickness t (mm).
double RoofCavityResistance(double Thickness) {
    // The steps are: up to 5 mm 0.11, above 5 up to 10 mm 0.15, between 10 and 25 mm 0.16, and
    // from 25 mm 0.454. The test for 25 must come before the final return, which takes whatever
    // lies between: 12 mm gives 0.16.
    if (Thickness <= 5)
        return 0.11;
    if (Thickness <= 10)
        return 0.15;
    if (Thickness >= 25)
        return 0.454;
    return 0.16;
}

const QString kInstallationNote = QStringLiteral(
    " - Installation should be in accordance with manufacturers instructions and certification");

// The array is taken by reference so that its length is deduced. An unknown code gives null, and
// the callers then skip the change that depends on the row.
template <typename Row, std::size_t N> const Row* FindCode(const Row (&Rows)[N], int Code) {
    const auto it = std::find_if(std::begin(Rows), std::end(Rows),
                                 [Code](const Row& row) { return row.Code == Code; });
    return it == std::end(Rows) ? nullptr : it;
}

// For layers whose resistance is stated instead of worked out. Callers set the thickness first and
// call this afterwards, so that the stated value is the last one written.
void SetResistance(TLayer& Layer, double Resistance) {
    Layer.SetThermalResistance(Resistance, AustralianHeatflowInOutTypes::id_ReturnUK);
}

// The walk over one construction's layers.
class RuleWalk {
public:
    // Holds references to the construction and the inputs, so both must outlive the walk;
    // ApplyWexlowLayerRules uses it up within one expression.
    RuleWalk(TConstruction& Construction, const WexlowInputs& Inputs)
        : c(Construction), in(Inputs), group(GroupOf(Inputs.Element)) {}

    WexlowRuleResult Run() {
        // This must come before the walk: BridgedByRafters reads the rafter width set here, and a
        // cladding rule may later replace the lower bound.
        GroupSettings();
        int i = 1;
        // The first and last layers of the list are never looked at. LayerCount is asked again at
        // each turn because rules insert and remove layers, and Apply returns the next position
        // itself, since a plain increment would skip the layer after a removed one.
        while (i < c.LayerCount() - 1)
            i = Apply(i);
        return result;
    }

private:
    TConstruction& c;
    const WexlowInputs& in;
    unsigned group;
    // A copy of the inputs in which a group may override a value; only BridgedByRafters reads it,
    // the rules read the untouched inputs. It is declared after the reference because members are
    // initialised in that order.
    WexlowInputs args = in;
    WexlowRuleResult result;
    // Set at the first outer-leaf brick layer, so a second layer of that name keeps its template
    // values and gets no render or tiles.
    bool outerLeafDone = false;
    bool solidInsulationDone = false;

    bool is(unsigned Groups) const { return (group & Groups) != 0; }

    // The settings of a whole group, before the walk.
    void GroupSettings() {
        // The insulation over the rafters may not be thinner than the one between them: with 100
        // mm between, the search starts at 100 mm over.
        if (is(PitchedOverRafters))
            result.LowerBound = in.Insulation2;
        // Elements of this group always take joists 50 mm wide, whatever rafter width was given.
        if (is(CeilingBetweenJoists))
            args.RafterWidth = 50;
        // Leaves at least 50 mm of the cavity clear: a 100 mm cavity takes candidates up to 50 mm.
        if (is(CavityWall))
            result.UpperBound = in.WallCavityDepth - 50;
        // Leaves the 10 mm that the WallCavity rule gives this group's clear cavity: a 100 mm
        // cavity takes candidates up to 90 mm.
        if (is(CavityWallPlus))
            result.UpperBound = in.WallCavityDepth - 10;
        // Only element 10 drops the template's fastener values; 11 and 12 share its group and its
        // layer rules but keep them.
        if (in.Element == 10) {
            c.Alpha = 0;
            c.FastenerTC = 0;
            c.Fastenerpm = 0;
            c.mmsquFastenersxArea = 0;
            c.ThermalResistanceOffInsulationLayer = 0;
            c.ThicknessOffInsulationLayer = 0;
        }
        if (is(TimberFrame))
            result.UpperBound = in.StudDepth;
        if (is(kFloors))
            result.LowerBound = 0;
    }

    // The rule of the layer's group and name, if any.
    std::optional<Action> RuleFor(const QString& Name) const {
        // This name depends on the element and not only on the group, so it cannot be a table row
        // and is tested first.
        if (is(TimberFrame | TimberFrameCladding) &&
            Name == QString::fromLatin1(OverStudsName(in.Element)))
            return is(TimberFrame) ? Action::OverStudsVariable : Action::OverStudsCladding;
        for (const RuleRow& rule : kRules)
            if (is(rule.Groups) && Name == QString::fromLatin1(rule.LayerName))
                return rule.Does;
        return std::nullopt;
    }

    // With Recompute false the stored resistance stays. The clear cavities need this, because
    // their resistance does not follow from thickness over conductivity.
    static void Thickness(TLayer& Layer, double mm, bool Recompute = true) {
        Layer.SetmmThickness(mm);
        if (Recompute)
            Layer.ResetThermalResistance(false);
    }

    // Bridged by rafters: the bridge as thick as the layer, between rafters of the given width
    // and spacing, its resistance from its thickness and conductivity.
    void BridgedByRafters(TLayer& Layer) const {
        // The layer's own thickness must already be set, as the bridge copies it. With 600 mm
        // spacing and 50 mm rafters, 550 mm of insulation alternates with 50 mm of timber.
        Layer.BridgeThickness = Layer.GetmmThickness();
        Layer.zNonBridgeWidth = args.RafterSpacing - args.RafterWidth;
        Layer.zBridgeWidth = args.RafterWidth;
        BridgeResistanceFromThickness(Layer);
    }

    static void BridgeResistanceFromThickness(TLayer& Layer) {
        // Millimetres become metres first: a 100 mm bridge with a conductivity of 0.13 has a
        // resistance of 0.1 / 0.13, about 0.77.
        Layer.SetBridgeThResT(Over(Layer.BridgeThickness / 1000, Layer.BridgeLambda));
    }

    // Hands the layer over to the construction's list; the returned pointer is for further changes
    // only and must not be deleted. Layers from Position onwards move up by one, so callers adjust
    // their own index.
    TLayer* Insert(int Position, std::unique_ptr<TLayer> Layer) {
        Layer->OwnerConstruction = &c;
        return InsertLayerAtPosition(c.ConstructionLayers, Position, std::move(Layer));
    }

    // A copy of the layer after it, Mm thick.
    TLayer* CopyAfter(int i, double Mm) {
        // The copy may still carry the name that triggered the rule, so the caller must return i +
        // 2. Returning i + 1 would match the copy, which would be copied again without end.
        TLayer* copy = Insert(i + 1, CopyLayer(*c.Layer(i), &c));
        Thickness(*copy, Mm);
        return copy;
    }

    // The next layer moves into position i, so a rule that only removes returns i to look at it.
    // References to the removed layer must not be used afterwards.
    void Remove(int i) { RemoveLayerAtPosition(c.ConstructionLayers, i); }

    void WarmFlatRoofProduct(TLayer& Layer, int Id) const {
        // The product depends on the thickness, so that must be set before the call. Id 0 at 100
        // mm has conductivity 0.025 and resistance 4.0; at 120 mm it has 0.024 and 5.0.
        const WarmFlatRoofInsulation product =
            getWarmFlatRoofInsulationNameFromID(Id, Layer.GetmmThickness());
        Layer.ChangeName(product.Name);
        Layer.lambda = product.Conductivity;
        Layer.ResetThermalResistance(false);
    }

    // Applies the rule of the layer at i; gives the position of the next layer to look at.
    int Apply(int i) {
        TLayer& layer = *c.Layer(i);
        // Only one rule is applied to a layer per visit, and it is chosen by the name the layer
        // has before the rule changes it.
        const std::optional<Action> rule = RuleFor(layer.LayerName.trimmed());
        if (!rule)
            return i + 1;
        switch (*rule) {
        case Action::MainInsulation1:
            Thickness(layer, in.Insulation1);
            // The search later varies this layer. When several layers of a construction set it,
            // the last one in list order remains.
            result.Variable = &layer;
            break;
        case Action::BetweenRafters:
            Thickness(layer, in.Insulation2);
            BridgedByRafters(layer);
            break;
        case Action::RoofCavityFixedResistance:
        case Action::RoofCavity: {
            // The cavity is what the insulation leaves of the rafter depth: 150 mm rafters with
            // 100 mm give 50 mm, and with 175 mm the result is held at 0. The stored resistance
            // stays unless the fixed one is set below, which for 50 mm is 0.454.
            Thickness(layer, std::max(0.0, in.RafterDepth - in.Insulation2), false);
            BridgedByRafters(layer);
            if (*rule == Action::RoofCavityFixedResistance)
                SetResistance(layer, RoofCavityResistance(layer.GetmmThickness()));
            break;
        }
        case Action::BreatherMembraneNote:
            layer.ChangeName(layer.LayerName + kInstallationNote);
            break;
        case Action::FlatRoofMembrane:
            // With a conductivity the resistance is worked out after the new thickness is in
            // place; without one the row's resistance is written directly.
            if (const MembraneRow* row = FindCode(kMembranes, in.WaterproofMembrane)) {
                layer.ChangeName(QString::fromLatin1(row->Name));
                layer.SetmmThickness(row->Thickness);
                if (row->Conductivity > 0) {
                    layer.lambda = row->Conductivity;
                    layer.ResetThermalResistance(false);
                } else {
                    SetResistance(layer, row->Resistance);
                }
            }
            break;
        case Action::FlatRoofVapourLayer:
            // Insulation id 4 goes without this vapour layer; the FlatRoofInsulation rule puts a
            // plywood layer before it instead.
            if (in.Insulation1Id == 4) {
                Remove(i);
                return i;
            }
            // Asphalt and the two felts (0 to 2) take a bitumen felt. Single ply (3) keeps the
            // template's layer, and 4 writes the polythene values out in full. The layer type is
            // set too, because the change can turn a membrane into a normal layer.
            if (in.WaterproofMembrane >= 0 && in.WaterproofMembrane <= 2) {
                layer.ChangeName(QStringLiteral("Roofing felt laid in bitumen (BS5250)"));
                layer.LayerType = LayerTypes::id_Normal;
                layer.SetmmThickness(2);
                SetResistance(layer, 0.007);
            } else if (in.WaterproofMembrane == 4) {
                layer.ChangeName(QStringLiteral("Polythene VCL, 1000 gauge"));
                layer.LayerType = LayerTypes::id_Membrane;
                layer.SetmmThickness(0);
                SetResistance(layer, 0);
            }
            break;
        case Action::FlatRoofDeck:
            if (in.Deck == 3) {
                Remove(i);
                return i;
            }
            // Conductivity and thickness are both set before the resistance is worked out: the
            // concrete deck gives 0.150 / 2.0 = 0.075.
            if (const DeckRow* row = FindCode(kDecks, in.Deck)) {
                layer.ChangeName(QString::fromLatin1(row->Name));
                layer.LayerType = LayerTypes::id_Normal;
                layer.SetmmThickness(row->Thickness);
                layer.lambda = row->Conductivity;
                layer.ResetThermalResistance(false);
            }
            break;
        case Action::FlatRoofCeilingLayer:
            // The cavity and the plasterboard below it both have this rule. Each is removed on its
            // own visit, which works because returning i looks at the layer that moved up.
            if (in.Ceiling == 0) {
                Remove(i);
                return i;
            }
            break;
        case Action::FlatRoofInsulation: {
            // The thickness comes first because the product's conductivity can depend on it.
            layer.SetmmThickness(in.Insulation1);
            WarmFlatRoofProduct(layer, in.Insulation1Id);
            result.Variable = &layer;
            if (in.Insulation1Id == 4) {
                // The plywood takes the insulation's position and pushes it to i + 1, so i moves
                // along to keep pointing at the insulation.
                Insert(i, MakeFirmLayer(FirmLayer::MerrowPlywood));
                ++i;
            }
            // With the insulation at 3 and both ids 4, the order becomes plywood 3, insulation 4,
            // plywood 5, second insulation 6, and the walk goes on at 7. The second insulation
            // starts as a copy of the first, then takes its own thickness and product; only the
            // first is varied by the search.
            if (in.Insulation2 >= 1) {
                int at = i + 1;
                if (in.Insulation2Id == 4) {
                    Insert(at, MakeFirmLayer(FirmLayer::MerrowPlywood));
                    ++at;
                }
                TLayer* second = Insert(at, CopyLayer(*c.Layer(i), &c));
                second->SetmmThickness(in.Insulation2);
                WarmFlatRoofProduct(*second, in.Insulation2Id);
                return at + 1;
            }
            break;
        }
        case Action::FlatRoofBelowJoists:
            // The name comes straight from the inputs here, not from the product lookup used above
            // the deck.
            layer.ChangeName(in.Insulation2Name);
            Thickness(layer, in.Insulation2);
            break;
        case Action::BetweenJoists:
            Thickness(layer, in.Insulation1);
            BridgedByRafters(layer);
            // The joist bridge set just above uses the 50 mm width from GroupSettings, not the
            // width in the inputs.
            result.Variable = &layer;
            break;
        case Action::BelowJoists:
            Thickness(layer, in.Insulation2);
            break;
        case Action::WallCavity:
            if (is(CavityWallPlus)) {
                layer.SetmmThickness(10);
                SetResistance(layer, 0.363);
            } else {
                // A 100 mm cavity with 50 mm of insulation and no second layer leaves 50 mm; the
                // template's stored resistance is kept.
                Thickness(layer, in.WallCavityDepth - (in.Insulation1 + in.Insulation2), false);
            }
            break;
        case Action::OuterLeaf:
            if (!outerLeafDone) {
                outerLeafDone = true;
                return OuterLeafRule(i);
            }
            break;
        case Action::CavityInsulation:
            if (is(CavityWallPlus))
                layer.ChangeName(QStringLiteral("Tarnell +"));
            Thickness(layer, in.Insulation1);
            layer.BridgeThickness = in.Insulation1;
            // Only the first layer is varied by the search. The second, added from 1 mm upwards,
            // keeps its thickness, and i + 2 steps over it.
            result.Variable = &layer;
            if (in.Insulation2 >= 1) {
                CopyAfter(i, in.Insulation2)->BridgeThickness = in.Insulation2;
                return i + 2;
            }
            break;
        case Action::InnerLeafBlockwork:
            layer.ChangeName(QStringLiteral("Blockwork"));
            // The conductivity must be set before Thickness, which works out the resistance from
            // it: 100 mm at 0.15 gives about 0.67.
            layer.lambda = in.InnerLeafConductivity;
            Thickness(layer, in.InnerLeafThickness);
            break;
        case Action::InnerFinishPlaster:
            // The plaster is replaced by two layers, dabs at i and plasterboard at i + 1, and the
            // walk continues after both. The removed layer's reference is dead from the first step
            // on.
            if ((in.Element == 8 || in.Element == 26) && in.InnerFinish == 1) {
                Remove(i);
                Insert(i, MakeFirmLayer(FirmLayer::PlasterDabs));
                Insert(i + 1,
                       MakeFirmLayer(FirmLayer::Plasterboard, in.Element == 26 ? 0.19 : 0.21));
                return i + 2;
            }
            break;
        case Action::InnerFinishDabs:
            if ((in.Element == 9 || in.Element == 26) && in.InnerFinish == 2) {
                Remove(i);
                // The dabs are gone, so the board behind them now sits at i and goes as well. The
                // test keeps the last entry of the list from being removed when nothing else
                // follows the dabs.
                if (i < c.LayerCount() - 1)
                    Remove(i);
                Insert(i, MakeFirmLayer(FirmLayer::GypsumPlaster));
                return i + 1;
            }
            break;
        case Action::SolidWallInsulation:
            // Two layer names lead here. Whichever layer comes first in the list takes the
            // thickness and becomes the variable one; later ones stay as stored.
            if (!solidInsulationDone) {
                solidInsulationDone = true;
                Thickness(layer, in.Insulation1);
                layer.BridgeThickness = in.Insulation1;
                result.Variable = &layer;
            }
            break;
        case Action::StudCavity: {
            // Studs of 140 mm with 120 mm of insulation leave 20 mm and resistance 0.18; with 100
            // mm they leave 40 mm and 0.665. When the insulation fills the studs the cavity is
            // removed, so no layer of 0 mm remains with a resistance.
            const double mm = std::max(0.0, in.StudDepth - in.Insulation1);
            if (mm <= 0) {
                Remove(i);
                return i;
            }
            layer.SetmmThickness(mm);
            layer.BridgeThickness = mm;
            SetResistance(layer, mm < 25 ? 0.18 : 0.665);
            break;
        }
        case Action::OverStudsVariable:
            Thickness(layer, in.Insulation2);
            layer.BridgeThickness = in.Insulation2;
            // The bridge resistance must follow the bridge thickness set on the line before, as it
            // is worked out from it.
            BridgeResistanceFromThickness(layer);
            result.Variable = &layer;
            break;
        case Action::BetweenStudsVariable:
            Thickness(layer, in.Insulation1);
            result.Variable = &layer;
            break;
        case Action::Weatherboarding:
            if (in.OuterFinish == 2)
                layer.ChangeName(QStringLiteral("Weatherboarding"));
            break;
        case Action::BetweenStudsCladding:
            // Without insulation between the studs the layer goes and the layer over them may have
            // any thickness from 0. Otherwise that layer must be at least as thick: 90 mm between
            // the studs makes the lower bound 90.
            if (in.Insulation1 <= 0) {
                result.LowerBound = 0;
                Remove(i);
                return i;
            }
            result.LowerBound = in.Insulation1;
            Thickness(layer, in.Insulation1);
            break;
        case Action::OverStudsCladding:
            Thickness(layer, in.Insulation2);
            result.Variable = &layer;
            break;
        case Action::FloorInsulation:
            // The exposed floor's insulation is itself the "Caldura FP" layer. As a layer gets
            // only one rule, the renaming is done here, and before the copy below so that a second
            // layer carries the new name too.
            if (is(ExposedFloor))
                FloorFixingsName(layer);
            Thickness(layer, in.Insulation1);
            // Of the ground floors only element 23 has its insulation's bridge brought to the new
            // thickness.
            if (in.Element == 23) {
                layer.BridgeThickness = in.Insulation1;
                BridgeResistanceFromThickness(layer);
            }
            result.Variable = &layer;
            if (in.Insulation2 > 0) {
                CopyAfter(i, in.Insulation2);
                return i + 2;
            }
            break;
        case Action::FloorFixingsName:
            FloorFixingsName(layer);
            break;
        case Action::FloorSlab:
            Thickness(layer, in.SlabThickness);
            break;
        }
        return i + 1;
    }

    static void FloorFixingsName(TLayer& Layer) {
        // The test is needed because the insulation rule calls this as well; a name already
        // extended no longer equals the short one and is not extended twice.
        if (Layer.LayerName == QStringLiteral("Caldura FP"))
            Layer.ChangeName(
                QStringLiteral("Caldura FP (assumed fixed using thermally broken fixings)"));
    }

    // The outer leaf at i: thickness, then stone, blockwork or the brick kept, then the render or
    // the tiles outside it. Gives the position after the leaf.
    int OuterLeafRule(int i) {
        TLayer& leaf = *c.Layer(i);
        const double mm = in.OuterLeafThickness;
        // The thickness is set for every kind of leaf, the unchanged brick included.
        leaf.SetmmThickness(mm);
        if (in.OuterLeaf == 3) {
            leaf.ChangeName(QStringLiteral("Stone"));
            leaf.lambda = 2.0;
            leaf.BridgeThickness = mm;
            leaf.SetBridgeType(0);
        } else if (const BlockworkRow* row = FindCode(kOuterLeafBlockwork, in.OuterLeaf)) {
            leaf.ChangeName(QStringLiteral("Blockwork"));
            leaf.lambda = row->Conductivity;
            leaf.ResetThermalResistance(false);
            // Mortar joints both ways: blocks of 440 by 215 mm with 10 mm joints.
            leaf.SetBridgeType(2);
            // The joint runs through the whole leaf: at 100 mm its resistance is 0.1 / 0.94, about
            // 0.11, beside about 0.67 for blocks with conductivity 0.15.
            leaf.BridgeThickness = mm;
            leaf.zNonBridgeHeight = 215;
            leaf.zNonBridgeWidth = 440;
            leaf.zBridgeWidth = 10;
            leaf.BridgeLambda = 0.94;
            leaf.SetBridgeThResT((mm / 1000) / 0.94);
        }
        // Walls are listed from the outside inwards, so inserting at i puts the finish outside the
        // leaf and moves the leaf to i + 1. Returning i + 2 goes on behind the leaf; finishes
        // other than 2 and 3 add nothing.
        if (in.OuterFinish == 2) {
            Insert(i, MakeFirmLayer(FirmLayer::Render));
            return i + 2;
        }
        if (in.OuterFinish == 3) {
            Insert(i, MakeFirmLayer(FirmLayer::TilesOnBattens));
            return i + 2;
        }
        return i + 1;
    }
};

} // namespace

// The result's Variable points into the construction's own list and is valid only while that layer
// stays there. It is whatever the result starts with when no insulation rule matched.
WexlowRuleResult ApplyWexlowLayerRules(TConstruction& Construction, const WexlowInputs& Inputs) {
    return RuleWalk(Construction, Inputs).Run();
}

bool WarmFlatRoofCandidateQualifies(int Id, int Membrane) {
    // Pairs each insulation with the membranes it may lie under: membrane 3 accepts ids 0, 2 and
    // 4, membrane 0 only id 0. Id 3 and membrane 4 are accepted in no pairing.
    switch (Id) {
    case 0:
        return Membrane >= 0 && Membrane <= 3;
    case 1:
        return Membrane == 2;
    case 2:
        return Membrane == 3;
    case 4:
        return Membrane == 1 || Membrane == 3;
    default:
        return false;
    }
}

QString WexlowTargetSearch(TConstruction& Construction, const WexlowRuleResult& Rules,
                           const WexlowInputs& Inputs, const QString& AllInsulations,
                           double Target) {
    // Each candidate is written into this layer and not undone, so the construction is left with
    // the values of the last one calculated.
    TLayer* variable = Rules.Variable;
    QStringList kept;
    if (!variable)
        return {};
    for (const QString& candidate : AllInsulations.split(u'|', Qt::SkipEmptyParts)) {
        // A candidate reads "id^thickness^name"; a field missing at the end comes back empty.
        const QStringList fields = candidate.split(u'^');
        const QString idText = fields.value(0);
        const QString thicknessText = fields.value(1);
        const QString name = fields.value(2);
        bool ok = false;
        const double thickness = thicknessText.trimmed().toDouble(&ok);
        // Both bounds are allowed thicknesses: with an upper bound of 50, a 50 mm candidate is
        // tried and a 60 mm one skipped. A thickness that is not a number drops the candidate.
        if (!ok || thickness < Rules.LowerBound || thickness > Rules.UpperBound)
            continue;
        const int id = idText.trimmed().toInt();
        // Only the warm flat roof changes product with the id. For other elements the candidate
        // supplies just a thickness, and its id and name are passed through to the result.
        if (Inputs.Element == 4) {
            if (!WarmFlatRoofCandidateQualifies(id, Inputs.WaterproofMembrane))
                continue;
            const WarmFlatRoofInsulation product =
                getWarmFlatRoofInsulationNameFromID(id, thickness);
            variable->ChangeName(product.Name);
            variable->lambda = product.Conductivity;
        }
        // Thickness, and for the flat roof conductivity, must be in place before the resistances
        // are worked out, and those before the U-value is calculated.
        variable->SetmmThickness(thickness);
        variable->ResetThermalResistance(false);
        variable->SetBridgeThResT(Over(variable->BridgeThickness / 1000, variable->BridgeLambda));
        CalculateUvalue(Construction, false);
        const double uvalue = RoundUvalue(false, Construction.getCombinedMethodUvalue());
        // The rounded value is compared, so a candidate slightly above the target passes when it
        // rounds down to it. The four texts go into one arg call, so a percent sign in a product
        // name is not taken for a placeholder.
        if (uvalue <= Target)
            kept << QStringLiteral("%1^%2^%3^%4")
                        .arg(idText, thicknessText, name, QString::number(uvalue, 'f', 2));
    }
    return kept.join(u'|');
}
