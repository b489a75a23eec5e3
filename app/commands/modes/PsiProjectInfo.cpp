/*
 * Carries seven texts of a psi-value calculation to the project information dialog and back.
 * PsiInfoRequest copies them into a request, and after the dialog StorePsiInfo writes the answer
 * into the calculation. The two use the same pairing of fields, so a change to one needs the same
 * change in the other.
 */
#include "app/commands/modes/PsiProjectInfo.h"

#include "sapmodel/psi/TPsivalueCalculation.h"

ProjectInfoRequest PsiInfoRequest(const TPsivalueCalculation& Calculation) {
    ProjectInfoRequest request;
    ProjectInfoLayout& layout = request.Layout;
    layout.Sap981 = true;
    layout.PreApril1st2005 = true;
    layout.Inherit = true;
    ProjectInfoTexts& texts = request.Values.Texts;
    texts.client = Calculation.PsiClient;
    texts.project = Calculation.PsiProjectStrs;
    texts.date = Calculation.PsiProjectDate;
    texts.reference = Calculation.PsiProjectRef;
    texts.phone = Calculation.PsiClientTel;
    texts.fax = Calculation.PsiClientFax;
    texts.email = Calculation.PsiClientEmail;
    return request;
}

// Overwrites all seven texts, empty ones included, so a text cleared in the answer is cleared in
// the calculation.
void StorePsiInfo(const ProjectInfoValues& Answer, TPsivalueCalculation& Calculation) {
    const ProjectInfoTexts& texts = Answer.Texts;
    Calculation.PsiClient = texts.client;
    Calculation.PsiProjectStrs = texts.project;
    Calculation.PsiProjectDate = texts.date;
    Calculation.PsiProjectRef = texts.reference;
    Calculation.PsiClientTel = texts.phone;
    Calculation.PsiClientFax = texts.fax;
    Calculation.PsiClientEmail = texts.email;
}
