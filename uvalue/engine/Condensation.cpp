#include "uvalue/engine/Condensation.h"

#include "core/Common.h"
#include "core/Logging.h"
#include "core/seams/UserInteraction.h"
#include "uvalue/engine/PassView.h"
#include "uvalue/engine/UvalueOptions.h"
#include "uvalue/engine/VapourPressure.h"
#include "uvalue/model/TConstruction.h"
#include "uvalue/texts/UvalueVocabulary.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

namespace {

using Dir = AustralianHeatflowInOutTypes;
using LT = LayerTypes;

constexpr std::array<int, 12> kDaysInMonth{31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};

// Build-up period in days as kiloseconds.
double PeriodKs(double Days) {
    return Days * 86400 / 1000;
}

// The eight face values of one season on a layer.
struct SeasonFields {
    double TLayer::*TempAbove;
    double TLayer::*TempBelow;
    double TLayer::*DewAbove;
    double TLayer::*DewBelow;
    double TLayer::*VPAbove;
    double TLayer::*VPBelow;
    double TLayer::*SVPAbove;
    double TLayer::*SVPBelow;
};

constexpr SeasonFields kWinter{
    &TLayer::InterfaceTempAbove,
    &TLayer::InterfaceTempBelow,
    &TLayer::DewTempAbove,
    &TLayer::DewTempBelow,
    &TLayer::VPAbove,
    &TLayer::VPBelow,
    &TLayer::SVPAbove,
    &TLayer::SVPBelow,
};

constexpr SeasonFields kSummer{
    &TLayer::SumInterfaceTempAbove,
    &TLayer::SumInterfaceTempBelow,
    &TLayer::SumDewTempAbove,
    &TLayer::SumDewTempBelow,
    &TLayer::SumVPAbove,
    &TLayer::SumVPBelow,
    &TLayer::SumSVPAbove,
    &TLayer::SumSVPBelow,
};

// Positions of the layers from the outside face to the inside face: floor-
// ordered elements from the last position down to the first layer of type
// id_ExtAirSurface, others from position 0 up to the first id_IntAirSurface.
template <class Visit> void ForEachWalkPosition(const TConstruction& Construction, Visit visit) {
    const int count = Construction.LayerCount();
    if (IsFloorOrderedElement(Construction.ConstructionElement)) {
        for (int i = count - 1; i >= 0; --i) {
            visit(i);
            if (Construction.Layer(i)->GetLayerType() == LT::id_ExtAirSurface)
                break;
        }
    } else {
        for (int i = 0; i < count; ++i) {
            visit(i);
            if (Construction.Layer(i)->GetLayerType() == LT::id_IntAirSurface)
                break;
        }
    }
}

std::vector<int> WalkPositions(const TConstruction& Construction) {
    std::vector<int> positions;
    ForEachWalkPosition(Construction, [&](int i) { positions.push_back(i); });
    return positions;
}

// A layer of the walk from the outside face with what the pass takes from
// it: its resistance (unrounded, times the pitch factor) and its vapour
// resistance.
struct WalkLayer {
    TLayer* layer;
    double resistance;
    double z;
};

// A layer with its vapour resistance.
struct VapourLayer {
    TLayer* layer;
    double z;
};

// Working storage of the condensation passes, kept from pass to pass so
// that the twelve monthly passes and the design pass allocate it once.
struct PassScratch {
    std::vector<WalkLayer> walk;
    std::vector<VapourLayer> interior; // in the order of the walk
    // Per face of a season's walk.
    std::vector<double> z;
    std::vector<double> temperature;
    std::vector<double> saturation;
    std::vector<double> pressure;
    std::vector<bool> plane;
};

// The conditions of one season: temperatures (°C) and vapour pressures (hPa)
// outside and inside.
struct DesignConditions {
    double Te, Ti, Pe, Pi;
};

// The climate of one condensation pass: the build-up period in days and the
// winter and summer conditions. A pass takes it as a value, so the monthly
// passes leave the construction's design conditions as they are.
struct PassClimate {
    double Days;
    DesignConditions Winter;
    DesignConditions Summer;
};

double Temperature(const ConditionArray& Conditions, int Month) {
    return Conditions[static_cast<std::size_t>(Month - 1)];
}

double Humidity(const ConditionArray& Conditions, int Month) {
    return Conditions[static_cast<std::size_t>(12 + Month - 1)];
}

double VapourPressure(double Temperature, double RelativeHumidity) {
    return SaturationVapourPressure(Temperature) * RelativeHumidity / 100;
}

// The construction's design climate as it stands.
PassClimate DesignClimate(const TConstruction& c) {
    return {c.BuildUpPeriod,
            {c.ExternalWntTemp, c.InternalWntTemp, c.ExternalWntPress, c.InternalWntPress},
            {c.ExternalSumTemp, c.InternalSumTemp, c.ExternalSumPress, c.InternalSumPress}};
}

// Month m (1..12) of the monthly climate over its days, in place of the
// winter design conditions; the summer ones with their pressures from their
// temperatures and humidities.
PassClimate MonthClimate(const TConstruction& c, int Month) {
    const double te = Temperature(c.ExtConditions, Month);
    const double ti = Temperature(c.IntConditions, Month);
    return {static_cast<double>(kDaysInMonth[static_cast<std::size_t>(Month - 1)]),
            {te, ti, VapourPressure(te, Humidity(c.ExtConditions, Month)),
             VapourPressure(ti, Humidity(c.IntConditions, Month))},
            {c.ExternalSumTemp, c.InternalSumTemp,
             VapourPressure(c.ExternalSumTemp, c.ExternalSumRH),
             VapourPressure(c.InternalSumTemp, c.InternalSumRH)}};
}

// The pressure at a face on the straight line between two points of the
// vapour-pressure line, by their cumulative vapour resistances.
double OnSegment(double Z, double ZFrom, double PFrom, double ZTo, double PTo) {
    return PFrom + Over(Z - ZFrom, ZTo - ZFrom) * (PTo - PFrom);
}

// The vapour-pressure line of one season as straight segments from the
// outside pressure through the condensation planes to the inside pressure,
// over the cumulative vapour resistance of the walk. Z[j], Saturation[j] and
// Plane[j] are the resistance from the outside, the saturation pressure and
// the plane mark of the inner face of walk layer j; the last face is the
// inside air.
class SegmentedLine {
public:
    SegmentedLine(const std::vector<double>& Z, const std::vector<double>& Saturation,
                  std::vector<bool>& Plane, double Pe, double Pi)
        : m_z(Z), m_saturation(Saturation), m_plane(Plane), m_pe(Pe), m_pi(Pi) {}

