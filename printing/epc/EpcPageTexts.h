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

// ---- The England and Wales certificate page ----

inline constexpr QStringView EPCCertificateTitle =
    u"Energy Performance Certificate|Tystysgrif Perfformiad Ynni";
// The labels beside the address, one line apart; the type of assessment is the fifth.
inline constexpr std::array<QStringView, 6> EPCCertificateLabels{
    u"Dwelling type:|Math o annedd:",
    u"Date of assessment:|Dyddiad yr asesiad:",
    u"Date of certificate:|Dyddiad y dystysgrif:",
    u"Reference number:|Cyfeirnod:",
    u"Type of assessment:|Math o asesiad:",
    u"Total floor area:|Cyfanswm yr arwynebedd llawr:"};
inline constexpr QStringView EPCAssessmentType = u"SAP, new dwelling|SAP, annedd newydd";
// The explanation under the address: a plain line, then two "CO" lines (text, closing text);
// the English halves of the third line are empty.
inline constexpr QStringView EPCExplanationLine1 =
    u"This home's performance is rated in terms of the energy use per square metre of floor "
    u"area, energy|Mae perfformiad y cartref hwn wedi\u2019i raddio yn nhermau\u2019r defnydd o "
    u"ynni fesul metr sgw\u00e2r o\u2019r arwynebedd";
inline constexpr std::array<QStringView, 4> EPCExplanationCOLines{
    u"efficiency based on fuel costs and environmental impact based on carbon dioxide (CO|llawr, "
    u"effeithlonrwydd ynni yn seiliedig ar gostau tanwydd ac effaith amgylcheddol yn seiliedig "
    u"ar",
    u") emissions.|", u"|allyriadau carbon deuocsid (CO", u"|)."};
inline constexpr QStringView EPCChartEnergyHeading =
    u"Energy Efficiency Rating|Cyfraddiad Effeithlonrwydd Ynni";
inline constexpr QStringView EPCChartEnvironmentalHeading =
    u"Environmental Impact (CO|Cyfraddiad Effaith Amgylcheddol (CO";
inline constexpr QStringView EPCChartEnvironmentalHeadingEnd = u") Rating|)";
inline constexpr QStringView EPCVeryEnergyEfficient =
    u"Very energy efficient - lower running costs|Effeithlon iawn o ran ynni - costau rhedeg is";
inline constexpr QStringView EPCNotEnergyEfficient =
    u"Not energy efficient - higher running costs|Ddim yn effeithlon o ran ynni - costau rhedeg "
    u"uwch";
inline constexpr QStringView EPCVeryEnvironmentallyFriendly =
    u"Very environmentally friendly - lower CO|Amgylcheddol gyfeillgar iawn - allyriadau CO";
inline constexpr QStringView EPCVeryEnvironmentallyFriendlyEnd = u" emissions| is";
inline constexpr QStringView EPCNotEnvironmentallyFriendly =
    u"Not environmentally friendly - higher CO|Ddim yn amgylcheddol gyfeillgar - allyriadau CO";
inline constexpr QStringView EPCNotEnvironmentallyFriendlyEnd = u" emissions| uwch";
inline constexpr std::array<QStringView, 4> EPCEnergyEfficiencyDescription{
    u"The energy efficiency rating is a measure of the|Mae\u2019r cyfraddiad effeithlonrwydd "
    u"ynni yn fesur o",
    u"overall efficiency of a home. The higher the rating|effeithlonrwydd cyffredinol y cartref. "
    u"Po uchaf yw\u2019r",
    u"the more energy efficient the home is and the|cyfraddiad, y mwyaf effeithlon yw\u2019r "
    u"cartref o ran ynni,",
    u"lower the fuel bills are likely to be.|a\u2019r isaf y mae\u2019r biliau tanwydd yn debyg o "
    u"fod."};
