#include "sapmodel/fabric/ElementGuid.h"

#include "core/ProgramState.h"
#include "core/seams/UserInteraction.h"

#include <utility>

namespace {

GuidGenerator& generator() {
    static GuidGenerator instance;
    return instance;
}

const ProgramState::ResetRegistrar registrar([] { generator() = {}; });

} // namespace

void SetGuidGenerator(GuidGenerator Generator) {
    generator() = std::move(Generator);
}

QString RegistryGuidString(const QUuid& Id) {
    return Id.toString(QUuid::WithBraces).toUpper();
}

QString NewRegistryGuid() {
    const QUuid id = generator() ? generator()() : QUuid::createUuid();
    if (id.isNull())
        ShowError(QStringLiteral("Error creating GUID"));
    return RegistryGuidString(id);
}