    // A plane into which less vapour flows from the inside than flows out
    // to the outside would dry out rather than condense: the line through it
    // bends the wrong way and passes below saturation either side. Drops such
    // planes one at a time, the first in walk order first, with the segments
    // redrawn between the planes that remain, until every plane takes up
    // vapour. The planes then left are those where the line touches
    // saturation without exceeding it anywhere (BS EN ISO 13788). Returns
    // whether any was dropped.
    bool DropPlanesThatDryOut() {
        bool dropped = false;
        for (;;) {
            const int plane = FirstPlaneThatDriesOut();
            if (plane < 0)
                return dropped;
            m_plane[static_cast<std::size_t>(plane)] = false;
            dropped = true;
        }
    }

    // The pressure at face j on the segment between the planes either side.
    double PressureAt(std::size_t j) const {
        if (j + 1 == m_z.size())
            return m_pi;
        if (m_plane[j])
            return m_saturation[j];
        const Point from = PlaneBefore(j);
        const Point to = PlaneAfter(j);
        return OnSegment(m_z[j], from.z, from.p, to.z, to.p);
    }

private:
    struct Point {
        double z, p;
    };

    const std::vector<double>& m_z;
    const std::vector<double>& m_saturation;
    std::vector<bool>& m_plane;
    const double m_pe;
    const double m_pi;

    // The nearest plane outside face j, or the outside air.
    Point PlaneBefore(std::size_t j) const {
        for (std::size_t k = j; k-- > 0;)
            if (m_plane[k])
                return {m_z[k], m_saturation[k]};
        return {0, m_pe};
    }

    // The nearest plane inside face j, or the inside air.
    Point PlaneAfter(std::size_t j) const {
        for (std::size_t k = j + 1; k + 1 < m_z.size(); ++k)
            if (m_plane[k])
                return {m_z[k], m_saturation[k]};
        return {m_z.back(), m_pi};
    }

