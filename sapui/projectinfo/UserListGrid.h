#pragma once

#include "sapmodel/project/ProjectInformation.h"

#include <QStringList>

#include <vector>

class QTableWidget;

// The editable grid of a user list editor (advisers, representatives, clients): one entry a row
// under the column headers, every entry and one empty row after them; typing into the last row
// adds another empty row, so a list of any length is edited whole.

// Makes Grid a list grid of the headers and column widths given (cells editable, range
// selection, rows of 18 pixels).
void SetUpUserListGrid(QTableWidget* Grid, const QStringList& Headers, const QList<int>& Widths);
// Empties Grid and fills it with the entries (field k in column k - 1), then one empty row.
void FillUserListGrid(QTableWidget* Grid, const QStringList& Entries);
// The cells of every row, empty cells included.
std::vector<QStringList> UserListGridRows(const QTableWidget* Grid);
// The column headers of Grid.
QStringList UserListGridHeaders(const QTableWidget* Grid);
// The entries of Grid read back (UserListFromRows).
UserListEdit UserListGridEntries(const QTableWidget* Grid);

// The close check of an editor's grids: false after showing the first cell that holds a "|"
// (the message names its row and column, and the cell becomes current).
bool UserListGridsCanClose(const std::vector<QTableWidget*>& Grids);
