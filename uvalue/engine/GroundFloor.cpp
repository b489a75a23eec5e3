#include "uvalue/engine/GroundFloor.h"

#include "core/Common.h"
#include "uvalue/model/TConstruction.h"

#include <cmath>
#include <numbers>

// BS EN ISO 13370. Lengths in metres (the edge-insulation thickness and
// width or depth are entered in mm), conductivities in W/mK, resistances in
// m²K/W. Every division goes through Over, so a missing input gives a 0 term
// rather than a failure.

namespace {

constexpr double pi = std::numbers::pi;

// Surface resistances that the formulas add for the ground below the floor
// and for the faces of a basement: internal surface with downward heat flow,
// internal surface with horizontal heat flow, external surface.
constexpr double GroundSurfaceResistance = 0.17;
constexpr double HorizontalInternalSurfaceResistance = 0.13;
constexpr double ExternalSurfaceResistance = 0.04;

// Transmittance of a slab on the ground of characteristic dimension B′ and
// total equivalent thickness d: the formula for a poorly insulated floor
// while B′ > d, otherwise that for a well-insulated one. A logarithm of a
// value that is not above 0 gives 0.
double SlabTransmittance(double lambda, double BDash, double d) {
    if (BDash > d) {
        const double argument = Over(pi * BDash, d) + 1;
        if (!(argument > 0))
            return 0;
        return Over(2 * lambda, pi * BDash + d) * std::log(argument);
    }
    return Over(lambda, 0.457 * BDash + d);
}

double BasementWallUvalue(TConstruction& Construction, double Rsi, double Rse, double Rtotal) {
    const double lambda = Construction.EarthConductivity;
    const double z = Construction.MeterFloorHeightAboveExtGround;
    // The edge-insulation thickness and conductivity hold the insulation
    // that sets the equivalent thickness of the basement floor.
    const double dn = Construction.EIInsulationThickness / 1000;
    double dt =
        Construction.WallThickness + lambda * (Over(dn, Construction.EIInsulationConductivity) +
                                               GroundSurfaceResistance + ExternalSurfaceResistance);
    const double dw = lambda * (Rtotal - (Rsi + Rse) + HorizontalInternalSurfaceResistance +
                                ExternalSurfaceResistance);
    if (dt > dw)
        dt = dw;
    Construction.GroundFloor_dt = dt;
    return Over(2 * lambda, pi * z) * (1 + 0.5 * Over(dt, dt + z)) * std::log(Over(z, dw) + 1);
}

double BasementFloorUvalue(TConstruction& Construction, double Rsi, double Rse, double Rtotal) {
    const double lambda = Construction.EarthConductivity;
    const double z = Construction.MeterFloorHeightAboveExtGround;
    const double dt =
        Construction.WallThickness +
        lambda * (Rtotal + GroundSurfaceResistance - (Rsi + Rse) + ExternalSurfaceResistance);
    const double BDash = Over(2, Construction.FloorPOverA);
    Construction.GroundFloor_BDashz = BDash;
    Construction.GroundFloor_dt = dt;
    return SlabTransmittance(lambda, BDash, dt + z / 2);
}

double FloorUvalue(TConstruction& Construction, AustralianHeatflowInOutTypes Direction, double Rsi,
                   double Rse, double Rtotal) {
    const double lambda = Construction.EarthConductivity;
    const double w = Construction.WallThickness;
    const double Rf = Rtotal - (Rsi + Rse);
    const double BDash = Over(2, Construction.FloorPOverA);
    Construction.GroundFloor_BDashz = BDash;

    double U = 0;
    if (Construction.GroundFloorType == GroundFloorTypes::id_SolidFloor) {
        const double dt = w + lambda * (Rsi + Rf + Rse);
        U = SlabTransmittance(lambda, BDash, dt);
    } else {
        // Suspended floor: the ground below the underfloor space, the heat
        // lost through the underfloor walls and by ventilation of the space,
        // and the floor deck itself in series.
        const double dg =
            w + lambda * (Rsi + Construction.zSuspendedGroundFloorSubfloorGroundSurfaceResistance +
                          Construction.ResistanceOfInsulationOnGroundRg);
        const double Ug = SlabTransmittance(lambda, BDash, dg);
        const double Ux = Over(2 * Construction.MeterFloorHeightAboveExtGround *
                                   Construction.UnderfloorWallUvalue,
                               BDash) +
                          Over(1450 * Construction.VentOpening * Construction.AverageWindSpeed *
                                   Construction.WindShieldFactor,
                               BDash);
        Construction.GroundFloor_dg = dg;
        Construction.GroundFloor_Ug = Ug;
        Construction.GroundFloor_Ux = Ux;
        U = Over(1, Over(1, Ug + Ux) + Construction.CalculatedFloorDeckResistance);
    }

    const double edge = EdgeInsulationFactor(Construction, Direction, Rf);
    Construction.GroundFloor_EdgeReductionFactor = edge;
    if (Construction.EdgeInsulationType != EdgeInsulationTypes::id_NoEdgeInsulation)
        U -= Over(2 * edge, BDash);
    return U;
}

} // namespace

double CalculateGroundFloorUvalue(TConstruction& Construction,
                                  AustralianHeatflowInOutTypes Direction, double Rtotal) {
    const double Rsi = Construction.getInternalSurfaceResistance(Direction);
    const double Rse = Construction.zgetExternalSurfaceResistance(Direction);
    double U = 0;
    switch (Construction.ConstructionElement) {
    case UElementTypes::id_BasementWall:
        U = BasementWallUvalue(Construction, Rsi, Rse, Rtotal);
        break;
    case UElementTypes::id_BasementFloor:
        U = BasementFloorUvalue(Construction, Rsi, Rse, Rtotal);
        break;
    default:
        U = FloorUvalue(Construction, Direction, Rsi, Rse, Rtotal);
        break;
    }
    Construction.GroundFloor_GroundFloorUvalue = U;
    return U;
}

double EdgeInsulationFactor(TConstruction& Construction, AustralianHeatflowInOutTypes Direction,
                            double Rf) {
    const double lambda = Construction.EarthConductivity;
    const double dt =
        Construction.WallThickness +
        lambda * (Construction.getInternalSurfaceResistance(Direction) +
                  Construction.zSuspendedGroundFloorSubfloorGroundSurfaceResistance + Rf);
    Construction.GroundFloor_dt = dt;
    // d′: the extra equivalent thickness the edge insulation gives.
    const double dn = Construction.EIInsulationThickness / 1000;
    const double dDash = lambda * Over(dn, Construction.EIInsulationConductivity) - dn;
    Construction.GroundFloor_ddash = dDash;

    double D = Construction.EIInsulationWidthDepth / 1000;
    switch (Construction.EdgeInsulationType) {
    case EdgeInsulationTypes::id_HorizEdgeInsulation:
        break;
    case EdgeInsulationTypes::id_VertEdgeInsulation:
        // Vertical insulation of depth D acts like horizontal insulation of
        // width 2D.
        D *= 2;
        break;
    default:
        return 0;
    }
    const double withoutInsulation = Over(D, dt) + 1;
    const double withInsulation = Over(D, dt + dDash) + 1;
    // Inputs that put a logarithm's argument at or below 0 (an edge layer far
    // thicker than the floor's equivalent thickness with no conductivity
    // given) describe no edge insulation the formula covers: no edge term.
    if (!(withoutInsulation > 0 && withInsulation > 0))
        return 0;
    return lambda / pi * (std::log(withoutInsulation) - std::log(withInsulation));
}
