#pragma once

class TSAP_V98_Dwelling;

// Whether the project information of a SAP 2005 or later dwelling (the main window passes the
// selected one) is complete enough to produce an EPC. True at once while messages are suppressed,
// for no dwelling, and for a dwelling whose SAP_981 flag is not set. Otherwise every failed check
// shows its message, so the user sees every problem: the related party disclosure (CheckDisclosure
// set: its leading code not positive, or no external definitions revision read), the UPRN
// (CheckUPRN set), the wind turbine terrain type, the building type, the location and the
// project type; last, a location that does not lie in the country fails whatever went before.
// Callers run LoadXMLRelatedPartyDisclosure first.
bool CheckEPCProjectInformation(const TSAP_V98_Dwelling* Dwelling, bool CheckUPRN,
                                bool CheckDisclosure);
