#pragma once

#include "printing/sapreport/SapReportTypes.h"
#include "sapmodel/SapEnumerations.h"

#include <QString>
#include <QStringList>
#include <initializer_list>
#include <span>
#include <utility>
#include <vector>

class TElement;
class TDwelling;
class TGlassElementOld;
class TGlassElementV98;
class TSAP_V98_Dwelling;

// What the sections of the SAP 2005 worksheet share. The same routines print the SAP rating
// (SAPWorksheetKind 2), TER (1) and DER (0) worksheets from the stored results of the selected
// dwelling and its sub-dwellings; they compute nothing but the few products a row names. Each
// row is a label at column 0, a text at column 1, values c2 to c4 at columns 2 to 4 (a number
// right-aligned 0.5 inch right of its column) and the box "(n)" 0.75 inch right of column 4.
//
// A section routine reads:
//     const V98SectionStart start = StartV98Section(WorksheetDwellingRule::Exchanged);
//     if (start.Dwelling == nullptr)
//         return start.Answer;
//     PrintWorksheetHeading(...);  rows ...
//     return EndV98Section();

// Which dwelling a section shows for a worksheet kind. Direct: the ratings sub-dwelling in the
// rating worksheet, the target in the TER worksheet, the dwelling itself in the DER worksheet.
// Exchanged: the rating and DER worksheets swap theirs (the rating worksheet then shows the
// dwelling itself), except for a dwelling in Scotland, which keeps the direct rule.
enum class WorksheetDwellingRule { Direct, Exchanged };

// The calculation kind (0 the dwelling, 1 target, 2 ratings) of the rule for the worksheet kind.
int V98WorksheetDwellingKind(WorksheetDwellingRule Rule, int WorksheetKind, bool InScotland);
// Whether the selected dwelling is in Scotland (looked up without a message).
bool V98SelectedDwellingInScotland();
// The dwelling of the rule for the current worksheet kind; none (its look-up has shown its
// message) when the selected dwelling has no such sub-dwelling.
const TSAP_V98_Dwelling* V98WorksheetDwelling(WorksheetDwellingRule Rule);

// The start of most sections: the base font and left alignment; for a section that begins a
// page (BeginsPage), the answer "page full" when it is neither first on its page nor drawn for
// the section preview; then the dwelling of the rule, or, when there is none, the answer
// "complete" with nothing drawn.
struct V98SectionStart {
    const TSAP_V98_Dwelling* Dwelling = nullptr;
    SectionResult Answer = SectionResult::Complete; // when there is no dwelling to draw
};
V98SectionStart StartV98Section(WorksheetDwellingRule Rule, bool BeginsPage = false);
// The close of most sections: one blank line, then complete while the print line is above the
// page's bottom limit or the section was first on its page.
SectionResult EndV98Section();

// A worksheet row; rows with no text at all print nothing.
struct V98Row {
    QString Text;
    QString Column1;
    QString C2;
    QString C3;
    QString C4;
    QString Ref;
    bool operator==(const V98Row&) const = default;
};
void PrintV98Row(const V98Row& Row);
void PrintV98Rows(std::span<const V98Row> Rows);
// A row whose text is word-wrapped within its column (the opening rows), the print line below
// the lower of the text and the values. Its values print in the base font, as those of the
// other rows with a text.
void PrintV98WrappedRow(const V98Row& Row);
// A column title row: the texts in c2 to c4, in bold.
void PrintV98ColumnTitles(const QString& C2, const QString& C3, const QString& C4);

// The label entry of the floor-infiltration row of both generations' ventilation sections: an
// unsealed or a sealed suspended timber floor, or a floor type not given, labelled as such.
int WorksheetFloorTypeLabel(FloorTypes FloorType);
// The line naming the ventilation of both generations' ventilation sections ("Ventilation :
// natural ventilation, intermittent extract fans"); a type not given is labelled as such.
QString WorksheetVentilationText(BuildingVentilationsV98 VentType);
// The name of solar water heating row Hn (1 to 17) of both generations' water heating sections;
// empty for H12 and H13, which have none of their own, and for any other n.
QString SolarWaterHeatingRowName(int H);