    // Index of the first plane whose inflow (from the next plane or the
    // inside) is below its outflow (to the previous plane or the outside),
    // or -1.
    int FirstPlaneThatDriesOut() const {
        for (std::size_t j = 0; j + 1 < m_z.size(); ++j) {
            if (!m_plane[j])
                continue;
            const Point from = PlaneBefore(j);
            const Point to = PlaneAfter(j);
            const double here = m_saturation[j];
            const double inflow = Over(to.p - here, to.z - m_z[j]);
            const double outflow = Over(here - from.p, m_z[j] - from.z);
            if (inflow - outflow < 0)
                return static_cast<int>(j);
        }
        return -1;
    }
};

// One season's walk through the layers from the outside: temperatures step by
// the unrounded resistances over the rounded total, the vapour pressure by
// the vapour resistances over the rest of the construction; where it reaches
// saturation the face is a condensation plane, the pressure is held at
// saturation there and the line restarts from it towards the inside. A plane
// found so that would dry out once a plane further in holds the line down is
// dropped, and the pressures between the planes left follow the straight
// segments between them.
void WalkSeason(double TotalResistance, double InteriorVapourResistance,
                const DesignConditions& Design, const SeasonFields& F, PassScratch& Scratch) {
    const std::vector<WalkLayer>& Walk = Scratch.walk;
    const std::size_t n = Walk.size();
    const double deltaT = Design.Ti - Design.Te;
    double deltaP = Design.Pi - Design.Pe;
    double cumulativeR = 0;
    double cumulativeZ = 0;
    double restZ = InteriorVapourResistance;
    double previousP = Design.Pe;
    std::vector<double>& temperature = Scratch.temperature;
    std::vector<double>& saturation = Scratch.saturation;
    std::vector<double>& pressure = Scratch.pressure;
    std::vector<double>& z = Scratch.z;
    std::vector<bool>& plane = Scratch.plane;
    temperature.resize(n);
    saturation.resize(n);
    pressure.resize(n);
    z.resize(n);
    plane.assign(n, false);
    for (std::size_t j = 0; j < n; ++j) {
        const bool last = j + 1 == n;
        cumulativeR += Walk[j].resistance;
        cumulativeZ += Walk[j].z;
        z[j] = cumulativeZ;

        temperature[j] = Design.Te + Over(cumulativeR, TotalResistance) * deltaT;
        saturation[j] = SaturationVapourPressure(temperature[j]);

        double vp = previousP + Over(Walk[j].z, restZ) * deltaP;
        if (vp >= saturation[j]) {
            vp = saturation[j];
            deltaP = Design.Pi - vp;
            if (!last) {
                plane[j] = true;
                restZ = 0;
                for (std::size_t k = j + 1; k < n; ++k)
                    restZ += Walk[k].z;
            }
        }
        if (last) {
            temperature[j] = Design.Ti;
            vp = Design.Pi;
        }
        pressure[j] = vp;
        previousP = vp;
    }

    SegmentedLine line(z, saturation, plane, Design.Pe, Design.Pi);
    if (line.DropPlanesThatDryOut())
        for (std::size_t j = 0; j < n; ++j)
            pressure[j] = line.PressureAt(j);

    double previousT = Design.Te;
    previousP = Design.Pe;
    for (std::size_t j = 0; j < n; ++j) {
        TLayer& layer = *Walk[j].layer;
        layer.*F.TempAbove = previousT;
        layer.*F.VPAbove = previousP;
        layer.*F.SVPAbove = SaturationVapourPressure(previousT);
        layer.*F.DewAbove = DewPointFromVapourPressure(previousP);
        layer.*F.TempBelow = temperature[j];
        layer.*F.SVPBelow = saturation[j];
        layer.*F.VPBelow = pressure[j];
        layer.*F.DewBelow = DewPointFromVapourPressure(pressure[j]);
        previousT = temperature[j];
        previousP = pressure[j];
    }
}

// A face the winter walk held at saturation (it assigns one value to the
// other, so they compare equal exactly).
bool IsCondensationPlane(const TLayer& Layer) {
    return Layer.VPBelow == Layer.SVPBelow;
}

// Build-up at each condensation plane: vapour flow in from the inside segment
// minus flow out through the outside segment, over the build-up period.
// Segment k runs from plane k to plane k + 1 (segment 0 from the outside,
// the last to the inside); the planes are those of the winter walk, in walk
// order, for both seasons.
void SetDesignBuildups(TConstruction& Construction, const std::vector<VapourLayer>& Interior,
                       const PassClimate& Climate) {
    Construction.CondensationOccuring = false;
    std::vector<double> segments{0};
    std::vector<TLayer*> planes;
    for (const VapourLayer& v : Interior) {
        TLayer* layer = v.layer;
        layer->SetWinterBuildupAbove(0);
        layer->SetWinterBuildupBelow(0);
        layer->SetSummerBuildupAbove(0);
        layer->SetSummerBuildupBelow(0);
        segments.back() += v.z;
        if (IsCondensationPlane(*layer)) {
            planes.push_back(layer);
            segments.push_back(0);
        }
    }
    const double time = PeriodKs(Climate.Days);
    const std::size_t f = planes.size();
    // Pressure at plane k (1..F); 0 is outside, F + 1 inside.
    auto pressure = [&](std::size_t k, double Pe, double Pi, double TLayer::*svp) {
        if (k == 0)
            return Pe;
        if (k == f + 1)
            return Pi;
        return planes[k - 1]->*svp;
    };
    auto buildup = [&](std::size_t k, double Pe, double Pi, double TLayer::*svp) {
        const double here = pressure(k, Pe, Pi, svp);
        const double flowIn = 0.1 * Over(pressure(k + 1, Pe, Pi, svp) - here, segments[k]);
        const double flowOut = 0.1 * Over(here - pressure(k - 1, Pe, Pi, svp), segments[k - 1]);
        return (flowIn - flowOut) * time;
    };
    for (std::size_t k = 1; k <= f; ++k) {
        planes[k - 1]->SetWinterBuildupBelow(
            buildup(k, Climate.Winter.Pe, Climate.Winter.Pi, &TLayer::SVPBelow));
        planes[k - 1]->SetSummerBuildupBelow(
            buildup(k, Climate.Summer.Pe, Climate.Summer.Pi, &TLayer::SumSVPBelow));
    }
}

// A month's value at every interior face: the build-up at a plane, else the
// drying potential at the face's saturation pressure where it is not
// positive, else 0.
void RecordMonth(const std::vector<VapourLayer>& Interior, const PassClimate& Climate, int Month) {
    const double time = PeriodKs(Climate.Days);
    const double pe = Climate.Winter.Pe;
    const double pi = Climate.Winter.Pi;
    double outerZ = 0;
    for (std::size_t n = 0; n < Interior.size(); ++n) {
        TLayer& layer = *Interior[n].layer;
        outerZ += Interior[n].z;
        double value = layer.GetWinterBuildupBelow();
        if (value == 0) {
            double innerZ = 0;
            for (std::size_t k = n + 1; k < Interior.size(); ++k)
                innerZ += Interior[k].z;
            const double ps = layer.SVPBelow;
            const double w = (0.1 * Over(pi - ps, innerZ) - 0.1 * Over(ps - pe, outerZ)) * time;
            value = w <= 0 ? w : 0;
        }
        layer.WaterBuildup[static_cast<std::size_t>(Month - 1)] = value;
    }
}

// Month index (1..12) shifted by Offset months, wrapping round the year.
int ShiftMonth(int Month, int Offset) {
    return ((Month - 1 + Offset) % 12 + 12) % 12 + 1;
}

double& MonthOf(MonthlyReals& Values, int Month) {
    return Values[static_cast<std::size_t>(Month - 1)];
}

// The year at one face: the start of its condensation season, the running
// totals (never below 0) from there, and the monthly values of the dry spell
// cleared. Returns the total left at the end of the year.
double AccumulateYear(TConstruction& Construction, TLayer& Layer) {
    MonthlyReals& water = Layer.WaterBuildup;
    Layer.StartingMonth = 0;
    for (int m = 1; m <= 12; ++m) {
        if (MonthOf(water, m) > 0) {
            Layer.StartingMonth = m;
            break;
        }
    }
    if (Layer.StartingMonth > 0) {
        // Step back over the months that also condense to where the season
        // begins.
        int month = Layer.StartingMonth;
        for (int step = 0; step < 12; ++step) {
            month = ShiftMonth(month, -1);
            if (MonthOf(water, month) <= 0)
                break;
        }
        Layer.StartingMonth = ShiftMonth(month, 1);
    }

    const int start = std::max(Layer.StartingMonth, 1);
    double total = 0;
    for (int k = 0; k < 12; ++k) {
        const int month = ShiftMonth(start, k);
        total = std::max(total + MonthOf(water, month), 0.0);
        MonthOf(Layer.CumlativeBuildup, month) = total;
    }
    for (int k = 0; k < 12; ++k) {
        const int month = ShiftMonth(start, k);
        if (MonthOf(Layer.CumlativeBuildup, ShiftMonth(month, -1)) <= 0 &&
            MonthOf(water, month) <= 0)
            MonthOf(water, month) = 0;
    }

    Construction.CondensationOccuring =
        std::any_of(water.begin(), water.end(), [](double v) { return v > 0; });
    if (!Construction.CondensationOccuring)
        water.fill(0);
    return total;
}

// Monthly and running peaks of every interior layer and of the construction.
void SetPeaks(TConstruction& Construction) {
    for (int i = 1; i <= Construction.LayerCount() - 2; ++i) {
        TLayer& layer = *Construction.Layer(i);
        layer.PeakBuildup = 0;
        layer.PeakMonth = -1;
        layer.CumlativePeakBuildup = 0;
        layer.CumlativePeakMonth = -1;
        for (int m = 1; m <= 12; ++m) {
            const double water = MonthOf(layer.WaterBuildup, m);
            const double cumulative = MonthOf(layer.CumlativeBuildup, m);
            if (water > layer.PeakBuildup) {
                layer.PeakBuildup = water;
                layer.PeakMonth = m;
            }
            if (cumulative > layer.CumlativePeakBuildup) {
                layer.CumlativePeakBuildup = cumulative;
                layer.CumlativePeakMonth = m;
            }
            if (cumulative > Construction.OverallPeakCumlative) {
                Construction.OverallPeakCumlative = cumulative;
                Construction.OverallPeakCumlativeLayer = i;
            }
            if (layer.PeakBuildup > Construction.OverallPeakBuildup) {
                Construction.OverallPeakBuildup = layer.PeakBuildup;
                Construction.OverallPeakMonth = m;
                Construction.OverallPeakLayer = i;
            }
        }
        if (layer.PeakMonth == -1) {
            layer.WaterBuildup.fill(0);
            layer.CumlativeBuildup.fill(0);
        }
    }
}

void SetWinterFromMonth(TConstruction& Construction, int Month) {
    Construction.ExternalWntTemp = Temperature(Construction.ExtConditions, Month);
    Construction.ExternalWntRH = Humidity(Construction.ExtConditions, Month);
    Construction.InternalWntTemp = Temperature(Construction.IntConditions, Month);
    Construction.InternalWntRH = Humidity(Construction.IntConditions, Month);
}

// Layer types whose zero vapour resistance is expected.
bool MayHaveZeroVapourResistance(LayerTypes Type) {
    switch (Type) {
    case LT::id_UnVentedClearCavityz:
    case LT::id_ExtAirSurface:
    case LT::id_IntAirSurface:
    case LT::id_LoftSpace:
    case LT::id_VariableLayer:
    case LT::id_BridgedCavity:
    case LT::id_VentedClearCavityz:
    case LT::id_BridgedFloorSlab:
    case LT::id_BridgedFloorSlabScreed:
    case LT::id_TimberFloorDeck:
    case LT::id_VentedClearCavity6946_2007:
    case LT::id_SlightlyVentedCavity6946_2007:
    case LT::id_AuzSubfloorAirFilm:
        return true;
    default:
        return false;
    }
}

// The layers met first and last walking from the outside face.
const TLayer* OutermostLayer(const TConstruction& Construction) {
    const std::vector<int> walk = WalkPositions(Construction);
    return walk.empty() ? nullptr : Construction.Layer(walk.front());
}

const TLayer* InnermostLayer(const TConstruction& Construction) {
    const std::vector<int> walk = WalkPositions(Construction);
    return walk.empty() ? nullptr : Construction.Layer(walk.back());
}

// The four temperatures of a layer's faces for the season.
std::array<double, 4> SeasonTemperatures(const TLayer& Layer, bool Summer) {
    const SeasonFields& f = Summer ? kSummer : kWinter;
    return {Layer.*f.TempAbove, Layer.*f.TempBelow, Layer.*f.DewAbove, Layer.*f.DewBelow};
}

} // namespace

