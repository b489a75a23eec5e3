#pragma once

#include "core/seams/CloseCheckMessage.h"
#include "core/text/StringList.h"

#include <QString>
#include <QStringList>
#include <functional>

class TLayer;
class TListOfLayers;

// The layer wizard walks the variable layer lists of a template one page per list: the user
// picks one alternative and one thickness on each, going forward and back. These are its
// rules, without widgets.

// One page of the wizard: the list's number (from 1) and the number of lists, the list's name,
// and the choice the page ends with (the chosen row's layer text and thickness text). The rest
// is what the exclusion rule reads: the project's layer lists, and the names of the lists before
// this one with the layer text chosen on each, in order.
struct LayerWizardStep {
    int Layer = 0;
    int Total = 0;
    QString ListName;
    QString Product;
    QString Thickness;
    const StringList<TListOfLayers>* LayerLists = nullptr;
    QStringList EarlierListNames;
    QStringList EarlierProducts;
};
// How a page was left: "Next layer ->", "<- Previous layer" or Cancel.
enum class LayerWizardButton { Next, Previous, Cancel };

// The walk over the lists named: a page per list, from the first. Next stores the page's choice
// and goes on, Previous stores it and goes back one (never before the first), Cancel stops.
// True when the walk ended with Next on the last list. Products and Thicknesses hold one entry
// per list (filled up with "" and "0.0").
bool WalkLayerWizard(const StringList<TListOfLayers>& LayerLists, const QStringList& ListNames,
                     QStringList& Products, QStringList& Thicknesses,
                     const std::function<LayerWizardButton(LayerWizardStep&)>& ShowPage);

// How the layers' exclusion lists name an alternative: "%s|%s|%0.1f" of the list's description,
// the layer's name and its thickness in mm.
QString LayerExclusionKey(const QString& ListDescription, const TLayer& Layer);

// The page's rows of List, "%d|%s" of the alternative's index in the list and its name with its
// thickness or thicknesses (LayerNameWithThickness), in list order, leaving out each alternative
// whose key is in the exclusion list of the layer chosen on an earlier list (a choice that is
// not found in its list, or a list that is not found, excludes nothing).
QStringList LayerWizardRows(const TListOfLayers& List, const LayerWizardStep& Step);
// The layer text of a row: all after its first "|".
QString LayerWizardRowLayerText(const QString& Row);
// The drawn texts: a row's layer text as a product display name; a thickness as a blank, the
// trimmed text and "mm".
QString LayerWizardRowDrawnText(const QString& Row);
QString LayerWizardThicknessDrawnText(const QString& Thickness);

// The page's texts: the instruction (naming "Next layer", or "Finish" on the last list), the
// description label and the notes (the list's help, trimmed; the red light blinks while there
// are notes).
QString LayerWizardInstruction(const QString& ListDescription, int Layer, int Total);
QString LayerWizardDescription(const QString& ListDescription);
QString LayerWizardNotes(const TListOfLayers& List);

// The thicknesses offered for an alternative: its list of thicknesses, else its own thickness
// text. With a single one, that one is chosen and the choice is not shown, so Next needs only
// the layer.
struct LayerWizardThicknesses {
    QStringList Rows;
    bool Shown = false;
    int Chosen = -1;
};
LayerWizardThicknesses LayerWizardThicknessesOf(const TLayer& Layer);

// The close checks of Next: a layer chosen, then a thickness; none in the automation run mode.
struct LayerWizardCloseValues {
    bool LayerChosen = false;
    bool ThicknessChosen = false;
    bool Automation = false;
};
CloseCheckMessages LayerWizardCloseChecks(const LayerWizardCloseValues& Values);

// The variable-layer list editors' rows. A thickness typed in mm becomes a row "%*.1f" of
// width 10; a text that is not a number gives the message instead. A thickness row is drawn
// "%0.1f". An exclusion key is drawn "%s - %s" of the list description and the product display
// name of the layer name, with " (%smm)" of its thickness unless that is "0.0".
struct LayerThicknessEntry {
    QString Row;
    QString Message; // empty when the text is a number
};
LayerThicknessEntry LayerThicknessEntryOf(const QString& Typed);
QString LayerThicknessRowDrawnText(const QString& Row);
QString ExclusionKeyDrawnText(const QString& Key);
