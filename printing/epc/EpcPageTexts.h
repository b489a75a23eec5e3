#pragma once

#include <QString>
#include <QStringView>
#include <array>
#include <span>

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

// ---- The England and Wales about this document page ----

// The heading bars: their top and height (millimetres) and bilingual heading.
struct EpcHeadingBar {
    double Top;
    double Height;
    QStringView Heading;
};
inline constexpr std::array<EpcHeadingBar, 4> AboutDocumentBars{{
    {31, 8, u"About this document|Ynghylch y ddogfen hon"},
    {101, 7.5,
     u"If you have a complaint or wish to confirm that this certificate is genuine|Os oes cwyn "
     u"gennych neu os ydych yn dymuno cadarnhau bod y dystysgrif yn ddilys"},
    {124, 7.5,
     u"About the building's performance ratings|Ynghylch cyfraddiadau perfformiad yr adeilad"},
    {188, 7.5,
     u"About the impact of buildings on the environment|Ynghylch effaith adeiladau ar yr "
     u"amgylchedd"},
}};
// The assessor block's labels; the fifth line (the address's second) has none.
inline constexpr std::array<QStringView, 9> AboutDocumentLabels{
    u"Assessor's accreditation number:|Rhif Achrediad yr Asesydd:",
    u"Assessor's name:|Enw\u2019r Asesydd:",
    u"Company name/trading name:|Enw\u2019r cwmni/enw masnachu:",
    u"Address:|Cyfeiriad:",
    u"",
    u"Phone number:|Rhif ff\u00f4n:",
    u"Fax number:|Rhif ffacs:",
    u"E-mail address:|Cyfeiriad e-bost:",
    u"Related party disclosure:|Dadleniad part\u00efon perthnasol:"};
// The paragraphs: the first takes the scheme name (%1) and the methodology year (%2), the
// complaint paragraph the scheme's web address (%1), the second ratings paragraph the
// government's address (%1).
extern const EpcParagraphLine AboutDocumentIntroduction;
// The SAP 2005 first paragraph: the scheme name (%1).
extern const EpcParagraphLine AboutDocumentIntroduction2005;
extern const EpcParagraphLine AboutDocumentComplaint;
// The paragraphs at 133, 152, 171 and 198 mm, then the one under the environment heading.
extern const std::array<EpcParagraphLine, 4> AboutDocumentRatings;
extern const EpcParagraphLine AboutDocumentHousehold;
inline constexpr QStringView AboutDocumentVisit2012 =
    u"Visit the Department for Communities and Local Government website at|Bwriwch gip ar wefan "
    u"yr Adran Cymunedau a Llywodraeth Leol yn ";
inline constexpr QStringView AboutDocumentVisitEnd2012 = u" to:|:";
inline constexpr QStringView AboutDocumentVisit2005 =
    u"Visit the government's website at |Ewch i wefan y Llywodraeth ar ";
inline constexpr QStringView AboutDocumentVisitEnd2005 = u" to:| er mwyn:";
// The box's lines; an empty bullet entry marks a continuation line.
inline constexpr std::array<QStringView, 5> AboutDocumentBox2012{
    u"Find how to confirm the authenticity of an energy performance certificate|Darganfod sut i "
    u"gadarnhau dilysrwydd tystysgrif perfformiad ynni",
    u"Find how to make a complaint about a certificate or the assessor who produced it|Darganfod "
    u"sut i wneud cwyn am dystysgrif neu\u2019r asesydd a\u2019i cynhyrchodd",
    u"Learn more about the national register where this certificate has been lodged - the "
    u"Department is|Dysgu mwy am y gofrestr genedlaethol sy\u2019n cynnwys y dystysgrif hon - yr "
    u"Adran sy\u2019n",
    u"the controller of the data on the register for Data Protection Act 1998 purposes|rheoli "
    u"data\u2019r gofrestr at ddibenion Deddf Gwarchod Data 1998",
    u"Learn more about energy efficiency and reducing energy consumption|Dysgu mwy am "
    u"effeithlonrwydd ynni a lleihau\u2019r defnydd o ynni"};
