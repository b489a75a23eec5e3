#pragma once

#include "core/seams/CloseCheckMessage.h"
#include "uvalue/model/UvalueTypes.h"

#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

class TConstruction;

// The rules of the construction dialog as plain functions: the fixed lists,
// what the element type shows, the surface resistance table, the loft space
// layer an element type needs, the fixing system boxes, the candidate layers
// and the close checks. They open no window; TzEditConstructionDlg calls them.

// ---- Fixed lists (rows "code|name") ----
const QStringList& ElementTypeRows();
const QStringList& LoftHatchRows();
const QStringList& RoofConstructionRows();
// The name a code-and-name row shows: the name after "|", with " (legacy)"
// behind it for code 4.
QString CodedRowShownText(const QString& Row);

// ---- Element type ----
// What the element rule shows for an element code.
struct ElementTypeShows {
    bool windposts = false;        // WindpostsCB (code 2)
    bool roofConstruction = false; // RoofConstructionCB (code 10)
    bool loftHatch = false;        // LoftHatchInsulationCB (codes 4 and 10)
    bool inverted = false;         // InvertedFlatRoofCB (code 1)
    bool bracketSystems = false;   // RainscreenCladdingCB (codes 2 and 3)
    bool roofPitch = false;        // RoofPitchEC (codes 4 and 11)
    bool operator==(const ElementTypeShows&) const = default;
};
ElementTypeShows ElementTypeRule(int ElementCode);
// Floors other than ground floors, ground floors and basements: the surface
// group named External carries the caption "Internal Surface" and the other
// "External Surface".
bool FloorLikeElement(int ElementCode);
// The inward surface boxes are shown for Australia, New Zealand and the
// Middle East.
bool InwardSurfaceBoxesShown(UValueRegions Region);

// ---- Surface resistance table (m²K/W) ----
enum class HeatFlowClass { Upward, Horizontal, SuspendedFloor, Downward };
// Upward for 1, 4, 5, 10 and 11; horizontal for 2 and 8; suspended floor
// for 6; downward for any other code.
HeatFlowClass HeatFlowOfElement(int ElementCode);
// The table's row is SurfaceResistanceRegionIndex (uvalue/texts/UvalueVocabulary.h):
// 2 for Australia and the Middle East, 3 for New Zealand, 1 otherwise.
// The four values of one side pair, as the boxes show them.
struct SurfaceResistanceValues {
    double internalOutward = 0; // Rsi
    double internalInward = 0;  // Rsi inward
    double externalOutward = 0; // Rse (Rsi with a well-ventilated cavity)
    double externalInward = 0;  // Rse inward (Rsi inward with one)
    bool operator==(const SurfaceResistanceValues&) const = default;
};
// Internal and External are the emissivities of the internal and the
// external side; a well-ventilated cavity layer gives the external side the
// internal table's values for its emissivity.
SurfaceResistanceValues TableSurfaceResistances(UValueRegions Region, HeatFlowClass Direction,
                                                Emmissivitys Internal, Emmissivitys External,
                                                bool WellVentilatedCavity);

// ---- Loft space layer of an element type ----
struct LoftSpaceLayerSpec {
    QString name;
    double resistance = 0;
    bool operator==(const LoftSpaceLayerSpec&) const = default;
};
// The loft space layer a new element code (4, 10, 11) needs; none for the
// others. For code 10 the roof construction names it.
std::optional<LoftSpaceLayerSpec> LoftSpaceLayerFor(int ElementCode, int RoofConstruction);
bool HasLoftSpaceLayer(int ElementCode);
// Where the new loft space layer goes: n + 1, n the number in the first
// column of the main window's layer grid at row 1 for code 10, at the grid's
// current row for codes 4 and 11 (row 1 when the current row is below 1 or
// not below LayerCount). FirstColumn holds the grid's column 0 by row (row
// 0 the heading); a missing or unreadable cell reads 0.
int LoftSpaceLayerIndex(int ElementCode, const QStringList& FirstColumn, int CurrentRow,
                        int LayerCount);

// ---- Fixing systems of the bracket systems ----
struct FixingSystemShows {
    bool xOrL = false;
    bool nOrA = false;
    bool psi = false;
    QString xOrLLabel, xOrLUnit, nOrALabel, nOrAUnit;
    bool operator==(const FixingSystemShows&) const = default;
};
// System 0 None, 1 Bracket, 2 Rail.
FixingSystemShows FixingSystemRule(int System);

// ---- Candidate layers ----
// Rows "index|name" of the interior layers of type Normal, Composite or
// Fixed Vapour Resistance, in list order; with WithoutOwnFasteners only the
// layers that carry no fastener correction of their own.
QStringList CandidateLayerRows(const TConstruction& Construction, bool WithoutOwnFasteners);

// ---- Report notes ----
// Stored notes hold "|" for each line break.
QString NotesForMemo(const QString& Stored);
QString NotesForStore(const QString& Memo);
// The phrase combo's text of a phrase: its line breaks shown as blanks.
QString PhraseShownText(const QString& Phrase);
// Choosing a phrase: with text in the memo and Add, the trimmed text, two
// line breaks and the phrase; else the phrase alone.
QString MemoWithPhrase(const QString& Memo, const QString& Phrase, bool Add);
inline const QString kAddPhraseQuestion =
    QStringLiteral("Do you want to add this phrase to the existing text? Press \"No\" to replace "
                   "the existing text.");

// ---- Close checks ----
struct ConstructionCloseFacts {
    bool roofConstructionShown = false;
    bool roofConstructionChosen = false;
    bool sciP312 = false;
    bool railLayerChosen = false;
    bool compressed = false;
    bool secondLayerChosen = false;
    double alpha = 0;
    double fastenerLambda = 0;
    double perSquareMetre = 0;
    double crossSection = 0;
    int elementCode = 0;
    bool inverted = false;
    bool anyXpsLayerChecked = false;
    double railSpacing = 0;
    double railWidth = 0;
    double railDepth = 0;
    double profileWidth = 0;
    double profileDepth = 0;
    double profileCentres = 0;
};
// Steps 1 and 2: the roof construction and the rail layer.
CloseCheckMessages ConstructionChecksBeforeReview(const ConstructionCloseFacts& Facts);
// Step 3: SCI P312 with compressed insulation and no second layer; asked
// with Yes (review: the dialog stays open) and No (go on).
bool SecondLayerReviewAsked(const ConstructionCloseFacts& Facts);
inline const QString kSecondLayerReviewQuestion =
    QStringLiteral("You have not select a \"Second insulation layer not bridged by rail\". Do you "
                   "want to review this?");
// Steps 4 to 7: the fastener values, the inverted roof's layers, each failing
// SCI P312 limit, then the sheet profile.
CloseCheckMessages ConstructionChecksAfterReview(const ConstructionCloseFacts& Facts);
