/*
 * Recalculates a dwelling and turns its figures into the texts, colours and visibilities of the
 * SAP result panels. There is one builder for each of SAP 2005, SAP 2009/2012 and SAP 9.70, and
 * each runs the worksheet before it reads any calculated figure. The first two fill the same
 * structure and share the helpers for element averages, windows and overheating. Where a separate
 * ratings dwelling exists, the builders take some figures from it and others from the dwelling
 * itself, and the choice differs by generation and country. Pass and fail colours all come from
 * PanelPassFail, so the panels agree on them.
 */
#include "app/mainwindow/SapPanelContents.h"

#include "core/Common.h"
#include "core/CoreGlobals.h"
#include "corewidgets/ShowTargetAndActual.h"
#include "sap2005/TSAP_V98_Dwelling.h"
#include "sap2005/sap970/TDwelling.h"
#include "sap2012/TSAP_V99_Dwelling.h"
#include "sapmodel/lookups/SapDescriptiveLookups.h"
#include "sapmodel/lookups/SapLookupGlobals.h"
#include "sapmodel/project/SharedResultTexts.h"
#include "sapmodel/tables/SapTableLookup.h"
#include "sapmodel/tables/SapVersionSet.h"
#include "sapmodel/texts/Sap970ComplianceTexts.h"

namespace {

const QString kTitle = QStringLiteral("Conservation of Fuel & Power in Dwellings");
const QString kCo2Label = QStringLiteral("Total carbon dioxide emissions ");
// The likelihood class of summer overheating shown red.
constexpr int kHighOverheating = 4;
// The project type whose TER and target FEE do not apply.
constexpr int kProjectTypeWithoutTargets = 3;

QString DerHint(double SapValue, double Der) {
    // The carriage return separates the two lines of the hint, as it does in the compliance hint.
    return QString::asprintf("SAP value = %0.2f\rCI value = %0.3f", SapValue, Der);
}

QString Co2Text(double Co2, const QString& Rating, double SapValue) {
    // The rating text and the SAP value must come from the same dwelling, because they are shown
    // as one figure, such as "SAP = B 85 (84.62)".
    return kCo2Label + QString::asprintf("%0.1f kg/year, SAP = %s (%0.2f)", Co2,
                                         qUtf8Printable(Rating), SapValue);
}

bool CommunityWithChp(HeatingSystemGroups Group, double ChpFraction) {
    // Both conditions are needed: a CHP fraction left over under another heating group must not
    // switch the box that is read.
    return Group == HeatingSystemGroups::id_zCommunityHeatingscheme && ChpFraction != 0;
}

// The dwelling's total CO2 emissions (kg a year) of the SAP 2005 worksheet: box 119 for a
// community scheme with CHP, else box 112.
double Sap2005TotalCo2(const TSAP_V98_Dwelling& Dwelling) {
    return CommunityWithChp(Dwelling.PrimeHeatingGroup, Dwelling.FractionHeatFromCHP)
               ? Dwelling.Box[119]
               : Dwelling.Box[112];
}

QString UvaluePair(double Worst, double Average) {
    // The worst value has two decimals and the average three, so 0.346 and 0.2137 show as "0.35 /
    // 0.214".
    return QString::asprintf("%0.2f / %0.3f", Worst, Average);
}

QString WindowAreaText(double WindowArea, double FloorArea) {
    // A window area of 20 on a floor of 80 shows as "25.00% (20.00m²)". The percent sign is
    // doubled in the inner format because it is literal text there, and the outer call inserts the
    // finished piece unchanged.
    return QString::asprintf("%0.2f%s", Over(WindowArea, FloorArea) * 100,
                             qUtf8Printable(QString::asprintf("%% (%0.2fm²)", WindowArea)));
}

PanelText OverheatingText(double Threshold) {
    PanelText text;
    // The wording and the colour are derived from the same threshold temperature, so they cannot
    // contradict each other. Classes other than the high one are shown as a pass.
    text.Text = getOverheatingLikelihoodStr(false, Threshold);
    text.Colour = PanelPassFail(getOverheatingLikelihood(Threshold) != kHighOverheating);
    return text;
}

// AchievedElementsV1 entries of the element buttons (party walls: 11, the SAP 2009/2012 one).
constexpr std::array<int, SapElementButtonCount> kAchievedEntries{1, 5, 6, 10, 7, 2, 3, 4, 11};

// The group average of each button's kind.
double GroupAverage(const TSAP_V98_Dwelling& Dwelling, SapElementButton Button) {
    // Both floor buttons share one average, and the default branch gives the five roof buttons
    // theirs. Party walls return 0 because the SAP 2005 panel shows dots for them and the SAP
    // 2009/2012 builder reads their average itself. A new button that is not a roof needs its own
    // case, or it would show the roof average.
    switch (Button) {
    case SapElementButton::Walls:
        return Dwelling.WallsAreaWeightedUvalue;
    case SapElementButton::Floors:
    case SapElementButton::GroundFloors:
        return Dwelling.FloorsAreaWeightedUvalue;
    case SapElementButton::PartyWalls:
        return 0;
    default:
        return Dwelling.RoofsAreaWeightedUvalue;
    }
}

// The window texts of both generations.
void FillWindows(const TSAP_V98_Dwelling& Dwelling, SapV98PanelContents& Panel) {
    // Both builders call this after their recalculation, since the U-values and areas are results
    // of it.
    Panel.Windows = UvaluePair(Dwelling.HighestWindowUvalue, Dwelling.WindowsAreaWeightedUvalue);
    Panel.MaxWindowArea = WindowAreaText(Dwelling.WindowsTotalArea, Dwelling.TotalFloorArea);
}

} // namespace

