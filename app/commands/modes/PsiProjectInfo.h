#pragma once

#include "app/commands/ProjectInfoRequest.h"

class TPsivalueCalculation;

// A psi-value calculation's client and project texts in "Project Information & Options": the
// dialog with its "SAP 9.81", "Ignore April 1st 2005 amendments to ADL 2002" and "Inherit"
// controls shown and the region, building, U-value, UPRN and company controls hidden.
ProjectInfoRequest PsiInfoRequest(const TPsivalueCalculation& Calculation);
// The client lines, project lines, date, reference, telephone, fax and e-mail back into it.
void StorePsiInfo(const ProjectInfoValues& Answer, TPsivalueCalculation& Calculation);
