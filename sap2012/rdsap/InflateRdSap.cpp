/*
 * Fills rdSAPFloorAreas, the dwelling's storey areas by building part and storey, from the
 * surveyed storeys. Internal measurements are only rounded. External ones are first scaled by a
 * ratio of internal to external area, worked out for the whole storey across all building parts
 * and then applied to each part's share. The building parts, measurement type and built form must
 * be set before the call.
 */
#include "core/Common.h"
#include "sap2012/Sap2012Logging.h"
#include "sap2012/TSAP_V99_Dwelling.h"
#include "sap2012/WorksheetValueNumbers.h"

#include <cmath>

namespace {

constexpr int kExternalMeasurements = 2;

// Internal area of a storey of external area A and heat-loss perimeter P with walls w metres
// thick, for the rdSAP built forms 1 (detached) to 6 (enclosed mid-terrace); 0 for any other.
double InternalStoreyArea(int BuiltForm, double A, double P, double w) {
    switch (BuiltForm) {
    case 1:
        // A detached storey of 10 m by 8 m with 0.3 m walls has A 80 and P 36: 80 - 10.8 + 0.36 =
        // 69.56, which is 9.4 times 7.4.
        return A - w * P + 4 * w * w;
    case 2:
    case 3:
        // This test also guards the square root: the other branch is reached when P * P is greater
        // than 8 * A, so the root is taken of a positive number.
        if (8 * A >= P * P)
            return A - w * (P - 3 * w) + 4 * w * w;
        else {
            const double o = std::sqrt(P * P - 8 * A);
            return A - w * (P + (P - o) / 4) + 3 * w * w;
        }
    case 4:
        return A - w * (P + 2 * Over(A, P)) + 2 * w * w;
    case 5:
        return A - 1.5 * w * P + 2.25 * w * w;
    case 6:
        return A - w * (Over(A, P) + 1.5 * P) + 1.5 * w * w;
    default:
        // The ratio then becomes 0, so an externally measured storey is stored with area 0.
        return 0;
    }
}

} // namespace

void TSAP_V99_Dwelling::Inflate_rdSAP() {
    const TrdSAPBuildingPart* main = getMainDwelling();
    // The main building's walls, converted from mm to m, stand for those of every part. Without a
    // main building the thickness is 0, and built forms 1 to 6 keep their measured areas.
    const double w = main ? main->getmmWallThickness(Country) / 1000.0 : 0.0;
    const bool external = getAI(IntValue::RdSapMeasurementType) == kExternalMeasurements;
    const int builtForm = getAI(IntValue::XMLBuiltForm);

    for (int b = 0; b < rdSAPBuildingParts.count(); ++b) {
        const TrdSAPBuildingPart* part = rdSAPBuildingParts.object(b);
        for (int f = 0; f < part->rdSAPFloorDimensions.count(); ++f) {
            const TrdSAPFloorDimension* storey = part->rdSAPFloorDimensions.object(f);
            double ratio = 1;
            if (external) {
                // The whole storey: that storey of every building part.
                double P = 0;
                double A = 0;
                for (int ob = 0; ob < rdSAPBuildingParts.count(); ++ob) {
                    const TrdSAPBuildingPart* other = rdSAPBuildingParts.object(ob);
                    for (int of = 0; of < other->rdSAPFloorDimensions.count(); ++of) {
                        const TrdSAPFloorDimension* s = other->rdSAPFloorDimensions.object(of);
                        // Storeys are matched by number, not by position, since parts can have
                        // different sets of storeys.
                        if (s->Floor == storey->Floor) {
                            P += s->HeatLossPerimeter;
                            A += s->TotalFloorArea;
                        }
                    }
                }
                // With the 80 m2 storey above the ratio is 69.56 / 80 = 0.8695, so an extension
                // holding 20 m2 of it is stored as 17.39.
                ratio = Over(InternalStoreyArea(builtForm, A, P, w), A);
            }
            // A storey 0 whose floor construction is not given is stored as storey 1.
            const int index =
                storey->Floor == 0 && storey->FloorConstruction < 0 ? 1 : storey->Floor;
            // Both numbers index rdSAPFloorAreas directly, so a storey outside the range must be
            // skipped before the write.
            if (part->BuildingPartNumber < 1 || part->BuildingPartNumber > 5 || index < 0 ||
                index > 10) {
                qCWarning(lcSap2012) << "rdSAP storey" << storey->Floor << "of building part"
                                     << part->BuildingPartNumber
                                     << "lies outside parts 1-5 or storeys 0-10: skipped";
                continue;
            }
            rdSAPFloorAreas[part->BuildingPartNumber][index] =
                RoundTo2(ratio * storey->TotalFloorArea);
        }
    }
}
