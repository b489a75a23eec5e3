/*
 * Draws one complete certificate page at fixed millimetre positions, converted to the inches the
 * print helpers take. The context carries the left edge, width, cursor and work text, while gPrint
 * and gEpc supply the page width and the assessor's details. Font, alignment and GlobalLineHeight
 * are shared drawing state, so each is set before the text that depends on it. The SAP 2005 family
 * and the later one share the layout but differ in the introduction, the framed box and the
 * version line.
 */
#include "printing/epc/EpcAboutDocumentPage.h"

#include "core/Common.h"
#include "core/print/PrintCanvas.h"
#include "core/print/PrintState.h"
#include "core/seams/Clock.h"
#include "epc/EpcSettings.h"
#include "printing/epc/EpcPageElements.h"
#include "printing/epc/EpcPageTexts.h"
#include "sapmodel/lookups/SapBilingualTexts.h"
#include "sapmodel/lookups/SapTextLookups.h"

#include <QCoreApplication>
#include <QLocale>

namespace {

// For sizes and distances only; places on the sheet go through EpcX and EpcY.
double aboutMM(double millimetres) {
    return MMToInches(millimetres);
}

// Each paragraph starts from its own fixed Top, so a long text does not push the next one down; it
// has to fit the gap.
void wrapped(EPCPageContext& Context, const QString& Text, double Top) {
    Context.CurY = EpcY(Top);
    PrintWrappedText(Context.CurY, Text, true, Context.LeftX, Context.ContentWidth, {});
}

} // namespace

