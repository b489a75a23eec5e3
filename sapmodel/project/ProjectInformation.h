#pragma once

#include "core/seams/CloseCheckMessage.h"
#include "core/text/StringList.h"
#include "sapmodel/SapEnumerations.h"

#include <QString>
#include <QStringList>

#include <array>
#include <vector>

class TTable171PostcodeRegion;
class TUvalueAndSAPProject;

// The rules of the project information dialog and of its staff and client list editors that
// need no window: the lists' layout, reading an edited grid back, the client address pasted from
// the clipboard, the location of a post code, passing the texts down the project, the journal
// record and the close checks.

// ---- The user lists (one entry a line, fields separated by "|", no escaping) ----

// The fields of an entry of the technical advisers (prefix, name, phone, fax, email), the local
// representatives (name, title, four address lines, post code, phone, fax, mobile, email) and the
// clients (name, four address lines, post code, phone, fax, email).
inline constexpr int AdvisorFields = 5;
inline constexpr int RepresentativeFields = 11;
inline constexpr int ClientFields = 9;

// Field Index (0 first) of an entry; a missing trailing field reads as empty.
QString UserListField(const QString& Entry, int Index);
// The entries as rows of Columns cells each (fields past Columns dropped, missing ones empty).
std::vector<QStringList> UserListRows(const QStringList& Entries, int Columns);

// The entries of an edited grid: each row with at least one cell not empty becomes the row's
// cells joined with "|" (every column, empty cells included); empty rows are skipped. A cell that
// holds a "|" would split its entry when the list is read again: then no entries are given and
// the problem names the row (1 the first entry row) and the column's header.
struct UserListEdit {
    QStringList entries;
    QString problem;
    int problemRow = -1;    // 0 first, of Rows
    int problemColumn = -1; // 0 first
    bool ok() const { return problem.isEmpty(); }
};
UserListEdit UserListFromRows(const std::vector<QStringList>& Rows, const QStringList& Headers);

// Empties List and adds Entries (List keeps its own sorting).
void ReplaceUserList(StringList<>& List, const QStringList& Entries);

// The name of a project representative line ("name,email"): the part before the first ",".
QString ProjectRepName(const QString& Line);
// The e-mail address of the first line whose name is Name; empty when none.
QString ProjectRepEmail(const StringList<>& ProjectReps, const QString& Name);

// ---- Fixed lists of the dialog ----

const QStringList& ProjectTypeItems();
// The 21 locations in the order of the location numbers 1 to 21.
const QStringList& LocationItems();
const QStringList& HouseTypeItems();
const QStringList& BuildingFormItems();
const QStringList& PropertyTypeItems();
// "%d|%s" of the U-value regions 0 to 6.
const QStringList& UvalueRegionItems();
// The countries of the list: by default, for a selected SAP 2005 dwelling, and for a SAP
// 2009/2012 dwelling (with "Wales" for SAP 9.92 and later).
enum class ProjectCountryList { Default, Sap2005, Sap2012, Sap2012WithWales };
QStringList CountryItems(ProjectCountryList Kind);

// ---- Client address pasted from the clipboard ----

// The parts of Text are separated by "," or a line break; with n the number of separators, the
// post code (index 5) is field n + 1 and the name and address lines (indexes 0 to 4) fields 1 to 5
// as far as n is above 0 to 4; each field trimmed. Entries not filled are left out (Filled false).
struct PastedClientAddress {
    std::array<QString, 6> lines;
    std::array<bool, 6> filled{};
};
PastedClientAddress ClientAddressFromClipboard(const QString& Text);

// ---- Location from the post code ----

// The first word of the trimmed post code compared with each row's area code followed by its
// district; the location number (1 to 21) of the last matching row's climate region. -1 without a
// match or without a location for the region.
int LocationFromPostcode(const QString& Postcode, const StringList<TTable171PostcodeRegion>& Rows);
// The first word of the trimmed text (the outward code of a post code).
QString OutwardCode(const QString& Postcode);

// ---- Texts passed down and inherited ----

// The client and project texts of the dialog.
struct ProjectInfoTexts {
    std::array<QString, 6> client;  // name, four address lines, post code
    std::array<QString, 6> project; // five address lines, post code
    QString date;
    QString reference;
    QString phone;
    QString fax;
    QString email;
    bool operator==(const ProjectInfoTexts&) const = default;
};
// The open project's texts (Client, ProjectStrs, ProjectDate, ProjectRef, ClientPhone, ClientFax,
// ClientEmail).
ProjectInfoTexts ProjectTextsOf(const TUvalueAndSAPProject& Project);
// Copies the texts into every building (client, address, date, reference, phone, fax, email) and
// every U-value construction of the project; nothing else changes. Gives how many objects took
// them.
int PassDownProjectTexts(TUvalueAndSAPProject& Project, const ProjectInfoTexts& Texts);

// ---- The journal ----

// "JOURNAL.TXT" in Folder (joined with "/"); the user data folder when Folder is empty.
QString JournalFileName(const QString& Folder, const QString& UserDataFolder);
// Whether an argument of the command line (arguments separated by blanks), compared in capitals,
// is "NJ".
bool JournalTurnedOff(const QString& CommandLine);
// The 15 lines of one record: "[PROJECT]", the client name, the four client address lines, the
// client post code, the five project address lines, the project post code, the date and the
// reference.
QStringList JournalRecord(const ProjectInfoTexts& Texts);
// Appends the lines to the file (created when missing), the old text and the record written
// together to a new file that then replaces the old one, so a failed write loses nothing. Gives
// the error text, empty on success.
QString AppendJournalRecord(const QString& FileName, const QStringList& Lines);

// ---- The close checks ----

// What the seven close checks read of the dialog.
struct ProjectInfoCloseFacts {
    bool buildingDetailsShown = false;
    bool countryChosen = false;
    bool locationChosen = false;
    bool projectTypeShown = false;
    bool projectTypeChosen = false;
    bool buildingTypeShown = false;
    bool buildingTypeChecked = false;
    bool houseTypeShown = false;
    bool houseTypeInList = false;
    bool sap981Checked = false;
    bool transactionTypeShown = false;
    bool transactionTypeChosen = false;
    bool relaxCountryCheck = false;
    // A SAP 2009/2012 dwelling of SAP 9.92 or later is selected.
    bool sap992OrLaterDwelling = false;
    // The country chosen and the country of the project post code's outward code.
    Countries chosenCountry = Countries::id_England;
    Countries postcodeCountry = Countries::id_UndefinedCountry;
};
// The checks in order, each only while closing is still allowed (the first failure ends them).
// A post code the postcode-region list does not know has no country to compare with.
CloseCheckMessages ProjectInfoCloseChecks(const ProjectInfoCloseFacts& Facts);