QColor PanelPassFail(bool Pass) {
    return PassFailColour(Pass ? 1 : 0);
}

// A status other than 1 or 2 takes the failing colour, so an unexpected number shows red rather
// than passing unnoticed.
SapLed SapLedOfSection(int Status, const QString& Messages) {
    // Status 2: every check passed; 1: some; 0: none.
    const QColor colour = Status == 2   ? PanelPassFail(true)
                          : Status == 1 ? QColor(255, 165, 0)
                                        : PanelPassFail(false);
    return {Messages, colour};
}

bool PanelFirstRun(PanelSender Sender) {
    // Until the main window has been shown every sender counts as a first run. Afterwards only the
    // new-project sender does.
    return !gCore.GlobalMainFormShown || Sender == PanelSender::NewProject;
}

PanelText CompliancePanel(const QString& Failures, bool ColourText) {
    PanelText panel;
    // An empty text is the only sign of compliance, so a text with nothing but separators would
    // still count as a failure.
    const bool pass = Failures.isEmpty();
    panel.Text =
        QStringLiteral("Compliance : ") + (pass ? QStringLiteral("Pass") : QStringLiteral("Fail"));
    panel.Background = PanelPassFail(pass);
    if (ColourText)
        panel.Colour = pass ? QColor(Qt::white) : QColor(Qt::black);
    // The text "A|B|" gives the hint "A\rB\r". Skipping empty parts drops the piece behind the
    // last bar, which would otherwise add a blank line.
    if (!pass)
        for (const QString& failure : Failures.split(u'|', Qt::SkipEmptyParts))
            panel.Hint += failure + u'\r';
    return panel;
}

