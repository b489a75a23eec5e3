/*
 * Checks the printed rows of worksheet sections 4 to 8 against rows rebuilt from the calculated
 * dwelling. The helpers read the dwelling's boxes and openings and lay them out as PrintedRow
 * values. The tests call useHouse first, draw a section with drawSection and compare the two lists
 * in order. Where one test runs several cases, resetForRow comes before each new useHouse, so that
 * no state carries over. The tests near the end lay out a whole report instead, then scan the text
 * of its pages for lost, repeated or overflowing rows.
 */
#include "core/print/PrintCanvas.h"
#include "core/print/PrintState.h"
#include "core/text/NumberFormat.h"
#include "printing/sap2005/Sap2005SectionDispatcher.h"
#include "printing/sapreport/ReportRunner.h"
#include "printing/sapreport/SapPageRoutine.h"
#include "printing/sapreport/SapReportState.h"
#include "printing/sapreport/WorksheetLabelTexts.h"
#include "sap2005/TSAP_V98_Dwelling.h"
#include "sapmodel/fabric/TElement.h"
#include "sapmodel/openings/TGlassElementV98.h"
#include "sapmodel/texts/SapElementVocabulary.h"
#include "tests/printing/PrintingTestSupport.h"
#include "tests/printing/sap2005/Sap2005WorksheetTestSupport.h"
#include "tests/sap2005/Sap2005TestDwelling.h"

#include <QTemporaryDir>
#include <gmock/gmock.h>
#include <map>

