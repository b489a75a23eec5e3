#pragma once

#include "printing/epc/EpcPageContext.h"

// The summary of the home's energy performance related features, in the record's language: the
// feature table (element, description, energy efficiency and environmental ratings: five star
// pictures for a SAP 2009/2012 rating of three stars or more and "-" below, words for SAP 2005
// with "Compliant" for the poor ones), the bars of the current ratings in their bands' colours,
// the note on thermal transmittance (and air permeability when the dwelling was tested), the low
// and zero carbon sources ("None" without any), the header and "Page n of m". The Northern Irish
// page of a SAP 2009/2012 dwelling opens with the recommended measures heading and the address
// and stands 44 mm lower; the SAP 2005 family draws one fixed layout with the address block.
// Never drawn in the dry run.
void DrawEPCFeaturesSummaryPage(EPCPageContext& Context, const EPCPageArguments& Page);

// Page 3 of the Scottish energy report: the same feature table, rating bars and notes box (with
// air permeability always), at the Scottish page's fixed places, then the paragraph on low and
// zero carbon sources ("There are none applicable to this home." without any) with a bullet per
// source, between the energy report's header and footer.
void DrawEPCScotlandFeaturesSummaryPage(EPCPageContext& Context, const EPCPageArguments& Page);
