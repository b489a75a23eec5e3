/*
 * Holds the fixed wording of the energy certificate, the Predicted Energy Assessment and the
 * Scottish energy report as constant tables, with two small helpers that build strings. Wording is
 * stored in three forms: paired English and Welsh fields, which EpcParagraphLineText resolves;
 * single strings with English before a bar and Welsh after it; and plain strings in English alone.
 * Some entries are one printed line broken by hand, others a whole paragraph in one string.
 * Markers such as %1, %2 and %d stay in the text until a value is put in. The tables hold views of
 * string literals, which last as long as the program, so nothing here is freed.
 */
#include "printing/epc/EpcPageTexts.h"

// Returns Welsh only when Language is 1 and the line has Welsh wording; any other number gives
// English without an error. The choice is made line by line, so a hand-broken paragraph translated
// only in part would come out in two languages. Fill in all the lines of such a paragraph
// together. The result is a string of its own, with any %1 or %2 still in it.
QString EpcParagraphLineText(const EpcParagraphLine& Line, int Language) {
    // isEmpty is true for u"" as for a view never set, so an empty Welsh field means "use the
    // English" and cannot stand for a blank Welsh line.
    if (Language == 1 && !Line.Welsh.isEmpty())
        return Line.Welsh.toString();
    return Line.English.toString();
}

const std::array<EnergyCostTableRow, 5> EnergyCostTableRows{{
    {u"Energy use|Defnydd o ynni", u"%0.0f kWh/m\u00b2 per year", u"%0.0f kWh/m\u00b2 per year"},
    {u"Carbon dioxide emissions|Allyriadau carbon deuocsid", u"%0.1f tonnes per year",
     u"%0.1f tonnes per year"},
    {u"Lighting|Golau", u"\u00a3%0.0f per year", u"\u00a3%0.0f per year"},
    {u"Heating|Gwres", u"\u00a3%0.0f per year", u"\u00a3%d per year"},
    {u"Hot water|D\u0175r poeth", u"\u00a3%0.0f per year", u"\u00a3%0.0f per year"},
}};

// The Welsh wording of the two paragraphs is not supplied yet (every Welsh field below is
// empty): the Welsh certificate prints them in English. A translation goes into the second
// field of each line.
const std::array<EpcParagraphLine, 7> EnergyCostParagraph2012{{
    {u"The figures in the table above have been provided to enable prospective buyers and "
     u"tenants to compare the fuel",
     u""},
    {u"costs and carbon emissions of one home with another. So that homes can be compared, the "
     u"figures are worked out",
     u""},
    {u"with the same assumptions about occupancy, heating patterns and location for every home; "
     u"they are not the bills",
     u""},
    {u"the occupants will pay, which depend on how the home is lived in. The costs count the fuel "
     u"alone, not standing",
     u""},
    {u"charges, servicing or repairs, and the energy use includes that spent in producing the "
     u"fuels and bringing them",
     u""},
    {u"to the home. The ratings and figures on this certificate are given as a guide, and can go "
     u"out of date",
     u""},
    {u"because fuel prices can change over time and energy saving recommendations will evolve.",
     u""},
}};

// Each entry is one printed line, broken by hand, so rewording one usually means moving words
// between its neighbours too. The array size is part of the type: one line too many does not
// compile, but one too few leaves an empty entry at the end with no warning.
const std::array<EpcParagraphLine, 6> EnergyCostParagraph2005{{
    {u"Based on standardised assumptions about occupancy, heating patterns and geographical "
     u"location, the above",
     u""},
    {u"table gives an estimate of the energy this home uses, the carbon dioxide it gives off and "
     u"what its lighting,",
     u""},
    {u"heating and hot water cost a year. The costs count the fuel alone, not standing charges, "
     u"servicing or repairs.",
     u""},
    {u"They let one home be compared with another and are not the bills the occupants will pay, "
     u"which depend on",
     u""},
    {u"how the home is lived in. The figures are given as a guide only, as fuel prices can change",
     u""},
    {u"over time and energy saving recommendations will evolve.", u""},
}};

// Puts the two limits in brackets exactly as given, so 92 and 100 give "(92-100)". Nothing checks
// their order or range: 100 and 92 would give "(100-92)".
QString BandRangeLabel(int Lower, int Upper) {
    // The first arg call fills %1 and the second %2. Chaining them works here because a printed
    // integer can never contain a marker that the second call would mistake for its own.
    return QStringLiteral("(%1-%2)").arg(Lower).arg(Upper);
}

