#pragma once

#include "core/seams/CloseCheckMessage.h"

#include <QString>
#include <QStringList>

class TSAP_V99_Dwelling;

// The thermal-bridge junction list of a SAP 2009/2012 dwelling as the junction forms work on it,
// without widgets: entries, the default list, the import from openings and the close checks of
// the junction form.

// One entry of the list: "code|description|length|psi|source|origin".
struct JunctionEntry {
    QString Code;        // the junction table's code ("E1", "P4", "R2", ...)
    QString Description; // the user's text for this junction
    double Length = 0;   // m
    double Psi = 0;      // W/mK, the value used
    int Source = 2;      // JunctionSource
    int Origin = 0;      // kImportedJunction for an entry of the import from openings

    bool operator==(const JunctionEntry&) const = default;
};

// Where a psi value comes from, as the list stores it; the junction form's source list is in
// this order from Table K1 (item index = source + 1).
enum JunctionSource : int {
    TableK1Source = -1,
    AccreditedSource = 0,
    NotAccreditedSource = 1,
    DefaultSource = 2,
};
// The origin of an entry the import from openings made.
inline constexpr int kImportedJunction = 2;

// The entry as the list stores it ("%s|%s|%0.4f|%0.4f|%d|%d"), and back (fields that do not read
// as numbers read 0).
QString JunctionEntryText(const JunctionEntry& Entry);
JunctionEntry ParseJunctionEntry(const QString& Text);

// The tag shown for a source: "[T]", "[A]", "[N]", "[D]", any other "[?]".
QString JunctionSourceTag(int Source);

// Every selectable junction of the table in table order: code as code and description, length 0,
// the default psi, source default, origin 0.
QStringList DefaultJunctionEntries();

// The dwelling's stored list (string value 2) split at "¬" up to its first empty piece; the
// default list when the stored text is blank and the list was never flushed (boolean value 34).
QStringList LoadJunctionEntries(const TSAP_V99_Dwelling& Dwelling);
// Stores the entries, each followed by "¬".
void StoreJunctionEntries(TSAP_V99_Dwelling& Dwelling, const QStringList& Entries);

// The items of the junction form's type list: the heading "-1|Junctions with an external wall",
// "code|description" for junctions 1 to 27, the heading "-1|Junctions with a party wall ³",
// junctions 28 to 46; placeholders are never listed, and the junctions of the SAP 2012 list only
// (id -1) not for a version below 9.92.
QStringList JunctionTypeItems(double SAPVersion);

// The two lintel junctions of the lintel form, in its order.
QString LintelCodeOfItem(int Item);

// The entries the import from openings adds for the dwelling's openings (element and glazing
// list order), source accredited and origin imported, psi the table psi of the code. Combine:
// three entries over all openings ("Openings sills", "Openings lintels", "Openings jambs");
// otherwise a sill (E3), a lintel (LintelCode) and jambs (E4) per opening.
QStringList OpeningJunctionEntries(const TSAP_V99_Dwelling& Dwelling, const QString& LintelCode,
                                   bool Combine);

// What the junction form's close checks read.
struct JunctionFormFacts {
    bool SourceChosen = false;
    double Length = 0;       // as the edit reads, 0 for a text that is no number
    bool TypeChosen = false; // an item of the type list
    bool TypeIsHeading = false;
};
// A missing source or a negative length, then a missing type or a heading; both messages are
// shown one after the other when both fail.
CloseCheckMessages JunctionFormCloseChecks(const JunctionFormFacts& Facts);
