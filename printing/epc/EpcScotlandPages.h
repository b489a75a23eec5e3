#pragma once

#include "printing/epc/EpcPageContext.h"

#include <QString>
#include <functional>

class TSAP_V98_Dwelling;
class TSAP_V99_Dwelling;

// Pages 1 and 2 of the Scottish certificate of both families, and what they work out; page 3 is
// in EpcFeaturesSummaryPage.h, pages 4 to 6 are those of the England and Wales set.

// ---- The low energy lighting evaluation ----

// Runs the dwelling's worksheet for the evaluation; tests stop it midway.
using LightingRecalc = std::function<void(TSAP_V98_Dwelling&)>;
// What low energy lighting in every fixed outlet would give the dwelling: it is recalculated
// with every outlet low energy and the ratings sub-dwelling's SAP and environmental impact values
// are kept in ImprovedSAPValue_101 and ImprovedEIValue_101; then with the user's fraction again
// (kept meanwhile in SavedLELPercent), and LEL_UsefullImprovement_101 is set when the SAP value
// rises by at least 0.445. Messages are suppressed meanwhile and the switch is as before
// afterwards; the user's fraction is put back however a run ends, also by an exception, which
// then goes on to the caller. The dwelling keeps the results of the last run. Without Recalc the
// dwelling's own worksheet runs (RecalcV99 or RecalcV98, no EPC prices).
void EvaluateLowEnergyLightingV99(TSAP_V99_Dwelling& Dwelling, const LightingRecalc& Recalc = {});
void EvaluateLowEnergyLightingV98(TSAP_V98_Dwelling& Dwelling, const LightingRecalc& Recalc = {});

// The main type of heating and fuel the certificate names for the dwelling's main heating group
// (with its emitter, heat pump and community CHP), the fuel as Scottish certificates name it;
// "Error finding heating system (drawpage)" for a group without a name.
QString ScotlandMainHeatingText(const TSAP_V98_Dwelling& Dwelling);

// ---- The pages ----

// The certificate to be affixed to the dwelling, for the dwelling selected in the project tree
// (its own look-up message when that is not a dwelling of the family; the page then draws
// nothing): first the low energy lighting evaluation, then the title and section bars, the
// address and certificate details, the explanation, both rating charts (the energy efficiency
// chart left out with "Omit cost rating") with the current ratings of the ratings sub-dwelling
// and the potential ratings of the evaluation, the energy use and CO2 per m2, the cost effective
// improvement, the notices (the appended energy report with "Full energy report"), the advice
// banner and, SAP 2009/2012, "Page 1 of n". The record handed over is not read.
void DrawEPCScotlandCertificatePage(EPCPageContext& Context, const EPCPageArguments& Page);

// The energy report: the approved organisation and the assessor's details, the energy and cost
// table of the ratings sub-dwelling and the paragraphs on the ratings and the environment (5 mm
// higher on the SAP 2005 page, whose assessor name is not trimmed).
void DrawEPCScotlandEnergyReportPage(EPCPageContext& Context, const EPCPageArguments& Page);
