#pragma once

#include <QString>
#include <QStringView>
#include <array>

// The wording of the certificate pages that the page elements and the Predicted Energy
// Assessment print. A bilingual text is "English|Welsh"; the page picks the half of the record's
// language.

// One line of an explanatory paragraph: its English and its Welsh wording. A Welsh wording not
// yet supplied is empty, and the Welsh certificate then prints the English line.
struct EpcParagraphLine {
    QStringView English;
    QStringView Welsh;
};
// The line in the language (0 English, 1 Welsh).
QString EpcParagraphLineText(const EpcParagraphLine& Line, int Language);

// ---- The energy use and cost table ----

// One data row: its bilingual label and the formats of its current and potential values.
struct EnergyCostTableRow {
    QStringView Label;
    QStringView CurrentFormat;
    QStringView PotentialFormat;
};
// Energy use, carbon dioxide emissions, lighting, heating and hot water, in that order. The
// potential heating cost is a whole number ("%d"), the others numbers with the decimals of
// their formats.
extern const std::array<EnergyCostTableRow, 5> EnergyCostTableRows;
// The column headings, translated whole on a Welsh page.
inline constexpr QStringView EnergyCostCurrentHeading = u"Current";
inline constexpr QStringView EnergyCostPotentialHeading = u"Potential";
// The paragraph under the table: seven lines on the SAP 2009/2012 certificates, six on the SAP
// 2005 ones.
extern const std::array<EpcParagraphLine, 7> EnergyCostParagraph2012;
extern const std::array<EpcParagraphLine, 6> EnergyCostParagraph2005;

// ---- The low and zero carbon energy sources list ----

inline constexpr QStringView LZCSourcesHeading =
    u"The following low or zero carbon energy sources are provided for this home:|Darperir y "
    u"ffynonellau carbon isel neu\u2019r ffynonellau dim carbon canlynol ar gyfer y cartref hwn:";
inline constexpr QStringView EpcBullet = u"\u2022";

// ---- The rating charts ----

// Band row labels "(92-100)" from the lower and upper limit of a band.
QString BandRangeLabel(int Lower, int Upper);
inline constexpr std::array<QStringView, 7> BandLetters{u"A", u"B", u"C", u"D", u"E", u"F", u"G"};
inline constexpr QStringView EnergyEfficiencyChartHeading = u"Energy Efficiency Rating";
inline constexpr QStringView EnvironmentalImpactChartHeading = u"Environmental Impact (CO";
inline constexpr QStringView EnvironmentalImpactChartHeadingEnd = u") Rating";
inline constexpr QStringView VeryEnergyEfficient = u"Very energy efficient - lower running costs";
inline constexpr QStringView NotEnergyEfficient = u"Not energy efficient - higher running costs";
inline constexpr QStringView VeryEnvironmentallyFriendly =
    u"Very environmentally friendly - lower CO";
inline constexpr QStringView NotEnvironmentallyFriendly =
    u"Not environmentally friendly - higher CO";
inline constexpr QStringView EmissionsWord = u" emissions";
inline constexpr QStringView EnglandAndWalesStrip = u"England & Wales";
inline constexpr QStringView EUDirectiveLine = u"EU Directive";
inline constexpr QStringView EUDirectiveNumber = u"2002/91/EC";

// ---- The Predicted Energy Assessment ----

inline constexpr QStringView PEATitle = u"Predicted Energy Assessment";
inline constexpr QStringView PEAReferencePrefix = u"Ref: ";
// The labels of the dwelling block, one line apart.
inline constexpr std::array<QStringView, 4> PEADwellingLabels{
    u"Dwelling type:", u"Date of assessment:", u"Produced by", u"Total floor area:"};
inline constexpr QStringView PEAFloorAreaFormat = u"%0.0f m\u00b2";
// The introduction of the SAP 2009/2012 and of the SAP 2005 page.
extern const std::array<QStringView, 4> PEAIntroduction2012;
extern const std::array<QStringView, 4> PEAIntroduction2005;
// The methodology lines: the SAP 2009/2012 first line takes the methodology year ("%d"); the
// third line of both ends in a "CO" with a subscript 2 and the closing text.
extern const std::array<QStringView, 2> PEAMethodology2012;
extern const std::array<QStringView, 2> PEAMethodology2005;
inline constexpr QStringView PEAMethodologyCO2012 = u"carbon dioxide (CO";
inline constexpr QStringView PEAMethodologyCO2005 = u"based on carbon dioxide (CO";
inline constexpr QStringView PEAMethodologyEnd = u") emissions.";
// The explanations under the two charts; the third environmental line is a "CO" line.
extern const std::array<QStringView, 4> PEAEnergyEfficiencyExplanation;
extern const std::array<QStringView, 2> PEAEnvironmentalExplanationStart;
inline constexpr QStringView PEAEnvironmentalExplanationCO = u"carbon dioxide (CO";
inline constexpr QStringView PEAEnvironmentalExplanationCOEnd = u") emissions. The higher the";
inline constexpr QStringView PEAEnvironmentalExplanationLast =
    u"rating the less impact it has on the environment.";
