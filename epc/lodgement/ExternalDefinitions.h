#pragma once

#include "sapmodel/SapEnumerations.h"

#include <QString>
#include <QStringList>

// The external definitions that the maker publishes on its web site, read into the open project
// (GlobalProject): the related party disclosures an assessor chooses from, the revision number
// the lodgement XML quotes (gEpc.ExternalDefinitionsRevision) and the titles and texts of the
// improvement recommendations 19, 34, 35 and 44 for England and Wales (English and Welsh),
// Northern Ireland and Scotland.
//
// The file is "/downloads/ExternalDefinitions.xml" under gEpc.MakerWebSiteAddress, fetched
// through gEpc.Fetch. Only an https address is fetched: any other is refused with a message.
// The document is read whole (epc/xml/XmlElementTree.h) before anything is taken from it, so a
// failed read changes nothing but what its reader says.

// The address of the definitions file; empty when the maker's address is not set.
QString ExternalDefinitionsAddress();

// The related party disclosure rows ("code|English|Welsh") used when the file cannot be read.
const QStringList& BuiltInRelatedPartyDisclosures();

// Fills the project's XMLRelatedPartyDisclosureStrings and gEpc.ExternalDefinitionsRevision
// from the file, unless the project's flag says that was done. The rows are those of the file
// in its order; the revision is the file's "Revision-Number". When the file cannot be fetched or
// read whole, or a disclosure in it lacks its code, its English text or the Welsh text after
// that, the list is exactly the built-in rows, the revision keeps its earlier value and the flag
// stays false, so the next call tries again.
void LoadXMLRelatedPartyDisclosure();

// Fills the project's recommendation texts of 35, 19, 34 and 44 for England and Wales, Northern
// Ireland and Scotland from the file, unless the project's flag says that was done. The flag
// stays false when the file cannot be fetched or read (the texts are then as they were).
void LoadEPCRecommendationsXML();

// The title or text of a recommendation for a dwelling's country: Scotland the Scottish one,
// Northern Ireland the Northern Irish one; England, Wales, Southern Ireland and Jersey the Welsh
// one when Welsh is set, else the English one; empty for any other country and any number but
// 19, 34, 35 and 44.
QString EPCRecommendationTitle(Countries Country, int Number, bool Welsh);
QString EPCRecommendationText(Countries Country, int Number, bool Welsh);