// Four printed lines, each built from two or more adjacent literals that the compiler joins, so
// the commas alone separate the lines. Losing a comma would run two lines together and leave the
// last entry empty, and it would still compile. The joined pieces need a space at the seam; the
// line ends do not.
const std::array<QStringView, 4> PEAIntroduction2012{
    u"This is a Predicted Energy Assessment for a property which is not yet complete. It includes "
    u"a predicted energy",
    u"rating which might not represent the final energy rating of the property on completion. "
    u"Once the property is",
    u"completed, an Energy Performance Certificate is required providing information about the "
    u"energy performance",
    u"of the completed property.",
};

// Has the same four-line shape as the 2012 introduction but speaks of the Home Information Pack,
// so the two differ in substance and not just in the SAP year.
const std::array<QStringView, 4> PEAIntroduction2005{
    u"This document is a Predicted Energy Assessment required to be included in a Home "
    u"Information Pack for",
    u"properties marketed when they are incomplete. It includes a predicted energy rating which "
    u"might not",
    u"represent the final energy rating of the property on completion. Once the property is "
    u"completed, the Pack",
    u"should be updated to include information about the energy performance of the completed "
    u"property.",
};

// The first line takes the SAP year through a printf-style %d, so it needs an integer and not the
// %1 style of filling used for the paragraphs further down; 2012 gives "the SAP 2012 methodology".
// The second line has no marker. The sentence is left open after "based on", and the text printed
// next has to complete it.
const std::array<QStringView, 2> PEAMethodology2012{
    u"Energy performance has been assessed using the SAP %d methodology and is rated in terms of "
    u"the energy",
    u"use per square metre of floor area, energy efficiency based on fuel costs and environmental "
    u"impact based on",
};

// The year is written into the text, so there is no marker to fill. These lines stop at
// "environmental impact", one step earlier than the 2012 ones, so the continuation must itself
// begin with "based on"; one ending cannot serve both versions.
const std::array<QStringView, 2> PEAMethodology2005{
    u"Energy performance has been assessed using the SAP 2005 methodology and is rated in terms "
    u"of the",
    u"energy use per square metre of floor area, energy efficiency based on fuel costs and "
    u"environmental impact",
};

// Lines of about 50 characters, half the length of those in the introductions, so they suit a
// narrow column. Rewording must keep to that length, as the breaks are fixed here.
const std::array<QStringView, 4> PEAEnergyEfficiencyExplanation{
    u"The energy efficiency rating is a measure of the",
    u"overall efficiency of a home. The higher the rating",
    u"the more energy efficient the home is and the",
    u"lower the fuel bills are likely to be.",
};

// Stops in mid-sentence after "in terms of"; whatever is printed after these two lines has to
// carry the sentence on.
const std::array<QStringView, 2> PEAEnvironmentalExplanationStart{
    u"The environmental impact rating is a measure of a",
    u"home's impact on the environment in terms of",
};

// A whole paragraph in one string with no line breaks of its own, so it has to be wrapped when
// printed. %1 is the accreditation scheme and %2 the SAP version alone, since "SAP" is already in
// the text: "2012" gives "the SAP 2012 assessment methodology". A Welsh translation must keep both
// markers but may put them in another order, because they are numbered.
const EpcParagraphLine AboutDocumentIntroduction{
    u"The Energy Performance Certificate for this dwelling was produed following an energy "
    u"assessment undertaken by a qualified assessor, accredited by %1, to a scheme authorised by "
    u"the Government. This certificate was produced using the SAP %2 assessment methodology and "
    u"has been produced under the Energy Performance of Buildings (Certificates and Inspections) "
    u"(England and Wales) Regulations 2007 as amended. A copy of the certificate has been lodged "
    u"on a national register.",
    u""};
// Takes one value, the accreditation scheme, because the SAP version is written out. If the text
// is filled through QString::arg, a second call would find no marker, leave the text as it was and
// log a warning.
const EpcParagraphLine AboutDocumentIntroduction2005{
    u"The Energy Performance Certificate for this dwelling was produced following an energy "
    u"assessment undertaken by a qualified assessor, accredited by %1, to a scheme authorised by "
    u"the Government. This certificate was produced using the SAP 2005 assessment methodology "
    u"and has been produced under the Energy Performance of Buildings (Certificates and "
    u"Inspections) (England and Wales) Regulations 2007 as amended. A copy of the certificate has "
    u"been lodged on a national register.",
    u""};
// Here %1 is the scheme's website, not its name as in the introduction, so the same value cannot
// be used to fill both paragraphs.
const EpcParagraphLine AboutDocumentComplaint{
    u"Details of the assessor and the relevant accreditation scheme are as above. You can get "
    u"contact details of the accreditation scheme from their website at %1 together with details "
    u"of their procedures for confirmation authenticity of a certificate and for making "
    u"complaint.",
    u""};