void MonthlyInternalConditions(ConditionArray& Conditions, const MonthlyReals& ExternalTemperatures,
                               int Occupancy) {
    for (std::size_t m = 0; m < 12; ++m) {
        const double te = ExternalTemperatures[m];
        double temperature = 20 + (te - 10) / 10 * 5;
        if (te <= 10)
            temperature = 20;
        else if (te >= 20)
            temperature = 25;

        double humidity = 0;
        if (Occupancy == 1 || Occupancy == 2) {
            const double dry = Occupancy == 1 ? 35 : 40;
            if (te <= -10)
                humidity = dry;
            else if (te >= 20)
                humidity = dry + 30;
            else
                humidity = dry + (te + 10) / 30 * 30;
        }
        Conditions[m] = temperature;
        Conditions[12 + m] = humidity;
    }
}

namespace {

// One Glaser pass for a climate: the face values of both seasons, the
// build-ups at the winter planes and, for a month, the month's values.
void CondensationPass(TConstruction& Construction, int MonthIndex, bool Directional,
                      const PassView& Layers, const PassClimate& Climate, PassScratch& Scratch) {
    if (Construction.LayerCount() < 2)
        return;
    Dir direction = Dir::id_ReturnUK;
    if (Directional)
        direction = Climate.Winter.Te >= Climate.Winter.Ti ? Dir::id_Inwardz : Dir::id_Outwardz;

    const UvalueOptions& options = Layers.Options();
    // The temperature steps are the unrounded resistances over the total of
    // the rounded ones (the total the U-value is built from).
    double totalR = 0;
    double interiorZ = 0;
    Scratch.walk.clear();
    Scratch.interior.clear();
    PitchTracker pitch(Construction);
    ForEachWalkPosition(Construction, [&](int position) {
        TLayer* layer = Construction.Layer(position);
        const LayerPassState& state = Layers.At(position);
        const double pf = pitch.FactorFor(*layer);
        const double z = layer->getVpResT(options, state);
        Scratch.walk.push_back(
            {layer, layer->GetUNRoundedThermalResistance(direction, options, state) * pf, z});
        totalR += layer->GetRoundedThermalResistance(direction, options, state) * pf;
        if (position >= 1 && position <= Construction.LayerCount() - 2) {
            Scratch.interior.push_back({layer, z});
            interiorZ += z;
        }
    });

    WalkSeason(totalR, interiorZ, Climate.Winter, kWinter, Scratch);
    WalkSeason(totalR, interiorZ, Climate.Summer, kSummer, Scratch);
    SetDesignBuildups(Construction, Scratch.interior, Climate);
    if (MonthIndex >= 1 && MonthIndex <= 12)
        RecordMonth(Scratch.interior, Climate, MonthIndex);
}

} // namespace

