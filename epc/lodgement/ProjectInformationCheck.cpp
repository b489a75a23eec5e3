/*
 * Runs a table of tests over a dwelling's project information and shows a message for each one
 * that fails. The table order is the order of the messages, and its first row is also shown in a
 * different kind of box. The comparison of country and location stands outside the table and runs
 * last, whether or not earlier tests failed.
 */
#include "epc/lodgement/ProjectInformationCheck.h"

#include "core/CoreGlobals.h"
#include "core/seams/UserInteraction.h"
#include "epc/EpcSettings.h"
#include "sap2005/TSAP_V98_Dwelling.h"
#include "sapmodel/SapCountryLookups.h"
#include "sapmodel/lookups/SapBilingualTexts.h"

namespace {

// A check of the project information: whether it fails, and its message.
struct InformationCheck {
    // Every test receives both flags, so an optional test can switch itself off by returning
    // false. The tests capture nothing, which lets them be stored as plain function pointers.
    bool (*Fails)(const TSAP_V98_Dwelling&, bool CheckUPRN, bool CheckDisclosure);
    const char16_t* Message;
};

// The disclosure message is a plain box, the others information boxes.
const InformationCheck kChecks[] = {
    {[](const TSAP_V98_Dwelling& d, bool, bool checkDisclosure) {
         // Two things fail this test: no positive leading code, or an empty revision, even if a
         // code was chosen.
         return checkDisclosure &&
                (LeadingCode(d.ProjectAssessorCompanyRelatedPartDisclosure) < 1 ||
                 gEpc.ExternalDefinitionsRevision.isEmpty());
     },
     u"You need to selet a \"Related party disclosure\" under \"Project Information\""},
    {[](const TSAP_V98_Dwelling& d, bool checkUPRN, bool) {
         // A UPRN of blanks alone counts as missing.
         return checkUPRN && d.UPRN.trimmed().isEmpty();
     },
     u"You need to obtain a UPRN for this dwelling in the \"Project Information\" dialog"},
    {[](const TSAP_V98_Dwelling& d, bool, bool) { return d.WindTurbineTerrainType < 0; },
     u"Please select a \"Terrain type\" on the \"PV && Alt.Tech.\" tab."},
    {[](const TSAP_V98_Dwelling& d, bool, bool) { return d.HouseType.trimmed().isEmpty(); },
     u"Please select a \"Building type\" on the Project Information dialogue."},
    {[](const TSAP_V98_Dwelling& d, bool, bool) { return d.LocationInCountry < 1; },
     u"Please select a \"Location\" on the Project Information dialogue."},
    {[](const TSAP_V98_Dwelling& d, bool, bool) { return d.XMLSAPDataTypeInt < 1; },
     u"Please select a \"Project type\" on the Project Information dialogue."},
};

} // namespace

bool CheckEPCProjectInformation(const TSAP_V98_Dwelling* Dwelling, bool CheckUPRN,
                                bool CheckDisclosure) {
    // The null test must come before the flag is read. True here means that nothing was checked,
    // not that the information is complete.
    if (gCore.GlobalSuppressMessages || Dwelling == nullptr || !Dwelling->SAP_981)
        return true;
    bool complete = true;
    for (const InformationCheck& check : kChecks) {
        // The limits differ: terrain type 0 passes and -1 fails, while location 0 and project type
        // 0 both fail.
        if (!check.Fails(*Dwelling, CheckUPRN, CheckDisclosure))
            continue;
        const QString message = QString::fromUtf16(check.Message);
        // The row is recognised by its address, so the disclosure test must stay first in the
        // table and the loop variable must stay a reference.
        if (&check == &kChecks[0])
            ShowMessage({MessageKind::Plain, {}, message});
        else
            ShowInformation(message);
        complete = false;
    }
    if (!CountryMatchesLocation(Dwelling->Country, Dwelling->LocationInCountry)) {
        ShowInformation(QStringLiteral(
            "Your building country and location (in \"Project Information\") do not match."));
        return false;
    }
    return complete;
}