SapV98PanelContents SapV98PanelFor(TSAP_V98_Dwelling& Dwelling, PanelSender Sender,
                                   bool DatabasePrices) {
    SapV98PanelContents panel;
    panel.SmokyStatement = Dwelling.getSmokeyStatement();
    panel.Title = kTitle + QStringLiteral(" - SAP ") +
                  (Dwelling.SAP_981 ? QStringLiteral("9.81") : QStringLiteral("9.80"));
    // The boxes, area-weighted averages and fail flags read below are results of this run, so it
    // must stay ahead of them.
    Dwelling.RecalcV98(PanelFirstRun(Sender), DatabasePrices, false);

    TSAP_V98_Dwelling* ratingsDwelling = Dwelling.RattingsSAP_V98_Dwelling.get();
    // Falling back to the dwelling itself lets the code below use the reference without testing
    // for null.
    TSAP_V98_Dwelling& ratings = ratingsDwelling ? *ratingsDwelling : Dwelling;
    const bool scotland = Dwelling.Country == Countries::id_Scotland;
    // The DER and the SAP value in its hint come from opposite dwellings: in Scotland the DER from
    // the dwelling and the SAP value from the ratings dwelling, elsewhere the other way round.
    // Southern Ireland gets the DER without a hint.
    if (scotland) {
        panel.Der.Text = Dwelling.getDCERAsStr();
        panel.Der.Hint = DerHint(ratings.getV98SAPvalue(), Dwelling.getDCER());
    } else {
        panel.Der.Text = ratings.getDCERAsStr();
        if (Dwelling.Country != Countries::id_SoutherIreland)
            panel.Der.Hint = DerHint(Dwelling.getV98SAPvalue(), ratings.getDCER());
    }
    panel.Der.Colour = PanelPassFail(!Dwelling.ChecklistCIFail);

    panel.CodeForSustainableHomes.Text =
        QStringLiteral("Reduction : %1 %2")
            .arg(Dwelling.getCSHReductionStr(false), Dwelling.getCSHLevelStr());
    // The text is built in either case. Only a reduction above zero makes it visible.
    panel.CodeForSustainableHomes.Visible = Dwelling.getCSHReduction(false, false) > 0;
    panel.Ter.Text = Dwelling.getTCERAsStr();
    // The SAP 2005 panel has no fabric energy figures, so their fields in the shared panel are
    // hidden.
    panel.Fee.Visible = false;
    panel.TargetFee.Visible = false;

    // The emissions are the dwelling's own, while the rating shown beside them and the EI value
    // follow the country. HLP stays with the dwelling.
    TSAP_V98_Dwelling& rated = scotland ? ratings : Dwelling;
    panel.Co2 = Co2Text(Sap2005TotalCo2(Dwelling), rated.getV98SAPratingAsStr(true),
                        rated.getV98SAPvalue());
    panel.EiHlp =
        QString::asprintf("EI value = %0.2f  HLP = %0.2f", rated.getEIValue(), Dwelling.Box[38]);
    panel.Compliance = CompliancePanel(Dwelling.getOverallCompliance(), true);

    for (int i = 0; i < SapElementButtonCount; ++i) {
        const auto button = static_cast<SapElementButton>(i);
        const bool party = button == SapElementButton::PartyWalls;
        // Party walls never read their entry here. They get dots as caption and 0 as U-value,
        // which keeps the two arrays consistent for the element shortcut. Other elements show a
        // pair even when their worst value is 0.
        const double worst = party ? 0 : Dwelling.AchievedElementsV1[kAchievedEntries[i]];
        panel.Elements[static_cast<std::size_t>(i)] =
            party ? QStringLiteral("...") : UvaluePair(worst, GroupAverage(Dwelling, button));
        panel.ElementUvalues[static_cast<std::size_t>(i)] = worst;
    }
    FillWindows(Dwelling, panel);
    panel.Overheating = OverheatingText(Dwelling.Tthreshold);
    return panel;
}