void CalculateCondensation(TConstruction& Construction, int MonthIndex, bool Directional) {
    CalculateCondensation(Construction, MonthIndex, Directional,
                          PassView::AsTheyStand(Construction));
}

void CalculateCondensation(TConstruction& Construction, int MonthIndex, bool Directional,
                           const PassView& Layers) {
    PassScratch scratch;
    CondensationPass(Construction, MonthIndex, Directional, Layers, DesignClimate(Construction),
                     scratch);
}

void CalculateMonthlyCondensation(TConstruction& Construction, bool CheckVapour) {
    CalculateMonthlyCondensation(Construction, CheckVapour, PassView::AsTheyStand(Construction));
}

void CalculateMonthlyCondensation(TConstruction& Construction, bool CheckVapour,
                                  const PassView& Layers) {
    TConstruction& c = Construction;
    const bool directional = IsInwardOutwardRegion(c.ConstructionProjectRegion);

    c.OverallPeakBuildup = 0;
    c.OverallPeakCumlative = 0;
    for (int i = 1; i <= c.LayerCount() - 2; ++i)
        c.Layer(i)->WaterBuildup.fill(0);

    PassScratch scratch;
    for (int m = 1; m <= 12; ++m)
        CondensationPass(c, m, directional, Layers, MonthClimate(c, m), scratch);

    c.AnualTotal = 0;
    for (int i = 1; i <= c.LayerCount() - 2; ++i) {
        const double total = AccumulateYear(c, *c.Layer(i));
        if (total > c.AnualTotal) {
            c.AnualTotal = total;
            c.AnualTotalInterface = i;
        }
    }
    SetPeaks(c);

    // The design case. By the 2003 method its conditions are those of the
    // coldest and the warmest month, and the construction shows them.
    c.ColdestMonth = 1;
    c.WarmestMonth = 1;
    if (c.Use2003CondensationMethod) {
        for (int m = 2; m <= 12; ++m) {
            if (Temperature(c.ExtConditions, m) < Temperature(c.ExtConditions, c.ColdestMonth))
                c.ColdestMonth = m;
            if (Temperature(c.ExtConditions, m) > Temperature(c.ExtConditions, c.WarmestMonth))
                c.WarmestMonth = m;
        }
        c.BuildUpPeriod = kDaysInMonth[static_cast<std::size_t>(c.ColdestMonth - 1)];
        SetWinterFromMonth(c, c.ColdestMonth);
        c.ExternalSumTemp = Temperature(c.ExtConditions, c.WarmestMonth);
        c.ExternalSumRH = Humidity(c.ExtConditions, c.WarmestMonth);
        c.InternalSumTemp = Temperature(c.IntConditions, c.WarmestMonth);
        c.InternalSumRH = Humidity(c.IntConditions, c.WarmestMonth);
    }
    c.SetDesignVapourPressures();

    CondensationPass(c, -1, directional, Layers, DesignClimate(c), scratch);
    CheckZeroVapourResistance(c, CheckVapour, Layers);
}

