/*
 * Supplies the logic for editing project details without touching any window: user lists, fixed
 * choices, pasted addresses, postcode locations, the journal and the checks before closing. Stored
 * list entries are split by UserListRows, edited as rows and joined again by UserListFromRows; its
 * entries should reach ReplaceUserList only when it reports no problem. ProjectTextsOf collects
 * the project's texts into one structure, which PassDownProjectTexts copies onto buildings and
 * constructions and JournalRecord turns into lines for AppendJournalRecord. The functions share no
 * changing state; the fixed lists are built once and then only read.
 */
#include "sapmodel/project/ProjectInformation.h"

#include "core/files/AtomicFileSave.h"
#include "core/text/TextCodec1252.h"
#include "sapmodel/TBuilding.h"
#include "sapmodel/lookups/SapClimateLookups.h"
#include "sapmodel/products/PcdbTableRecords.h"
#include "sapmodel/project/TUvalueAndSAPProject.h"
#include "sapmodel/texts/SapDwellingLists.h"
#include "uvalue/model/TConstruction.h"

#include <QFile>

// ---- The user lists ----

QString UserListField(const QString& Entry, int Index) {
    // Empty fields are kept by the split, so positions hold: in "A||C" index 2 is "C". An empty
    // result can therefore mean an empty field or an index out of range.
    const QStringList fields = Entry.split(QLatin1Char('|'));
    return Index >= 0 && Index < fields.size() ? fields[Index] : QString();
}

// Makes every row exactly Columns wide, so a table can be filled without checking lengths. With 3
// columns, "a|b" becomes a, b and an empty cell, while "a|b|c|d" loses its d.
std::vector<QStringList> UserListRows(const QStringList& Entries, int Columns) {
    std::vector<QStringList> rows;
    rows.reserve(static_cast<std::size_t>(Entries.size()));
    for (const QString& entry : Entries) {
        QStringList fields = entry.split(QLatin1Char('|'));
        while (fields.size() < Columns)
            fields.append(QString());
        rows.push_back(fields.mid(0, Columns));
    }
    return rows;
}

// Gives either the joined entries or the first problem found, not both. A "|" inside a cell has to
// be refused because the next split would turn that cell into two and shift the rest of the row.
UserListEdit UserListFromRows(const std::vector<QStringList>& Rows, const QStringList& Headers) {
    UserListEdit edit;
    for (std::size_t r = 0; r < Rows.size(); ++r) {
        const QStringList& cells = Rows[r];
        for (int c = 0; c < cells.size(); ++c) {
            if (!cells[c].contains(QLatin1Char('|')))
                continue;
            // An empty header (the further address lines) names the column by its number.
            const QString header = c < Headers.size() && !Headers[c].isEmpty()
                                       ? Headers[c]
                                       : QStringLiteral("%1").arg(c + 1);
            // The message counts rows from 1 while problemRow and problemColumn count from 0: a
            // bad cell at r = 2 is reported as row 3. The header goes in last, so a percent sign
            // in it is not taken for a marker.
            edit.problem = QStringLiteral("Row %1, column \"%2\" holds a \"|\", which the list "
                                          "cannot keep. Remove it before closing with OK.")
                               .arg(r + 1)
                               .arg(header);
            edit.problemRow = static_cast<int>(r);
            edit.problemColumn = c;
            // Rows before the bad one have already been added; clearing them keeps a caller from
            // storing half a list.
            edit.entries.clear();
            return edit;
        }
        // Rows with no text at all are dropped, as is a row without cells, for which all_of is
        // true. A cell holding just a blank counts as text and keeps its row.
        const bool empty = std::all_of(cells.begin(), cells.end(),
                                       [](const QString& cell) { return cell.isEmpty(); });
        if (!empty)
            edit.entries.append(cells.join(QLatin1Char('|')));
    }
    return edit;
}

void ReplaceUserList(StringList<>& List, const QStringList& Entries) {
    List.clear();
    for (const QString& entry : Entries)
        List.add(entry);
}

// An entry holds the name up to its first comma; one without a comma is all name.
QString ProjectRepName(const QString& Line) {
    const qsizetype comma = Line.indexOf(QLatin1Char(','));
    return comma < 0 ? Line : Line.left(comma);
}