SapV98PanelContents SapV99PanelFor(TSAP_V99_Dwelling& Dwelling, PanelSender Sender) {
    SapV98PanelContents panel;
    panel.SmokyStatement = Dwelling.getSmokeyStatement();
    panel.Title = kTitle + QStringLiteral(" - SAP ") + Dwelling.getSAPVersionStr();
    // Only the first-run argument varies. As in the SAP 2005 builder, the calculated figures below
    // depend on this call having run.
    Dwelling.RecalcV99(PanelFirstRun(Sender), false, false, false, false, false, 0);

    TSAP_V99_Dwelling* ratingsDwelling = Dwelling.RattingsSAP_V99_Dwelling.get();
    TSAP_V99_Dwelling& ratings = ratingsDwelling ? *ratingsDwelling : Dwelling;
    const Countries country = Dwelling.Country;
    // Here the DER is the dwelling's own in every country, and only the SAP value in the hint
    // comes from the ratings dwelling.
    panel.Der.Text = Dwelling.getDCERAsStr();
    if (country != Countries::id_SoutherIreland)
        panel.Der.Hint = DerHint(ratings.getV99SAPvalue(), Dwelling.getDCER());
    panel.Der.Colour = PanelPassFail(!Dwelling.ChecklistCIFail);

    QString reduction = QStringLiteral("Reduction : %1 %2")
                            .arg(Dwelling.getCSHReductionStr(false), Dwelling.getCSHLevelStr());
    // Credits are added for England and Wales alone. Other countries show just the reduction and
    // the level.
    if (country == Countries::id_England || country == Countries::id_Wales)
        reduction += QStringLiteral("  Credits : %1").arg(Dwelling.getCSHCredits());
    panel.CodeForSustainableHomes.Text = reduction;
    panel.CodeForSustainableHomes.Visible = Dwelling.getCSHReduction(false, false) > 0;

    // The flag is used twice, for the TER here and for the target FEE of a SAP 2012 dwelling
    // further down.
    const bool noTargets = Dwelling.XMLSAPDataTypeInt == kProjectTypeWithoutTargets;
    panel.Ter.Text = noTargets ? QStringLiteral("n/a") : Dwelling.getTCERAsStr();
    panel.Fee.Text = Dwelling.getFEEAsStr();
    panel.Fee.Colour = PanelPassFail(!Dwelling.ChecklistFEEFail);
    // This text stands for versions other than SAP 2012. For a SAP 2012 dwelling it is replaced
    // near the end of the function.
    panel.TargetFee.Text = QString::asprintf("%0.1f", Dwelling.getTargetFEE());

    // (272) holds the community scheme's emissions as well.
    panel.Co2 =
        Co2Text(Dwelling.Box[272], ratings.getV99SAPratingAsStr(true), ratings.getV99SAPvalue());
    panel.EiHlp = QString::asprintf("EI value = %0.2f  Average HLP = %0.2f", ratings.getEIValue(),
                                    Dwelling.Box[40]);
    panel.Compliance = CompliancePanel(Dwelling.getOverallCompliance(), false);

    for (int i = 0; i < SapElementButtonCount; ++i) {
        const auto button = static_cast<SapElementButton>(i);
        // Unlike in the SAP 2005 panel, party walls have a real entry here, number 11, with an
        // average of their own.
        const double worst = Dwelling.AchievedElementsV1[kAchievedEntries[i]];
        const double average = button == SapElementButton::PartyWalls
                                   ? Dwelling.PartyWallsAreaWeightedUvalue
                                   : GroupAverage(Dwelling, button);
        // Captions without a value differ in length: three dots for these three roof kinds and two
        // for the other buttons.
        const bool roofOfThreeDots = button == SapElementButton::JoistRoofs ||
                                     button == SapElementButton::FlatRoofs ||
                                     button == SapElementButton::Skillings;
        panel.Elements[static_cast<std::size_t>(i)] =
            worst > 0 ? UvaluePair(worst, average)
                      : (roofOfThreeDots ? QStringLiteral("...") : QStringLiteral(".."));
        // Uses the same test as the caption, so a button showing dots has 0 here and one showing
        // figures has its unrounded worst value.
        panel.ElementUvalues[static_cast<std::size_t>(i)] = worst > 0 ? worst : 0;
    }
    FillWindows(Dwelling, panel);
    // The threshold is taken from the ratings dwelling, whereas the SAP 2005 builder takes it from
    // the dwelling itself.
    panel.Overheating = OverheatingText(ratings.Tthreshold);

    panel.HasLeds = true;
    // Statuses and messages are read from the shared gSapLookups and not from the dwelling, and
    // both arrays need an entry for each LED.
    for (std::size_t i = 0; i < panel.Leds.size(); ++i)
        panel.Leds[i] = SapLedOfSection(gSapLookups.ValidationSectionStatus[i],
                                        gSapLookups.ValidationSectionTexts[i]);

    // SAP 2012 has its own target FEE getter, and its fabric energy figures are shown outside
    // Scotland. The texts are filled even where they stay hidden.
    if (IsSap2012(Dwelling.getSAPVersion())) {
        panel.TargetFee.Text = noTargets ? QStringLiteral("n/a")
                                         : QString::asprintf("%0.1f", Dwelling.get2012TargetFEE());
        const bool shown = country != Countries::id_Scotland;
        panel.Fee.Visible = shown;
        panel.TargetFee.Visible = shown;
    }
    return panel;
}