namespace {

using ::testing::ElementsAreArray;

// Puts the value in C4, the last column before the reference, and leaves C1 to C3 empty. A
// reference of 39 becomes "(39)", while an empty one stays empty instead of printing as "()".
PrintedRow c4Row(const QString& Text, const QString& Value, const QString& Ref) {
    return {Text, {}, {}, {}, Value, Ref.isEmpty() ? QString() : u'(' + Ref + u')'};
}
// The texts of the rows.
std::vector<QString> texts(const std::vector<PrintedRow>& Rows) {
    // Keeps the order and the empty texts, so a units row without a label still takes up a place
    // in the comparison.
    std::vector<QString> result;
    for (const PrintedRow& row : Rows)
        result.push_back(row.Text);
    return result;
}

// Removes every opening of the dwelling.
void withoutOpenings(TSAP_V98_Dwelling& d) {
    // Elements may have no glass collection at all, so each pointer is tested before it is used.
    ElementList& elements = *d.ElementCollection;
    for (int e = 0; e < elements.count(); ++e) {
        TElement& element = *elements.object(e);
        if (!element.GlassCollection)
            continue;
        // DeleteOpening has to run while the collection still holds the openings. After clear they
        // could no longer be reached from here.
        for (int o = 0; o < element.GlassCollection->count(); ++o)
            element.GlassCollection->object(o)->DeleteOpening();
        element.GlassCollection->clear();
    }
}

// A solar collector of 3 m² facing south at 30 degrees, with a dedicated store of 75 litres.
void withSolarPanel(TSAP_V98_Dwelling& d) {
    // The 75 litres matter to the water heating test: taken from the 150 litre cylinder they leave
    // the 75.0 that its loss label is expected to show.
    d.SolarPannelArea = 3;
    d.SolarZeroLossEff = 0.8;
    d.SolarCollectorHeatLossCoef = 4;
    d.SolarPannelPitch = SolarPannelPitchs::id_30SolarPannelPitch;
    d.SolarTankDirection = SolarTankDirections::id_SouthSolarTankDirection;
    d.SolarTankVolume = 75;
}

using Sap2005WorksheetSections4To8Test = Sap2005WorksheetTest;

// Section 4 of the house: a cylinder without a declared loss factor, no solar panel.
std::vector<PrintedRow> waterHeatingRows(const TSAP_V98_Dwelling& d) {
    // Intermediate figures stand in C2, the solar input in C3 and the yearly amounts in C4. The
    // reference is not always the box index: (44a) reads box 128, (44b) box 129 and (50) comes
    // from HBoxes[17]. The 150.0 is fixed text, so these rows only fit a house with a cylinder of
    // that volume.
    return {
        TextRow(QStringLiteral("4. Water heating energy requirements")),
        {{}, {}, {}, {}, QStringLiteral("kWh/year"), {}},
        c4Row(QStringLiteral("Energy content of required heated water"), BoxText(d, 39),
              QStringLiteral("39")),
        c4Row(QStringLiteral("Distribution loss"), BoxText(d, 40), QStringLiteral("40")),
        {WorksheetLabel(135), {}, BoxText(d, 43), {}, {}, QStringLiteral("(43)")},
        {QStringLiteral("Hot water cylinder loss factor (kWh/day)"),
         {},
         BoxText(d, 44, 4),
         {},
         {},
         QStringLiteral("(44)")},
        {QStringLiteral("Volume factor"), {}, BoxText(d, 128, 4), {}, {}, QStringLiteral("(44a)")},
        {QStringLiteral("Temperature factor"),
         {},
         BoxText(d, 129, 4),
         {},
         {},
         QStringLiteral("(44b)")},
        c4Row(QStringLiteral("Energy lost from hot water cylinder (150.0) (kWh/year)"),
              BoxText(d, 47), QStringLiteral("47")),
        c4Row(QStringLiteral("Primary circuit loss"), BoxText(d, 48), QStringLiteral("48")),
        c4Row(QStringLiteral("Combi loss"), BoxText(d, 49), QStringLiteral("49")),
        {QStringLiteral("   Solar input"),
         {},
         {},
         Fixed(d.HBoxes[17], 4),
         {},
         QStringLiteral("(50)")},
        c4Row(QStringLiteral("Output from water heater (kWh/year)"), BoxText(d, 51),
              QStringLiteral("51")),
        c4Row(QStringLiteral("Heat gains from water heating"), BoxText(d, 52),
              QStringLiteral("52")),
    };
}

// Expected rows of section 5, all with their value in C4. References 53a and 53b are held in boxes
// 140 and 127, so the index can't be derived from the printed reference.
std::vector<PrintedRow> internalGainRows(const TSAP_V98_Dwelling& d) {
    return {
        TextRow(QStringLiteral("5. Internal gains")),
        {{}, {}, {}, {}, QStringLiteral("Watts"), {}},
        c4Row(WorksheetLabel(148), BoxText(d, 53), QStringLiteral("53")),
        c4Row(QStringLiteral("Reduction of internal gains due to low energy lighting"),
              BoxText(d, 140), QStringLiteral("53a")),
        c4Row(QStringLiteral("Additional gains from Table 5a"), BoxText(d, 127),
              QStringLiteral("53b")),
        c4Row(WorksheetLabel(149), BoxText(d, 54), QStringLiteral("54")),
        c4Row(WorksheetLabel(150), BoxText(d, 55), QStringLiteral("55")),
    };
}

// Section 6: the openings in worksheet order (the windows, then the door; windows only for the
// lighting), the totals and the lighting results. SolarAccess is the flag of the access factors.
std::vector<PrintedRow> solarGainRows(const TSAP_V98_Dwelling& d, bool SolarAccess) {
    using TT = TransmittanceTypes;
    using AF = GlassSolarAccessFactorTypes;
    // Two lists are needed because the solar rows take the windows before the doors, whatever
    // their order in the elements, and the lighting rows take the windows alone. Whatever is not
    // an id_Window goes into the doors list.
    std::vector<const TGlassElementV98*> windows;
    std::vector<const TGlassElementV98*> doors;
    const ElementList& elements = *d.ElementCollection;
    for (int e = 0; e < elements.count(); ++e) {
        const TElement& element = *elements.object(e);
        // The null test belongs to the loop condition, so an element without a glass collection
        // adds no openings and its count is never asked for.
        for (int o = 0; element.GlassCollection && o < element.GlassCollection->count(); ++o) {
            const TGlassElementV98* g = element.GlassCollection->object(o)->v98();
            (g->WindowRooflightDoorElement == WindowRooflightDoorElements::id_Window ? windows
                                                                                     : doors)
                .push_back(g);
        }
    }
    // Shared by the solar and the lighting rows, so an opening has to carry the same name in both
    // lists.
    const auto name = [&d](const TGlassElementV98& g) {
        return g.getGlassElementTypeName() + g.getzGlassElementName(true, true, d.BuildingFaces);
    };
    std::vector<PrintedRow> rows;
    std::vector<const TGlassElementV98*> all = windows;
    all.insert(all.end(), doors.begin(), doors.end());
    // The headings depend on there being an opening, but the totals and lighting rows further down
    // do not. Without openings the section therefore starts directly with the row of box 65.
    if (!all.empty()) {
        rows.push_back(TextRow(QStringLiteral("6. Solar gains")));
        rows.push_back({{},
                        QStringLiteral("Access factor"),
                        QStringLiteral("Flux"),
                        QStringLiteral("g &"),
                        QStringLiteral("Gains"),
                        {}});
        rows.push_back({{},
                        QStringLiteral("& Area (m²)"),
                        QStringLiteral("(W/m²)"),
                        QStringLiteral("FF"),
                        QStringLiteral("(W)"),
                        {}});
    }
    // Each opening gives one row, and a second one if it has a description. The access factor is
    // worked out here because it is both printed beside the area and multiplied into the gains.
    for (const TGlassElementV98* g : all) {
        const double a =
            g->getGlassSolarAccessFactorV98(AF::id_SolarAccessFactorTypes, d.SAP_981, SolarAccess,
                                            d.V98SAPType, d.Country, d.getSAPVersion());
        const double frame =
            g->getFrameFactor(TT::id_SolarTransmittanceType, false, d.V98SAPType, false);
        // The last figure is GetGains times the access factor times 0.9. With gains of 100 and an
        // access factor of 0.77 that is 100 x 0.77 x 0.9 = 69.3.
        rows.push_back(
            {name(*g),
             QStringLiteral("%1 x %2 ").arg(Fixed(a), Fixed(g->getGlassArea())),
             Fixed(g->GetFlux(FluxSeasons::id_HeatingFluxSeason, d.BuildingFaces), 1) + " x 0.9",
             QStringLiteral("%1 x %2").arg(
                 Fixed(g->getTransmittanceFactors(TT::id_SolarTransmittanceType)), Fixed(frame)),
             Fixed(g->GetGains(false, d.V98SAPType, d.BuildingFaces) * a * 0.9),
             {}});
        if (!g->Description.isEmpty())
            rows.push_back(TextRow(g->Description));
    }
    // Labels 152 to 156 go with boxes 65 to 69 in step. These rows are expected even when no
    // opening was listed.
    rows.push_back(c4Row(WorksheetLabel(152), BoxText(d, 65), QStringLiteral("65")));
    rows.push_back(c4Row(WorksheetLabel(153), BoxText(d, 66), QStringLiteral("66")));
    rows.push_back(c4Row(WorksheetLabel(154), BoxText(d, 67), QStringLiteral("67")));
    rows.push_back(c4Row(WorksheetLabel(155), BoxText(d, 68), QStringLiteral("68")));
    rows.push_back(c4Row(WorksheetLabel(156), BoxText(d, 69), QStringLiteral("69")));
    rows.push_back(TextRow(QStringLiteral("Lighting calculations")));
    rows.push_back(
        {{}, QStringLiteral("Area"), QStringLiteral("g"), QStringLiteral("FF x Shading"), {}, {}});
    // Here the access flag comes from the dwelling's own calculation type, not from the
    // SolarAccess parameter, which affects only the solar rows above.
    for (const TGlassElementV98* g : windows) {
        const double access =
            g->getGlassSolarAccessFactorV98(AF::id_LightAccessFactorTypes, d.SAP_981,
                                            d.V98SAPType == V98SAPTypes::Ratings_V98SAPTypes,
                                            d.V98SAPType, d.Country, d.getSAPVersion());
        const double gL = g->getTransmittanceFactors(TT::id_LightTransmittanceType);
        const double frame =
            g->getFrameFactor(TT::id_LightTransmittanceType, false, d.V98SAPType, false);
        // The contribution is frame x area x 0.9 x g x access. A window of 2 m² with a frame
        // factor of 0.7, g of 0.8 and access of 1 gives 0.7 x 2 x 0.9 x 0.8 = 1.008. It is
        // computed from the unrounded factors, so it can differ slightly from the product of the
        // printed ones.
        rows.push_back({name(*g),
                        QStringLiteral("0.9 x %1 ").arg(Fixed(g->getGlassArea())),
                        Fixed(gL) + u' ',
                        QStringLiteral("%1 x %2").arg(Fixed(frame), Fixed(access)),
                        Fixed(frame * g->getGlassArea() * 0.9 * gL * access),
                        {}});
        if (!g->Description.isEmpty())
            rows.push_back(TextRow(g->Description));
    }
    // The dwelling is read for the quotient Gl only, so the numerator is recovered by multiplying
    // it with the floor area: a Gl of 0.09 on 100 m² gives 9 / 100.
    rows.push_back(
        TextRow(QStringLiteral("GL = %1 / %2 = %3")
                    .arg(Fixed(d.TotalFloorArea * d.Gl), Fixed(d.TotalFloorArea), Fixed(d.Gl, 3))));
    rows.push_back(TextRow(QStringLiteral("C1 = %1").arg(Fixed(d.C1, 3))));
    rows.push_back(TextRow(QStringLiteral("C2 = %1").arg(Fixed(d.C2, 3))));
    rows.push_back(TextRow(QStringLiteral("El = %1").arg(Fixed(d.El, 0))));
    return rows;
}

// Expected rows of section 7. Its boxes are printed with four decimals, which the box 70 case of
// the country test also has to allow for.
std::vector<PrintedRow> temperatureRows(const TSAP_V98_Dwelling& d) {
    std::vector<PrintedRow> rows{
        TextRow(QStringLiteral("7. Mean internal temperature")),
        {{}, {}, {}, {}, QStringLiteral("ºC"), {}},
        c4Row(WorksheetLabel(157), BoxText(d, 70, 4), QStringLiteral("70")),
        c4Row(QStringLiteral("Temperature adjustment from Table 4e, where appropriate"),
              BoxText(d, 71, 4), QStringLiteral("71")),
    };
    // The label number runs along with the box number: box 72 takes label 158 and box 77 takes
    // label 163.
    for (int n = 72; n <= 77; ++n)
        rows.push_back(c4Row(WorksheetLabel(158 + n - 72), BoxText(d, n, 4), QString::number(n)));
    return rows;
}

// Expected rows of section 8: labels 164 to 166 go with boxes 78 to 80. There is no units row
// after the heading, unlike in sections 4, 5 and 7.
std::vector<PrintedRow> degreeDayRows(const TSAP_V98_Dwelling& d) {
    return {
        TextRow(QStringLiteral("8. Degree-days")),
        c4Row(WorksheetLabel(164), BoxText(d, 78), QStringLiteral("78")),
        c4Row(WorksheetLabel(165), BoxText(d, 79), QStringLiteral("79")),
        c4Row(WorksheetLabel(166), BoxText(d, 80), QStringLiteral("80")),
    };
}

TEST_F(Sap2005WorksheetSections4To8Test, SectionsFourToEightOfEachWorksheetRowByRow) {
    useHouse();
    // The first section of each worksheet and its kind; section 4 shows the dwelling of the
    // kind, sections 5 to 8 the rating and DER worksheets' dwellings exchanged.
    struct Row {
        int First;
        int Kind;
        int ExchangedKind;
    };
    // Worksheets start at sections 1, 20 and 39, so section 4 of the second one is drawn as 20 + 3
    // = 23. Exchanging turns kind 2 into 0 and 0 into 2, while kind 1 keeps its own dwelling.
    for (const Row& row : {Row{1, 2, 0}, Row{20, 1, 1}, Row{39, 0, 2}}) {
        SCOPED_TRACE(testing::Message() << "worksheet kind " << row.Kind);
        const TSAP_V98_Dwelling& direct = dwellingOfKind(row.Kind);
        const TSAP_V98_Dwelling& exchanged = dwellingOfKind(row.ExchangedKind);
        EXPECT_THAT(drawSection(row.First + 3), ElementsAreArray(waterHeatingRows(direct)));
        EXPECT_THAT(drawSection(row.First + 4), ElementsAreArray(internalGainRows(exchanged)));
        // The flag follows the dwelling that is shown, not the worksheet it is printed in, because
        // the two differ when the dwellings are exchanged.
        const bool access = exchanged.V98SAPType == V98SAPTypes::Ratings_V98SAPTypes;
        EXPECT_THAT(drawSection(row.First + 5, true),
                    ElementsAreArray(solarGainRows(exchanged, access)));
        // Checked right after the solar gain section, so that the result belongs to this draw: the
        // list must finish in one go.
        EXPECT_EQ(lastResult, SectionResult::Complete);
        EXPECT_THAT(drawSection(row.First + 6), ElementsAreArray(temperatureRows(exchanged)));
        EXPECT_THAT(drawSection(row.First + 7), ElementsAreArray(degreeDayRows(exchanged)));
    }
}

// Which dwelling each section shows, by worksheet and country: a box of each section marked
// with the calculation kind of the dwelling holding it.
TEST_F(Sap2005WorksheetSections4To8Test, DirectAndExchangedDwellingsByCountry) {
    struct Section {
        int Offset; // from the first section of a worksheet
        int Box;
        bool Exchanged;
    };
    // One box stands for each section under test. Offset 3 is section 4 of a worksheet, found by
    // its row (39), and offset 5 is section 6, found by its row (65).
    const Section sections[] = {{1, 10, false}, {3, 39, false}, {4, 53, true},
                                {5, 65, true},  {6, 70, true},  {7, 78, true}};
    for (const bool scotland : {false, true}) {
        resetForRow();
        useHouse();
        // The marks are 100, 101 and 102 for kinds 0, 1 and 2, so a printed value tells which
        // dwelling it was read from. They are written after useHouse has set up the dwellings and
        // before anything is drawn. The cast is needed because dwellingOfKind hands out const
        // references.
        for (int kind = 0; kind <= 2; ++kind)
            for (const Section& s : sections)
                const_cast<TSAP_V98_Dwelling&>(dwellingOfKind(kind)).Box[s.Box] = 100 + kind;
        house->Country = scotland ? Countries::id_Scotland : Countries::id_England;
        for (const auto& [first, kind] : {std::pair{1, 2}, std::pair{20, 1}, std::pair{39, 0}}) {
            for (const Section& s : sections) {
                // Outside Scotland 2 - kind swaps kinds 0 and 2. Section 5 of the first worksheet,
                // kind 2, must then show mark 100, but in Scotland it keeps its own 102. Sections
                // that are not exchanged show their own kind in both countries.
                const int shown = s.Exchanged && !scotland && kind != 1 ? 2 - kind : kind;
                const std::vector<PrintedRow> rows = drawSection(first + s.Offset, s.Offset == 5);
                const QString ref = QStringLiteral("(%1)").arg(s.Box);
                const auto found = std::ranges::find(rows, ref, &PrintedRow::Ref);
                ASSERT_NE(found, rows.end()) << first + s.Offset;
                // The marked value may stand in C4 or in C2 depending on the section, so C2 is
                // read when C4 is empty. Box 70 is compared with four decimals, the others with
                // two.
                EXPECT_EQ(found->C4.isEmpty() ? found->C2 : found->C4,
                          FormatFixed(100 + shown, s.Box == 70 ? 4 : 2))
                    << "section " << first + s.Offset << (scotland ? " in Scotland" : "");
            }
        }
    }
}

// Compares only the texts of section 4, in order, for each hot water system: which rows appear,
// vanish or change their label. The figures are checked by the row by row test and, for shared
// solar input, at the end of this one.
TEST_F(Sap2005WorksheetSections4To8Test, WaterHeatingRowsFollowTheHotWaterSystem) {
    const QString energy = QStringLiteral("Energy content of required heated water");
    const QString distribution = QStringLiteral("Distribution loss");
    const QString lost = QStringLiteral("Energy lost from hot water cylinder (150.0) (kWh/year)");
    const QString lostNone = QStringLiteral("Energy lost from hot water cylinder (0.0) (kWh/year)");
    const QString primary = QStringLiteral("Primary circuit loss");
    const QString combi = QStringLiteral("Combi loss");
    const QString solar = QStringLiteral("   Solar input");
    const QString output = QStringLiteral("Output from water heater (kWh/year)");
    const QString gains = QStringLiteral("Heat gains from water heating");
    // The group of rows for a cylinder without a declared loss factor. Cases that have no cylinder
    // or declare a factor leave it out and list their replacements instead.
    const std::vector<QString> storage{
        WorksheetLabel(135), QStringLiteral("Hot water cylinder loss factor (kWh/day)"),
        QStringLiteral("Volume factor"), QStringLiteral("Temperature factor")};
    // Puts the section heading and the empty text of the units row in front, then appends the
    // groups in the order given. The cases therefore list only what follows these two rows.
    auto join = [](std::initializer_list<std::vector<QString>> parts) {
        std::vector<QString> all{QStringLiteral("4. Water heating energy requirements"), {}};
        for (const auto& part : parts)
            all.insert(all.end(), part.begin(), part.end());
        return all;
    };
    // The solar block stands between the combi loss and the solar input. The names are decoded as
    // UTF-8 because one of them contains "m²", and each is indented by three spaces like the solar
    // input row.
    std::vector<QString> solarRows;
    for (const char* name :
         {"Aperture area of solar panel", "Collector zero-loss efficiency",
          "Collector heat loss coefficient", "Collector performance ratio",
          "Annual solar radiation per m²", "Overshading factor", "Solar energy available",
          "Solar/load ratio", "Solar utilisation factor", "Collector performance factor",
          "Dedicated solar storage volume", "Effective solar volume", "Daily hot water demand",
          "Volume ratio Veff/V", "Veff/V factor"})
        solarRows.push_back(QStringLiteral("   ") + QString::fromUtf8(name));

    // A case is a change to the house, applied through useHouse, and the complete list of texts it
    // must lead to. The name only identifies a failing case.
    struct Row {
        const char* Name;
        HouseVariant Change;
        std::vector<QString> Texts;
    };
    const Row rows[] = {
        {"instantaneous at the point of use",
         [](TSAP_V98_Dwelling& d) {
             // With a volume of zero the storage rows go and the loss label reads 0.0. Label 132
             // takes the place of the distribution loss.
             d.HotWaterSource = HotWaterSources::id_HotWaterInstantAtPointOfUse;
             d.TankVolumeRealUserEntered = 0;
         },
         join({{energy, WorksheetLabel(132), lostNone, primary, combi, solar, output, gains}})},
        {"a declared cylinder loss factor",
         [](TSAP_V98_Dwelling& d) { d.ManuDeclaredHotWaterTankLossFactorUserEntered = 1.5; },
         join(
             {{energy, distribution,
               QStringLiteral("Manufacturer's declared cylinder loss factor (kWh/day)"),
               QStringLiteral("Temperature Factor"), lost, primary, combi, solar, output, gains}})},
        {"community heating without a cylinder",
         [](TSAP_V98_Dwelling& d) {
             // The volume is cleared after the community heating has been filled in, so zero is
             // the value that stands. Labels 137 and 134 then replace the four storage rows.
             FillTwoStoreyHouseCommunityHeating(d, CommunityScheme::BoilersOnly);
             d.TankVolumeRealUserEntered = 0;
         },
         join({{energy, distribution, WorksheetLabel(137), WorksheetLabel(134), lostNone, primary,
                combi, solar, output, gains}})},
        {"community heating into the cylinder",
         [](TSAP_V98_Dwelling& d) {
             // The same scheme with the house's cylinder left in place: the storage rows and the
             // 150.0 return, which shows that the cylinder and not the heating scheme decides
             // about them.
             FillTwoStoreyHouseCommunityHeating(d, CommunityScheme::BoilersOnly);
         },
         join({{energy, distribution}, storage, {lost, primary, combi, solar, output, gains}})},
        {"a summer immersion heater", WithSummerImmersion,
         join({{energy, distribution},
               storage,
               {lost, QStringLiteral("Primary circuit loss (winter)"),
                QStringLiteral("Primary circuit loss (summer)"),
                QStringLiteral("Total (winter, 238 days)"),
                QStringLiteral("Total (summer, 127 days)"), solar + QStringLiteral(" (winter)"),
                solar + QStringLiteral(" (summer)"),
                QStringLiteral("Output from water heater (boiler)"),
                QStringLiteral("Output from water heater (immersion)"), gains}})},
        {"solar water heating", withSolarPanel,
         // The loss is that of the cylinder less its dedicated solar volume.
         join({{energy, distribution},
               storage,
               {QStringLiteral("Energy lost from hot water cylinder (75.0) (kWh/year)"), primary,
                combi},
               solarRows,
               {solar, output, gains}})},
    };
    for (const Row& row : rows) {
        resetForRow();
        useHouse(row.Change);
        EXPECT_THAT(texts(drawSection(4)), ElementsAreArray(row.Texts)) << row.Name;
    }

    // The summer immersion heater's solar input is shared by the two seasons.
    resetForRow();
    // Both changes are applied to one house, since neither case above produces seasonal rows
    // together with a solar input above zero.
    useHouse([](TSAP_V98_Dwelling& d) {
        WithSummerImmersion(d);
        withSolarPanel(d);
    });
    const TSAP_V98_Dwelling& ratings = *house->RattingsSAP_V98_Dwelling;
    // With a solar input of zero both halves would be zero too and the comparison below would
    // prove nothing.
    ASSERT_GT(ratings.HBoxes[17], 0);
    const std::vector<PrintedRow> printed = drawSection(4);
    for (const QString& season : {QStringLiteral(" (winter)"), QStringLiteral(" (summer)")}) {
        const auto found = std::ranges::find(printed, solar + season, &PrintedRow::Text);
        ASSERT_NE(found, printed.end());
        // Each season gets half of the yearly figure: an input of 600 must print as 300 in both
        // rows, and both keep the reference (50).
        EXPECT_EQ(found->C3, Fixed(ratings.HBoxes[17] / 2, 4));
        EXPECT_EQ(found->Ref, QStringLiteral("(50)"));
    }
    const auto h13 =
        std::ranges::find(printed, QStringLiteral("   Effective solar volume"), &PrintedRow::Text);
    ASSERT_NE(h13, printed.end());
    // The whole row is compared, so a value in the wrong column fails as well. The text is copied
    // from the row found, as the search has already matched it.
    EXPECT_EQ(
        *h13,
        (PrintedRow{h13->Text, {}, {}, Fixed(ratings.HBoxes[13], 4), {}, QStringLiteral("(H13)")}));
}

// Micro-CHP splits the water heater output into two rows under the same reference (51), so the
// winter row is identified by its text and value, not by the reference alone.
TEST_F(Sap2005WorksheetSections4To8Test, MicroChpHotWaterRows) {
    useHouse(AsMicroChp);
    const TSAP_V98_Dwelling& d = *house->RattingsSAP_V98_Dwelling;
    const std::vector<PrintedRow> water = drawSection(4);
    EXPECT_EQ(std::ranges::count(water, QStringLiteral("(51)"), &PrintedRow::Ref), 2);
    EXPECT_THAT(water, testing::Contains(c4Row(QStringLiteral("Output from water heater (winter)"),
                                               Fixed(d.microCHRWinterWaterHeatingOutput),
                                               QStringLiteral("51"))));
    // The heat-loss section ends with the micro-CHP figures.
    const std::vector<PrintedRow> losses = drawSection(3);
    const auto chp =
        std::ranges::find(losses, QStringLiteral("µCHP calculations"), &PrintedRow::Text);
    ASSERT_NE(chp, losses.end());
    // The distance includes the heading itself, so 13 rows follow it and losses.back() is chp +
    // 13. Asserting it first also makes sure that chp + 1 can be read.
    ASSERT_EQ(losses.end() - chp, 14);
    EXPECT_EQ(*(chp + 1), (PrintedRow{QStringLiteral("Design heat loss"),
                                      {},
                                      Fixed(d.MicroCHPDesignHeatLoss, 4),
                                      {},
                                      {},
                                      {}}));
    EXPECT_EQ(losses.back(), (PrintedRow{QStringLiteral("Days operating at 24 hours instead of 16"),
                                         {},
                                         QString::number(d.MicroCHPDays24InsteadOf16),
                                         {},
                                         {},
                                         {}}));
}

TEST_F(Sap2005WorksheetSections4To8Test, SolarGainsOfADwellingWithoutOpenings) {
    useHouse(withoutOpenings);
    const TSAP_V98_Dwelling& d = *house;
    const std::vector<PrintedRow> rows = drawSection(6, true);
    // The access flag makes no difference here: with no openings the loops that use it never run,
    // and only the totals and lighting results are left.
    EXPECT_THAT(rows, ElementsAreArray(solarGainRows(d, false)));
    EXPECT_EQ(rows.front().Text, WorksheetLabel(152)) << "no solar gains heading";
    // The columns are back after the section.
    EXPECT_DOUBLE_EQ(gPrint.GlobalWorksheetColumns[1],
                     DispatcherColumns(LeftMarginInches(false))[1]);
    EXPECT_DOUBLE_EQ(gPrint.GlobalWorksheetColumns[2], LeftMarginInches(false) + 3.5);
}

// The rating worksheet of a house with more windows than a page holds: the heat-loss, solar-gain
// and lighting lists run over pages, each window once in each list, no row below the page's
// bottom limit, the totals and the lighting results once.
TEST_F(Sap2005WorksheetSections4To8Test, ListsLongerThanAPage) {
    // Being a constant expression, it can be used in the lambda below without a capture. It is
    // also the number of different descriptions expected at the end.
    constexpr int windows = 70;
    useHouse([](TSAP_V98_Dwelling& d) { withManyWindows(d, windows); });
    gSapReport.Sections.setChecked(SectionBox::zSAPWorksheetCB, true);
    const int pages = layOutReport();
    // Guards the purpose of the test: on fewer pages the lists might not have been split at all.
    ASSERT_GE(pages, 5);
    const int bottom = px(gPrint.GlobalPageBottomLimit);
    // Both maps add up over all pages, so a row repeated after a page break shows as a count that
    // is too high.
    std::map<QString, int> described;
    std::map<QString, int> once;
    const QStringList blocks{QStringLiteral("Total fabric heat loss"), WorksheetLabel(152),
                             QStringLiteral("C1 = "), QStringLiteral("8. Degree-days")};
    for (int page = 1; page <= pages; ++page) {
        drawReportPage(page);
        const int lineHeight = px(TextHeightInches(QStringLiteral("Xy")));
        for (const CanvasCall& call : device.calls()) {
            // Descriptions of the openings are drawn as wrapped text, whose box already gives the
            // lower edge. One pixel of tolerance allows for rounding.
            if (call.Kind == CanvasCallKind::WrappedText && call.Text.startsWith(u"Opening ")) {
                ++described[call.Text];
                EXPECT_LE(call.Box.Bottom, bottom + 1)
                    << call.Text.toStdString() << " page " << page;
            }
            if (call.Kind != CanvasCallKind::TextOut)
                continue;
            for (const QString& block : blocks)
                if (call.Text.startsWith(block)) {
                    ++once[block];
                    // A TextOut call gives only a starting point, so the height of a line is added
                    // to get the lower edge before it is compared with the limit.
                    EXPECT_LE(call.Points.front().y() + lineHeight, bottom + 1)
                        << block.toStdString() << " page " << page;
                }
        }
    }
    // The map is keyed by text, so this holds only if all 70 windows have different descriptions
    // and each was drawn at least once. The loop after it then checks how often.
    ASSERT_EQ(described.size(), static_cast<std::size_t>(windows));
    for (const auto& [text, count] : described)
        EXPECT_EQ(count, 3) << text.toStdString() << ": heat loss, solar gains and lighting";
    // Indexing the map yields 0 for a block that was never drawn, so a missing total fails just
    // like a repeated one.
    for (const QString& block : blocks)
        EXPECT_EQ(once[block], 1) << block.toStdString();
}

// The rating worksheet's first eight sections as a PDF: the headings in order.
TEST_F(Sap2005WorksheetSections4To8Test, RatingWorksheetPdf) {
    useHouse();
    gSapReport.Sections.setChecked(SectionBox::zSAPWorksheetCB, true);
    const QString text = reportPdfText(QStringLiteral("sap2005-worksheet.pdf"));
    if (text.isEmpty())
        GTEST_SKIP() << "pdftotext is not installed";
    // Each search starts where the previous heading was found. A heading that comes too early is
    // therefore not found, and indexOf returns -1, which is below the starting position.
    qsizetype at = 0;
    for (const char* heading :
         {"SAP Rating Worksheet", "1. Overall dwelling dimensions", "2. Ventilation rate",
          "3. Heat losses and heat loss parameter", "4. Water heating energy requirements",
          "5. Internal gains", "6. Solar gains", "Lighting calculations",
          "7. Mean internal temperature", "8. Degree-days"}) {
        const qsizetype found = text.indexOf(QString::fromUtf8(heading), at);
        EXPECT_GE(found, at) << heading;
        // After a miss the position stays where it was, so the remaining headings are still
        // checked against the last one found.
        if (found >= 0)
            at = found;
    }
}

} // namespace

