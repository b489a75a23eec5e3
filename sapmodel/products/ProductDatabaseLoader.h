#pragma once

#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <functional>

// Loads the product characteristics database files into the product lists of
// gProductDatabase (sapmodel/products/ProductDatabaseLists.h): "bedf.dat" (SAP 9.70),
// "bedf2005.dat" (SAP 2005), "pcdf2009.dat" (SAP 2009) and "pcdf2012.dat"
// (SAP 2012). Each file is taken from the user data folder
// (gCore.GlobalUserDataFolder) when it is there and not empty, else from the
// program's data folder, which ships the last three; a file of the user data
// folder that was cut short is reported and the program data folder's is read
// in its place (IncompleteFiles lists the refused file).
// Problems are reported through the message seam (not in the automation
// object's run mode); duplicate entries that a list refuses are skipped and
// logged to lcProductDatabase, and never stop the load. A file cut short
// (without its end line "$999") is refused whole and reported; the tables
// that the files read lack are reported once at the end of the load (both
// logged in the automation object's run mode), the tables they carry that
// the loader does not read only logged.

enum class ProductDatabaseLoadStatus : std::uint8_t {
    Loaded = 0,
    // pcdf2009.dat could not be opened: the message has been shown and
    // nothing of it or of pcdf2012.dat was loaded. The program cannot go on.
    Pcdf2009Unreadable = 1,
    // pcdf2012.dat exists but could not be opened: nothing of it was loaded.
    Pcdf2012Unreadable = 2,
    // A file was cut short (it lacks its end line "$999"): the message has
    // been shown and none of its records was loaded (IncompleteFiles), and
    // the program data folder had no whole file to read in its place.
    FileIncomplete = 3,
};

// A table of one file.
struct PcdbFileTable {
    QString FileName; // the file's path
    QString Table;    // the table key, "$121,227"
};

// What one table of one file gave.
struct PcdbTableLoad {
    QString FileName; // the file's path
    QString Table;    // the table key, "$105,210"
    int TablesFound = 0;
    int Lines = 0;
    int Added = 0;
    // Refused by a list that refuses duplicates (skipped and logged).
    int Duplicates = 0;
    // Not taken by the SAP 2005 manufacturers, which ignore duplicates.
    int Ignored = 0;
    // pcdf2009.dat's second manufacturers table: indexes already held.
    int KnownIndexes = 0;
};

struct ProductDatabaseLoadResult {
    ProductDatabaseLoadStatus Status = ProductDatabaseLoadStatus::Loaded;
    // When a file could not be opened: the failure's text.
    QString FailureText;
    QList<PcdbTableLoad> Tables;
    // Files refused whole because they were cut short.
    QStringList IncompleteFiles;
    // Tables that files read whole lack (reported once at the end of the
    // load, logged in the automation object's run mode) ...
    QList<PcdbFileTable> MissingTables;
    // ... and tables they carry that the loader does not read (logged only:
    // the public files carry several).
    QList<PcdbFileTable> UnknownTables;
};

// Empties the product lists and loads the four files, in the order above.
// Gives back the path of each later file read (empty when none) and whether
// each is up to date: not older than 38 days (55 days in January), and
// always true in the automation object's and the Ravelin SAP run modes; a
// file that is missing or not accepted is never up to date. Also sets the
// database revisions and dates of gSapModel.
ProductDatabaseLoadResult LoadBoilerDatabases(QString& FileName2005, QString& FileName2009,
                                              QString& FileName2012, bool& UpToDate2012,
                                              bool& UpToDate2009, bool& UpToDate2005);

// True when a database dated FileDate is out of date on Today: more whole
// days apart than the age limit (55 days when Today is in January, else 38).
// An invalid date is out of date.
bool IsProductDatabaseOutOfDate(const QDate& FileDate, const QDate& Today);

// Opens the public product characteristics database site
// (gSapModel.ProductDatabaseSiteAddress) in the user's browser, through the
// opener the GUI installs; without one the request is only logged.
void OpenProductDatabaseSite();
// Hands an http or https address to the opener the GUI installs; any other address (a local
// file or program named in an edited settings file, say) is refused and logged. True when the
// address was handed over.
bool OpenWebAddress(const QString& Address);
using WebAddressOpener = std::function<void(const QString& address)>;
void SetWebAddressOpener(WebAddressOpener opener);