// The environmental description: two plain lines, a "CO" line (text, closing text), a last line.
inline constexpr std::array<QStringView, 2> EPCEnvironmentalDescriptionStart{
    u"The environmental impact rating is a measure of|Mae\u2019r cyfraddiad effaith amgylcheddol "
    u"yn fesur o",
    u"a home's impact on the environment in terms of|effaith y cartref yn nhermau allyriadau "
    u"carbon"};
inline constexpr QStringView EPCEnvironmentalDescriptionCO = u"Carbon dioxide (CO|deuocsid (CO";
inline constexpr QStringView EPCEnvironmentalDescriptionCOEnd =
    u") emissions. The higher the|). Po uchaf yw\u2019r cyfraddiad, y lleiaf o";
inline constexpr QStringView EPCEnvironmentalDescriptionLast =
    u"Rating the less impact it has on the environment.|effaith y mae\u2019n ei gael ar yr "
    u"amgylchedd.";
inline constexpr QStringView EPCCountryStrip = u"England & Wales|Cymru a Lloegr";
inline constexpr QStringView EPCDirectiveLine = u"EU Directive|Cyfarwyddeb 2002/91/EC";
inline constexpr QStringView EPCDirectiveNumber = u"2002/91/EC|yr Undeb Ewropeaidd";
inline constexpr QStringView EPCBandAPlusFormat = u"(%1 plus)";
inline constexpr QStringView EPCEnergyUseBar =
    u"Estimated energy use, carbon dioxide (CO|Amcangyfrif o ddefnydd ynni, allyriadau carbon "
    u"deuocsid (CO";
inline constexpr QStringView EPCEnergyUseBarEnd =
    u") emissions and fuel costs of this home|) a chostau tanwydd y cartref hwn";
// The advice banner: three lines of each family, then the run of the last line (its text, the
// telephone number, the text before the web address).
inline constexpr std::array<QStringView, 3> EPCAdviceBanner2012{
    u"Remember to look for the Energy Saving Trust Recommended logo when buying "
    u"energy-efficient|Cofiwch edrych am y logo sy\u2019n dangos eu bod wedi\u2019u hargymell gan "
    u"yr Ymddiriedolaeth Arbed Ynni wrth brynu cynhyrchion",
    u"products. It\u2019s a quick and easy way to identify the most energy-efficient products on "
    u"the market.|effeithlon o ran ynni. Mae\u2019n ffordd gyflym a hawdd o adnabod y "
    u"cynhyrchion mwyaf effeithlon sydd ar y farchnad.",
    u"For advice on how to take action and to find out about offers available to help make your "
    u"home|Am gyngor ar sut i weithredu a dod i wybod am gynigion sydd ar gael i helpu gwneud "
    u"eich cartref yn"};
inline constexpr std::array<QStringView, 3> EPCAdviceBanner2005{
    u"Remember to look for the energy saving recommended logo when buying "
    u"energy-efficient|Cofiwch edrych am y logo argymell arbed ynni wrth brynu cynhyrchion "
    u"effeithlon o ran ynni. Mae\u2019n",
    u"products. It\u2019s a quick and easy way to identify the most energy-efficient products on "
    u"the market.|ffordd gyflym a hawdd o adnabod y cynhyrchion mwyaf effeithlon sydd ar y "
    u"farchnad.",
    EPCAdviceBanner2012[2]};
inline constexpr QStringView EPCAdviceCall =
    u"more energy efficient, call |fwy effeithlon o ran ynni, ffoniwch ";
inline constexpr QStringView EPCAdviceTelephone = u"0800 512 012";
inline constexpr QStringView EPCAdviceOrVisit = u" or visit | neu ewch i\u2019r wefan ";
// The SAP 2005 remark under the table when a measure is worth taking.
inline constexpr QStringView EPCPotentialRemark =
    u"To see how this home can achieve its potential rating please see the recommended "
    u"measures.|I weld sut all y cartref hwn gyflawni ei gyfraddiad potensial, gweler y mesurau "
    u"a argymhellir.";
inline constexpr QStringView EPCPageOfFormat = u"Page 1 of %1";