// The name must match exactly, case and blanks included, and the first match wins. Everything
// after the first comma is returned untrimmed, further commas included; entries without a comma
// are passed over.
QString ProjectRepEmail(const StringList<>& ProjectReps, const QString& Name) {
    for (int i = 0; i < ProjectReps.count(); ++i) {
        const QString& line = ProjectReps.key(i);
        const qsizetype comma = line.indexOf(QLatin1Char(','));
        if (comma >= 0 && line.left(comma) == Name)
            return line.mid(comma + 1);
    }
    return {};
}

// ---- Fixed lists ----

namespace {

// The texts First to Last - 1 of a shared table.
template <std::size_t N>
QStringList TableTexts(const std::array<QStringView, N>& Table, std::size_t First = 0,
                       std::size_t Last = N) {
    // Last is exclusive, and both bounds must lie within the table, as nothing here checks them.
    QStringList texts;
    for (std::size_t i = First; i < Last; ++i)
        texts.append(Table[i].toString());
    return texts;
}

} // namespace

const QStringList& ProjectTypeItems() {
    static const QStringList items = TableTexts(AssessmentPurposeNames);
    return items;
}

const QStringList& LocationItems() {
    // Starts at entry 1, so item 0 of this list is entry 1 of SAPRegionNames; code that turns a
    // position into a region has to allow for that.
    static const QStringList items = TableTexts(SAPRegionNames, 1);
    return items;
}

const QStringList& HouseTypeItems() {
    // The dwelling types up to the basement ones.
    static const QStringList items = TableTexts(DwellingTypeNames, 0, 14);
    return items;
}

const QStringList& BuildingFormItems() {
    static const QStringList items = TableTexts(BuiltFormNames);
    return items;
}

const QStringList& PropertyTypeItems() {
    static const QStringList items = TableTexts(PropertyTypeNames);
    return items;
}

const QStringList& UvalueRegionItems() {
    // Each item carries its table position in front, as in "3|name", so UserListField with index 0
    // gives the code and with index 1 the text.
    static const QStringList items = [] {
        QStringList coded;
        for (std::size_t i = 0; i < UvalueRegionNames.size(); ++i)
            coded.append(QStringLiteral("%1|%2").arg(i).arg(UvalueRegionNames[i]));
        return coded;
    }();
    return items;
}

// The same position means different countries in different lists: item 2 is id_SoutherIreland in
// the default list but id_NortherIreland in the others. Wales is added to the Sap2012WithWales
// list alone.
QStringList CountryItems(ProjectCountryList Kind) {
    auto name = [](Countries Country) {
        // The enumeration value is used directly as the table index, so CountryNames must keep the
        // order of Countries.
        return CountryNames[static_cast<std::size_t>(Country)].toString();
    };
    QStringList items{name(Countries::id_England), name(Countries::id_Scotland)};
    if (Kind == ProjectCountryList::Default)
        return items + QStringList{name(Countries::id_SoutherIreland), name(Countries::id_Jersey)};
    items.append(name(Countries::id_NortherIreland));
    if (Kind == ProjectCountryList::Sap2012WithWales)
        items.append(name(Countries::id_Wales));
    return items;
}

// ---- Paste ----

PastedClientAddress ClientAddressFromClipboard(const QString& Text) {
    // A line break separates parts as a comma does (an address copied line by line would
    // otherwise land whole in the post code).
    QString text = Text.trimmed();
    // The pair has to be replaced before the single characters, or a Windows line break would
    // become two commas and add an empty part between two lines.
    text.replace(QLatin1String("\r\n"), QLatin1String(","));
    text.replace(QLatin1Char('\n'), QLatin1Char(','));
    text.replace(QLatin1Char('\r'), QLatin1Char(','));
    // Commas become "|" as well, so a copied user-list entry and an ordinary comma-separated
    // address are split by the same code.
    text.replace(QLatin1Char(','), QLatin1Char('|'));
    const QStringList fields = text.split(QLatin1Char('|'));
    const int n = static_cast<int>(fields.size()) - 1;
    PastedClientAddress pasted;
    pasted.lines[5] = fields[n].trimmed();
    pasted.filled[5] = true;
    // Stops before the last part, which is already placed, and after five lines: of eight parts,
    // fields 5 and 6 are left out. Lines without a part keep filled as it was, so they can be told
    // from parts that were pasted empty.
    for (int i = 0; i < 5 && i < n; ++i) {
        pasted.lines[static_cast<std::size_t>(i)] = fields[i].trimmed();
        pasted.filled[static_cast<std::size_t>(i)] = true;
    }
    return pasted;
}

