#pragma once

#include "uvalue/model/TListOfLayers.h"
#include "uvalue/model/TUvalueProject.h"
#include "uvalue/projectfile/ProjectRecordIo.h"

#include <QString>

class ProjectFileReader;
class ProjectFileWriter;
class TMultipleDwelling;
class TPsivalueCalculation;
class TWaterCalculation;

// The records of the project file that the project container reads and writes besides the
// buildings' sections and the constructions: the header's project information, the group
// record, the variable layer list record, the water calculation record with its fittings and
// the psi calculation record. Each is described once for both directions (ProjectRecordIo.h).

// The project information after the signature line: the contact texts (version 7 on), the
// description, the client, project and representative texts, date and reference, and from
// version 33 the region and 155 reserved lines. Files before version 33 take the default region.
template <class Io, class Project> void TransferProjectHeader(Io& io, Project& p) {
    if (io.from(7))
        io.texts(p.ClientPhone, p.ClientFax, p.ClientEmail, p.TechAdvisorPrefix, p.TechAdvisorName,
                 p.TechAdvisorPhone, p.TechAdvisorFax, p.TechAdvisorEmail, p.LocalRepName,
                 p.LocalRepTitle, p.LocalRepAdd1, p.LocalRepAdd2, p.LocalRepAdd3, p.LocalRepAdd4,
                 p.LocalRepPostCode, p.LocalRepPhone, p.LocalRepFax, p.LocalRepMobile,
                 p.LocalRepEmail, p.LocalRepProduct, p.LocalRepQuantity);
    io.text(p.ProjectDescription);
    for (std::size_t i = 0; i < p.Client.size(); ++i)
        io.texts(p.Client[i], p.ProjectStrs[i], p.ProjectRepAndProductData[i]);
    io.texts(p.ProjectDate, p.ProjectRef);
    if (io.from(33)) {
        io.enumeration(p.ProjectRegion);
        io.reserved(155, QString());
    } else {
        io.absent(p.ProjectRegion, DefaultUvalueRegion());
    }
}

// The unused values of a variable layer list record, after its description.
template <class Io, class List> void TransferLayerListFields(Io& io, List& l) {
    io.texts(l.AdditionalHelp, l.NoUsedText1, l.NoUsedText2, l.NoUsedText3, l.NoUsedText4,
             l.NoUsedText5);
    io.reals(l.NoUsedReal1, l.NoUsedReal2, l.NoUsedReal3, l.NoUsedReal4, l.NoUsedReal5);
    io.integers(l.NoUsedInt1, l.NoUsedInt2, l.NoUsedInt3, l.NoUsedInt4, l.NoUsedInt5);
    io.booleans(l.NoUsedBoolTrue1, l.NoUsedBoolTrue2, l.NoUsedBoolTrue3, l.NoUsedBoolTrue4,
                l.NoUsedBoolTrue5);
    io.booleans(l.NoUsedBoolFalse1, l.NoUsedBoolFalse2, l.NoUsedBoolFalse3, l.NoUsedBoolFalse4,
                l.NoUsedBoolFalse5);
}

// The reserved lines of a water calculation and of a fitting: 21 each of empty strings, "0",
// real zeros, "TRUE" and "FALSE".
template <class Io> void TransferWaterReserved(Io& io) {
    io.reserved(21, QString());
    io.reserved(21, QStringLiteral("0"));
    io.reserved(21, FormatProjectReal(0));
    io.reserved(21, QStringLiteral("TRUE"));
    io.reserved(21, QStringLiteral("FALSE"));
}

template <class Io, class Item> void TransferPlumbingItemRecord(Io& io, Item& f) {
    io.enumeration(f.PlumbingType);
    io.text(f.PlumbingDescription);
    io.real(f.PlumbingWaterUsage);
    io.integer(f.PlumbingWaterQuatity);
    io.texts(f.PlumbingMake, f.PlumbingModel, f.PlumbingRoom, f.PlumbingRef);
    TransferWaterReserved(io);
}

// The water calculation without its fittings, which follow it.
template <class Io, class Water> void TransferWaterCalculationFields(Io& io, Water& w) {
    io.texts(w.WaterCalculationName, w.WaterCalculationDescription);
    for (std::size_t i = 0; i < w.WaterClient.size(); ++i)
        io.texts(w.WaterClient[i], w.WaterProjectStrs[i]);
    io.texts(w.WaterProjectDate, w.WaterProjectRef, w.WaterClientTel, w.WaterClientFax,
             w.WaterClientEmail);
    io.integer(w.NumberOfOcupants);
    io.reals(w.m2RainCollectionArea, w.RainYieldCoef, w.RainFallRate, w.DailyRainCollection,
             w.UserEnteredDailyRainCollection);
    TransferWaterReserved(io);
}

// The name is stored twice; the second reading stands.
template <class Io, class Psi> void TransferPsiCalculationRecord(Io& io, Psi& p) {
    io.text(p.PsiCalculationName);
    io.reals(p.UvalueOfElement1, p.UvalueOfElement2, p.UvalueFactor, p.TotalLengthOf2Dmodel,
             p.Length1, p.Length2);
    io.texts(p.PsiCalculationName, p.DescriptionOfElement1, p.DescriptionOfElement2,
             p.Construction1UvalueName, p.Construction2UvalueName);
    for (std::size_t i = 0; i < p.PsiClient.size(); ++i)
        io.texts(p.PsiClient[i], p.PsiProjectStrs[i]);
    io.texts(p.PsiProjectDate, p.PsiProjectRef, p.PsiClientTel, p.PsiClientFax, p.PsiClientEmail);
    io.reserved(6, QString());
    io.reserved(6, QStringLiteral("0"));
    io.reserved(6, FormatProjectReal(0));
    io.reserved(6, QStringLiteral("TRUE"));
    io.reserved(6, QStringLiteral("FALSE"));
}

// The group record, after its kind line 3 in the multiple dwellings section. Reading leaves the
// member descriptions in DwellingsCollection as keys without objects, for the reader of the
// whole file to resolve; writing writes each member's description.
void ReadGroupRecord(ProjectFileReader& File, TMultipleDwelling& Group);
void WriteGroupRecord(ProjectFileWriter& File, const TMultipleDwelling& Group);

// One variable layer list record under its name; the reader gives the list its name as
// description. Null when it could not be read whole.
std::unique_ptr<TListOfLayers> ReadLayerListRecord(ProjectFileReader& File, QString& Name);
void WriteLayerListRecord(ProjectFileWriter& File, const QString& Name, const TListOfLayers& List);

// One water calculation with its fittings; null when it could not be read whole.
std::unique_ptr<TWaterCalculation> ReadWaterCalculationRecord(ProjectFileReader& File);
void WriteWaterCalculationRecord(ProjectFileWriter& File, const TWaterCalculation& Water);

// One psi calculation; null when it could not be read whole.
std::unique_ptr<TPsivalueCalculation> ReadPsiCalculationRecord(ProjectFileReader& File);
void WritePsiCalculationRecord(ProjectFileWriter& File, const TPsivalueCalculation& Psi);