// One paragraph to an entry, and each falls back to English separately. Only the second has a
// marker, for the place where details of the calculation are found; the other three are printed as
// they stand. The average of band E (rating 50) is fixed text here, while the Northern Ireland
// wording takes its average as a value. The double braces are needed because the entries are
// themselves braced: the outer pair is for the std::array, the inner for the array inside it.
const std::array<EpcParagraphLine, 4> AboutDocumentRatings{{
    {u"The ratings on the certificate proved a measure of the building's overall energy "
     u"efficiency and its environmental impact, calculated in accordance with a national "
     u"methodology that takes into account factors such as insulation, heating and hot water "
     u"systems, ventilation and fuels used. The average energy efficiency rating for a dwelling "
     u"in England and Wales is band E (rating 50).",
     u""},
    {u"Not all buildings are used in the same way, so energy ratings use 'standard occupancy' "
     u"assumptions which may be different from the way you use your home. Different methods of "
     u"calculation are used for homes and for other buildings. Details can be found at %1.",
     u""},
    {u"Buildings that are more energy efficient use less energy, save money and help protect the "
     u"environment. A building with a rating of 100 would cost almost nothing to heat and light "
     u"and would cause almost no carbon emissions. The potential ratings on the certificate "
     u"describe how close this building could get to 100 if all the cost effective "
     u"recommended improvements were implemented.",
     u""},
    {u"One of the biggest contributors to global warming is carbon dioxide. The energy we use "
     u"for heating, lighting and power in homes produces over a quarter of the UK's carbon "
     u"dioxide emissions.",
     u""},
}};
// The 6 tonnes is a fixed figure for an average household. The dwelling's own emissions are not
// inserted: the text sends the reader to the first page, so it holds only while that page shows
// them.
const EpcParagraphLine AboutDocumentHousehold{
    u"The average household causes about 6 tonnes of carbon dioxide every year. Based on this "
    u"assessment, your home currently produces the emissions shown on the first page; adopting "
    u"the recommendations in this report can reduce emissions and protect the environment. If "
    u"you were to install these recommendations you could reduce this amount further.",
    u""};

// The summary of features page's introductions. No Welsh wording is supplied: the Welsh
// certificate prints the English.
const EpcParagraphLine FeaturesIntroduction{
    u"The table below gives an assessment of the key individual elements that have an impact on "
    u"this home\u2019s energy and environmental performance. Each element is assessed by the "
    u"national calculation methodology against a scale of one to five stars: one star means "
    u"least efficient and five stars means most efficient. The assessment does not take into "
    u"consideration the physical condition of any element. \u2018Assumed\u2019 means that the "
    u"insulation could not be inspected and an assumption has been made in the methodology "
    u"based on age and type of construction.",
    u""};
// The scale here is four words, not the one to five stars of the other introduction. A table
// printed beneath it has to use these same words, or the reader cannot place a rating on the
// scale.
const EpcParagraphLine FeaturesIntroduction2005{
    u"The following is an assessment of the key individual elements that have an impact on this "
    u"home's performance rating. Each element is assessed against the following scale: "
    u"Compliant / Average / Good / Very good.",
    u""};

// The recommendations page's introductions. The Welsh wording of the bilingual ones is not
// supplied: the Welsh certificate prints the English.
const EpcParagraphLine RecommendationsIntroduction{
    u"The measures below are cost effective. The performance ratings after improvements listed "
    u"below are cumulative, that is they assume the improvements have been installed in the "
    u"order that they appear in the table. The indicative costs are representative for most "
    u"properties but may not apply in a particular case.",
    u""};
// Leaves out the closing sentence on indicative costs, which makes it the wording for a table
// without a cost column. "Cumulative" means each rating includes the measures above it: if a home
// at 60 is listed at 64 and then 69, the second measure adds 5, not 9. The table's order therefore
// carries meaning and must not be re-sorted for display.
const EpcParagraphLine RecommendationsIntroduction2005{
    u"The measures below are cost effective. The performance ratings after improvements listed "
    u"below are cumulative, that is they assume the improvements have been installed in the "
    u"order that they appear in the table.",
    u""};
