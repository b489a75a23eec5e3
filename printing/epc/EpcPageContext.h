#pragma once

#include "core/print/PrintDevice.h"
#include "sapmodel/EPCRecord.h"
#include "sapmodel/SapEnumerations.h"

#include <QPointF>
#include <QString>
#include <array>
#include <functional>

class TSAP_V98_Dwelling;

// The two families of certificate pages: those of SAP 2009/2012 dwellings and those of SAP 2005
// dwellings. They draw alike except where a page says otherwise.
enum class EpcFamily : unsigned char { Sap2012, Sap2005 };

// The drawing state that one call of the certificate sequence (DrawEPCPages2012,
// DrawEPCPages2005) shares with the page it draws and with the page elements
// (EpcPageElements.h). Made empty for each call. Positions and lengths are inches on the page,
// worked out from millimetres with MMToInches less the printer's offset (EpcX, EpcY).
struct EPCPageContext {
    // The EPC record of the report whose pages are drawn.
    EPCRecord Record;
    // The dwelling of the report: the selected SAP 2009/2012 dwelling (a TSAP_V99_Dwelling) or
    // SAP 2005 dwelling itself, never a sub-dwelling of the worksheet kind an earlier section
    // left. Not owned; may be null.
    TSAP_V98_Dwelling* Dwelling = nullptr;
    EpcFamily Family = EpcFamily::Sap2012;

    // Left edge of the page content (15 mm less the offset) and the usable width (the page
    // less 2 x 15 mm; a box or chart width on some pages).
    double LeftX = 0;
    double ContentWidth = 0;
    // The current text column and line.
    double CurX = 0;
    double CurY = 0;
    // Scratch text and number of the pages.
    QString WorkText;
    double WorkValue = 0;

    // The rating chart being drawn: 82.5 mm wide, of the band column (56.5 mm), the "Current"
    // (13.5 mm) and the "Potential" column (12.5 mm); from its top a 5 mm heading row, 56.5 mm
    // of band rows and an 8 mm country strip.
    double ChartLeft = 0;
    double BandColumnWidth = 0;
    double CurrentColumnWidth = 0;
    double PotentialColumnWidth = 0;
    double CurrentColumnX = 0;
    double PotentialColumnX = 0;
    double ChartRight = 0;
    double ChartTop = 0;
    double ChartHeaderBottom = 0;
    double ChartBandsBottom = 0;
    double ChartBottom = 0;
    // The band bar being drawn, the line below the last band row, the band rows' height and gap
    // and the top of row A (read by DrawRatingArrow).
    double BandRight = 0;
    double BandsEndY = 0;
    double BandRowHeight = 0;
    double BandRowGap = 0;
    double BandsTopY = 0;
    // Where the flag picture of the country strip is stretched, in device pixels.
    PixelRect LogoRect;

    // The last rating arrow (DrawRatingArrow): its band (0 for A to 6 for G; the chart pages
    // also count band rows with it), the band's span of ratings, its centre line, top, bottom,
    // tip and its five points.
    int ArrowBand = 0;
    int ArrowBandSpan = 0;
    double ArrowCentreY = 0;
    double ArrowTopY = 0;
    double ArrowBottomY = 0;
    double ArrowTipX = 0;
    std::array<QPointF, 5> ArrowPoints{};
};

// What the sequence hands a certificate page besides the context: its page number among the
// certificate's pages and their count, the dwelling's country and SAP version code, and which
// part of the about-the-measures text it draws.
struct EPCPageArguments {
    int Page = 0;
    int Count = 0;
    Countries Country = Countries::id_England;
    int SAPVersion = 0;
    bool FirstPart = true;
};

// A certificate page: draws the page (or, asked while measuring with page 0, only measures) and
// answers whether its content fits on its page. Only the about-the-measures page answers
// anything but true.
using EPCPageRoutine = std::function<bool(EPCPageContext& Context, const EPCPageArguments& Page)>;

// The pages of one family's certificates, by name. An entry that is not set is neutral: it
// draws nothing and its content fits.
struct EPCPageRoutines {
    // England and Wales.
    EPCPageRoutine DrawEPCCertificatePage;
    EPCPageRoutine DrawEPCAboutDocumentPage;
    EPCPageRoutine DrawEPCRecommendationsPage;
    EPCPageRoutine DrawEPCFeaturesSummaryPage;
    EPCPageRoutine DrawEPCAboutMeasuresPage;
    // Northern Ireland.
    EPCPageRoutine DrawEPCNICertificatePage;
    EPCPageRoutine DrawEPCNIAboutDocumentPage;
    EPCPageRoutine DrawEPCNIEnvironmentPage;
    // Scotland.
    EPCPageRoutine DrawEPCScotlandCertificatePage;
    EPCPageRoutine DrawEPCScotlandEnergyReportPage;
    EPCPageRoutine DrawEPCScotlandFeaturesSummaryPage;
};

// The pages this library provides in their places, the others neutral.
EPCPageRoutines DefaultEPCPages(EpcFamily Family);
// The pages the sequence of a family calls; the program-wide reset puts the defaults back.
EPCPageRoutines& EPCPages(EpcFamily Family);
