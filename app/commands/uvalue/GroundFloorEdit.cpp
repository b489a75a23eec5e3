/*
 * Lets the user edit a ground floor through one of two dialogs and writes the result to the
 * construction. EditGroundFloor picks the dialog by region and element; on the Australian path the
 * stored numbers become texts, the dialog edits that copy, and acceptance parses them back,
 * rebuilds the air film layer and sets the ground resistances.
 */
#include "app/commands/uvalue/GroundFloorEdit.h"

#include "core/Common.h"
#include "uvalue/model/TConstruction.h"
#include "uvalue/model/TLayer.h"

namespace {

bool UsesAustralianSuspendedFloor(const TConstruction& Construction, UElementTypes Element) {
    const UValueRegions region = Construction.ConstructionProjectRegion;
    return (region == UValueRegions::id_Australia_UvalueRegion ||
            region == UValueRegions::id_NewZealand_UvalueRegion) &&
           Element == UElementTypes::id_USuspendedGroundFloor;
}

QString Res(double Value) {
    return QString::asprintf("%0.3f", Value);
}

} // namespace

AuzGroundFloorValues AuzGroundFloorValuesOf(const TConstruction& Construction) {
    AuzGroundFloorValues values;
    // The order of these four texts is the one ApplyAuzGroundFloorValues reads back by index.
    values.Resistances = {Res(Construction.AuzOutwardSubfloorAirfilmResistance),
                          Res(Construction.AuzInwardSubfloorAirfilmResistance),
                          Res(Construction.AuzOutwardGroundResistance),
                          Res(Construction.AuzIntwardGroundResistance)};
    values.Vented = static_cast<int>(Construction.AuzVentedGroundFloor);
    values.Emissivity = static_cast<int>(Construction.AuzEmmGroundFloorCavity);
    return values;
}

void ApplyAuzGroundFloorValues(TConstruction& Construction, const AuzGroundFloorValues& Values) {
    Construction.AuzOutwardSubfloorAirfilmResistance = StrToReal(Values.Resistances[0]);
    Construction.AuzInwardSubfloorAirfilmResistance = StrToReal(Values.Resistances[1]);
    Construction.AuzOutwardGroundResistance = StrToReal(Values.Resistances[2]);
    Construction.AuzIntwardGroundResistance = StrToReal(Values.Resistances[3]);
    // A number other than 1 or 2 becomes the undefined enumerator, so no stray radio value is cast
    // into the model.
    Construction.AuzVentedGroundFloor = Values.Vented == 1 || Values.Vented == 2
                                            ? static_cast<AuzVentedGroundFloorTypes>(Values.Vented)
                                            : AuzVentedGroundFloorTypes::id_UndefinedVented;
    Construction.AuzEmmGroundFloorCavity =
        Values.Emissivity == 1 || Values.Emissivity == 2
            ? static_cast<AuzEmmGroundFloorCavityTypes>(Values.Emissivity)
            : AuzEmmGroundFloorCavityTypes::id_UndefinedAuzEmmGroundFloorCavity;
    // Clearing comes first because the insert position below is taken from the layer count that
    // remains.
    Construction.ClearAuzSubFloorAirFilm();
    TLayerCarriedInputs carried;
    carried.TLayer_AustralianProductCB = true;
    carried.TLayer_InwardThermalResistance = Construction.AuzInwardSubfloorAirfilmResistance;
    carried.TLayer_OutwardThermalResistance = Construction.AuzOutwardSubfloorAirfilmResistance;
    const TLayer airFilm(
        TLayerCreationArgs{.NewName = QStringLiteral("Subfloor Air Film"),
                           .NewResistance = Construction.AuzOutwardSubfloorAirfilmResistance,
                           .NewLayerType = LayerTypes::id_AuzSubfloorAirFilm},
        carried);
    Construction.AddLayer(Construction.ConstructionLayers.count() - 1, false, airFilm);
    // The -1 arguments leave the outside surface resistances as they are; the first and third set
    // the last layer's outward and inward values.
    Construction.SetSurfRes(Construction.AuzOutwardGroundResistance, -1,
                            Construction.AuzIntwardGroundResistance, -1);
}

int EditGroundFloor(TConstruction* Construction, UElementTypes Element,
                    GroundFloorDialogs& Dialogs) {
    if (!Construction)
        return id_GroundFloorCancelled;
    if (!UsesAustralianSuspendedFloor(*Construction, Element)) {
        // The dialog receives just the construction, so the requested element is lent to it and
        // the old one restored, whether accepted or cancelled.
        const UElementTypes kept = Construction->ConstructionElement;
        Construction->ConstructionElement = Element;
        const GroundFloorDialogs::Answer answer = Dialogs.RunGroundFloorDialog(*Construction);
        Construction->ConstructionElement = kept;
        return answer == GroundFloorDialogs::Answer::Accepted ? id_GroundFloorStandard
                                                              : id_GroundFloorCancelled;
    }
    // The dialog works on this copy, so cancelling leaves the construction untouched.
    AuzGroundFloorValues values = AuzGroundFloorValuesOf(*Construction);
    if (!Dialogs.RunAustralianGroundFloor(values))
        return id_GroundFloorCancelled;
    ApplyAuzGroundFloorValues(*Construction, values);
    return id_GroundFloorAustralian;
}
