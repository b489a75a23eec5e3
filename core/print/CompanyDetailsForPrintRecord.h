#pragma once

#include <QString>

// One set of company details printed in report page headers. The program keeps
// 20 of them (GlobalCompanyDetails); the settings file fills them at start.
struct CompanyDetailsForPrintRecord {
    QString CompanyName;
    QString CompanyAddress;
    QString CompanyAddress2;
    QString CompanyTown;
    QString CompanyNumbers;
    QString zCompanyemail;
    QString CompanyOtherDetails;
    QString DisclaimerSAPText;
    QString DisclaimerUvalueText;
    QString LogoFileName;
    int mmLogoTop = 20;
    int mmLogoLeft = 20;
    int mmLogoWidth = 65;
};
