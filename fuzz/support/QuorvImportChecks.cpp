/*
 * Imports a model into a dwelling seeded with one wall and known values, then branches on the
 * result code. After a refusal the seeds are compared one by one; after a success the same file is
 * read a second time, straight into a QuorvModel, and the dwelling's elements are held against it.
 */
#include "fuzz/support/QuorvImportChecks.h"

#include "fuzz/support/FuzzSupport.h"
#include "sap2012/TSAP_V99_Dwelling.h"
#include "sap2012/imports/QuorvModel.h"
#include "sap2012/imports/QuorvModelFiles.h"
#include "sapmodel/openings/TGlassElementV98.h"
#include "sapmodel/project/TUvalueAndSAPProject.h"
#include "sapmodel/texts/SapElementVocabulary.h"

#include <memory>

void ImportAndCheckQuorvModel(const QString& ModelFile, const QString& RoomGroup) {
    auto dwelling = std::make_unique<TSAP_V99_Dwelling>(V98SAPTypes::TargetTER_V98_SAPTypes);
    auto kept = std::make_unique<TElement>(ElementTypes::id_ExposedWall, 0.3, 10, 0, 0,
                                           QStringLiteral("Kept wall"), 0, QString(), 0, 0, 0,
                                           false, false, QString(), 0, 0, 0, QString(), QString());
    // Taken before the collection receives ownership, so that the wall can later be recognised by
    // its address.
    const TElement* keptElement = kept.get();
    dwelling->ElementCollection->add(ElementSortKey(kept->ElementType, kept->GUID),
                                     std::move(kept));
    dwelling->LivingArea = 7;
    dwelling->NumberOfStoreys = 3;
    // Cleared so that the flag tells of this import alone: left set, it would fail the refused
    // branch and let the imported branch pass without proof.
    GlobalProject().SetDirtyBit(false);

    const int result = dwelling->loadQuorvMITorXMLFile(ModelFile, RoomGroup, true);
    if (result != 0) {
        FUZZ_CHECK_EQUAL(dwelling->ElementCollection->count(), 1);
        // Compares addresses, so an equal copy of the wall fails too. It stands before the area
        // check because that one reads through the pointer, which is sound only while the
        // collection still holds this object.
        FUZZ_CHECK(dwelling->ElementCollection->object(0) == keptElement);
        FUZZ_CHECK_EQUAL(keptElement->getUserEnteredArea(), 10.0);
        FUZZ_CHECK_EQUAL(dwelling->LivingArea, 7.0);
        FUZZ_CHECK_EQUAL(dwelling->NumberOfStoreys, 3);
        FUZZ_CHECK(!GlobalProject().getDirtyBit());
        return;
    }
    FUZZ_CHECK(GlobalProject().getDirtyBit());
    FUZZ_CHECK(dwelling->NumberOfStoreys >= 1);
    // The model read again: every imported element's construction is one it defines.
    QuorvModel model;
    // An XML model is one file; a text model takes its rooms from the .DER file and then its
    // constructions from the .DFA file, which is not tried if the rooms fail.
    const bool read =
        IsQuorvXMLModelName(ModelFile)
            ? model.readXML(ModelFile)
            : model.readRooms(FindQuorvTextModelFile(ModelFile, QStringLiteral(".DER"))) &&
                  model.readConstructions(
                      FindQuorvTextModelFile(ModelFile, QStringLiteral(".DFA")));
    FUZZ_CHECK(read);
    for (int e = 0; e < dwelling->ElementCollection->count(); ++e) {
        const TElement* element = dwelling->ElementCollection->object(e);
        // The seeded wall did not come from the model, and an element with an empty ID names no
        // construction to look up; both skip this check but not the openings check below.
        if (element != keptElement && !element->Quorv_DFAFileElementID.isEmpty())
            FUZZ_CHECK(model.definesOpaque(element->Quorv_DFAFileElementID));
        FUZZ_CHECK(element->GlassCollection != nullptr);
        for (int g = 0; g < element->GlassCollection->count(); ++g) {
            const TGlassElementV98* opening = element->GlassCollection->object(g)->v98();
            FUZZ_CHECK(opening != nullptr);
            const int kind = static_cast<int>(opening->WindowRooflightDoorElement);
            FUZZ_CHECK(kind >= 1 && kind <= 6);
        }
    }
}