// A plain view with no Welsh field, so it is used directly and not through EpcParagraphLineText.
// It adds Scottish permissions, such as a building warrant, to the cumulative ratings wording, and
// ends with the indicative costs sentence, so it belongs with a table that shows costs.
const QStringView RecommendationsIntroductionScotland =
    u"The measures below are cost effective. The performance ratings after improvement listed "
    u"below are cumulative, that is they assume the improvements have been installed in the "
    u"order that they appear in the table. Before carrying out work, make sure that the "
    u"appropriate permissions are obtained, where necessary: this may include permission from "
    u"your landlord (if you are a tenant) or approval under the conditions in any covenants, "
    u"warranties or sale contracts, and legal permissions such as a building warrant, planning "
    u"consent or listed building restrictions. The indicative costs are representative for most "
    u"properties but may not apply in a particular case.";
// The same wording as the other Scottish introduction up to the permissions, without the sentence
// on indicative costs. A change to the shared part has to be made in both.
const QStringView RecommendationsIntroductionScotland2005 =
    u"The measures below are cost effective. The performance ratings after improvement listed "
    u"below are cumulative, that is they assume the improvements have been installed in the "
    u"order that they appear in the table. Before carrying out work, make sure that the "
    u"appropriate permissions are obtained, where necessary: this may include permission from "
    u"your landlord (if you are a tenant) or approval under the conditions in any covenants, "
    u"warranties or sale contracts, and legal permissions such as a building warrant, planning "
    u"consent or listed building restrictions.";
// Introduces measures beyond the cost effective ones. It names planning conditions among the
// things to check and ends with the sentence on indicative costs; the 2005 wording is the same
// without that sentence.
const EpcParagraphLine FurtherIntroduction{
    u"The further measures listed below should be considered in addition to those already "
    u"specified if aiming for the highest possible standards for this home. However you should "
    u"check the conditions in any covenants, planning conditions, warranties or sale contracts. "
    u"The indicative costs are representative for most properties but may not apply in a "
    u"particular case.",
    u""};
// Unlike the bilingual version, this one explains that a measure may pay when other building work
// is done or as prices change, and it names building warrants and listed building restrictions. It
// has no Welsh field.
const QStringView FurtherIntroductionScotland =
    u"The further measures listed below should be considered in addition to those already "
    u"specified if aiming for the highest possible standards for this home. Some of these "
    u"measures may be cost-effective when other building work is being carried out such as an "
    u"alteration, extension or repair. Also they may become cost-effective in the future "
    u"depending on changes in technology costs and fuel prices. However you should check the "
    u"conditions in any covenants, warranties or sale contracts, and whether legal permissions "
    u"such as a building warrant, planning consent or listed building restrictions apply. The "
    u"indicative costs are representative for most properties but may not apply in a particular "
    u"case.";
// Shares its first three sentences with the Scottish text but then differs: planning conditions
// are added to the checks, and the passage on building warrants and other legal permissions is
// absent. Edit the common sentences in both places.
const QStringView FurtherIntroductionNorthernIreland =
    u"The further measures listed below should be considered in addition to those already "
    u"specified if aiming for the highest possible standards for this home. Some of these "
    u"measures may be cost-effective when other building work is being carried out such as an "
    u"alteration, extension or repair. Also they may become cost-effective in the future "
    u"depending on changes in technology costs and fuel prices. However you should check the "
    u"conditions in any covenants, planning conditions, warranties or sale contracts before "
    u"undertaking any of these measures. The indicative costs are representative for most "
    u"properties but may not apply in a particular case.";
// Has no indicative costs sentence, in step with the 2005 recommendations introduction, so neither
// promises figures that the table does not show.
const EpcParagraphLine FurtherIntroduction2005{
    u"The further measures listed below should be considered in addition to those already "
    u"specified if aiming for the highest possible standards for this home. However you should "
    u"check the conditions in any covenants, planning conditions, warranties or sale contracts.",
    u""};
// A shortened Scottish text: it keeps the advice on other building work and permissions but drops
// the remarks on future prices and on indicative costs.
const QStringView FurtherIntroductionScotland2005 =
    u"The further measures listed below should be considered in addition to those already "
    u"specified if aiming for the highest possible standards for this home. Some of them may be "
    u"cost-effective when other building work is being carried out. Before carrying out work, "
    u"check the conditions in any covenants, warranties or sale contracts, and whether legal "
    u"permissions such as a building warrant or planning consent apply.";

// The about the cost effective measures page. The Welsh wording of the lower cost paragraph is
// not supplied beyond its opening: the Welsh certificate prints the English.
const EpcParagraphLine AboutLowerCostParagraph{
    u"These measures are relatively inexpensive to install and are worth tackling first. The "
    u"indicative costs of measures included earlier in this EPC include the costs of "
    u"professional installation in most cases. Some of them may be installed as DIY projects "
    u"which will reduce the cost. DIY is not always straightforward, and sometimes there are "
    u"health and safety risks, so take advice before carrying out DIY improvements.",
    u""};
