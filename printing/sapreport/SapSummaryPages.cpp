/*
 * Draws the SAP summary page for a SAP 2005 or a SAP 9.70 dwelling. The two public page routines
 * pick the dwelling and collect its rating texts in a SummaryTexts, which drawSummaryPage sets out
 * from top to bottom, with the signature picture last. In a dry run no texts are collected and
 * nothing is drawn; the answer then rests on whether this section is the first on its page. The
 * vertical position is carried in a local y, while the canvas, page size and signature placement
 * come from gPrint.
 */
#include "printing/sapreport/SapSummaryPages.h"

#include "core/Common.h"
#include "core/print/PageFurniture.h"
#include "core/print/PrintCanvas.h"
#include "core/print/PrintState.h"
#include "printing/sap2012/Sap2012CheckListTexts.h"
#include "printing/sapreport/SapReportState.h"
#include "printing/sapreport/SectionFrame.h"
#include "sap2005/TSAP_V98_Dwelling.h"
#include "sap2005/sap970/TDwelling.h"
#include "sapmodel/project/ProjectFinders.h"
#include "sapmodel/project/SharedResultTexts.h"

#include <QFileInfo>
#include <QImage>

#include <cmath>

namespace {

// What the two pages print of their dwelling.
struct SummaryTexts {
    bool Sap2005 = true;
    // Not owned. It stays null in a dry run and when no dwelling is selected, and drawSummaryPage
    // then draws nothing.
    const TBuilding* Building = nullptr;
    QString Rating;     // the rating, or the reason there is none
    QString Figures;    // "DER = ... TER = ..." or "CI Index = ..."
    QString Compliance; // SAP 2005 only
    bool Rated = true;  // false: Rating holds the reason the dwelling has no rating
};

// Starts from the base font, not the font in use, so styles do not build up from call to call.
// Line heights measured afterwards follow the new size, so the order of setSize and lineHeight
// matters.
void setSize(int Points, FontStyles Style = {}) {
    const CanvasFont base = BasePrintFont();
    SetPrintFont(base.Name, base.Style | Style, Points);
}

double lineHeight(const QString& Sample = QStringLiteral("Xy")) {
    return TextHeightInches(Sample);
}

void centred(const QString& Text, double X, double Y) {
    PrintDevice* canvas = gPrint.GlobalPrintCanvas;
    if (canvas == nullptr)
        return;
    canvas->setTextAlignment(TextAlignment::Centre);
    PrintTextAt(Text, -1, false, X, Y);
    // The alignment stays with the canvas, so it goes back to left for the text printed next.
    canvas->setTextAlignment(TextAlignment::Left);
}

// The lines of a list that hold text.
QStringList filled(const std::array<QString, 6>& Lines) {
    QStringList result;
    for (const QString& line : Lines)
        if (!line.isEmpty())
            result << line;
    return result;
}

// The rating line, centred; a dwelling without a rating has its reason word-wrapped between the
// margins so that none of it is cut.
void ratingLine(const SummaryTexts& T, double Centre, double& Y) {
    // Filling both places in one call keeps a percent sign in the reason text from being taken for
    // a place marker.
    const QString text = QStringLiteral("SAP Rating = %1  %2").arg(T.Rating, T.Figures);
    if (T.Rated) {
        centred(text, Centre, Y);
        return;
    }
    double bottom = Y;
    // Leaves an inch free on each side when the centre is mid-page: on A4, about 8.27 inches wide,
    // the text starts at 1.0 and is 6.27 wide.
    const double width = gPrint.GlobalPageWidthInches - 2;
    PrintWrappedText(bottom, text, true, Centre - width / 2, width, TextFormatFlag::Center);
    // The wrapped text leaves bottom below its last line. Going back one line puts Y on that last
    // line, as if a single line had been printed, because the caller adds its own step afterwards.
    Y = bottom - lineHeight();
}

void drawSignature() {
    const QString file = SummarySignatureFile(gPrint.SigFileName);
    PrintDevice* canvas = gPrint.GlobalPrintCanvas;
    if (file.isEmpty() || canvas == nullptr)
        return;
    const QImage picture(file);
    // A file that cannot be read as a picture gives a null image. The width test also protects the
    // division below.
    if (picture.isNull() || picture.width() <= 0)
        return;
    // A length of 25.4 mm is one inch, so at 600 pixels per inch it becomes 600 pixels.
    const auto pixels = [](double Millimetres, int PerInch) {
        return static_cast<int>(std::lround(MMToInches(Millimetres) * PerInch));
    };
    const int left = pixels(gPrint.mmSigLeft, gPrint.GlobalPixelsPerInchX);
    const int top = pixels(gPrint.mmSigTop, gPrint.GlobalPixelsPerInchY);
    const int width = pixels(gPrint.mmSigWidth, gPrint.GlobalPixelsPerInchX);
    // The height keeps the picture's proportions, in the vertical resolution.
    const double heightMm =
        static_cast<double>(gPrint.mmSigWidth) * picture.height() / picture.width();
    // A signature 60 mm wide from a picture of 300 by 100 pixels comes out 20 mm high.
    const int height = pixels(heightMm, gPrint.GlobalPixelsPerInchY);
    canvas->stretchDraw({left, top, left + width, top + height}, picture);
}

SectionResult drawSummaryPage(const SAPPageContext& Context, const SummaryTexts& T) {
    // Decides the answer at both exits, so the dry run and the drawing agree. Below another
    // section the answer is PageFull; the layout then asks again on a new page, where this section
    // is the first and answers Complete.
    const bool first = gSapReport.SAPFirstSectionOnPage;
    SetBasePrintFont();
    if (PrintDevice* canvas = gPrint.GlobalPrintCanvas)
        canvas->setTextAlignment(TextAlignment::Left);
    // The dry run draws nothing: the page reserves no height. Below another section the page
    // moves to the next page without drawing.
    if (gPrint.GlobalMeasureOnly || T.Building == nullptr || !SectionBeginsPage())
        return first ? SectionResult::Complete : SectionResult::PageFull;
    const TBuilding& b = *T.Building;
    if (gPrint.PrintHeader && !gSapReport.SAPSectionPreview && Context.PageNumber == 1)
        PrintPageHeader();

    const double pageWidth = gPrint.GlobalPageWidthInches;
    // With no printer offset, an A4 page about 8.27 inches wide has its centre at 4.13 and its
    // columns centred at 2.07 and 6.20.
    const double centre = pageWidth / 2 - PrinterOffsetXInches();
    const double leftColumn = (pageWidth - PrinterOffsetXInches()) * 0.25;
    const double rightColumn = (pageWidth - PrinterOffsetXInches()) * 0.75;

    // Title block.
    setSize(24);
    double y = TopMarginInches(false) + 0.5;
    centred(QStringLiteral("SAP SUMMARY"), centre, y);
    // This part of the step is measured at 24 points and the next one at 12, so moving the size
    // change would shift everything down to the lower block.
    y += (T.Sap2005 ? 0.5 : 1) * lineHeight();
    setSize(12);
    y += lineHeight();
    centred(QStringLiteral("This is to certify that the dwelling specified below has the following "
                           "Energy Rating"),
            centre, y);
    y += lineHeight();
    centred(QStringLiteral("calculated using the Government's Standard Assessment Procedure (SAP)"),
            centre, y);
    y += (T.Sap2005 ? 1.5 : 2) * lineHeight();

    // Rating block.
    if (T.Sap2005) {
        setSize(18);
        ratingLine(T, centre, y);
        y += 1.3 * lineHeight();
        centred(QStringLiteral("Overall Compliance : %1").arg(T.Compliance), centre, y);
        y += 0.5 * lineHeight();
        setSize(12);
        const double l = lineHeight(QStringLiteral("Xyg"));
        y += l;
        centred(QStringLiteral("The SAP rating is expressed on a scale of 1 to 100"), centre, y);
        y += l;
        centred(QStringLiteral("(with the possibility of going further if the dwelling is a net "
                               "generator of energy)"),
                centre, y);
        y += l;
        centred(QStringLiteral("the higher the rating the better the standard."), centre, y);
        y += 2 * l;
    } else {
        setSize(24);
        ratingLine(T, centre, y);
        y += lineHeight();
        setSize(12);
        y += 0.5 * lineHeight();
        centred(QStringLiteral("The SAP rating is expressed on a scale of 1 to 120;"), centre, y);
        y += lineHeight();
        centred(QStringLiteral("the higher the rating the better the standard."), centre, y);
        y += 1.5 * lineHeight();
    }

    // The two columns.
    const double l = lineHeight();
    // Both columns start at this height: y runs down the left one and is then set back for the
    // right one.
    const double y0 = y;
    centred(QStringLiteral("House type : %1").arg(b.HouseType), leftColumn, y);
    y += 2 * l;
    const QStringList clients = filled(b.BuildingClient);
    if (!clients.isEmpty()) {
        centred(QStringLiteral("Client:-"), leftColumn, y);
        y += l;
        for (const QString& line : clients) {
            centred(line, leftColumn, y);
            y += l;
        }
        y += l;
    }
    y = y0;
    centred(T.Sap2005 ? QStringLiteral("Plot / Drawing Number : %1").arg(b.PlotNumber)
                      : QStringLiteral("Plot / Drawing Number :"),
            rightColumn, y);
    y += 2 * l;
    // The number starts half an inch right of the middle and is an inch narrower than half the
    // page, which leaves half an inch free at the right edge.
    if (!b.PlotNumber.trimmed().isEmpty())
        PrintWrappedTextLeading(y, b.PlotNumber, true, pageWidth / 2 + 0.5, pageWidth / 2 - 1, {});
    const QStringList project = filled(b.BuildingProjectStrs);
    if (!project.isEmpty()) {
        centred(QStringLiteral("Project:-"), rightColumn, y);
        y += l;
        for (const QString& line : project) {
            centred(line, rightColumn, y);
            y += l;
        }
    }

    // The lower block always starts 8 inches from the top of the page.
    setSize(12);
    y = 8.0;
    PrintWrappedText(y,
                     QStringLiteral("This SAP rating and Summary were produced using Version, %1 "
                                    "using data input by the following competent person:-")
                         .arg(CheckListText::kCalculationVersion.toString()),
                     true, 1, pageWidth - 2, {});
    y += l;
    centred(QStringLiteral("Signature : "), pageWidth * 0.25, y);
    centred(QStringLiteral("Date : %1").arg(b.BuildingProjectDate), pageWidth * 0.75, y);
    y += 2 * l;
    centred(QStringLiteral("Reference / Summary Number : %1").arg(b.BuildingProjectRef),
            pageWidth / 2, y);
    y += 2 * l;
    PrintWrappedText(y,
                     QStringLiteral("%1 %2 %3 %4")
                         .arg(ProductTitle(), CheckListText::kCalculationVersion.toString(),
                              QStringLiteral("has been approved by the BRE for the calculation of "
                                             "energy ratings calculated using the"),
                              QStringLiteral("Government's Standard Assessment Procedure (SAP).")),
                     true, 1, pageWidth - 2, {});
    // So far the position was kept only in y. The shared print line takes it over before
    // AdvanceLines moves on.
    gPrint.GlobalPrintY = y;
    AdvanceLines(1);
    drawSignature();
    SetBasePrintFont();
    return first ? SectionResult::Complete : SectionResult::PageFull;
}

} // namespace

