#pragma once

#include <QString>

class TBuilding;
class TUvalueAndSAPProject;

// The project manager's copies of a dwelling into another SAP generation and of one dwelling's
// details into the other dwellings of its generation, without the window: the window's commands
// (TCalvixMainFormSapEditing.cpp) show the messages and rebuild the tree.

// The five copies into another generation.
enum class GenerationCopy {
    V970ToV980, // "Copy selected SAP V9.70 2001 dwelling to a V9.80 2005 dwelling"
    V98xToV990, // "Copy selected SAP V9.8x 2005 dwelling to a V9.90 2009 dwelling"
    V990ToV992, // "Copy selected SAP V9.90 2009 dwelling to a V9.92 2012 dwelling"
    V990ToV98x, // "Copy selected SAP V9.90 2009 dwelling to a V9.8x 2005 dwelling"
    V992ToV990, // "Copy selected SAP V9.92 2012 dwelling to a V9.90 2009 dwelling"
};

// What a copy did: the refusal to show (information, OK), or the new dwelling's name.
struct GenerationCopyResult {
    QString Refusal;
    QString Name;
    bool made() const { return Refusal.isEmpty(); }
};

// Copies Source, the building of the project tree's selected node, into a new dwelling of the
// copy's target class for the actual calculation kind, named the source's description followed
// by the copy's suffix, and adds it to the project's buildings. Nothing selected (NodeSelected
// false): "Select a dwelling to copy."; a source of the wrong kind (none for another object)
// gets the copy's message; nothing is made then. The SAP 9.70 copy's name is made free of the
// project's U-value constructions by appending 1, 2, 3 ... . As the project holds one building of a
// name, a name a building already has is made free the same way by every copy (a second copy of a
// dwelling would otherwise be dropped). The source is not changed; the project is marked changed.
GenerationCopyResult CopyToGeneration(TUvalueAndSAPProject& Project, TBuilding* Source,
                                      GenerationCopy Copy, bool NodeSelected = true);

// The question of the details copy from Source: "Are you sure you want to copy the space &&
// water heating water details from "%s" to all the other 9.90 dwellings in this project?" (9.81
// for a SAP 2005 source).
QString CopyDetailsQuestion(const TBuilding& Source);
// Copies everything but the project information (Clone without FullClone) from Source, a SAP
// 2005 or SAP 2009/2012 dwelling, into every other building of the project of Source's building
// type whose description differs from Source's; each is marked for recalculation. The number of
// dwellings changed.
int CopyDetailsToOtherDwellings(TUvalueAndSAPProject& Project, TBuilding& Source);