// ---- Location ----

QString OutwardCode(const QString& Postcode) {
    const QString trimmed = Postcode.trimmed();
    // Only a blank marks the end of the outward part: "AB1 2CD" gives "AB1", while "AB12CD" comes
    // back whole.
    const qsizetype blank = trimmed.indexOf(QLatin1Char(' '));
    return blank < 0 ? trimmed : trimmed.left(blank);
}

// Compares the outward code with area and district joined, exactly and with case, so "AB1" does
// not match a row for "AB10". The result is -1 for an empty postcode, for no matching row and for
// a region without a location.
int LocationFromPostcode(const QString& Postcode, const StringList<TTable171PostcodeRegion>& Rows) {
    const QString outward = OutwardCode(Postcode);
    if (outward.isEmpty())
        return -1;
    int region = -1;
    for (int i = 0; i < Rows.count(); ++i) {
        const TTable171PostcodeRegion* row = Rows.object(i);
        // The loop runs on after a match, so when several rows share a code the last one decides.
        if (row && row->AreaCode.toString() + row->District.toString() == outward)
            region = row->ClimateRegionCode;
    }
    if (region < 0)
        return -1;
    const int location = ClimateRegionToLocation(region);
    // Values below 1 are not locations and are turned into the same -1 as a failed search.
    return location >= 1 ? location : -1;
}

// ---- Pass down and inherit ----

ProjectInfoTexts ProjectTextsOf(const TUvalueAndSAPProject& Project) {
    ProjectInfoTexts texts;
    texts.client = Project.Client;
    texts.project = Project.ProjectStrs;
    texts.date = Project.ProjectDate;
    texts.reference = Project.ProjectRef;
    texts.phone = Project.ClientPhone;
    texts.fax = Project.ClientFax;
    texts.email = Project.ClientEmail;
    return texts;
}

// Overwrites the texts of each building and construction, also where the new text is empty, and
// returns how many objects were changed. Null entries are skipped and not counted; water and
// psi-value calculations are not touched.
int PassDownProjectTexts(TUvalueAndSAPProject& Project, const ProjectInfoTexts& Texts) {
    int objects = 0;
    if (Project.Buildings) {
        for (int i = 0; i < Project.Buildings->count(); ++i) {
            TBuilding* building = Project.Buildings->object(i);
            if (!building)
                continue;
            building->BuildingClient = Texts.client;
            building->BuildingProjectStrs = Texts.project;
            building->BuildingProjectDate = Texts.date;
            building->BuildingProjectRef = Texts.reference;
            building->ClientTel = Texts.phone;
            building->ClientFax = Texts.fax;
            building->ClientEmail = Texts.email;
            ++objects;
        }
    }
    for (int i = 0; i < Project.UvalueObjectsList.count(); ++i) {
        TConstruction* construction = Project.UvalueObjectsList.object(i);
        if (!construction)
            continue;
        construction->ConstructionClient = Texts.client;
        construction->ConstructionProjectStrs = Texts.project;
        construction->ConstructionProjectDate = Texts.date;
        construction->ConstructionProjectRef = Texts.reference;
        construction->ClientTel = Texts.phone;
        construction->ClientFax = Texts.fax;
        construction->ClientEmail = Texts.email;
        ++objects;
    }
    return objects;
}

// ---- Journal ----

QString JournalFileName(const QString& Folder, const QString& UserDataFolder) {
    // The chosen folder wins over the user data folder, and the slash is added only when missing:
    // "D:/logs" and "D:/logs/" give the same name. With both empty the bare file name is left,
    // which is relative to the current folder.
    QString folder = Folder.isEmpty() ? UserDataFolder : Folder;
    if (!folder.isEmpty() && !folder.endsWith(QLatin1Char('/')))
        folder += QLatin1Char('/');
    return folder + QStringLiteral("JOURNAL.TXT");
}

// The argument must be exactly "NJ" in either case; "/NJ" or "NJ1" does not count.
bool JournalTurnedOff(const QString& CommandLine) {
    const QStringList arguments = CommandLine.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    return std::any_of(arguments.begin(), arguments.end(), [](const QString& argument) {
        return argument.toUpper() == QLatin1String("NJ");
    });
}

