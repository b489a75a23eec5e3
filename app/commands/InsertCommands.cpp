/*
 * Adds a new calculation or building to a project on behalf of the Insert commands.
 * InsertNewObject drives the whole path: the KindRows table tells it which project list the kind
 * belongs to, the size of that list decides the limit and the proposed number, and RefusalOf vets
 * the name before AddObject builds and stores the object. The sender is used twice, once for the
 * default name and once for the markers on the new object, so both must be given the same sender.
 * The project changes only after the limit and the name have passed.
 */
#include "app/commands/InsertCommands.h"

#include "app/commands/CommandMessages.h"
#include "core/seams/UserInteraction.h"
#include "sap2005/TSAP_V98_Dwelling.h"
#include "sap2005/sap970/TDwelling.h"
#include "sap2012/TSAP_V99_Dwelling.h"
#include "sap2012/WorksheetValueNumbers.h"
#include "sapmodel/project/TMultipleDwelling.h"
#include "sapmodel/project/TUvalueAndSAPProject.h"
#include "sapmodel/tables/SapVersionSet.h"
#include "uvalue/model/TConstruction.h"

#include <functional>
#include <iterator>

namespace {

// The list a kind's objects go into.
enum class TargetList { Buildings, Constructions, Water, Psi };

// One row per insert kind. It holds what differs between kinds, so the common steps need no switch
// of their own for limits, prompts and name rules.
struct KindRow {
    InsertKind Kind;
    // Decides three things together: which entries count towards the limit, which names are
    // already taken, and where AddObject puts the new object.
    TargetList List;
    // The limit message (with %1 for the maximum); null for no limit.
    const char* LimitMessage;
    const char* Prompt;
    // Whether a construction's name is refused (U-value and water calculations).
    bool RefusesConstructionNames;
};

// The %1 is filled in by InsertLimitMessage. Plain char pointers are used here because the table
// is constexpr, which a QString member would not allow.
constexpr const char* SapLimit = "There is a maximum of %1 SAP calculations per project.";
constexpr const char* DwellingPrompt = "Enter a description for the dwelling:-";
constexpr const char* BuildingPrompt = "Enter a description for the building:-";

// The rows are found by Kind, so their order matters only for the first one, which RowOf falls
// back to.
constexpr KindRow KindRows[] = {
    {InsertKind::UvalueConstruction, TargetList::Constructions,
     "There is a maximum of %1 U-value calculations per project.",
     "Enter a description for the U-value Element:-", true},
    {InsertKind::PsiValue, TargetList::Psi, nullptr,
     "Enter a description for the Psi value calculation:-", false},
    {InsertKind::SapV98Dwelling, TargetList::Buildings, SapLimit, DwellingPrompt, false},
    {InsertKind::SapV99Dwelling, TargetList::Buildings, SapLimit, DwellingPrompt, false},
    {InsertKind::RdSapCalculation, TargetList::Buildings, SapLimit, DwellingPrompt, false},
    {InsertKind::SolarPayback, TargetList::Buildings, SapLimit, DwellingPrompt, false},
    {InsertKind::WaterCalculation, TargetList::Water,
     "There is a maximum of %1 water calculations per project.",
     "Enter a description for the water calculation:-", true},
    {InsertKind::SapV97Dwelling, TargetList::Buildings, SapLimit, DwellingPrompt, false},
    {InsertKind::MultipleDwellingV98, TargetList::Buildings,
     "There is a maximum of %1 calculations per project.", BuildingPrompt, false},
    {InsertKind::MultipleDwellingV99, TargetList::Buildings,
     "There is a maximum of %1 calculations per project.", BuildingPrompt, false},
};

// Linear search for the row of the kind. Every InsertKind has a row today; a new kind without one
// would silently get the first row, and AddObject would then create a U-value construction for it.
const KindRow& RowOf(InsertKind Kind) {
    for (const KindRow& row : KindRows)
        if (row.Kind == Kind)
            return row;
    return KindRows[0];
}

const QString ElementTakenMessage = QStringLiteral(
    "This project already contains an element named \"%1\". Please enter a unique name.");
const QString BuildingTakenMessage =
    QStringLiteral("This project already contains a SAP named \"%1\". Please enter a unique name.");

// Counts the whole list, not just the objects of one kind. All dwelling, payback and
// multiple-dwelling kinds share the Buildings list, so 150 dwellings and 50 payback calculations
// together reach the limit of 200 for all of them.
int CountOf(const TUvalueAndSAPProject& Project, TargetList List) {
    switch (List) {
    case TargetList::Buildings:
        return Project.Buildings->count();
    case TargetList::Constructions:
        return Project.UvalueObjectsList.count();
    case TargetList::Water:
        return Project.WaterCalculationsObjectsList.count();
    case TargetList::Psi:
        return Project.PsiValueCalculationsObjectsList.count();
    }
    return 0;
}

// The message that refuses a name for the kind, empty when the name is free. The kind's own list
// refuses an equal name (letter case ignored), so it is checked as well as the constructions.
QString RefusalOf(const TUvalueAndSAPProject& Project, const KindRow& Row, const QString& Name) {
    // For a U-value construction this is the whole name check. For a water calculation it comes in
    // addition to the check of its own list below, as the two kinds may not share a name.
    if (Row.RefusesConstructionNames && Project.HasConstructionName(Name))
        return ElementTakenMessage.arg(Name);
    switch (Row.List) {
    case TargetList::Buildings:
        return Project.Buildings->contains(Name) ? BuildingTakenMessage.arg(Name) : QString();
    case TargetList::Water:
        return Project.WaterCalculationsObjectsList.contains(Name) ? ElementTakenMessage.arg(Name)
                                                                   : QString();
    case TargetList::Psi:
        return Project.PsiValueCalculationsObjectsList.contains(Name)
                   ? ElementTakenMessage.arg(Name)
                   : QString();
    // Nothing left to test: the constructions row sets RefusesConstructionNames, so a taken name
    // has already been refused above.
    case TargetList::Constructions:
        break;
    }
    return QString();
}

// Makes the building object for the kinds whose row names the Buildings list and sets the markers
// that depend on the sender. The kinds of the other lists end in the default case and get null.
// AddObject uses the result without a test, so a new kind of the Buildings list needs a case here.
std::unique_ptr<TBuilding> NewBuilding(InsertKind Kind, InsertSender Sender) {
    using Type = V98SAPTypes;
    switch (Kind) {
    case InsertKind::SapV98Dwelling: {
        auto dwelling = std::make_unique<TSAP_V98_Dwelling>(Type::ActualDER_V98SAPTypes);
        // The 9.81 marker and the Scottish approach go only with their own items.
        dwelling->SAP_981 = Sender == InsertSender::V981SingleDwelling;
        if (Sender == InsertSender::ScottishSimplified) {
            dwelling->Country = Countries::id_Scotland;
            dwelling->UseScotishSimplified = true;
        }
        return dwelling;
    }
    case InsertKind::SapV99Dwelling: {
        auto dwelling = std::make_unique<TSAP_V99_Dwelling>(Type::ActualDER_V98SAPTypes);
        // Only the 9.92 item sets the version and the pump value. With another sender, including
        // None, the dwelling keeps what its constructor gave it.
        if (Sender == InsertSender::V992SingleDwelling) {
            dwelling->SetSAPVersion(SAPVersions::SAP2012);
            dwelling->SetAB(BoolValue::Pump2013OrLater, true);
        }
        return dwelling;
    }
    case InsertKind::RdSapCalculation: {
        auto dwelling = std::make_unique<TSAP_V99_Dwelling>(Type::ActualDER_V98SAPTypes);
        dwelling->SetAB(BoolValue::RdSapCalculation, true);
        // This number is stored one above the position in the project type box, so 5 appears there
        // as position 4 (see BuildingInfoRequest) and is stored as 5 again.
        dwelling->XMLSAPDataTypeInt = 5;
        return dwelling;
    }
    case InsertKind::SolarPayback: {
        auto dwelling = std::make_unique<TSAP_V99_Dwelling>(Type::ActualDER_V98SAPTypes);
        dwelling->SetAB(BoolValue::PaybackCalculation, true);
        return dwelling;
    }
    case InsertKind::SapV97Dwelling:
        return std::make_unique<TDwelling>();
    // Both versions give the same object without a version marker; here they differ only in the
    // default name.
    case InsertKind::MultipleDwellingV98:
    case InsertKind::MultipleDwellingV99:
        return std::make_unique<TMultipleDwelling>();
    default:
        return nullptr;
    }
}

// Creates the object and hands its ownership to the project's list. The name serves both as the
// list key and as the object's own name or description, and it must already have passed RefusalOf.
void AddObject(TUvalueAndSAPProject& Project, InsertKind Kind, InsertSender Sender,
               const QString& Name) {
    switch (RowOf(Kind).List) {
    case TargetList::Constructions:
        Project.UvalueObjectsList.add(Name, std::make_unique<TConstruction>(Name, QString()));
        return;
    case TargetList::Water:
        Project.WaterCalculationsObjectsList.add(
            Name, std::make_unique<TWaterCalculation>(Name, QString()));
        return;
    case TargetList::Psi:
        Project.PsiValueCalculationsObjectsList.add(Name,
                                                    std::make_unique<TPsivalueCalculation>(Name));
        return;
    case TargetList::Buildings: {
        std::unique_ptr<TBuilding> building = NewBuilding(Kind, Sender);
        // The description has to be set before the move, which leaves the local pointer empty.
        building->BuildingDescription = Name;
        Project.Buildings->add(Name, std::move(building));
        return;
    }
    }
}

} // namespace

