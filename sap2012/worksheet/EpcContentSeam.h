#pragma once

class TSAP_V99_Dwelling;

// What the SAP 2009/2012 worksheet asks of the EPC content of a dwelling it has calculated: the
// star ratings of the heating and hot water, the description table of the certificate and the
// improvement recommendations. The EPC library registers its own (gSap2012.EpcContent); without
// one nothing is done, so the worksheet runs headless.
class EpcContentSeam {
public:
    virtual ~EpcContentSeam() = default;
    // The energy-efficiency stars of the main and secondary heating.
    virtual void CalcHeatingStars(TSAP_V99_Dwelling& Dwelling) { (void)Dwelling; }
    // The energy-efficiency stars of the hot water.
    virtual void CalcHotWaterStars(TSAP_V99_Dwelling& Dwelling) { (void)Dwelling; }
    // The element and system descriptions of the certificate.
    virtual void FillEPCDescriptionTable(TSAP_V99_Dwelling& Dwelling) { (void)Dwelling; }
    // The improvement recommendations with their effects.
    virtual void CalcEPCRecommendations(TSAP_V99_Dwelling& Dwelling) { (void)Dwelling; }
};

// The registered EPC content, or one that does nothing when none is registered.
EpcContentSeam& EpcContent();
