#pragma once

#include "app/settings/SettingsKeys.h"

#include <QString>
#include <QStringList>

// The main window's list of recently used project files, newest first.

// As many as the settings file keeps.
inline constexpr int MaximumRecentFiles = RecentFileKeys;
// Captions longer than this are shortened to their first 25 characters, "..." and their last 26.
inline constexpr int LongestRecentFileCaption = 53;

// The caption of entry Number (from 1): "&%d %s" of the number and the path, shortened when long.
QString RecentFileCaption(int Number, const QString& Path);
// Inserts the path at the top, then drops the last entries past the maximum; an equal path
// already in the list stays where it is as well.
void AddRecentFile(QStringList& List, const QString& Path);
// Moves entry Number (from 1) to the top; false (and nothing changed) for a number outside the
// list.
bool MoveRecentFileToTop(QStringList& List, int Number);
