/*
 * Copies the U-value element or dwelling selected in the project, under a name the user enters,
 * and adds the copy to the same project. DuplicateProjectItem sorts the selection by its type,
 * checks the limit for that kind and passes it on to the function for elements or the one for
 * dwellings. Both ask for the name before they copy anything, so a cancelled prompt leaves the
 * project unchanged. A true result does not mean that a copy was made: it is also returned after a
 * cancelled prompt.
 */
#include "app/commands/uvalue/DuplicateItem.h"

#include "core/seams/UserInteraction.h"
#include "sap2005/TSAP_V98_Dwelling.h"
#include "sap2005/sap970/TDwelling.h"
#include "sap2012/TSAP_V99_Dwelling.h"
#include "sapmodel/project/TUvalueAndSAPProject.h"
#include "uvalue/model/TConstruction.h"

#include <optional>

namespace {

QString CopyName(const QString& Name, int Number) {
    return QStringLiteral("%1 (copy %2)").arg(Name).arg(Number);
}

// Case is ignored, so "Wall" and "WALL" count as the same name.
bool ConstructionNameTaken(const TUvalueAndSAPProject& Project, const QString& Name) {
    for (int i = 0; i < Project.UvalueObjectsList.count(); ++i)
        if (Project.UvalueObjectsList.object(i)->ConstructionName.compare(Name,
                                                                          Qt::CaseInsensitive) == 0)
            return true;
    return false;
}

void DuplicateConstruction(TUvalueAndSAPProject& Project, const TConstruction& Source) {
    // The suggested number is one above the count of elements: with 3 in the project, "Wall" is
    // offered as "Wall (copy 4)". The loop still tests it, since that name may exist already.
    QString name = CopyName(Source.ConstructionName, Project.UvalueObjectsList.count() + 1);
    while (true) {
        if (!PromptText(QStringLiteral("Description"),
                        QStringLiteral("Enter a description for the U-value Element:-"), name))
            return;
        if (name.isEmpty())
            continue;
        if (!ConstructionNameTaken(Project, name))
            break;
        ShowInformation(QStringLiteral("This project already contains an element named \"%1\". "
                                       "Please enter a unique name.")
                            .arg(name));
    }
    auto copy = std::make_unique<TConstruction>(name, Source.ConstructionDescription);
    copy->Clone(Source);
    // Set after Clone, so the copy ends up with the chosen name whatever Clone brings over from
    // the source. The same name is its key in the list.
    copy->ChangeName(name);
    Project.UvalueObjectsList.add(name, std::move(copy));
}

// Each generation is copied as its own type, since Clone takes a source of that type. A building
// of no known generation gives null, and DuplicateBuilding then adds nothing.
std::unique_ptr<TBuilding> CloneBuilding(TBuilding& Source) {
    if (TSAP_V99_Dwelling* v99 = Source.asSap2012Dwelling()) {
        auto copy = std::make_unique<TSAP_V99_Dwelling>(v99->V98SAPType);
        copy->Clone(*v99, true);
        return copy;
    }
    if (TSAP_V98_Dwelling* v98 = Source.asSap2005Dwelling()) {
        auto copy = std::make_unique<TSAP_V98_Dwelling>(v98->V98SAPType);
        copy->Clone(*v98, true);
        return copy;
    }
    if (TDwelling* sap970 = Source.asSap970Dwelling()) {
        auto copy = std::make_unique<TDwelling>();
        copy->Clone(*sap970);
        return copy;
    }
    return nullptr;
}

// Only an empty name is asked for again; unlike elements, dwellings may share a name.
void DuplicateBuilding(TUvalueAndSAPProject& Project, TBuilding& Source) {
    QString name = CopyName(Source.BuildingDescription, Project.UvalueObjectsList.count() + 1);
    do {
        if (!PromptText(QStringLiteral("Description"),
                        QStringLiteral("Enter a description for the dwelling:-"), name))
            return;
    } while (name.isEmpty());
    std::unique_ptr<TBuilding> copy = CloneBuilding(Source);
    if (!copy)
        return;
    copy->BuildingDescription = name;
    Project.Buildings->add(name, std::move(copy));
}

} // namespace

bool DuplicateProjectItem(TUvalueAndSAPProject& Project, const ProjectObject& Selected) {
    if (std::holds_alternative<std::monostate>(Selected)) {
        ShowInformation(QStringLiteral("Please select an item in the list to duplicate"));
        return false;
    }
    if (std::holds_alternative<TUvalueAndSAPProject*>(Selected)) {
        ShowInformation(QStringLiteral(
            "You cannot duplicate the project from here, only the items within it. To duplicate "
            "the project, select File|Save as... to make a copy of the project file. "));
        return false;
    }
    if (auto* const* construction = std::get_if<TConstruction*>(&Selected)) {
        // Elements and dwellings are counted separately against the same limit, which can be
        // reached but not passed.
        if (Project.UvalueObjectsList.count() >= MaxDuplicatedItems) {
            ShowInformation(
                QStringLiteral("There is a maximum of %1 U-value calculations per project.")
                    .arg(MaxDuplicatedItems));
            return false;
        }
        DuplicateConstruction(Project, **construction);
        return true;
    }
    if (auto* const* building = std::get_if<TBuilding*>(&Selected)) {
        if (Project.Buildings->count() >= MaxDuplicatedItems) {
            ShowInformation(QStringLiteral("There is a maximum of %1 SAP calculations per project.")
                                .arg(MaxDuplicatedItems));
            return false;
        }
        DuplicateBuilding(Project, **building);
        return true;
    }
    // Water and psi-value calculations are not duplicated; the tree is rebuilt all the same.
    return true;
}
