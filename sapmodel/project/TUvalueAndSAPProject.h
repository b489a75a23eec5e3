#pragma once

#include "core/text/StringList.h"
#include "sapmodel/TBuilding.h"
#include "sapmodel/psi/TPsivalueCalculation.h"
#include "sapmodel/water/TWaterCalculation.h"
#include "uvalue/model/TUvalueProject.h"

#include <QByteArray>
#include <QString>
#include <memory>

// Results of adding a dwelling from another file besides 0, -1 (cancelled) and the readers' codes.
namespace AddDwellingResults {
// No reader of that kind of file is built into the program.
inline constexpr int ImportNotAvailable = 300;
} // namespace AddDwellingResults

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
    // A blank project that leaves the layer clipboard alone: the fresh project a file is read
    // into, and a project read beside the open one (a template file of the catalogue).
    struct ForReading {};
    explicit TUvalueAndSAPProject(ForReading);
    // Frees the buildings, then the psi and water calculations, then the U-value side.
    ~TUvalueAndSAPProject() override;

    // Frees every building and empties the list, which stays; nothing when there is no list.
    void ClearBuildings();
    // ClearBuildings, then frees the list itself, which is none afterwards.
    void FreeBuildings();
    // The U-value project's defaults; the EPC text caches are marked for loading again. The
    // buildings are left to the caller.
    void SetProjectDefaults() override;
    // Removes the building from every group's members, then from Buildings, and frees it.
    void FreeBuilding(TBuilding* Building);

    // Reads a project file into the project. Not merging, the file's project replaces this one's
    // content; merging, this project keeps its information, region, buildings, constructions,
    // variable layer lists, water and psi calculations and gains the file's under free names
    // ("Merged in - %d %s"), with SearchUvalueName only the construction of that name (the file's
    // buildings still join). The file is read whole into a fresh project first: a file that
    // cannot be read leaves this project as it was. ShowProgress shows the progress window.
    // Returns 0, or the error code (the file system's or a ProjectFileErrors code) after the
    // message: "This file is not an Calvix Project file or was produced by an incompatible
    // version." for a wrong signature or a version above 35, else "Error %d loading Calvix
    // Project file from disk. Calculation results will be unreliable." with the failure's line.
    // Buildings are read through the registered kinds (BuildingKindRegistry.h).
    int loadProjectFile(const QString& FileToLoad, bool Merging, const QString& SearchUvalueName,
                        bool ShowProgress);
    // Writes the project to the file in version 35, atomically: the new file is written beside
    // it and only then takes its place, the previous file kept as ".BAK" while backups are on
    // (gSapModel.makeBackupsOfProjectFiles). Records the save in "SavedFiles.TXT" of the user
    // data folder when the second representative line is not empty, then writes the summary
    // XML (".CXV"). Returns 0 and clears the dirty and new-file flags, or shows "Error %d saving
    // file to disk." and returns the code, the previous file whole and the flags as they were.
    int saveProjectFile(const QString& FileToSave);

    // Adds a SAP 9.70 dwelling read from an old single-dwelling SAP file. The description
    // proposed is "Building %d - Dwelling" (the number of buildings plus one); unless messages
    // are suppressed the user is asked for it, again while it is empty or taken. With messages
    // suppressed a taken proposal becomes "Copy %d of %s". Returns -1 when the user cancelled,
    // else the reader's result; a dwelling that was not read whole is not added.
    int addSAPFileToProject(const QString& FileToLoad);
    // Adds a SAP 2009/2012 dwelling read from a building-model file. With a RoomGroup the
    // description is "%s in %s SAP %0.2f Dwelling" (room group, file name, version of
    // gSapModel.GlobalQuorvImportSAPVersion / 100) and nobody is asked; without one "Building %d -
    // %s - SAP %0.2f Dwelling" is proposed and asked for as above. A taken description becomes
    // "Copy %d of %s". Returns -1 when the user cancelled, else the reader's result; a dwelling
    // that was not read whole is not added, and without a reader of building-model files
    // AddDwellingResults::ImportNotAvailable is returned after saying so.
    int xaddQuorv_MITFileToProject(const QString& FileToLoad, const QString& RoomGroup);

    // Takes over a project read from a file (a TUvalueAndSAPProject): see loadProjectFile.
    void TakeOver(TUvalueProject& Read, bool Merging) override;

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
// Whether GlobalProject has been made (and not reset since); asking makes none.
bool GlobalProjectExists();

// The last building of GlobalProject's list whose description equals the text exactly (case
// sensitive); none when there is none.
TBuilding* FindBuildingByDescription(const QString& Description);
// The object of the last entry of GlobalProject's variable layer lists whose name equals the
// text exactly; none when there is none.
TListOfLayers* FindLayerListByName(const QString& Name);