bool CheckZeroVapourResistance(const TConstruction& Construction, bool Check) {
    return CheckZeroVapourResistance(Construction, Check, PassView::AsTheyStand(Construction));
}

bool CheckZeroVapourResistance(const TConstruction& Construction, bool Check,
                               const PassView& Layers) {
    if (!Check)
        return false;
    const UvalueOptions& options = Layers.Options();
    for (int i = 1; i <= Construction.LayerCount() - 2; ++i) {
        const TLayer& layer = *Construction.Layer(i);
        const LayerPassState& state = Layers.At(i);
        if (layer.getVpResT(options, state) > 0 || MayHaveZeroVapourResistance(state.Type))
            continue;
        if (options.SetAllToZero &&
            (state.OutsideVentedCavity || state.OutsideVentedCavity6946_2007))
            continue;
        const QString text = QStringLiteral("Layer \"%1\" has zero vapour resistance so "
                                            "condensation predication cannot be performed.")
                                 .arg(layer.LayerName);
        // Suppressed work still learns of the fault through the result; the
        // log keeps a trace of it.
        if (options.SuppressMessages)
            qCWarning(lcMessages).noquote() << "suppressed error:" << text;
        else
            ShowError(text);
        return true;
    }
    return false;
}

double GetExtTemp(const TConstruction& Construction) {
    const TLayer* layer = OutermostLayer(Construction);
    return layer ? layer->InterfaceTempAbove : 0;
}

