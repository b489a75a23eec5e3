/*
 * Sets up, clears and refills the U-value side of a project. ReadConstructionsSection fills one
 * project from a file; TakeOver then moves that project's lists into the open one, either
 * replacing the open project's information as well or adding the constructions to those already
 * there. The construction list is keyed by name and refuses duplicates, so merging settles each
 * name before adding.
 */
#include "uvalue/model/TUvalueProject.h"

#include "core/seams/Clock.h"
#include "uvalue/UvalueGlobals.h"
#include "uvalue/texts/ProjectDateText.h"

#include "uvalue/FreeNameSearch.h"
#include "uvalue/projectfile/ConstructionRecordReader.h"
#include "uvalue/projectfile/ProjectFileReader.h"

#include <initializer_list>
#include <memory>
#include <utility>
#include <vector>

TUvalueProject::TUvalueProject() {
    // A virtual call made during construction cannot reach an override, so a derived class has to
    // apply its own defaults in its own constructor.
    TUvalueProject::SetProjectDefaults();
    // Comes after the defaults, which empty the description.
    ProjectDescription = QStringLiteral("A blank project");
}

// Left to themselves, the members would be destroyed in reverse order of declaration, LayerLists
// before UvalueObjectsList.
TUvalueProject::~TUvalueProject() {
    // The constructions go first, then the layer lists.
    ClearUvalues();
    LayerLists.clear();
}

void TUvalueProject::ClearUvalues() {
    UvalueObjectsList.clear();
}

void TUvalueProject::ClearProjectInfo() {
    for (auto* texts : {&Client, &ProjectStrs, &ProjectRepAndProductData})
        for (QString& text : *texts)
            text.clear();
    ProjectRef.clear();
    ClientPhone.clear();
    ClientFax.clear();
    ClientEmail.clear();
    ProjectDate = ProjectDateText(Today());
    TechAdvisorPrefix = gUvalue.AdvisorPrefix;
    for (QString* text :
         {&TechAdvisorName, &TechAdvisorPhone, &TechAdvisorFax, &TechAdvisorEmail, &LocalRepName,
          &LocalRepTitle, &LocalRepAdd1, &LocalRepAdd2, &LocalRepAdd3, &LocalRepAdd4,
          &LocalRepPostCode, &LocalRepPhone, &LocalRepFax, &LocalRepMobile, &LocalRepEmail,
          &LocalRepProduct, &LocalRepQuantity})
        text->clear();
}

// Leaves both lists and the Dirty and IsNewFile flags as they are.
void TUvalueProject::SetProjectDefaults() {
    ClearProjectInfo();
    ProjectFileName.clear();
    ProjectDescription.clear();
    ProjectRegion = DefaultUvalueRegion();
}

bool TUvalueProject::HasConstructionName(const QString& Name) const {
    return UvalueObjectsList.contains(Name) ||
           (MergingInto && MergingInto->UvalueObjectsList.contains(Name));
}

void TUvalueProject::TakeOver(TUvalueProject& Read, bool Merging) {
    LayerLists = std::move(Read.LayerLists);
    if (!Merging) {
        // Copied field by field: a new project text must be added here too, or the open project
        // keeps its old value after a file is taken over.
        ProjectDescription = Read.ProjectDescription;
        Client = Read.Client;
        ProjectStrs = Read.ProjectStrs;
        ProjectDate = Read.ProjectDate;
        ProjectRef = Read.ProjectRef;
        ProjectRepAndProductData = Read.ProjectRepAndProductData;
        ProjectRegion = Read.ProjectRegion;
        ClientPhone = Read.ClientPhone;
        ClientFax = Read.ClientFax;
        ClientEmail = Read.ClientEmail;
        TechAdvisorPrefix = Read.TechAdvisorPrefix;
        TechAdvisorName = Read.TechAdvisorName;
        TechAdvisorPhone = Read.TechAdvisorPhone;
        TechAdvisorFax = Read.TechAdvisorFax;
        TechAdvisorEmail = Read.TechAdvisorEmail;
        LocalRepName = Read.LocalRepName;
        LocalRepTitle = Read.LocalRepTitle;
        LocalRepAdd1 = Read.LocalRepAdd1;
        LocalRepAdd2 = Read.LocalRepAdd2;
        LocalRepAdd3 = Read.LocalRepAdd3;
        LocalRepAdd4 = Read.LocalRepAdd4;
        LocalRepPostCode = Read.LocalRepPostCode;
        LocalRepPhone = Read.LocalRepPhone;
        LocalRepFax = Read.LocalRepFax;
        LocalRepMobile = Read.LocalRepMobile;
        LocalRepEmail = Read.LocalRepEmail;
        LocalRepProduct = Read.LocalRepProduct;
        LocalRepQuantity = Read.LocalRepQuantity;
        UvalueObjectsList = std::move(Read.UvalueObjectsList);
        return;
    }
    // Taken off the end (the cheap end), then added in their order.
    std::vector<std::pair<QString, std::unique_ptr<TConstruction>>> read;
    while (!Read.UvalueObjectsList.isEmpty()) {
        const int last = Read.UvalueObjectsList.count() - 1;
        // The key is fetched first because takeAt removes the entry.
        QString key = Read.UvalueObjectsList.key(last);
        read.emplace_back(std::move(key), Read.UvalueObjectsList.takeAt(last));
    }
    FreeNameSearch names = FreeNameSearch::MergedIn();
    // Entries A, B, C were taken as C, B, A, so walking backwards adds them as A, B, C.
    for (auto entry = read.rbegin(); entry != read.rend(); ++entry) {
        // The check sees the names added earlier in this loop as well as the project's own.
        const QString name = names.freeName(
            entry->first, [this](const QString& n) { return UvalueObjectsList.contains(n); });
        // Keeps the construction's own name equal to its key; this must precede the move below,
        // which empties the pointer.
        if (name != entry->first)
            entry->second->ChangeName(name);
        UvalueObjectsList.add(name, std::move(entry->second));
    }
}

bool ReadConstructionsSection(ProjectFileReader& File, TUvalueProject& Project,
                              const QString& SearchName) {
    const int count = File.readCount();
    // A failed count stops the loop before the first record. After a later failure, the
    // constructions already read stay in Project.
    for (int i = 0; i < count && !File.failed(); ++i)
        ReadConstructionRecord(File, Project, SearchName);
    return !File.failed();
}
