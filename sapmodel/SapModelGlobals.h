#pragma once

#include <QString>

// Program-wide settings read by the SAP data model and the dwellings. The main
// window fills them from the settings at start; until then they hold their
// defaults.
struct SapModelGlobals {
    // Default country (a Countries value, 0 = England) of new dwellings.
    int GlobalDefaultCountry = 0;
    // Copied into every new SAP 2005 and later dwelling.
    int DefaultSolarPannelsOvershading = 2;
    int DefaultOverheatingWindowOpening = -1;
    int DefaultWindTurbineTerrainType = -1;
    QString AssessorCompanyRelatedPartDisclosure;
    // When off, saving a project makes no ".BAK" copy.
    bool makeBackupsOfProjectFiles = true;
    // SAP version (990 or 992) chosen for the next Quorv import; -1 none.
    int GlobalQuorvImportSAPVersion = -1;

    void resetToDefaults() { *this = SapModelGlobals{}; }
};

extern SapModelGlobals gSapModel;
