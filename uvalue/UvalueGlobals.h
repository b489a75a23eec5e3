#pragma once

#include <QString>

// Program-wide switches read by the U-value engine. The main window sets them
// from the settings at start and writes them back at exit; until then they
// hold their defaults.
struct UvalueGlobals {
    // Insulation resistances are rounded down to a multiple of 0.05 m²K/W.
    bool GlobalRoundDownThermalResistance = true;
    // Layers outside a vented cavity have zero vapour resistance.
    bool SetAllToZero = false;
    // Mechanical fastener corrections by the 2007 edition of BS EN ISO 6946.
    bool FastenersTo2007_6946 = true;
    bool PrintCombinedUvalueTo2DPs = false;
    bool AddSpaceBetweenValueAndUnit = false;
    // Screed conductivity of new constructions, used when above 0.
    double DefaultScreedConductivity = 1.15;
    // In the automation run mode, remove product decorations from layer names.
    bool GlobalRemoveProductDecorationsInAutomation = false;
    // Mean-temperature adjustment of Australian products: 1 or 2 switch it on,
    // 2 without increases.
    int TwoDirectionTreatment = 1;
    // Region of new constructions and of projects older than version 33
    // (0 = UK).
    int DefaultUvalueRegionID = 0;
    // Prefix of the technical adviser's name in new project information
    // (setting "AdvisorPrefix").
    QString AdvisorPrefix;
    // The web map of the environmental conditions' locations, opened from the
    // environmental conditions dialog (setting "EnvironmentalLocationsMapAddress").
    QString LocationsMapAddress = QStringLiteral("https://www.openstreetmap.org/#map=6/54.5/-4.0");

    // The maker's web site that the products picker's two download
    // spreadsheets are opened from (setting "UvalueProductsDownloadSite");
    // empty: nothing is opened.
    QString ProductsDownloadSite;

    void resetToDefaults() { *this = UvalueGlobals{}; }
};

extern UvalueGlobals gUvalue;
