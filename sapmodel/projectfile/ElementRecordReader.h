#pragma once

#include <memory>

class ProjectFileReader;
class TBuilding;
class TGlassElementOld;
class TGlassElementV98;

// Readers of the fabric element and opening records inside the dwelling sections of the project
// file, of the file's version.
//
// A record that cannot be read whole (the file ends inside it, or a number line holds no number)
// leaves File failed with its error code and the line; what was half read is freed, never added.
// The caller reports the error once it stops reading.

// Which opening records follow an element record: those of the SAP 2005 and SAP 2009/2012
// dwellings, or those of the SAP 9.70 dwelling.
enum class OpeningRecords { Sap2005, Sap970 };

// Reads one element record with its opening records and adds the element to the dwelling's
// ElementCollection under ElementSortKey (creating the list, sorted with duplicates accepted,
// when the dwelling has none yet); each opening goes into the element's glazing list under
// GlassElementSortKey and belongs to the dwelling from then on; openings of one key keep their
// order in the file. The element takes the
// dwelling's ElementAreasAreGross, and a new GUID when the record has none. The list files the
// element before those of an equal key it holds already, so elements of one key read one by
// one come out in the opposite order: a dwelling's elements are read with ReadElementRecords.
// True when the records were read whole.
bool ReadElementRecord(ProjectFileReader& File, TBuilding& Dwelling, OpeningRecords Openings);

// Reads the element count and that many element records (ReadElementRecord); elements of one
// key keep their order in the file. The elements read whole before a record that is not are
// added all the same. True when all were read whole.
bool ReadElementRecords(ProjectFileReader& File, TBuilding& Dwelling, OpeningRecords Openings);

// Reads one SAP 2005 opening record. Null when it could not be read whole, and also when its
// glazing type lies outside 0 to 22: such a record is read and dropped (File not failed). A
// solid door gets the undefined glazing type; a height and width that are not 0 and do not
// make the area (within 0.005 m2) become 1000 mm and the area x 1000 mm.
std::unique_ptr<TGlassElementV98> ReadGlassElementV98Record(ProjectFileReader& File);

// Reads one SAP 9.70 opening record; null when it could not be read whole. A solid door gets
// the undefined glazing type. The description is kept whole, however long.
std::unique_ptr<TGlassElementOld> ReadGlassElementOldRecord(ProjectFileReader& File);