// Each entry holds an English line and a Welsh line side by side, and the two break at different
// words: the first Welsh line ends in mid-sentence at "bosib y", while the English ends at "may be
// installed". The halves of one entry are therefore not translations of each other. Translate the
// paragraph as a whole, then break it again into three lines.
const std::array<EpcLeadInLine, 3> AboutLowerCostLines2005{{
    {u"These measures are relatively inexpensive to install and are worth tackling first. Some "
     u"of them may be installed|Mae\u2019r mesurau hyn yn gymharol rad i\u2019w gosod ac "
     u"mae\u2019n "
     u"werth mynd i\u2019r afael \u00e2 hwy yn gyntaf. Mae\u2019n bosib y",
     4},
    {u"as DIY projects. DIY is not always straightforward, and sometimes there are health and "
     u"safety risks, so take|bydd rhai ohonynt yn cael eu gosod fel prosiectau DIY. Nid yw hynny "
     u"bob amser yn syml ac weithiau mae",
     4},
    {u"advice before carrying out DIY improvements.|peryglon iechyd a diogelwch, felly cymerwch "
     u"gyngor cyn mynd ati i wneud y gwelliannau hyn eich hun.",
     5},
}};

namespace {
// The first of five lines that both lead-in tables share, so an edit here changes the two of them.
// English stands before the bar and Welsh after it, and each language runs on from line to line,
// so the five must keep their order.
constexpr QStringView kLeadIn1 =
    u"Further measures that could deliver even higher standards for this home. You should check "
    u"the conditions in|Mesurau pellach a allai olygu safonau hyd yn oed yn uwch ar gyfer y "
    u"cartref hwn. Dylech wirio\u2019r amodau mewn";
constexpr QStringView kLeadIn2 =
    u"any covenants, planning conditions, warranties or sale contracts before undertaking any of "
    u"these measures. If|unrhyw gyfamodau, amodau cynllunio, gwarantiadau neu gontractau gwerthu "
    u"cyn ymgymryd ag unrhyw un o\u2019r";
constexpr QStringView kLeadIn3 =
    u"you are a tenant, before undertaking any work you should check the terms of your lease and "
    u"obtain approval|mesurau hyn. Os ydych yn denant, cyn gwneud unrhyw waith dylech edrych ar "
    u"delerau\u2019ch prydles a sicrhau";
// The English sentence ends here with "such work.", while the Welsh is still in mid-sentence and
// needs the next line.
constexpr QStringView kLeadIn4 =
    u"from your landlord if the lease either requires it, or makes no express provision for such "
    u"work.|cymeradwyaeth eich landlord os yw\u2019r brydles yn dweud bod rhaid ichi ei chael neu "
    u"os nad yw\u2019r brydles yn";
// Begins with the bar, so its English half is empty: the Welsh takes five lines where the English
// takes four. The bar has to stay, or the Welsh words would be read as English.
constexpr QStringView kLeadIn5 = u"|darparu\u2019n unswydd ar gyfer gwaith o\u2019r fath.";
// Opens a passage of three English lines, with no bar, that both Northern Ireland tables use. The
// third line stops at "express provision", so each table must follow it with a line of its own
// that begins "for such work".
constexpr QStringView kNiRegulations1 =
    u"Building regulations apply to most measures. Building regulations approval and planning "
    u"consent may be";
constexpr QStringView kNiRegulations2 =
    u"required for some measures. If you are a tenant, before undertaking any work you should "
    u"check the terms of";
constexpr QStringView kNiRegulations3 =
    u"your lease and obtain approval from your landlord if the lease either requires it, or "
    u"makes no express provision";
} // namespace

// Pairs each shared line with its own number. The 2005 table has the same five lines and differs
// only in the last number, 4 here and 5 there, which is why the wording is held once and the
// tables are separate.
const std::array<EpcLeadInLine, 5> FurtherLeadIn{
    {{kLeadIn1, 4}, {kLeadIn2, 5}, {kLeadIn3, 5}, {kLeadIn4, 5}, {kLeadIn5, 4}}};