// Kinds without a limit have a null message, which must be tested before the conversion so that
// the caller gets an empty text.
QString InsertLimitMessage(InsertKind Kind) {
    const char* message = RowOf(Kind).LimitMessage;
    return message ? QString::fromLatin1(message).arg(MaximumProjectEntries) : QString();
}

QString InsertNamePrompt(InsertKind Kind) {
    return QString::fromLatin1(RowOf(Kind).Prompt);
}

// Builds the proposal from the kind, the sender and the number. The number comes from the size of
// the shared list, so in a project with two dwellings the first payback calculation is proposed as
// "Solar Payback 3".
QString InsertDefaultName(InsertKind Kind, InsertSender Sender, int Number) {
    const QString n = QString::number(Number);
    switch (Kind) {
    case InsertKind::UvalueConstruction:
        return QStringLiteral("Uvalue Element %1").arg(n);
    case InsertKind::PsiValue:
        return QStringLiteral("Psi value %1").arg(n);
    case InsertKind::SapV98Dwelling:
        // The same senders are tested as in NewBuilding, which keeps the name in step with the
        // markers. Any other sender, None included, is named as 9.80.
        if (Sender == InsertSender::V981SingleDwelling)
            return QStringLiteral("Building %1 - SAP 9.81 Dwelling").arg(n);
        if (Sender == InsertSender::ScottishSimplified)
            return QStringLiteral("Building %1 - SAP 9.80 Scotish Simplified Dwelling").arg(n);
        return QStringLiteral("Building %1 - SAP 9.80 Dwelling").arg(n);
    case InsertKind::SapV99Dwelling:
        return QStringLiteral("Building %1 - SAP %2 Dwelling")
            .arg(n, Sender == InsertSender::V992SingleDwelling ? QStringLiteral("9.92")
                                                               : QStringLiteral("9.90"));
    case InsertKind::RdSapCalculation:
        return QStringLiteral("rdSAP 9.90 %1").arg(n);
    case InsertKind::SolarPayback:
        return QStringLiteral("Solar Payback %1").arg(n);
    case InsertKind::WaterCalculation:
        return QStringLiteral("Water Calcualtion %1").arg(n);
    case InsertKind::SapV97Dwelling:
        return QStringLiteral("Building %1 - SAP 9.70 Dwelling").arg(n);
    case InsertKind::MultipleDwellingV98:
        // The first arg fills %1 and the second %2, the last digit of the version: number 4 from
        // V980MultipleDwellings gives "Building 4 - SAP 9.80 Multiple Dwelling", any other sender
        // 9.81.
        return QStringLiteral("Building %1 - SAP 9.8%2 Multiple Dwelling")
            .arg(n)
            .arg(Sender == InsertSender::V980MultipleDwellings ? 0 : 1);
    case InsertKind::MultipleDwellingV99:
        return QStringLiteral("Building %1 - SAP 9.9%2 Multiple Dwelling").arg(n).arg(2);
    }
    return QString();
}

