#pragma once

// The catalogue of U-value and SAP templates: what the template projects (".CXT" files of the
// user data folder) offer to start a new calculation from. The main window's project-manager
// panel and the "New" dialog show it in the same three combo boxes, filled by the same routine:
//
// - the hidden "all templates" box holds every catalogue line,
// - "Category" holds one entry per template file (its project description),
// - "Templates" holds the lines of the chosen category.
//
// A catalogue line has seven "|"-separated fields:
//   1  empty
//   2  the construction's element type name (empty for a dwelling)
//   3  "<project description> - <construction name>", or the dwelling's description
//   4  the template file's full name
//   5  the index of the construction in the project's construction list, or of the dwelling in
//      its building list (from 0)
//   6  the template project's description (the category)
//   7  the kind: "1" a U-value construction, "2" a SAP dwelling
// so every line begins with "|". Both lists are kept in the order of the program's sorted
// lists (letter case ignored); a leading "$" is not shown but counts for the order.

#include "uvalue/model/UvalueTypes.h"
#include "uvalue/texts/UvalueElementNames.h"

#include <QString>
#include <QStringList>
#include <QStringView>
#include <array>

class QComboBox;
class TUvalueAndSAPProject;

// The kinds of field 7.
enum class TemplateKind : int { Construction = 1, Dwelling = 2 };

// The catalogue's two lists, each sorted.
struct TemplateCatalogue {
    QStringList Lines;
    QStringList Categories;
    bool operator==(const TemplateCatalogue&) const = default;
};

// Field 1 to 7 of a catalogue line; empty when the line has fewer fields.
QString TemplateLineField(const QString& Line, int Field);

// The lines a template project read from File offers, in list order: a kind-1 line for each
// construction, a kind-2 line for each SAP 2005 or SAP 2009/2012 dwelling (SAP 9.70 dwellings,
// non-dwellings and multiple-dwelling groups give none).
QStringList TemplateLinesOfProject(const TUvalueAndSAPProject& Project, const QString& File);

// Reads every "*.CXT" file of Folder (the extension in any case; sub-folders are not searched),
// each into a project of its own beside the open one, which stays untouched, as is the layer
// clipboard: the project's description joins the categories, each of its constructions gives a
// kind-1 line and each SAP 2005 or SAP 2009/2012 dwelling a kind-2 line (other buildings none).
// A file that cannot be read whole gives nothing; the reader's messages go to the log, not to
// the person, and the next file is read. An empty or missing folder gives empty lists. While a
// Qt application runs, pending paint and timer events are handled between the files (not the
// person's input, so nothing can start while the catalogue is half built).
TemplateCatalogue ReadTemplateCatalogue(const QString& Folder);

// The lines whose field 6 equals the category exactly, in the lines' order.
QStringList TemplatesOfCategory(const QStringList& Lines, const QString& Category);

// The text a box shows for an entry: the whole entry (a category) or field 3 of a line (a
// template), without a leading "$".
QString ShownCategoryText(const QString& Entry);
QString ShownTemplateText(const QString& Line);

// Builds the catalogue of the user data folder (gCore.GlobalUserDataFolder) into the hidden box
// of every line and the "Category" box, both emptied first and filled in sorted order; no
// category is chosen afterwards. The main window's boxes and the "New" dialog's are filled so.
void FillUvalueTemplateLists(QComboBox& AllTemplatesCB, QComboBox& UvalueTemplatesMakersCB);

// The category change: "Templates" is emptied and gets the lines of the hidden box whose
// category is the "Category" box's current text; no template is chosen afterwards.
void ShowTemplatesOfCategory(const QComboBox& AllTemplatesCB,
                             const QComboBox& UvalueTemplatesMakersCB,
                             QComboBox& UvalueTemplatesCB);