// English only: no entry has a bar. The three shared lines sit in the middle, and the last entry
// finishes their sentence before adding the advice on grants, so it cannot be moved or dropped
// alone.
const std::array<EpcLeadInLine, 6> FurtherLeadInNorthernIreland{{
    {u"Further measures that could deliver even higher standards for this home. You should check "
     u"the conditions in",
     4},
    {u"any covenants, planning conditions, warranties or sale contracts before undertaking any "
     u"of these measures.",
     6},
    {kNiRegulations1, 4},
    {kNiRegulations2, 4},
    {kNiRegulations3, 4},
    {u"for such work. Also check with the Energy Saving Trust or your local council to see if any "
     u"grants are available.",
     6},
}};
// Keep this in step with FurtherLeadIn: a line added to one is missing from the other unless it is
// added to both, and the size in the type must grow with it.
const std::array<EpcLeadInLine, 5> FurtherLeadIn2005{
    {{kLeadIn1, 4}, {kLeadIn2, 5}, {kLeadIn3, 5}, {kLeadIn4, 5}, {kLeadIn5, 5}}};
// Starts straight at the building regulations, without the opening two lines of the other Northern
// Ireland table, and closes the shared sentence with "for such work." alone, with no mention of
// grants.
const std::array<EpcLeadInLine, 4> FurtherLeadInNorthernIreland2005{
    {{kNiRegulations1, 4}, {kNiRegulations2, 4}, {kNiRegulations3, 4}, {u"for such work.", 5}}};

namespace {
// The lines that follow the opening line of the item. The first is cut after "CO" in both
// languages, and its second field carries the words that come after the cut, again English and
// Welsh around a bar. A rewording must leave "CO" at the end of the first field in each language.
// The second line has no such cut, so that field is empty.
constexpr EpcAdviceLine kEnergySystemsLines[] = {
    {u"the maximum benefit in terms of reducing energy use and CO|sicrhau\u2019r fantais fwyaf "
     u"posibl o ran lleihau\u2019r ynni sy\u2019n cael ei ddefnyddio a\u2019r allyriannau CO",
     u")  emissions. The papers you are given by|. Bydd y", 4},
    {u"the builder and the warranty provider will help you in this.|papurau gewch chi gan yr "
     u"adeiladwr a darparwr y gwarantiad yn eich helpu yn hyn o beth.",
     {},
     4},
};
// English only, like the opening line it continues: neither has a bar, so there is no Welsh half
// to choose.
constexpr EpcAdviceLine kSunroomLines[] = {{u"between the conservatory and dwelling.", {}, 4}};
// Continues an opening line that stops at "it has high" in English and at "cael ei" in Welsh. Each
// language must read on from its own half, so the opening and these lines have to be edited
// together.
constexpr EpcAdviceLine kHeatedConservatoryLines[] = {
    {u"heat losses; restrict the heating of the conservatory to times when it is being used and "
     u"to a reasonable|golli; peidiwch \u00e2 chynhesu\u2019r ystafell haul pan nad yw\u2019n cael "
     u"ei defnyddio a chadwch at",
     {},
     4},
    {u"temperature level.|dymheredd rhesymol.", {}, 4},
};
constexpr EpcAdviceLine kAirConditioningLines[] = {
    {u"energy ratings. Use it to the minimum extent needed.|Defnyddiwch gyn lleied arni ag y "
     u"bydd ei angen.",
     {},
     4}};
// The English is complete after the first line, but the Welsh needs one more word, "adeilad." The
// second entry therefore has nothing before its bar, and it is the one entry in these advice
// tables that sets the fourth field. Keep the bar and that field if the line is reworded.
constexpr EpcAdviceLine kThermostatLines[] = {
    {u"suggested) and use the timer to ensure you only heat the building when "
     u"necessary.|ystafell fyw) a defnyddio\u2019r amserwr er mwyn sicrhau mai dim ond pan fydd "
     u"angen y byddwch yn gwresogi\u2019r",
     {},
     4},
    {u"|adeilad.", {}, 4, true},
};
constexpr EpcAdviceLine kLightsLines[] = {
    {u"chargers (e.g. for mobile phones) turned on when you are not using them.|gadael gwefrydd "
     u"(ee ar gyfer ff\u00f4n symudol) ymlaen pan nad ydych yn ei ddefnyddio.",
     {},
     4}};
// The English version adds a sentence on tumble dryers and drying clothes outdoors, which the
// bilingual version lacks.
constexpr EpcAdviceLine kWashingEnglishLines[] = {
    {u"programme. Minimise the use of tumble dryers and dry clothes outdoors where possible.",
     {},
     0}};
// Follows the same English opening as the English version but closes with "programme." alone. Its
// Welsh half completes the Welsh opening, which ends at "hanner".
constexpr EpcAdviceLine kWashingLines[] = {
    {u"programme.|llwyth neu\u2019r rhaglen ddarbodus.", {}, 0}};
} // namespace