inline constexpr std::array<QStringView, 4> AboutDocumentBox2005{
    AboutDocumentBox2012[0], AboutDocumentBox2012[1],
    u"Learn more about the national register where this certificate has been lodged|Dysgu mwy am "
    u"y gofrestr genedlaethol sy\u2019n cynnwys y dystysgrif hon",
    AboutDocumentBox2012[4]};
inline constexpr QStringView AboutDocumentHeaderTitle =
    u"Energy Performance Certificate|Tystysgrif 1a Perfformiad Ynni";
inline constexpr QStringView AboutDocumentPageFormat = u"Page 2 of %1";

// ---- The summary of features page ----

inline constexpr QStringView FeaturesHeading =
    u"Summary of this home's energy performance related features|Crynodeb o nodweddion y cartref "
    u"hwn sy\u2019n gysylltiedig \u00e2\u2019i berfformiad ynni";
// The Northern Irish heading above the address block, and the SAP 2005 family's (the Northern
// Irish one keeps its spelling).
inline constexpr QStringView FeaturesRecommendedMeasuresHeadingNI =
    u"Recommended measurers to improve this home's energy performance|Y mesurau a argymhellir i "
    u"wella perfformiad ynni\u2019r cartref hwn";
inline constexpr QStringView FeaturesRecommendedMeasuresHeading =
    u"Recommended measures to improve this home's energy performance|Y mesurau a argymhellir i "
    u"wella perfformiad ynni\u2019r cartref hwn";
inline constexpr QStringView FeaturesCarbonSourcesHeading =
    u"Low and zero carbon energy sources|Ffynonellau ynni carbon isel a dim carbon";
// The introductions: England and Wales, Northern Ireland (English only) and the SAP 2005 family.
extern const EpcParagraphLine FeaturesIntroduction;
inline constexpr QStringView FeaturesIntroductionNI =
    u"The following is an assessment of the key individual elements that have an impact on this "
    u"home's performance rating. Each element is assessed by the national calculation "
    u"methodology; 1 star means least efficient and 5 stars means most efficient.";
extern const EpcParagraphLine FeaturesIntroduction2005;
// The table's headings and its rows' elements, in table order.
inline constexpr QStringView FeaturesElementHeading = u"Element|Elfennau";
inline constexpr QStringView FeaturesDescriptionHeading = u"Description|Disgrifiad";
inline constexpr QStringView FeaturesCurrentPerformanceHeading =
    u"Current performance|Perfformiad cyfredol";
inline constexpr QStringView FeaturesEnergyEfficiencyHeading =
    u"Energy Efficiency|Effeithlonrwydd ynni";
inline constexpr QStringView FeaturesEnvironmentalHeading = u"Environmental|Amgylcheddol";
inline constexpr std::array<QStringView, 10> FeatureRowLabels{
    u"Walls|Waliau",
    u"Roof|To",
    u"Floor|Llawr",
    u"Windows|Ffenestri",
    u"Main heating|Prif ddull o wresogi",
    u"Main heating controls|Prif offer rheoli gwres",
    u"Secondary heating|Gwres eilaidd",
    u"Hot water|D\u0175r poeth",
    u"Lighting|Goleuo",
    u"Air tightness|Aerglosrwydd"};
// The current rating bars; the environmental label is printed around a subscript 2.
inline constexpr QStringView FeaturesCurrentEnergyRating =
    u"Current energy efficiency rating|Cyfraddiad effeithlonrwydd ynni cyfredol";
inline constexpr QStringView FeaturesCurrentEnvironmentalRating =
    u"Current environmental impact (CO|Cyfraddiad effaith amgylcheddol (CO";
inline constexpr QStringView FeaturesCurrentEnvironmentalRatingEnd = u") rating|) cyfredol";
// The note box.
inline constexpr QStringView FeaturesTransmittanceNote1 =
    u"Thermal transmittance is a measure of the rate of heat loss through a building fabric; the "
    u"lower the value the better|Mae trawsyriannedd thermol yn fesur o gyflymder colli gwres drwy "
    u"elfen mewn adeilad; isaf yn y byd y bo\u2019r gwerth, gorau";
