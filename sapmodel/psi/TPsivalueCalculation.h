#pragma once

#include <QString>
#include <array>

// A psi-value calculation of a project: the linear thermal transmittance of one
// junction, from the result of a two-dimensional heat-flow model of it and the
// U-values and lengths of the two elements that meet there. Lengths are in
// millimetres, U-values in W/m2K.
class TPsivalueCalculation {
public:
    // A calculation of the name with every real 0, cleared element, client,
    // project, reference and contact texts, and the project dated today
    // ("d mmmm yyyy").
    explicit TPsivalueCalculation(const QString& name);

    double UvalueOfElement1 = 0;
    double UvalueOfElement2 = 0;
    double UvalueFactor = 0; // of the model, applied to the model length
    double TotalLengthOf2Dmodel = 0;
    double Length1 = 0;
    double Length2 = 0;
    QString PsiCalculationName;
    QString DescriptionOfElement1;
    QString DescriptionOfElement2;
    QString Construction1UvalueName;
    QString Construction2UvalueName;
    std::array<QString, 6> PsiClient;
    std::array<QString, 6> PsiProjectStrs;
    QString PsiProjectDate;
    QString PsiProjectRef;
    QString PsiClientTel;
    QString PsiClientFax;
    QString PsiClientEmail;

    // W/mK: model length x factor less each element's length x U-value, the
    // lengths in metres; computed on every call, and may be negative.
    double getPsiValue() const;
    // The psi value with three decimals and " W/mK" ("0.500 W/mK").
    QString getPsiValueAsStr() const;
};
