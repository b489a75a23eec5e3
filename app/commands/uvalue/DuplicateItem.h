#pragma once

#include "sapmodel/project/ProjectFinders.h"

class TUvalueAndSAPProject;

// The most U-value constructions and buildings a project holds.
constexpr int MaxDuplicatedItems = 200;

// "Duplicate item" of the project tree on the selected object: a U-value construction is
// cloned under a name asked for until it is free, a SAP 9.70, 2005 or 2009/2012 building under
// a name asked for until it is not empty; the copy is appended to its list. The refusals
// (nothing selected, the project, the limits of 200) are information boxes. True when the tree
// is to be rebuilt and the project marked changed: after the question, also when it was
// cancelled or the building is of a kind that is not duplicated (a multiple dwelling).
bool DuplicateProjectItem(TUvalueAndSAPProject& Project, const ProjectObject& Selected);