inline constexpr QStringView FeaturesTransmittanceNote2 =
    u"the energy performance.|yn y byd yw\u2019r perfformiad ynni.";
inline constexpr QStringView FeaturesAirPermeabilityNote =
    u"Air permeability is a measure of the air tightness of a building; the lower the value the "
    u"better the air tightness.|Mae athreiddedd aer yn fesur o ba mor aerglos yw adeilad; isaf yn "
    u"y byd yw\u2019r gwerth, gorau yn y byd yw\u2019r aerglosrwydd.";
// The SAP 2005 family's address block labels.
inline constexpr QStringView FeaturesCertificateDateLabel =
    u"Date of certificate:|Dyddiad y dystysgrif:";
inline constexpr QStringView FeaturesReferenceNumberLabel = u"Reference number:|Cyfeirnod:";
// The title at the right of the page header.
inline constexpr QStringView FeaturesHeaderTitle = u"Energy Report|Adroddiad Ynni ";

// ---- The recommendations page ----

inline constexpr QStringView RecommendationsTitle = u"Recommendations|Argymhellion";
inline constexpr QStringView RecommendationsTitleScotland =
    u"Recommended measures to improve this home\u2019s energy performance";
// The introductions of the lower cost table: England, Wales and Northern Ireland (bilingual,
// the Welsh wording not supplied), Scotland (English); the SAP 2005 texts have no sentence on
// the indicative costs.
extern const EpcParagraphLine RecommendationsIntroduction;
extern const EpcParagraphLine RecommendationsIntroduction2005;
extern const QStringView RecommendationsIntroductionScotland;
extern const QStringView RecommendationsIntroductionScotland2005;
inline constexpr QStringView LowerCostMeasuresHeading = u"Lower cost measures|Mesurau costau is";
inline constexpr QStringView LowerCostMeasuresHeading2005 =
    u"Lower cost measures (up to \u00a3500)|Mesurau costau is (hyd at \u00a3500)";
inline constexpr QStringView IndicativeCostHeading = u"Indicative cost|Cost ddangosol";
inline constexpr QStringView TypicalSavingsHeading = u"Typical savings|Arbedion arferol";
inline constexpr QStringView PerYearHeading = u"per year|y flwyddyn";
inline constexpr QStringView RatingsAfterImprovementsHeading =
    u"Ratings after improvements|Cyfraddiadau yn dilyn y gwelliannau";
inline constexpr QStringView EnergyHeading = u"Energy|Effeithlonrwydd";
inline constexpr QStringView EfficiencyHeading = u"efficiency|ynni";
inline constexpr QStringView EnvironmentalHeading = u"Environmental|Effaith";
inline constexpr QStringView ImpactHeading = u"impact|amgylcheddol";
inline constexpr QStringView PerformanceRatingsHeading2005 =
    u"Performance ratings after improvements|Cyfraddiadau perfformiad yn dilyn y gwelliannau";
inline constexpr QStringView EnergyEfficiencyHeading2005 =
    u"Energy Efficiency|Effeithlonrwydd ynni";
inline constexpr QStringView EnvironmentalImpactHeading2005 =
    u"Environmental impact|Effaith amgylcheddol";
// The measures of results 101 to 104.
inline constexpr std::array<QStringView, 4> RecommendedMeasureNames{
    u"Low energy lighting for all fixed outlets|Goleuo ynni isel ar gyfer yr holl osodiadau "
    u"sefydlog",
    u"Solar water heating|Gwresogi drwy ynni'r haul",
    u"Solar photovoltaic panels, 2.5kWp|Paneli solar ffotofolt\u00e4ig, 2.5 kWp",
    u"Wind turbine|Tyrbin gwynt"};
inline constexpr QStringView TotalLabel = u"Total|Cyfanswm";
inline constexpr QStringView PotentialEnergyRatingLabel =
    u"Potential energy efficiency rating|Cyfraddiad effeithlonrwydd ynni potensial";
