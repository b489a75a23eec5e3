#pragma once

#include "sapmodel/tables/HeatingControlsRecord.h"
#include "sapmodel/tables/HeatingSystemRecord.h"

#include <QList>
#include <QString>
#include <QStringList>

// Which heating-system and controls table of gSapModel serves a SAP version, and the check a
// worksheet makes before a rating that every heating row it needs is known and backed.
//
// SAP 9.70 (970) reads the SAP 9.70 tables (heating.txt, controls.txt); versions 980 to 991
// read the tables of heating2005.txt and controls2005.txt; 992 those of heating2012.txt and
// controls2012.txt.

// The table of the version; nullptr for a code that is none of the six versions.
const QList<HeatingSystemRecord>* HeatingSystemTableForVersion(int SapVersion);
const QList<HeatingControlsRecord>* HeatingControlsTableForVersion(int SapVersion);

// The text of a version code in messages: "9.92" for 992.
QString SapVersionText(int SapVersion);

// One heating row a rating may need. Row is the row the look-up found, nullptr when it found
// none; Name is the system or controls name the dwelling gives, for the message.
struct HeatingSystemRowUse {
    bool Needed = false;
    const HeatingSystemRecord* Row = nullptr;
    QString Name;
};
struct HeatingControlsRowUse {
    bool Needed = false;
    const HeatingControlsRecord* Row = nullptr;
    QString Name;
};

// The four rows of a dwelling's heating.
struct HeatingRowsForRating {
    HeatingSystemRowUse MainSystem;
    HeatingControlsRowUse MainControls;
    HeatingSystemRowUse SecondarySystem;
    HeatingControlsRowUse SecondaryControls;
};

struct HeatingRowsCheck {
    bool CanRate = true;
    // When a rating is refused: the one message naming the row and the version.
    QString Refusal;
};

// A rating of SapVersion may go ahead when every needed row was found and is backed for that
// version. Otherwise the refusal names the first failing row, in the order main system, main
// controls, secondary system, secondary controls. Shows nothing.
HeatingRowsCheck CheckHeatingRowsForRating(const HeatingRowsForRating& Rows, int SapVersion);

// The refusal of every needed row that was not found or is not backed for SapVersion, in the
// order above; empty when a rating may go ahead. Shows nothing.
QStringList HeatingRowRefusals(const HeatingRowsForRating& Rows, int SapVersion);

// CheckHeatingRowsForRating, with the refusal raised through the message seam as an error box.
// False when the rating must not be made.
bool HeatingRowsAllowRating(const HeatingRowsForRating& Rows, int SapVersion);