// A value with the decimals ("%0.2f" by default), and worksheet box n of a dwelling so.
QString V98Number(double Value, int Decimals = 2);
QString V98BoxText(const TSAP_V98_Dwelling& Dwelling, int Box, int Decimals = 2);

// ---- Rows shared by the energy, cost, emission and primary energy sections ----
// The energy-saving technology: "New energy-saving technology : description", and its
// "Energy saved (fuel):" and "Energy used (fuel):" after Indent, each fuel named by its place in
// the fuel table, as the technology's emissions are worked out.
QString V98NewTechnologyText(const TSAP_V98_Dwelling& Dwelling);
QString V98EnergySavedText(const TSAP_V98_Dwelling& Dwelling, const QString& Indent);
QString V98EnergyUsedText(const TSAP_V98_Dwelling& Dwelling, const QString& Indent);
// Whether a SAP 9.81 dwelling has wind turbines, whose rows the worksheet prints.
bool V98HasWindTurbines(const TSAP_V98_Dwelling& Dwelling);

// ---- The openings of the heat-loss, solar-gain and lighting lists ----
// An opening that loses heat (U x area not 0; SAP 2005 asks for the effective value), with the
// indexes that name its row.
template <class OpeningType> struct WorksheetOpeningOf {
    int Kind;         // WindowRooflightDoorElements, 1 to 6
    int GlassType;    // GlassElementTypesNew, 0 to 22
    int ElementIndex; // in the dwelling's element list, from 0
    int OpeningIndex; // in the element's glazing list, from 0
    const TElement* Element;
    const OpeningType* Opening;
};
using V98WorksheetOpening = WorksheetOpeningOf<TGlassElementV98>;
using V97WorksheetOpening = WorksheetOpeningOf<TGlassElementOld>;
// The openings in the worksheet's order: by opening kind, then glazing type, then element and
// opening in list order. The SAP 9.70 list is of the openings of a SAP 9.70 dwelling.
std::vector<V98WorksheetOpening> V98WorksheetOpenings(const TSAP_V98_Dwelling& Dwelling);
std::vector<V97WorksheetOpening> V97WorksheetOpenings(const TDwelling& Dwelling);
// The identity of an opening's row in a list of the current worksheet kind ("a|kind|type|e|o|k").
QString V98OpeningIdentity(const V98WorksheetOpening& Opening);
// The opening's name: its kind, " - ", its glazing and its compass point in parentheses.
QString V98OpeningText(const TSAP_V98_Dwelling& Dwelling, const TGlassElementV98& Opening);
// A description under a row, word-wrapped from 0.1 inch right of column 0 in a box as wide as
// column 2's position; the print line moves below it. Nothing for an empty text.
void PrintV98Description(const QString& Description);

// ---- Sections that run over pages below other sections ----
// Columns 1 and 2 stand 2 and 0.25 inch further right for the opening lists' wider texts while
// the object lives.
class V98WiderColumns {
public:
    V98WiderColumns();
    ~V98WiderColumns();
    V98WiderColumns(const V98WiderColumns&) = delete;
    V98WiderColumns& operator=(const V98WiderColumns&) = delete;

private:
    double m_x1 = 0;
    double m_x2 = 0;
};
// The page on which the dry run placed the row of the identity in Keys (0: not placed).
int V98PlacedPage(const QStringList& Keys, const QString& Identity);
// Whether the page being laid out draws a section that answers "page full": the page routine
// moves such a section to the next page, and draws it here only when it is the first on the
// page or follows the page's only section (as the SAP 2005 or, with Sap2012Dispatcher, the SAP
// 2009/2012 dispatcher lists the sections that do).
bool V98PageDrawsSection(const SAPPageContext& Context, bool FirstOnPage,
                         bool Sap2012Dispatcher = false);
// The keys the dry run records in one call of a section, in the key lists given, taken back when
// the page will not draw the section: its rows are then laid out again on the next page instead
// of being lost.
class V98RecordedKeys {
public:
    V98RecordedKeys(std::initializer_list<QStringList*> Lists);
    void takeBack() const;

private:
    std::vector<std::pair<QStringList*, qsizetype>> m_sizes;
};
