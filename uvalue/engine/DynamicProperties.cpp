#include "uvalue/engine/DynamicProperties.h"

#include "core/Common.h"
#include "core/ComplexArithmetic.h"
#include "core/text/NumberFormat.h"
#include "uvalue/engine/PassView.h"
#include "uvalue/model/TConstruction.h"
#include "uvalue/texts/UvalueVocabulary.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {

constexpr double pi = std::numbers::pi;
constexpr double Period = 86400; // one day, s

// Layers that store no heat and enter the construction matrix with their
// resistance alone.
bool IsAirLayer(LayerTypes Type) {
    switch (Type) {
    case LayerTypes::id_UnVentedClearCavityz:
    case LayerTypes::id_ExtAirSurface:
    case LayerTypes::id_IntAirSurface:
    case LayerTypes::id_LoftSpace:
    case LayerTypes::id_BridgedCavity:
    case LayerTypes::id_VentedClearCavityz:
    case LayerTypes::id_VentedClearCavity6946_2007:
    case LayerTypes::id_SlightlyVentedCavity6946_2007:
        return true;
    default:
        return false;
    }
}

ComplexNumber Complex(double Re, double Im) {
    ComplexNumber z;
    MakeComplex(z, Re, Im);
    return z;
}

// [1 −R; 0 1]
ComplexMatrix ResistanceMatrix(double R) {
    return {Complex(1, 0), Complex(-R, 0), Complex(0, 0), Complex(1, 0)};
}

// The heat-transfer matrix of one layer for a daily cycle. A homogeneous
// layer of thickness d, conductivity λ and volumetric heat capacity ρc has,
// with ξ = d / δ and the periodic penetration depth δ = √(λT / (πρc)),
//   a = d = cosh ξ cos ξ + i sinh ξ sin ξ
//   b = −δ / (2λ) × (sinh ξ cos ξ + cosh ξ sin ξ + i (cosh ξ sin ξ − sinh ξ cos ξ))
//   c = −λ / δ × (sinh ξ cos ξ − cosh ξ sin ξ + i (sinh ξ cos ξ + cosh ξ sin ξ)).
ComplexMatrix LayerMatrix(const TLayer& Layer, AustralianHeatflowInOutTypes Direction,
                          const UvalueOptions& Options, const LayerPassState& State) {
    if (IsAirLayer(State.Type))
        return ResistanceMatrix(Layer.GetUNRoundedThermalResistance(Direction, Options, State));

    const double d = Layer.GetmmThickness() / 1000;
    const double lambda = Layer.Getlambda(Options, State);
    const double xi =
        std::sqrt(Over(d * d * pi * Layer.Density * Layer.SpecificHeatCapacity, lambda * Period));
    // A layer without heat capacity (no density or specific heat given) or
    // with a ξ too small for the periodic terms to be divided out is the pure
    // resistance those terms tend to as ξ goes to 0; through Over they would
    // give b = 0 and drop the layer's resistance from the construction.
    if (Over(1, 4 * lambda * xi) == 0)
        return ResistanceMatrix(Layer.GetUNRoundedThermalResistance(Direction, Options, State));

    const double ePlus = std::exp(xi);
    const double eMinus = std::exp(-xi);
    const double ch = (ePlus + eMinus) / 2;
    const double sh = (ePlus - eMinus) / 2;
    const double co = std::cos(xi);
    const double si = std::sin(xi);

    ComplexMatrix m;
    m.a = Complex(ch * co, sh * si);
    m.d = m.a;
    const double bScale = -Over(d, 4 * lambda * xi);
    m.b = Complex(bScale * 2 * (sh * co + ch * si), bScale * 2 * (ch * si - sh * co));
    const double cScale = -Over(lambda * xi, 2 * d);
    m.c = Complex(cScale * 2 * (sh * co - ch * si), cScale * 2 * (sh * co + ch * si));
    return m;
}

