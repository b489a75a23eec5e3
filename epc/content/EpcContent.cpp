#include "epc/content/EpcContent.h"

#include "epc/content/EpcFeatureTable.h"
#include "epc/content/EpcHeatingRows.h"
#include "epc/content/EpcRecommendations.h"
#include "sap2012/Sap2012Globals.h"
#include "sap2012/TSAP_V99_Dwelling.h"
#include "sap2012/worksheet/EpcContentSeam.h"

#include <memory>

namespace {

// What the worksheet asks of the EPC content, on the dwelling it has just calculated: the
// dwelling is both the one described and the one that receives the texts.
class EpcContentOfThisLibrary final : public EpcContentSeam {
public:
    void CalcHeatingStars(TSAP_V99_Dwelling& Dwelling) override {
        ::CalcHeatingStars(0, Dwelling, Dwelling, Dwelling.getSAPVersion());
    }
    void CalcHotWaterStars(TSAP_V99_Dwelling& Dwelling) override {
        ::CalcHotWaterStars(Dwelling, Dwelling);
    }
    void FillEPCDescriptionTable(TSAP_V99_Dwelling& Dwelling) override {
        ::FillEPCDescriptionTable(Dwelling);
    }
    void CalcEPCRecommendations(TSAP_V99_Dwelling& Dwelling) override {
        ::CalcEPCRecommendations(Dwelling);
    }
};

} // namespace

void RegisterEpcContent() {
    gSap2012.EpcContent = std::make_shared<EpcContentOfThisLibrary>();
}
