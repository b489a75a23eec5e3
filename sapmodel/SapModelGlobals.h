#pragma once

#include "sapmodel/HeatingControlsRecord.h"
#include "sapmodel/HeatingSystemRecord.h"

#include <QList>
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

    // Heating-system rows, read by the main window at start from the heating text files: 90
    // for SAP 9.70, 135 for SAP 2005/2009 before version 9.92, 142 from 9.92.
    struct HeatingSystemRowTables {
        QList<HeatingSystemRecord> HeatingSystemTableV97;
        QList<HeatingSystemRecord> HeatingSystemTable2009;
        QList<HeatingSystemRecord> HeatingSystemTable2012;
    };
    HeatingSystemRowTables GlobalHeatingSystemRows;
    // Heating-control rows, read likewise from the controls text files: 38 for the older
    // table, 61 for the newer table before version 9.92, 69 from 9.92.
    struct HeatingControlRowTables {
        QList<HeatingControlsRecord> HeatingControlsTableV97;
        QList<HeatingControlsRecord> HeatingControlsTable2009;
        QList<HeatingControlsRecord> HeatingControlsTable2012;
    };
    HeatingControlRowTables GlobalHeatingControlRows;

    void resetToDefaults() { *this = SapModelGlobals{}; }
};

extern SapModelGlobals gSapModel;