void DrawEPCAboutDocumentPage(EPCPageContext& Context, const EPCPageArguments& Page) {
    const EPCRecord& record = Context.Record;
    // Language 1 is Welsh, which also shifts the lower part of the page further down.
    const int language = record.EPCLanguage_id;
    const bool sap2005 = Context.Family == EpcFamily::Sap2005;
    // Vertical positions take the printer's vertical offset off, as on the other pages.
    const auto at = [](double mm) { return EpcY(mm); };

    // 1 and 2. The heading bars.
    Context.ContentWidth = gPrint.GlobalPageWidthInches - aboutMM(30);
    Context.LeftX = EpcX(15);
    const double l = Context.LeftX;
    const double w = Context.ContentWidth;
    SetEpcTextAlignment(TextAlignment::Left);
    SetEpcFont(FontStyles(), 12, Qt::white);
    // The bar is filled first and its white heading drawn over it, 2 mm in and 1 mm down.
    for (const EpcHeadingBar& bar : AboutDocumentBars) {
        PrintFilledRect(QColor::fromRgb(EPCTitleColour), l, at(bar.Top), l + w,
                        at(bar.Top) + aboutMM(bar.Height));
        PrintTextAt(bar.Heading.toString(), language, false, l + aboutMM(2),
                    at(bar.Top) + aboutMM(1));
    }

    // 3 and 4. The first paragraph.
    SetEpcFont(FontStyles(), 10);
    const int year = sap2005 ? 2005 : SAPVersionToYear(Page.SAPVersion);
    // The two-argument arg() fills both places in one pass, so a "%2" inside the scheme's name
    // would not be replaced by the year.
    const QString intro = sap2005 ? EpcParagraphLineText(AboutDocumentIntroduction2005, language)
                                        .arg(gEpc.AssessorSchemeName)
                                  : EpcParagraphLineText(AboutDocumentIntroduction, language)
                                        .arg(gEpc.AssessorSchemeName, QString::number(year));
    wrapped(Context, intro, 40);

    // 5 and 6. The assessor block: the address wraps but the lines under it always start two
    // lines below its first.
    gPrint.GlobalLineHeight = TextHeightInches(QStringLiteral("Xy"));
    const double line = gPrint.GlobalLineHeight;
    for (std::size_t i = 0; i < AboutDocumentLabels.size(); ++i)
        PrintTextAt(AboutDocumentLabels[i].toString(), language, false, l,
                    at(63) + static_cast<double>(i) * line);
    Context.CurX = l + aboutMM(60);
    double y = at(63);
    for (const QString& value :
         {gEpc.AssessorAccrediationNumber, AssessorFullName(), gEpc.AssessorCompanyName}) {
        // Here and below, -1 stands in the language's place for text that needs no choice between
        // languages.
        PrintTextAt(value, -1, false, Context.CurX, y);
        y += line;
    }
    const double addressY = y;
    Context.WorkText = AssessorCompanyAddressText();
    // The wrapping gets a cursor of its own, so y does not depend on how many lines the address
    // takes.
    double wrappedY = y;
    PrintWrappedText(wrappedY, Context.WorkText, true, Context.CurX, w - Context.CurX, {});
    // The address sits three lines below 63 mm and the phone number five lines below it, however
    // short the address is.
    y = addressY + 2 * line;
    for (const QString& value :
         {gEpc.AssessorCompanyPhone, gEpc.AssessorCompanyFax, gEpc.AssessorCompanyEmail,
          BilingualRowText(language, record.EPCRecordAssessorCompanyRelatedPartDisclosure)}) {
        PrintTextAt(value, -1, false, Context.CurX, y);
        y += line;
    }

    // 7 to 9. The paragraphs; the scheme's web address is the company web address setting.
    wrapped(Context,
            EpcParagraphLineText(AboutDocumentComplaint, language).arg(gPrint.AssessorCompanyURL),
            110);
    // One top for each entry of AboutDocumentRatings; adding a paragraph there needs a top here as
    // well.
    const double tops[] = {133, 152, 171, 198};
    for (std::size_t i = 0; i < AboutDocumentRatings.size(); ++i) {
        QString text = EpcParagraphLineText(AboutDocumentRatings[i], language);
        if (i == 1)
            text = text.arg(gEpc.EPCGovernmentWebAddress);
        wrapped(Context, text, tops[i]);
    }
    // The shift applies to the household paragraph and the whole box. On a Welsh page the box runs
    // from 241.5 mm to 273 mm (268 mm for SAP 2005), still above the footer at 280 mm.
    const double s = language == 1 ? 5 : 0;
    wrapped(Context, EpcParagraphLineText(AboutDocumentHousehold, language), 212 + s);

    // 10. The box.
    const double boxBottom = (sap2005 ? 263 : 268) + s;
    PrintLine(l, at(236.5 + s), l + w, at(236.5 + s));
    PrintLine(l, at(boxBottom), l + w, at(boxBottom));
    PrintLine(l, at(236.5 + s), l, at(boxBottom));
    PrintLine(l + w, at(236.5 + s), l + w, at(boxBottom));

    // 11. The centred lines.
    SetEpcFont(FontStyle::Bold, 9);
    SetEpcTextAlignment(TextAlignment::Centre);
    const QString address = gEpc.EPCGovernmentWebAddress;
    if (sap2005) {
        // The pieces are joined before drawing so that the sentence is centred as one line.
        Context.WorkText = SelectPrintField(AboutDocumentVisit2005.toString(), language) + address +
                           SelectPrintField(AboutDocumentVisitEnd2005.toString(), language);
        PrintTextAt(Context.WorkText, -1, false, l + w / 2, at(240 + s));
    } else {
        // The font is now bold 9 point, so the height measured for the assessor block no longer
        // fits.
        gPrint.GlobalLineHeight = TextHeightInches(QStringLiteral("Xy"));
        PrintTextAt(AboutDocumentVisit2012.toString(), language, false, l + w / 2, at(238 + s));
        Context.WorkText =
            address + SelectPrintField(AboutDocumentVisitEnd2012.toString(), language);
        PrintTextAt(Context.WorkText, -1, false, l + w / 2, at(238 + s) + gPrint.GlobalLineHeight);
    }
    SetEpcTextAlignment(TextAlignment::Left);

    // 12. The bullets and the box lines.
    SetEpcFont(FontStyles(), 9, QColor::fromRgb(EPCTitleColour));
    gPrint.GlobalLineHeight = TextHeightInches(QStringLiteral("Xy"));
    const double boxLine = gPrint.GlobalLineHeight;
    Context.CurX = l + aboutMM(20);
    const int lines = sap2005 ? 4 : 5;
    // The bullets are drawn in a pass of their own because their colour differs from the text's.
    // Both passes start at the same height and step by boxLine, which keeps them level. The fourth
    // line of the later box has no bullet.
    for (int i = 0; i < lines; ++i)
        if (sap2005 || i != 3)
            PrintTextAt(EpcBullet.toString(), -1, false, Context.CurX, at(246 + s) + i * boxLine);
    SetEpcFont(FontStyles(), 9);
    Context.CurX = l + aboutMM(24);
    Context.CurY = at(246 + s);
    for (int i = 0; i < lines; ++i) {
        const QStringView text = sap2005 ? AboutDocumentBox2005[static_cast<std::size_t>(i)]
                                         : AboutDocumentBox2012[static_cast<std::size_t>(i)];
        Context.WorkText = SelectPrintField(text.toString(), language);
        PrintTextAt(Context.WorkText, -1, false, Context.CurX, Context.CurY);
        if (i + 1 < lines)
            Context.CurY += boxLine;
    }

    // 13. Header and footer.
    const QString version = QCoreApplication::applicationVersion();
    PrintTextAt(record.BuildingProjectStrs[0], -1, false, l, at(19));
    // The C locale always gives English month names, whatever the machine's settings, as input for
    // the Welsh translation.
    PrintTextAt(TranslateToWelsh(QLocale::c().toString(Today(), QStringLiteral("d MMMM yyyy")),
                                 true, language) +
                    QStringLiteral("  RRN: ") + record.EPCReferenceNumber,
                -1, false, l, at(22.5));
    PrintTextAt(QStringLiteral("%1Version %2 %3, SAP Version %4")
                    .arg(ProductTitle(), version, version.section(u'.', -1),
                         sap2005 ? QStringLiteral("9.81") : QStringLiteral("9.90")),
                -1, false, l, at(280));
    // With right alignment the x given is the right edge of the text, hence l + w.
    SetEpcTextAlignment(TextAlignment::Right);
    PrintTextAt(AboutDocumentHeaderTitle.toString(), language, false, l + w, at(19));
    PrintTextAt(
        TranslateToWelsh(AboutDocumentPageFormat.toString().arg(Page.Count), true, language), -1,
        false, l + w, at(280));
    SetEpcTextAlignment(TextAlignment::Left);
}
