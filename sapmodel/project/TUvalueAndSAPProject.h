#pragma once

#include "core/StringList.h"
#include "sapmodel/TBuilding.h"
#include "sapmodel/psi/TPsivalueCalculation.h"
#include "sapmodel/water/TWaterCalculation.h"
#include "uvalue/TUvalueProject.h"

#include <QByteArray>
#include <QString>
#include <memory>

// The buildings of a project under their descriptions: sorted, keys compared without regard to
// case, a second building of an equal description refused; the list owns the buildings.
using BuildingList = StringList<TBuilding>;

// The open project: the U-value project (project information, constructions, variable layer
// lists, dirty and new-file flags) with the SAP side added: the buildings (dwellings of the three
// SAP generations and multiple-dwelling groups), the water efficiency and psi-value calculations,
// and the per-project caches of the external recommendation and related-party texts that the EPC
// code fills once per project. The one open project is GlobalProject().
class TUvalueAndSAPProject : public TUvalueProject {
public:
    // A blank project with empty lists; the program's layer clipboard is emptied.
    TUvalueAndSAPProject();
    // Frees the buildings, then the psi and water calculations, then the U-value side.
    ~TUvalueAndSAPProject() override;

    // Frees every building and empties the list, which stays; nothing when there is no list.
    void ClearBuildings();
    // ClearBuildings, then frees the list itself, which is none afterwards.
    void FreeBuildings();
    // The U-value project's defaults; the EPC text caches are marked for loading again. The
    // buildings are left to the caller.
    void SetProjectDefaults();

    // ---- Fields, in declaration order ----
    // None only after FreeBuildings.
    std::unique_ptr<BuildingList> Buildings =
        std::make_unique<BuildingList>(true, StringListDuplicates::Error);
    // Sorted, duplicates refused, owned.
    StringList<TPsivalueCalculation> PsiValueCalculationsObjectsList{true,
                                                                     StringListDuplicates::Error};
    StringList<TWaterCalculation> WaterCalculationsObjectsList{true, StringListDuplicates::Error};
    bool zEPCRecommendationsxmlLoaded = false;
    bool zLoadXMLRelatedPartyDisclosureXMLLoaded = false;
    // The external definitions document as loaded by the EPC code (its bytes); empty until then.
    QByteArray EPCRecommendationsXMLDoc;
    // Related-party disclosure codes and texts (unsorted, duplicates refused).
    StringList<> XMLRelatedPartyDisclosureStrings{false, StringListDuplicates::Error};
    // Texts of the improvement recommendations 35, 19, 34 and 44: summary, title and text in
    // English and Welsh for England and Wales, then once each for Northern Ireland and Scotland.
    QString Rec35SumEng, Rec35SumWelsh, Rec35TitleEng, Rec35TitleWelsh, Rec35TextEng,
        Rec35TextWelsh;
    QString Rec19SumEng, Rec19SumWelsh, Rec19TitleEng, Rec19TitleWelsh, Rec19TextEng,
        Rec19TextWelsh;
    QString Rec34SumEng, Rec34SumWelsh, Rec34TitleEng, Rec34TitleWelsh, Rec34TextEng,
        Rec34TextWelsh;
    QString Rec44SumEng, Rec44SumWelsh, Rec44TitleEng, Rec44TitleWelsh, Rec44TextEng,
        Rec44TextWelsh;
    QString Rec35SumNIR, Rec35TitleNIR, Rec35TextNIR;
    QString Rec19SumNIR, Rec19TitleNIR, Rec19TextNIR;
    QString Rec34SumNIR, Rec34TitleNIR, Rec34TextNIR;
    QString Rec44SumNIR, Rec44TitleNIR, Rec44TextNIR;
    QString Rec35SumSCT, Rec35TitleSCT, Rec35TextSCT;
    QString Rec19SumSCT, Rec19TitleSCT, Rec19TextSCT;
    QString Rec34SumSCT, Rec34TitleSCT, Rec34TextSCT;
    QString Rec44SumSCT, Rec44TitleSCT, Rec44TextSCT;
};

// The open project of the program, created at the first call. ResetGlobalProject frees it (the
// next call makes a blank one); the program-wide reset runs it.
TUvalueAndSAPProject& GlobalProject();
void ResetGlobalProject();

// The last building of GlobalProject's list whose description equals the text exactly (case
// sensitive); none when there is none.
TBuilding* FindBuildingByDescription(const QString& Description);
// The object of the last entry of GlobalProject's variable layer lists whose name equals the
// text exactly; none when there is none.
TListOfLayers* FindLayerListByName(const QString& Name);