// Every advice item has this form: an opening line, then the lines that continue it. The opening
// breaks in mid-sentence in both languages, so it makes no sense printed without them.
const EpcAdviceItem AdviceEnergySystems{
    u"Ensure that you understand the dwelling and how its energy systems are intended to work so "
    u"as to obtain|Sicrhau eich bod yn deall yr annedd a sut mae\u2019r systemau ynni ynddi "
    u"wedi\u2019u bwriadu i weithio er mwyn",
    kEnergySystemsLines};
// The trailing space after "doors" is part of the text. There is no Welsh half, here or in the
// line that follows.
const EpcAdviceItem AdviceSunroom{
    u"If you have a conservatory or sunroom, avoid heating it in order to use it in cold weather "
    u"and close doors ",
    kSunroomLines};
const EpcAdviceItem AdviceHeatedConservatory{
    u"The dwelling has a conservatory with heating provided to it. Because of its high glazed "
    u"area it has high|Mae gan yr annedd ystafell haul a gwres ynddi. Am fod yna lawer o "
    u"ffenestri mae llawer o wres yn cael ei ",
    kHeatedConservatoryLines};
const EpcAdviceItem AdviceAirConditioning{
    u"The dwelling has an air conditioning system, which has not been taken into account in "
    u"calculating the|Mae gan yr annedd system dymheru, sydd heb ei chymryd i ystyriaeth wrth "
    u"gyfrifo\u2019r cyfraddiadau ynni. ",
    kAirConditioningLines};
const EpcAdviceItem AdviceThermostat{
    u"Check that your heating system thermostat is not set too high (in a home, 21\u00b0C in the "
    u"living room is|Gwirio nad yw thermostat eich system gwresogi wedi\u2019i osod yn rhy uchel "
    u"(mewn cartref, awgrymir 21\u00b0C yn yr",
    kThermostatLines};
// The advice fits on one line in both languages, so the list of further lines is empty. Code that
// goes through those lines must accept an item with none.
const EpcAdviceItem AdviceHotWater{
    u"Make sure your hot water is not too hot - a cylinder thermostat need not normally be higher "
    u"than 60\u00b0C.|Gwneud yn si\u0175r nad yw eich d\u0175r poeth wedi\u2019i orboethi - fel "
    u"arfer nid oes angen i thermostat silindr fod yn uwch na 60\u00baC",
    {}};
const EpcAdviceItem AdviceLights{
    u"Turn off lights when not needed and do not leave appliances on standby. Remember not to "
    u"leave|Diffodd goleuadau pan nad oes eu hangen, a pheidio gadael peiriannau/offer ar "
    u"\u2018standby\u2019. Cofiwch beidio \u00e2",
    kLightsLines};
const EpcAdviceItem AdviceCurtains{
    u"Close your curtains at night to reduce heat escaping through the windows.|Cau\u2019r llenni "
    u"yn ystod y nos i leihau ar y gwres sy\u2019n dianc drwy\u2019r ffenestri.",
    {}};
// Has the same English words as AdviceWashing but no Welsh, and its own closing lines. Printing
// both items would give the same advice twice, so a certificate should take one of them.
const EpcAdviceItem AdviceWashingEnglish{
    u"If you're not filling up the washing machine, tumble dryer or dishwasher, use the half-load "
    u"or economy",
    kWashingEnglishLines};
const EpcAdviceItem AdviceWashing{
    u"If you're not filling up the washing machine, tumble dryer or dishwasher, use the half-load "
    u"or economy|Os nad ydych yn llenwi\u2019r peiriant golchi, y sychwr neu\u2019r peiriant "
    u"golchi "
    u"llestri, defnyddiwch y rhaglen hanner",
    kWashingLines};

// ---- The Northern Ireland certificate pages ----

namespace {

// %1 is the scheme's website. The wording is close to AboutDocumentComplaint but not the same, so
// a change to one does not carry over to the other.
constexpr QStringView kNIDetails =
    u"Details of the assessor and the relevant accreditation scheme are as above. You can get "
    u"contact details of the accreditation scheme from their website at %1 together with "
    u"details of their procedures for confirming authenticity of a certificate and for making "
    u"a complaint.";
// Ends on its marker with no full stop after it, unlike the matching paragraph in
// AboutDocumentRatings, so the value put in is the last thing printed.
constexpr QStringView kNIOccupancy =
    u"Not all buildings are used in the same way, so energy ratings use 'standard occupancy' "
    u"assumptions which may be different from the way you use your home. Different methods of "
    u"calculation are used for homes and for other buildings. Details can be found at %1";
constexpr QStringView kNIEnvironment =
    u"Buildings that are more energy efficient use less energy, save money and help protect the "
    u"environment. A building with a rating of 100 would cost almost nothing to heat and light "
    u"and would cause almost no carbon emissions. The potential ratings on the certificate "
    u"describe how close this building could get to 100 if all the cost effective "
    u"recommended improvements were implemented.";

} // namespace

