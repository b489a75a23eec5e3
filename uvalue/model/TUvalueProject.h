#pragma once

#include "core/text/StringList.h"
#include "uvalue/model/TConstruction.h"
#include "uvalue/model/TListOfLayers.h"
#include "uvalue/model/UvalueTypes.h"

#include <QString>
#include <array>

class ProjectFileReader;

// The U-value side of a project: the project information printed on reports,
// the U-value constructions, the named lists of alternative layers of the
// variable-layer calculations, and the dirty and new-file flags. The full
// project of the program derives from it and adds the buildings.
//
// The construction, layer and tapered-area records of the project file are
// read and written by ConstructionRecordReader.h and ConstructionRecordWriter.h.
//
// A project file is read into a fresh project, which the open project takes
// over (TakeOver) only once the whole file was read: a file that fails part
// of the way leaves the open project exactly as it was.
class TUvalueProject {
public:
    // A blank project ("A blank project"): cleared project information dated
    // today, the default region, no constructions or layer lists, neither
    // dirty nor a new file.
    TUvalueProject();
    virtual ~TUvalueProject();
    TUvalueProject(const TUvalueProject&) = delete;
    TUvalueProject& operator=(const TUvalueProject&) = delete;

    // Frees every construction.
    void ClearUvalues();
    // Empties the client, project and representative texts, the reference,
    // the client's numbers, the adviser and the local representative; dates
    // the project today ("d mmmm yyyy") and takes the adviser's prefix from
    // the setting (gUvalue.AdvisorPrefix).
    void ClearProjectInfo();
    // ClearProjectInfo, no file name or description, the default region
    // (gUvalue.DefaultUvalueRegionID). The full project adds its own.
    virtual void SetProjectDefaults();

    void SetDirtyBit(bool NewDirty) { Dirty = NewDirty; }
    bool getDirtyBit() const { return Dirty; }
    void SetIsNewFile(bool NewIsNewFile) { IsNewFile = NewIsNewFile; }

    // True when a construction of this project, or of the project that this
    // one is read for (MergingInto), has the name (in any case).
    bool HasConstructionName(const QString& Name) const;

    // Takes over a project read from a file, once the whole file was read
    // into it; Read is left without its constructions and layer lists. Not
    // merging: its project information, region and constructions replace
    // this project's. Merging: this project keeps its information and adds
    // the constructions read, under the names they were read with (unique,
    // since Read was read with MergingInto set to this project; a name taken
    // all the same gets the next free "Merged in - %d %s" name). The
    // variable layer lists are replaced in both cases. The file name and the
    // dirty and new-file flags are left to the caller. A project that holds
    // more (the buildings) extends this.
    virtual void TakeOver(TUvalueProject& Read, bool Merging);

    // While this project is read from a file to be merged into another one,
    // that project: the names given to the constructions read avoid its
    // names too. Not owned; null otherwise.
    const TUvalueProject* MergingInto = nullptr;

    // ---- Fields, in declaration order ----
    QString ProjectFileName; // empty for a new project
    QString ProjectDescription;
    // The constructions under their names (sorted, duplicates refused, owned).
    StringList<TConstruction> UvalueObjectsList{true, StringListDuplicates::Error};
    // Named lists of alternative layers (sorted, duplicates refused, owned).
    StringList<TListOfLayers> LayerLists{true, StringListDuplicates::Error};
    // Client name and address lines; project name and address lines.
    std::array<QString, 6> Client;
    std::array<QString, 6> ProjectStrs;
    QString ProjectDate;
    QString ProjectRef;
    // Representative and product lines.
    std::array<QString, 6> ProjectRepAndProductData;
    UValueRegions ProjectRegion = UValueRegions::id_UK_UvalueRegion;
    QString ClientPhone;
    QString ClientFax;
    QString ClientEmail;
    // Technical adviser.
    QString TechAdvisorPrefix;
    QString TechAdvisorName;
    QString TechAdvisorPhone;
    QString TechAdvisorFax;
    QString TechAdvisorEmail;
    // Local representative.
    QString LocalRepName;
    QString LocalRepTitle;
    QString LocalRepAdd1;
    QString LocalRepAdd2;
    QString LocalRepAdd3;
    QString LocalRepAdd4;
    QString LocalRepPostCode;
    QString LocalRepPhone;
    QString LocalRepFax;
    QString LocalRepMobile;
    QString LocalRepEmail;
    QString LocalRepProduct;
    QString LocalRepQuantity;
    // Kept for the main window; the proxy values are never written to the
    // project file.
    bool CheckForUpdates = false;
    bool UseProxyServer = false;
    QString ProxyServer;
    QString ProxyUsername;
    QString ProxyPassword;
    QString ProxyPort;
    // Unsaved changes.
    bool Dirty = false;
    // The project has not been saved to or read from a file yet.
    bool IsNewFile = false;
};

// Reads the constructions section of a project file into Project: the number
// of constructions, then each construction record (ReadConstructionRecord,
// with SearchName). False at the first record that cannot be read whole;
// File then holds the error and its line.
bool ReadConstructionsSection(ProjectFileReader& File, TUvalueProject& Project,
                              const QString& SearchName);