inline constexpr QStringView PotentialEnvironmentalRatingLabel =
    u"Potential environmental impact (CO|Cyfraddiad effaith amgylcheddol (CO";
inline constexpr QStringView PotentialEnvironmentalRatingLabelEnd = u") rating|) potensial";
inline constexpr QStringView NoneLine = u"None.|Dim.";
inline constexpr QStringView NoneLineFurther = u"None.|Dim";
inline constexpr QStringView FurtherMeasuresTitle =
    u"Further measures to achieve even higher standards|Mesurau pellach er mwyn cyrraedd safonau "
    u"hyd yn oed yn uwch";
// The introductions of the further measures after the lower cost measure: England and Wales
// (bilingual), Scotland and Northern Ireland (English); the SAP 2005 texts.
extern const EpcParagraphLine FurtherIntroduction;
extern const QStringView FurtherIntroductionScotland;
extern const QStringView FurtherIntroductionNorthernIreland;
extern const EpcParagraphLine FurtherIntroduction2005;
extern const QStringView FurtherIntroductionScotland2005;
inline constexpr QStringView FurtherWithoutLowerCostLine1 =
    u"The measures listed below should be considered if aiming for the highest possible standards "
    u"for this home.";
inline constexpr QStringView FurtherWithoutLowerCostLine2 =
    u"However you should check the conditions in any covenants, planning conditions, warranties "
    u"or sale contracts.";
inline constexpr QStringView EnhancedEnergyRatingLabel =
    u"Enhanced energy efficiency rating|Cyfraddiad effeithlonrwydd ynni uwch";
inline constexpr QStringView EnhancedEnvironmentalRatingLabel =
    u"Enhanced environmental impact (CO|Cyfraddiad effaith amgylcheddol (CO";
inline constexpr QStringView EnhancedEnvironmentalRatingLabelEnd = u") rating|) uwch";
inline constexpr QStringView RatingsInStepLine1 =
    u"Improvements to the energy efficiency and environmental impact ratings will usually be in "
    u"step with each other.|Bydd gwelliannau i\u2019r cyfraddiadau effeithlonrwydd ynni ac effaith "
    u"amgylcheddol fel arfer yn dod yn sgil ei gilydd.";
inline constexpr QStringView RatingsInStepLine2 =
    u"However, they can sometimes diverge because reduced energy costs are not always accompanied "
    u"by a|Serch hynny, gallant weithiau ddargyfeirio gan nad yw costau ynni is bob amser yn "
    u"cynhyrchu llai o allyriadau";
inline constexpr QStringView RatingsInStepLine3 =
    u"reduction in carbon dioxide (CO|carbon deuocsid (CO";
inline constexpr QStringView RatingsInStepLine3End = u") emissions.|).";

// ---- The about the cost effective measures page ----

// The register's recommendations the page explains: low energy lighting (result 101), solar
// water heating (102), photovoltaics (103) and a wind turbine (104).
inline constexpr int kLowEnergyLightingRecommendation = 35;
inline constexpr int kSolarWaterHeatingRecommendation = 19;
inline constexpr int kPhotovoltaicsRecommendation = 34;
inline constexpr int kWindTurbineRecommendation = 44;

// A line of a fixed block and the move after it (millimetres).
struct EpcLeadInLine {
    QStringView Text;
    double Move;
};
// A continuation line of an advice item: its text (with FollowingText, printed around a
// subscript 2), its move, and whether only the Welsh certificate prints it and moves.
struct EpcAdviceLine {
    QStringView Text;
    QStringView FollowingText;
    double Move;
    bool WelshOnly = false;
};
// An advice item: its bulleted first line and its continuation lines.
struct EpcAdviceItem {
    QStringView FirstLine;
    std::span<const EpcAdviceLine> Lines;
};

inline constexpr QStringView AboutMeasuresTitle =
    u"About the cost effective measures to improve this home's performance ratings|Ynghylch y "
    u"mesurau cost effeithiol i wella ar gyfraddiadau perfformiad y cartref hwn";
