#pragma once

#include <QString>
#include <QUuid>

#include <functional>

// Identities of fabric elements: GUIDs in the registry form, upper case in braces
// ("{0D9E1A52-...}"). New ones come from a replaceable generator, so that tests and the sort keys
// built from GUIDs are repeatable.

using GuidGenerator = std::function<QUuid()>;

// Installs the generator of new GUIDs; an empty one restores the system's random GUIDs. Reset
// before every test.
void SetGuidGenerator(GuidGenerator Generator);

// The registry form of Id: upper case, with braces.
QString RegistryGuidString(const QUuid& Id);

// A new GUID in registry form. When the generator gives no GUID (a null id) the message
// "Error creating GUID" is shown and the zero GUID is returned all the same.
QString NewRegistryGuid();
// The same as an id, for a caller that makes its registry form later (RegistryGuidString).
QUuid NewRegistryUuid();