Sap970PanelContents Sap970PanelFor(TDwelling& Dwelling, PanelSender Sender) {
    Sap970PanelContents panel;
    panel.Title = kTitle;
    const Countries country = Dwelling.Country;
    // The country picks the entry of a table of six names. The spaces on both sides are part of
    // the caption.
    const auto methodLabel = [country](const std::array<QStringView, 6>& Names) {
        return u' ' + TableEntry(Names, country).toString() + u' ';
    };
    panel.ElementMethod = methodLabel(ElementalMethodNames);
    panel.TargetMethod = methodLabel(TargetUvalueMethodNames);
    panel.EnergyUseMethod = methodLabel(CarbonIndexMethodNames);
    // Southern Ireland changes the captions here and, further down, also leaves out the carbon
    // index hint and the CO2 text.
    const bool southernIreland = country == Countries::id_SoutherIreland;
    panel.HeatLossRate.Visible = southernIreland;
    if (southernIreland) {
        panel.TargetSapLabel.Text = QStringLiteral("Max Energy Rating");
        panel.ActualSapLabel.Text = QStringLiteral("Actual Energy Rating");
        panel.HeatLossRate.Text = QStringLiteral("Heat Energy Rating");
    } else {
        panel.TargetSapLabel.Text = QStringLiteral("Required");
        panel.ActualSapLabel.Text = QStringLiteral("Achieved");
    }
    // The captions above depend on the country alone. Everything below reads results of this run.
    Dwelling.Recalc(PanelFirstRun(Sender));

    // AchievedElementsV1 rows of the elemental method, in panel order.
    constexpr std::array<int, Sap970ElementCount> rows{1, 5, 6, 2, 3, 4, 10, 7, 8, 9};
    for (int i = 0; i < Sap970ElementCount; ++i) {
        const auto at = static_cast<std::size_t>(i);
        // Position and row differ: Walls is fourth in the panel but reads row 2, and FlatRoofs is
        // seventh but reads row 10. The achieved and required arrays use the same row numbers, so
        // one lookup serves both.
        const double achieved = Dwelling.AchievedElementsV1[rows[at]];
        const double required = Dwelling.RequiredElementsV1[rows[at]];
        PanelText& result = panel.Achieved[at];
        panel.AchievedUvalues[at] = achieved;
        // This compares the raw values and holds for the U-value rows. The window area row
        // replaces the colour below.
        result.Colour = PanelPassFail(ResultMeetsLimit(required, achieved));
        if (static_cast<Sap970Element>(i) == Sap970Element::WindowArea) {
            // Row 9 holds areas in m², which are shown as a share of the floor area. An achieved
            // 20 against a required 25 on a floor of 100 is compared as 20 with 25 percent.
            const double floorArea = Dwelling.TotalFloorArea;
            result.Text = WindowAreaText(achieved, floorArea);
            // The colour compares the percentages the labels show.
            result.Colour = PanelPassFail(
                ResultMeetsLimit(Over(required, floorArea) * 100, Over(achieved, floorArea) * 100));
            panel.Required[at] = WindowAreaText(required, floorArea);
        } else {
            result.Text = QString::asprintf("%0.2f", achieved);
            panel.Required[at] = QString::asprintf("%0.2f ", required);
        }
    }
    panel.ElementLight = PanelPassFail(!Dwelling.ElFail);
    panel.TargetUvalue = QString::asprintf("%0.2f ", Dwelling.getTargetUValue());
    panel.ActualUvalue.Text = QString::asprintf("%0.2f ", Dwelling.getAverageUValue());
    panel.ActualUvalue.Colour = PanelPassFail(!Dwelling.TargetFail);
    // The light copies the colour of the figure beside it, so the two cannot differ. EnergyLight
    // does the same with the carbon index.
    panel.TargetLight = panel.ActualUvalue.Colour;

    panel.CarbonIndex.Text = Dwelling.getCarbonIndexRatingAsStr();
    if (!southernIreland)
        panel.CarbonIndex.Hint = DerHint(Dwelling.getSAPvalue(), Dwelling.getCarbonIndexValue());
    panel.CarbonIndex.Colour = PanelPassFail(!Dwelling.CIFail);
    panel.EnergyLight = panel.CarbonIndex.Colour;
    panel.RequiredCarbonIndex = Dwelling.getRequiredCIAsString();

    // Box 114 of a community scheme with CHP, else box 105.
    if (!southernIreland)
        panel.Co2 =
            Co2Text(CommunityWithChp(Dwelling.PrimeHeatingGroup, Dwelling.FractionHeatFromCHP)
                        ? Dwelling.Box[114]
                        : Dwelling.Box[105],
                    Dwelling.getSAPratingAsStr(), Dwelling.getSAPvalue());
    // Compliance is a plain yes or no in this generation, without a list of failures, so
    // CompliancePanel cannot be used and no hint is set.
    const bool compliant = Dwelling.getOverallCompliance();
    panel.Compliance.Text = QStringLiteral("Compliance : ") +
                            (compliant ? QStringLiteral("Pass") : QStringLiteral("Fail"));
    panel.Compliance.Background = PanelPassFail(compliant);
    return panel;
}