inline constexpr QStringView AboutLowerCostMeasuresHeading =
    u"Lower cost measures (typically up to \u00a3500 each)|Mesurau costau is (fel arfer hyd at "
    u"\u00a3500 yr un)";
extern const EpcParagraphLine AboutLowerCostParagraph;
extern const std::array<EpcLeadInLine, 3> AboutLowerCostLines2005;
inline constexpr QStringView NotApplicableLine = u"Not applicable|Anghymwys";
inline constexpr QStringView AboutFurtherMeasuresTitle =
    u"About the further measures to achieve even higher standards|Ynghylch y mesurau pellach i "
    u"gyrraedd safonau hyd yn oed yn uwch";
inline constexpr QStringView AboutFurtherMeasuresTitle2005 =
    u"About the further measures achieve even higher standards|Ynghylch y mesurau pellach i "
    u"gyrraedd safonau hyd yn oed yn uwch";
extern const std::array<EpcLeadInLine, 5> FurtherLeadIn;
extern const std::array<EpcLeadInLine, 6> FurtherLeadInNorthernIreland;
extern const std::array<EpcLeadInLine, 5> FurtherLeadIn2005;
extern const std::array<EpcLeadInLine, 4> FurtherLeadInNorthernIreland2005;
inline constexpr QStringView WhatCanIDoTodayTitle =
    u"What can I do today?|Beth galla ei wneud heddiw?";
inline constexpr QStringView AdviceIntroductionLine =
    u"Actions that will save money and reduce the impact of your home on the environment "
    u"include:|Mae\u2019r camau a fydd yn arbed arian ac yn lleihau effaith eich cartref ar yr "
    u"amgylchedd yn cynnwys:";
extern const EpcAdviceItem AdviceEnergySystems;
extern const EpcAdviceItem AdviceSunroom;
extern const EpcAdviceItem AdviceHeatedConservatory;
extern const EpcAdviceItem AdviceAirConditioning;
extern const EpcAdviceItem AdviceThermostat;
extern const EpcAdviceItem AdviceHotWater;
extern const EpcAdviceItem AdviceLights;
extern const EpcAdviceItem AdviceCurtains;
extern const EpcAdviceItem AdviceWashingEnglish;
extern const EpcAdviceItem AdviceWashing;
inline constexpr QStringView CompetentPersonFootnote1 =
    u"\u00b9 For information on approved competent persons schemes enter \u2018existing "
    u"competent person schemes\u2019 into an internet search engine or|1 Am wybodaeth ar "
    u"gynlluniau personau cymwys sydd wedi\u2019u cymeradwyo rhowch \u2018existing competent "
    u"person schemes\u2019 i mewn i";
inline constexpr QStringView CompetentPersonFootnote2 =
    u"contact your local Energy Saving Trust advice centre on 0800 512 012.|beiriant "
    u"chwilio\u2019r rhyngrwyd neu cysylltwch \u00e2 chanolfan gynghori leol yr Ymddiriedolaeth "
    u"Arbed Ynni ar 0800 512 012.";

// ---- The Northern Ireland certificate pages ----

inline constexpr QStringView NITitle = u"Energy Performance Certificate";
inline constexpr QStringView NICountry = u"Northern Ireland";
// The nine labels of the certificate details, in the column's order.
inline constexpr std::array<QStringView, 9> NIDetailLabels{
    u"Date of assessment:",    u"Date of certificate:",      u"Reference number:",
    u"Accreditation scheme:",  u"Assessor's name:",          u"Assessor's accreditation number:",
    u"Employer/trading name:", u"Employer/trading address:", u"Related party disclosure:"};
// The band range labels of the Northern Irish charts: band A, then the others.
inline constexpr QStringView NIBandAPlusFormat = u"%1 plus";
inline constexpr QStringView NIBandRangeFormat = u"%1-%2";
inline constexpr QStringView NITechnicalTitle = u"Technical Information";
inline constexpr QStringView NIBenchmarksTitle = u"Benchmarks";
// The labels of the technical block; the fourth is printed around a subscript 2.
inline constexpr std::array<QStringView, 3> NITechnicalLabels{
    u"Main heating type and fuel:", u"Total floor area:", u"Approximate energy use:"};
