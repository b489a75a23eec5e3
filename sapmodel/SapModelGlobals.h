#pragma once

#include "sapmodel/tables/HeatingControlsRecord.h"
#include "sapmodel/tables/HeatingSystemRecord.h"

#include <QDate>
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

    // Revision texts of the product characteristics database files, set by the loader:
    // pcdf2009.dat, the "$001" line met last while looking for the manufacturers tables, and
    // pcdf2012.dat; and bedf2005.dat's, from its first "$001" line.
    QString PCDBRevision2005;
    QString PCDBRevision2009;
    QString PCDBRevisionLastRead;
    QString PCDBRevision2012;
    // Dates of pcdf2009.dat (bedf.dat's until pcdf2009.dat gives its own) and pcdf2012.dat,
    // from their "$001" lines; invalid until a file gives one.
    QDate PCDBDate2009;
    QDate PCDBDate2012;
    // Base address of the public product characteristics database site (a setting).
    QString ProductDatabaseSiteAddress = QStringLiteral("https://www.ncm-pcdb.org.uk/sap/");
    // Base address of the maker's web site, where the help documents are (a setting; empty
    // until the settings give it).
    QString HelpSiteAddress;

    // Limiting area-weighted U-values of the compliance check, set by every SAP 2005 worksheet run
    // for the dwelling's country and read by the checklists and the SAP 2009/2012 worksheet.
    double GlobalAverageWindowUvalueLimit = 2.2;
    double GlobalAverageWallUvalueLimit = 0.35;
    double GlobalAverageRoofUvalueLimit = 0.25;
    double GlobalAverageFloorUvalueLimit = 0.25;
    // Curtain-wall limits of the SAP 2009/2012 worksheet and checklist: the average and the
    // highest U-value.
    double CurtainWallUvalueLimit = 2.2;
    double CurtainWallHighestUvalueLimit = 2.2;

    // The regional-climate switch: the SAP 2009/2012 worksheet sets it from its ForRHI argument at
    // the start of each run and leaves it so; the utilisation factor and the opening flux read it.
    bool GlobalRegionalClimate = false;

    // The main heating system (1 or 2) that the SAP 2009/2012 worksheet dialog shows, kept between
    // its openings; the main window sets it back to 1 when it rebuilds the project tree.
    int ShownMainHeatingNumber = 1;

    // Heating-system rows, read at start from the heating text files (sapmodel/
    // HeatingTablesReader.h), at most 90 for SAP 9.70, 138 for versions 9.80 to 9.91 and 144
    // for 9.92; sapmodel/tables/HeatingTablesForVersion.h picks the table of a version.
    struct HeatingSystemRowTables {
        QList<HeatingSystemRecord> HeatingSystemTableV97;
        QList<HeatingSystemRecord> HeatingSystemTable2009;
        QList<HeatingSystemRecord> HeatingSystemTable2012;
    };
    HeatingSystemRowTables GlobalHeatingSystemRows;
    // Heating-control rows, read likewise from the controls text files: always 38 for SAP
    // 9.70, at most 60 for versions 9.80 to 9.91 and 68 for 9.92.
    struct HeatingControlRowTables {
        QList<HeatingControlsRecord> HeatingControlsTableV97;
        QList<HeatingControlsRecord> HeatingControlsTable2009;
        QList<HeatingControlsRecord> HeatingControlsTable2012;
    };
    HeatingControlRowTables GlobalHeatingControlRows;

    void resetToDefaults() { *this = SapModelGlobals{}; }
};

extern SapModelGlobals gSapModel;
