#pragma once

#include <QString>

// The session bus's activation file of the automation service: with it a call to the bus name
// starts the program, as a registered automation server is started by its first client.

inline constexpr const char* AutomationBusName = "Calvix.CalvixObject";
inline constexpr const char* AutomationObjectPath = "/CalvixObject";
inline constexpr const char* AutomationInterfaceName = "Calvix.ICalvixObject";

// $XDG_DATA_HOME/dbus-1/services/Calvix.CalvixObject.service ($HOME/.local/share when
// XDG_DATA_HOME is not set).
QString AutomationServiceFilePath();

// The file's text for the executable: its Exec line starts it with "--automation".
QString AutomationServiceFileText(const QString& Executable);

// Writes the file (atomically, its folders made when missing); empty, or the reason it failed.
QString RegisterAutomationService(const QString& Executable);
// Removes the file (nothing to do when there is none); empty, or the reason it failed.
QString UnregisterAutomationService();
