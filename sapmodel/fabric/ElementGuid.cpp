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
    // Braces, dashes and hexadecimal digits only: upper-cased in place, without the general
    // case mapping (an element is given one each).
    QString text = Id.toString(QUuid::WithBraces);
    for (QChar& c : text)
        if (c >= u'a' && c <= u'f')
            c = QChar(c.unicode() - u'a' + u'A');
    return text;
}

QString NewRegistryGuid() {
    return RegistryGuidString(NewRegistryUuid());
}

QUuid NewRegistryUuid() {
    const QUuid id = generator() ? generator()() : QUuid::createUuid();
    if (id.isNull())
        ShowError(QStringLiteral("Error creating GUID"));
    return id;
}