QString SummarySignatureFile(const QString& Name) {
    if (Name.isEmpty())
        return {};
    const QFileInfo given(Name);
    // A full path is taken as given or not at all; only a relative name is looked for in the data
    // folders.
    if (given.isAbsolute())
        return given.isFile() ? Name : QString();
    return FindInDataFolders(Name);
}

SectionResult DrawV98SummaryPage(SAPPageContext& Context) {
    SummaryTexts texts;
    texts.Sap2005 = true;
    // The results are fetched only for drawing, since the answer of the dry run does not depend on
    // them.
    if (!gPrint.GlobalMeasureOnly) {
        TSAP_V98_Dwelling* d = SelectedV98Dwelling(gSapReport.SAPWorksheetKind);
        if (d != nullptr) {
            TSAP_V98_Dwelling* ratings = d->RattingsSAP_V98_Dwelling.get();
            const bool scotland = d->Country == Countries::id_Scotland;
            // In Scotland the rating comes from the ratings dwelling and the DER from the selected
            // one; elsewhere it is the other way round. Without a ratings dwelling both come from
            // the selected one, which supplies the TER in each case.
            TSAP_V98_Dwelling* rated = scotland && ratings != nullptr ? ratings : d;
            TSAP_V98_Dwelling* der = scotland || ratings == nullptr ? d : ratings;
            texts.Building = d;
            texts.Rating = rated->getV98SAPratingAsStr(true).trimmed();
            texts.Rated = rated->HasSAPRating();
            texts.Figures =
                QStringLiteral("DER = %1  TER = %2").arg(der->getDCERAsStr(), d->getTCERAsStr());
            texts.Compliance = PassFailStr(d->getOverallCompliance().isEmpty() ? 1 : 0);
        }
    }
    return drawSummaryPage(Context, texts);
}

SectionResult DrawV97SummaryPage(SAPPageContext& Context) {
    SummaryTexts texts;
    // Selects the wording with the scale to 120 and leaves out the compliance line, so Compliance
    // can stay empty.
    texts.Sap2005 = false;
    if (!gPrint.GlobalMeasureOnly) {
        if (TDwelling* d = SelectedDwelling()) {
            texts.Building = d;
            texts.Rating = d->getSAPratingAsStr();
            texts.Rated = d->HasSAPRating();
            texts.Figures = QStringLiteral("CI Index = %1").arg(d->getCarbonIndexRatingAsStr());
        }
    }
    return drawSummaryPage(Context, texts);
}