// The markers have a different meaning in each paragraph: the first takes the scheme and the
// methodology, the second a website, the third the average rating, the fourth the place where
// details are found, and the fifth nothing. Values must therefore be matched to a paragraph by its
// place in the table, and reordering the entries would break that match. %2 here has no "SAP"
// before it, so the value must bring it: "SAP 2012", not "2012". The numbers rise down the table,
// and each moves with its paragraph.
const std::array<NIParagraph, 5> NIAboutParagraphs{{
    {122, u"The Energy Performance Certificate for this dwelling was produced following an energy "
          u"assessment undertaken by a qualified assessor, accredited by %1, to a scheme "
          u"authorised by the Government. This certificate was produced using the %2 assessment "
          u"methodology and has been produced under the Energy Performance of Buildings "
          u"(Certificates and Inspections) Regulations (Northern Ireland) 2008. A copy of this "
          u"certificate has been lodged on a national register."},
    {154, kNIDetails},
    {180, u"The ratings on the certificate proved a measure of the building's overall energy "
          u"efficiency and its environmental impact, calculated in accordance with a national "
          u"methodology that takes into account factors such as insulation, heating and hot "
          u"water systems, ventilation and fuels used. The average Energy Efficiency Rating for "
          u"a dwelling in England and Wales is %1."},
    {201, kNIOccupancy},
    {216, kNIEnvironment},
}};

// No markers: both paragraphs are printed as they stand. The second refers to the table on page 2
// and to the chart below it, so moving either on the certificate means changing these words.
const std::array<NIParagraph, 2> NIEnvironmentParagraphs{{
    {40, u"One of the biggest contributors to global warming is carbon dioxide. The energy we "
         u"use for heating, lighting and power in homes produces over a quarter of the UK's "
         u"carbon dioxide emissions. Different fuels produce different amounts of carbon "
         u"dioxide for every kilowatt hour (kWh) of energy used."},
    {54, u"The average household causes about 6 tonnes of carbon dioxide every year. Based on "
         u"this assessment, your home currently produces the emissions shown in the table on "
         u"page 2. The chart below shows the environmental impact rating of your home now and "
         u"what it could be if the recommended measures were carried out: the higher the "
         u"rating, the less impact the home has on the environment."},
}};

// ---- The Scottish energy report ----

const QStringView ScotlandApprovedOrganisationParagraph =
    u"The Energy Performance Certificate and Energy Report for this dwelling were produced "
    u"following an energy assessment undertaken by a member of %1, an organisation approved by "
    u"the Scottish Ministers. A copy of the certificate has been lodged on a national register.";

// English only and without markers. The last paragraph speaks of "the table above", so it has to
// be printed below the emissions table. As in the Northern Ireland tables, the numbers rise from
// entry to entry and belong to their own paragraph; a paragraph that grows or moves needs its
// number looked at again.
const std::array<ScotlandParagraph, 5> ScotlandEnergyReportParagraphs{{
    {185, u"The ratings on the certificate provide a measure of the building\u2019s overall energy "
          u"efficiency and its environmental impact, calculated in accordance with a national "
          u"methodology that takes into account factors such as insulation, heating and hot "
          u"water systems, ventilation and fuels used."},
    {199, u"Not all buildings are used in the same way, so energy ratings use \u2018standard "
          u"occupancy\u2019 assumptions which may be different from the specific way you use your "
          u"home."},
    {209, u"Buildings that are more energy efficient use less energy, save money and help protect "
          u"the environment. A building with a rating of 100 would cost almost nothing to heat "
          u"and light and would cause almost no carbon emissions. The potential ratings in the "
          u"certificate describe how close this building could get to 100 if all the cost "
          u"effective recommended improvements were implemented."},
    {237, u"One of the biggest contributors to global warming is carbon dioxide. The energy we use "
          u"for heating, lighting and power in homes produces over a quarter of the UK\u2019s "
          u"carbon dioxide emissions. Different fuels produce different amounts of carbon dioxide "
          u"for every kilowatt hour (kWh) of energy used."},
    {252, u"The average household causes about 6 tonnes of carbon dioxide every year. Based on "
          u"this assessment, your home currently produces the emissions shown in the table "
          u"above; adopting the recommended measures could reduce them and help protect the "
          u"environment."},
}};
