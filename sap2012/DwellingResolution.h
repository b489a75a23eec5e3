#pragma once

class TSAP_V99_Dwelling;

// The dwellings a worksheet run of a SAP 2009/2012 dwelling works with, found from that dwelling
// itself, never from the project tree's selection: engine code calls these where the dialogs and
// reports would ask for the selected dwelling.

// The actual dwelling: the kind-0 dwelling reached by following the parent links from Dwelling
// (Dwelling itself when it is of kind 0); the last dwelling of the chain when the chain reaches
// no kind-0 dwelling.
TSAP_V99_Dwelling& ActualDwellingOf(TSAP_V99_Dwelling& Dwelling);

// The dwelling that holds main system 2 for a run of Dwelling: a kind-4 dwelling is its own;
// otherwise the kind-4 sub-dwelling of the nearest kind-0 or kind-5 dwelling of the parent chain
// (Dwelling included). None when the chain has no such dwelling.
TSAP_V99_Dwelling* SecondMainHeatingDwellingOf(TSAP_V99_Dwelling& Dwelling);