std::optional<QString> InsertNewObject(TUvalueAndSAPProject& Project, InsertKind Kind,
                                       InsertSender Sender, bool SupressDialogs) {
    const KindRow& row = RowOf(Kind);
    const int count = CountOf(Project, row.List);
    // A list of 199 entries still takes one more; at 200 the insert stops before a name is asked
    // for. Kinds with a null message skip the test.
    if (row.LimitMessage && count >= MaximumProjectEntries) {
        ShowInformation(InsertLimitMessage(Kind));
        return std::nullopt;
    }
    const QString proposal = InsertDefaultName(Kind, Sender, count + 1);
    QString name = proposal;
    if (SupressDialogs) {
        // Nobody can be asked: the next number whose name is free. Every name taken is an entry
        // of a finite list, so this ends.
        for (int n = count + 2; !RefusalOf(Project, row, name).isEmpty(); ++n)
            name = InsertDefaultName(Kind, Sender, n);
    } else {
        // Loops until a name is accepted or the question is cancelled. A refused name stays in the
        // variable, so the next question starts from what the user typed. The proposal is not
        // checked beforehand, so it can itself be refused when earlier entries were deleted or
        // renamed.
        while (true) {
            if (!PromptText(QStringLiteral("Description"), InsertNamePrompt(Kind), name))
                return std::nullopt;
            // An empty answer brings the proposal back, so the box does not come up blank and an
            // empty name never reaches the list.
            if (name.isEmpty()) {
                name = proposal;
                continue;
            }
            const QString refusal = RefusalOf(Project, row, name);
            if (refusal.isEmpty())
                break;
            ShowInformation(refusal);
        }
    }
    AddObject(Project, Kind, Sender, name);
    // Reached only after an object was added; the limit and Cancel return earlier and leave the
    // project unmarked.
    Project.SetDirtyBit(true);
    return name;
}