void CalculateMatrices(TConstruction& Construction, AustralianHeatflowInOutTypes Direction,
                       const PassView& Layers) {
    const int count = Construction.LayerCount();
    if (count == 0) {
        Construction.Admitance = 0;
        Construction.DecrementFactor = 0;
        Construction.DecrementDelay = 0;
        return;
    }
    for (int i = 0; i < count; ++i) {
        TLayer& layer = *Construction.Layer(i);
        layer.MvaluesMatrix = LayerMatrix(layer, Direction, Layers.Options(), Layers.At(i));
    }

    // Z = M(last) × ... × M(0): position 0, the external-surface layer, is
    // the right-hand face of the product and the last position the left one.
    ComplexMatrix Z = Construction.Layer(count - 1)->MvaluesMatrix;
    for (int i = count - 2; i >= 0; --i) {
        const TLayer& layer = *Construction.Layer(i);
        Z = ComplexMatrixMultiply(Z, layer.MvaluesMatrix);
        if (Layers.At(i).Type == LayerTypes::id_ExtAirSurface)
            break;
    }

    // The admittance of the left-hand face is |d / b|, that of the
    // right-hand face |a / b|. Walls and roofs end with their inside surface,
    // floor-ordered elements start with it.
    const bool insideFirst = IsFloorOrderedElement(Construction.ConstructionElement);
    Construction.Admitance = ComplexModulus(ComplexDivide(insideFirst ? Z.a : Z.d, Z.b));

    // Periodic transmittance relative to the steady one: −1 / (U b).
    const double U = Construction.getOldUvalue();
    const ComplexNumber B =
        ComplexDivide(Complex(-1, 0), Complex(U * Z.b.RealPart, U * Z.b.ImaginaryPart));
    Construction.DecrementFactor = ComplexModulus(B);
    Construction.DecrementDelay = ComplexArgument(B) * 12 / pi;
}

// Areal heat capacity from the inside face by the effective-thickness rule:
// the layers up to 100 mm, half the construction's thickness, or the first
// insulation layer, whichever comes first.
void CalculateKappa(TConstruction& Construction, const PassView& Layers) {
    const int count = Construction.LayerCount();
    for (int i = 0; i < count; ++i) {
        TLayer& layer = *Construction.Layer(i);
        layer.HeatCapacity = 0;
        layer.ThicknessBelow100mm = 0;
    }
    const double half = Construction.GetTotalThickness(false) / 2;
    double accumulated = 0; // mm walked
    double kappa = 0;
    bool insulationMet = false;

    const bool insideFirst = IsFloorOrderedElement(Construction.ConstructionElement);
    const int interiorCount = std::max(count - 2, 0);
    for (int step = 0; step < interiorCount; ++step) {
        if (accumulated >= 100 || accumulated >= half)
            break;
        const int position = insideFirst ? 1 + step : count - 2 - step;
        TLayer& layer = *Construction.Layer(position);
        const LayerPassState& state = Layers.At(position);
        const LayerTypes type = state.Type;
        if (type == LayerTypes::id_Membrane || type == LayerTypes::id_LoftSpace ||
            type == LayerTypes::id_VariableLayer)
            continue;
        if (layer.Getlambda(Layers.Options(), state) - 0.08 <= 0.0001) {
            insulationMet = true;
            break;
        }
        const double thickness = layer.GetmmThickness();
        layer.ThicknessBelow100mm = std::min(100 - accumulated, thickness);
        layer.HeatCapacity = layer.Density * layer.SpecificHeatCapacity * layer.ThicknessBelow100mm;
        kappa += layer.HeatCapacity;
        accumulated += thickness;
    }

    if (accumulated >= 100)
        Construction.KappaMLimitingCondition = 0;
    else if (accumulated >= half)
        Construction.KappaMLimitingCondition = 1;
    else if (insulationMet)
        Construction.KappaMLimitingCondition = 2;
    else
        Construction.KappaMLimitingCondition = -1;
    // ρ (kg/m³) × c (J/kgK) × thickness (mm) is 1000 × J/m²K.
    Construction.Kappam = kappa * 1e-6;
}

} // namespace

void CalculateDynamicProperties(TConstruction& Construction,
                                AustralianHeatflowInOutTypes Direction) {
    CalculateDynamicProperties(Construction, Direction, PassView::AsTheyStand(Construction));
}

void CalculateDynamicProperties(TConstruction& Construction, AustralianHeatflowInOutTypes Direction,
                                const PassView& Layers) {
    CalculateMatrices(Construction, Direction, Layers);
    CalculateKappa(Construction, Layers);
}

QString getAdmittanceStr(const TConstruction& Construction) {
    return QStringLiteral(
               "Admittance : %1 W/m²K    Decrement : %2 factor    Decrement delay : %3 hours")
        .arg(FormatFixed(Construction.Admitance, 2), FormatFixed(Construction.DecrementFactor, 2),
             FormatFixed(Construction.DecrementDelay, 2));
}

QString getKappamStr(const TConstruction& Construction) {
    return QStringLiteral("Kappa m: %1 kJ/m²K").arg(FormatFixed(Construction.Kappam, 1));
}