inline constexpr QStringView NIEmissionsLabel = u"Approximate CO";
inline constexpr QStringView NIEmissionsLabelEnd = u" emissions:";
inline constexpr QStringView NIDwellingTypeLabel = u"Dwelling type:";
inline constexpr QStringView NIFloorAreaFormat = u"%0.0f m\u00b2";
inline constexpr QStringView NIEnergyUseFormat = u"%0.0f kWh/m\u00b2 per year";
inline constexpr QStringView NIEmissionsFormat2012 = u"%0.0f kg/m\u00b2 per year";
inline constexpr QStringView NIEmissionsFormat2005 = u"%0.0f kg/m/m per year";
inline constexpr std::array<QStringView, 2> NITypicalCaption{u"Typical", u"new build"};
inline constexpr std::array<QStringView, 2> NIAverageCaption{u"Average for", u"Northern Ireland"};
// The explanation under the benchmarks: a line around a subscript 2, then four lines.
inline constexpr QStringView NIExplanationCO = u"The approximate energy use and CO";
inline constexpr QStringView NIExplanationCOEnd =
    u" emissions are per square metre of floor area based on fuel costs for the";
inline constexpr std::array<QStringView, 4> NIExplanation{
    u"heating, ventilation, hot water and lighting systems. The rating can be compared to two "
    u"benchmarks: one that",
    u"would be attained by a typical new dwelling with oil heating constructed to the minimum "
    u"standards of the",
    u"building regulations current at the date of the assessment and the second is the average "
    u"for the housing stock",
    u"in Northern Ireland."};
// "Page n of m".
inline constexpr QStringView NIPageFormat = u"Page %1 of %2";

// The energy use and about this document page: the title bars (top, height, title; the first
// is printed around a subscript 2).
inline constexpr QStringView NIEstimatesTitle = u"Estimated energy used, carbon dioxide (CO";
inline constexpr QStringView NIEstimatesTitleEnd = u") emissions and fuel costs of this home";
inline constexpr std::array<EpcHeadingBar, 3> NIAboutBars{{
    {112, 8, u"About this document"},
    {145, 7.5, u"If you have a complaint or wish to confirm that this certificate is genuine"},
    {170, 7.5, u"About the building's performance ratings"},
}};
// The five paragraphs at their tops (millimetres): the first takes the accreditation scheme
// (%1) and the assessment methodology (%2), the second the scheme's web address (%1), the third
// the average rating (%1), the fourth the government's web address (%1).
struct NIParagraph {
    double Top;
    QStringView Text;
};
extern const std::array<NIParagraph, 5> NIAboutParagraphs;
inline constexpr QStringView NIMethodology2012 = u"SAP 2009";
inline constexpr QStringView NIMethodology2005 = u"SAP 2005";
inline constexpr QStringView NIAverageRating2012 = u"band D (rating 57)";
inline constexpr QStringView NIAverageRating2005 = u"band E (rating 50)";

// The environmental impact page.
inline constexpr QStringView NIEnvironmentTitle =
    u"About the impact of buildings on the environment";
extern const std::array<NIParagraph, 2> NIEnvironmentParagraphs;

// ---- The Scottish certificate and energy report ----

inline constexpr QStringView ScotlandCountry = u"Scotland";
// The certificate's section bars; the second takes an "s" unless the cost rating is left out.
inline constexpr QStringView ScotlandAddressBar = u"Address of dwelling and other details";
inline constexpr QStringView ScotlandRatingBar = u"This dwelling's performance rating";
inline constexpr QStringView ScotlandImprovementsBar = u"Cost effective improvements";
inline constexpr std::array<QStringView, 6> ScotlandCertificateLabels{
    u"Dwelling type:",       u"Name of protocol:", u"Membership number:",
    u"Date of certificate:", u"Total floor area:", u"Main type of heating and fuel:"};
