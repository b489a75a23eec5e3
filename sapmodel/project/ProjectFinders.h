#pragma once

#include "sapmodel/SapEnumerations.h"

#include <QDate>
#include <QString>

#include <variant>

class TBuilding;
class TConstruction;
class TDwelling;
class TMultipleDwelling;
class TPsivalueCalculation;
class TSAP_V98_Dwelling;
class TSAP_V99_Dwelling;
class TUvalueAndSAPProject;
class TWaterCalculation;

// The object of a node of the project tree: the project itself, a building, a U-value
// construction, a water calculation or a psi-value calculation; monostate for none.
using ProjectObject = std::variant<std::monostate, TUvalueAndSAPProject*, TBuilding*,
                                   TConstruction*, TWaterCalculation*, TPsivalueCalculation*>;

// The object at an absolute tree index of GlobalProject: 0 the project; from 1 on its buildings,
// then its U-value constructions, water calculations and psi-value calculations, each in its
// list's order; none past the end (or below 0).
ProjectObject ProjectObjectByTreeIndex(int Index);
// The same of a given project.
ProjectObject ProjectObjectByTreeIndex(TUvalueAndSAPProject& Project, int Index);

// ---- Finders of the object selected in the project tree (ProjectTreeSelection.h) ----
// Each returns none when the selected object is not of its kind. Unless a finder says otherwise,
// it then shows its error box, but only while a node is selected and messages are not
// suppressed (GlobalSuppressMessages): with nothing selected it returns none silently.

// A SAP 9.70, SAP 2005 (SAP 2009/2012 included) dwelling or a multiple-dwelling group;
// "Error finding building.".
TBuilding* SelectedBuilding();
// A SAP 9.70 dwelling; "Error finding dwelling.".
TDwelling* SelectedDwelling();
// A SAP 2005 dwelling that is not a SAP 2009/2012 one: kind 1 gives its target dwelling, kind 2
// its ratings dwelling, any other kind the dwelling itself; "Error finding SAP Version 9.8
// dwelling.".
TSAP_V98_Dwelling* SelectedV98Dwelling(int CalculationKind);
// A SAP 2009/2012 dwelling (kind 0, or any kind above 10), or its notional sub-dwelling of kind 1
// to 10; "Error finding SAP Version 9.9 dwelling.".
TSAP_V99_Dwelling* SelectedV99Dwelling(int CalculationKind);
// SelectedV98Dwelling of the kind, else SelectedV99Dwelling of the kind, with the messages
// suppressed while it searches (the switch is as it was afterwards). Never shows a message.
TSAP_V98_Dwelling* SelectedSAPDwelling(int CalculationKind);
// A multiple-dwelling group; "Error finding multiple dwelling.".
TMultipleDwelling* SelectedMultipleDwelling();
// The selected water or psi-value calculation; none otherwise, silently.
TWaterCalculation* SelectedWaterCalculation();
TPsivalueCalculation* SelectedPsivalueCalculation();

// The same searches giving the building base: the dwelling SelectedV98Dwelling,
// SelectedV99Dwelling and SelectedSAPDwelling find, for code that reads only TBuilding's fields
// and hooks. Same messages.
TBuilding* SelectedV98DwellingBuilding(int CalculationKind);
TBuilding* SelectedV99DwellingBuilding(int CalculationKind);
TBuilding* SelectedSAPDwellingBuilding(int CalculationKind);

// The SAP version (getSAPVersion) of SelectedSAPDwelling(0); -1 when none.
int SelectedSAPDwellingVersion();
// 970 when the selected building is a SAP 9.70 dwelling, else SelectedSAPDwellingVersion; the
// searches run with the messages suppressed, the switch as it was afterwards.
int CurrentSAPVersion();

// For dialogs that have only the selection: the front orientation (BuildingFaces) of
// SelectedSAPDwelling(0), undefined when none; the country of SelectedBuilding (with its
// message), undefined when none.
Orientations SelectedDwellingFrontOrientation();
Countries SelectedBuildingCountry();

// The date of the SAP 2012 product characteristics database when SelectedSAPDwellingVersion is
// 992, else that of the earlier database (as the database loader set them); the text is the date
// in the short form "dd/mm/yyyy" (empty when the loader has not set it).
QDate ProductDatabaseDate();
QString ProductDatabaseDateStr();