double GetIntTemp(const TConstruction& Construction) {
    const TLayer* layer = InnermostLayer(Construction);
    return layer ? layer->InterfaceTempBelow : 0;
}

double GetTopTemp(const TConstruction& Construction, bool Summer) {
    double top = -100;
    for (int i = 0; i < Construction.LayerCount(); ++i) {
        for (double t : SeasonTemperatures(*Construction.Layer(i), Summer))
            top = std::max(top, t);
    }
    if (top > 0)
        return std::trunc(top / 10 + 0.99999) * 10;
    return std::trunc(top / 10) * 10;
}

double GetBottomTemp(const TConstruction& Construction, bool Summer) {
    double bottom = 100;
    for (int i = 0; i < Construction.LayerCount(); ++i) {
        for (double t : SeasonTemperatures(*Construction.Layer(i), Summer))
            bottom = std::min(bottom, t);
    }
    if (bottom <= 0)
        return std::trunc(bottom / 10 - 0.99999) * 10;
    return std::trunc(bottom / 10) * 10;
}

double GetTotalWinterBuildup(const TConstruction& Construction) {
    double total = 0;
    for (int i = 1; i <= Construction.LayerCount() - 2; ++i)
        total += Construction.Layer(i)->GetWinterBuildupBelow();
    return total;
}

double GetTotalSummerBuildup(const TConstruction& Construction) {
    double total = 0;
    for (int i = 1; i <= Construction.LayerCount() - 2; ++i) {
        const TLayer& layer = *Construction.Layer(i);
        if (layer.GetWinterBuildupBelow() > 0)
            total += layer.GetSummerBuildupBelow();
    }
    return total / 1000;
}