// The approved organisation's name, and what its rows read when it is not ticked.
inline constexpr QStringView ScotlandApprovedOrganisation = u"Ostrel";
inline constexpr QStringView ScotlandNotApplicable = u"N/A";
// The explanation: the first line takes the methodology year (%1); the second is built of its
// three parts; the third is printed around a subscript 2.
inline constexpr QStringView ScotlandExplanation1 =
    u"This dwelling has been assessed using the SAP %1 methodology. Its performance is rated in "
    u"terms of the";
inline constexpr QStringView ScotlandExplanation2 = u"energy use per square metre of floor area";
inline constexpr QStringView ScotlandExplanation2Cost = u", energy efficiency based on fuel costs";
inline constexpr QStringView ScotlandExplanation2End = u" and environmental impact";
inline constexpr QStringView ScotlandExplanation3 = u"based on carbon dioxide (CO";
inline constexpr QStringView ScotlandExplanation3End =
    u") emissions. Carbon dioxide is a greenhouse gas that contributes to climate change.";
inline constexpr QStringView ScotlandEnvironmentalDescription2 =
    u"Home's impact on the environment in terms of";
inline constexpr QStringView ScotlandEnergyUseFormat =
    u"Approximate current energy use per square metre of floor area: %0.0f kWh/m\u00b2 per year";
inline constexpr QStringView ScotlandEmissionsLabel = u"Approximate current CO";
inline constexpr QStringView ScotlandEmissionsWholeFormat =
    u" emissions: %0.0f kg/m\u00b2 per year";
inline constexpr QStringView ScotlandEmissionsTenthsFormat =
    u" emissions: %0.1f kg/m\u00b2 per year";
inline constexpr QStringView ScotlandImprovementsLead1 =
    u"Below is a list of lower cost measures that will raise the energy performance of the "
    u"dwelling to the potential";
inline constexpr QStringView ScotlandImprovementsLead2 = u"indicated in the table";
inline constexpr QStringView ScotlandImprovementsLead2End = u" above.";
inline constexpr QStringView ScotlandLightingMeasure =
    u"1 Low energy lighting for all fixed outlets";
inline constexpr QStringView ScotlandNotApplicableMeasure = u"Not applicable";
inline constexpr std::array<QStringView, 2> ScotlandAffixNotice{
    u"N.B. THIS CERTIFICATE MUST BE AFFIXED TO THE DWELLING AND NOT BE REMOVED",
    u"UNLESS IT IS REPLACED WITH AN UPDATED VERSION"};
inline constexpr QStringView ScotlandFullReportNotice =
    u"A full energy report is appended to this certificate";
inline constexpr QStringView ScotlandHeatingError = u"Error finding heating system (drawpage)";

// The energy report: its title, the approved organisation paragraph (%1 the organisation) and
// the paragraphs about the ratings and the environment, at their SAP 2009/2012 tops
// (millimetres; the SAP 2005 page has them 5 mm higher).
inline constexpr QStringView ScotlandEnergyReportTitle = u"Energy Report";
extern const QStringView ScotlandApprovedOrganisationParagraph;
struct ScotlandParagraph {
    double Top;
    QStringView Text;
};
extern const std::array<ScotlandParagraph, 5> ScotlandEnergyReportParagraphs;
// The features summary page's introduction (the SAP 2005 page has that of the England and Wales
// page), and the low and zero carbon paragraph with its ending when the home has none.
inline constexpr QStringView ScotlandFeaturesIntroduction =
    u"The following is an assessment of the key individual elements that have an impact on this "
    u"home's performance rating. Each element is assessed by the national calculation "
    u"methodology; 1 star = very poor (least efficient), 2 stars = poor, 3 stars = average, 4 "
    u"stars = good and 5 stars = very good (most efficient).";
inline constexpr QStringView ScotlandCarbonSources =
    u"These are sources of energy (producing or providing electricity or hot water) which emit "
    u"little or no carbon dioxide into the atmosphere.";
inline constexpr QStringView ScotlandNoCarbonSources = u" There are none applicable to this home.";