namespace {

// The three worksheets of one report each print their own heat-loss totals, solar totals and
// lighting results, once.
TEST_F(Sap2005WorksheetSections4To8Test, EachWorksheetOfTheReportPrintsItsOwnTotals) {
    // The three section boxes switch on one worksheet each, and all of them are laid out in a
    // single report.
    useHouse();
    for (const SectionBox box :
         {SectionBox::zSAPWorksheetCB, SectionBox::PrintTERCB, SectionBox::PrintRegsWorkSheetCB})
        gSapReport.Sections.setChecked(box, true);
    const int pages = layOutReport();
    std::map<QString, int> counts;
    const QStringList blocks{QStringLiteral("Total fabric heat loss"), WorksheetLabel(152),
                             QStringLiteral("GL = "), QStringLiteral("El = ")};
    for (int page = 1; page <= pages; ++page) {
        drawReportPage(page);
        // The texts are read after each page is drawn, and the counting relies on the device
        // holding just that page. Texts kept from earlier pages would be counted again.
        for (const QString& text : device.texts())
            for (const QString& block : blocks)
                if (text.startsWith(block))
                    ++counts[block];
    }
    // Three is one for each worksheet. The sum is taken over the whole report, so it shows that
    // none is lost or repeated overall, but not which worksheet a line came from.
    for (const QString& block : blocks)
        EXPECT_EQ(counts[block], 3) << block.toStdString();
}

} // namespace