// Empty texts are kept as empty lines, because the lines carry no labels and a missing one would
// move those after it.
QStringList JournalRecord(const ProjectInfoTexts& Texts) {
    QStringList lines{QStringLiteral("[PROJECT]")};
    for (const QString& line : Texts.client)
        lines.append(line);
    for (const QString& line : Texts.project)
        lines.append(line);
    lines.append(Texts.date);
    lines.append(Texts.reference);
    return lines;
}

// Returns an empty text on success, else the error. The old content is read whole, extended and
// written back through an atomic save; a missing file counts as empty.
QString AppendJournalRecord(const QString& FileName, const QStringList& Lines) {
    QByteArray bytes;
    QFile old(FileName);
    if (old.exists()) {
        if (!old.open(QIODevice::ReadOnly))
            return old.errorString();
        bytes = old.readAll();
        // readAll gives no sign of its own when it fails part of the way. Without this check a
        // shortened copy would replace the whole journal.
        if (old.error() != QFileDevice::NoError)
            return old.errorString();
        // The file is closed before the save replaces it, since Windows can refuse to replace a
        // file that is still open.
        old.close();
        // Ends an unfinished last line, so that the new record's "[PROJECT]" starts on a line of
        // its own.
        if (!bytes.isEmpty() && !bytes.endsWith('\n'))
            bytes += "\r\n";
    }
    for (const QString& line : Lines) {
        // A line break in a text would start a false line of the record.
        QString oneLine = line;
        oneLine.replace(QLatin1Char('\r'), QLatin1Char(' '))
            .replace(QLatin1Char('\n'), QLatin1Char(' '));
        // The encoding is chosen line by line: a line with a character outside Windows-1252 is
        // written as UTF-8, the others as Windows-1252. Earlier content stays as bytes and is not
        // converted.
        bytes += IsWindows1252Text(oneLine) ? EncodeWindows1252(oneLine) : oneLine.toUtf8();
        bytes += "\r\n";
    }
    AtomicFileSave save(FileName);
    if (!save.write(bytes) || !save.commit())
        return save.errorString();
    return {};
}

// ---- Close checks ----

CloseCheckMessages ProjectInfoCloseChecks(const ProjectInfoCloseFacts& f) {
    using M = CloseCheckMessage;
    // The checks run in order and the first that fails returns at once, so the user sees one
    // message at a time and the focus goes to its control. The shown flags keep a hidden control
    // from blocking the close.
    if (f.buildingDetailsShown && !f.countryChosen)
        return {M::Information(QStringLiteral("Select a building location."))
                    .focus(QStringLiteral("LocationCB"))
                    .droppingDown()};
    if (f.buildingDetailsShown && !f.locationChosen)
        return {M::Information(QStringLiteral("Select a location within the country."))
                    .focus(QStringLiteral("LocationInCountryCB"))};
    if (f.projectTypeShown && f.buildingDetailsShown && !f.projectTypeChosen)
        return {M::Information(QStringLiteral("Select a project type."))
                    .focus(QStringLiteral("ProjectTypeCB"))
                    .droppingDown()};
    // Unlike the checks around it, this one does not depend on the building details being shown.
    if (f.buildingTypeShown && !f.buildingTypeChecked)
        return {M::Information(QStringLiteral("Select a building type"))
                    .focus(QStringLiteral("ResidentialBuildingRB"))};
    if (f.houseTypeShown && f.buildingDetailsShown && f.sap981Checked && !f.houseTypeInList)
        return {M::Information(QStringLiteral("Select a \"Building type\" from the list"))
                    .focus(QStringLiteral("HouseTypeCB"))};
    if (f.transactionTypeShown && f.buildingDetailsShown && !f.transactionTypeChosen)
        return {M::Information(QStringLiteral("Select a \"Transaction type\" from the list"))
                    .focus(QStringLiteral("rsSAPTranasctionTypeCB"))
                    .droppingDown()};
    // Comes last, when the country is known to be chosen. An undefined postcode country means
    // there is nothing to compare with, so it passes; a postcode in Scotland with England chosen
    // gives the message.
    if (f.buildingDetailsShown && !f.relaxCountryCheck && f.sap992OrLaterDwelling &&
        f.postcodeCountry != Countries::id_UndefinedCountry && f.chosenCountry != f.postcodeCountry)
        return {
            M::Information(QStringLiteral("The selected \"Country\" and \"Location\" don't match."))
                .focus(QStringLiteral("LocationCB"))};
    return {};
}
