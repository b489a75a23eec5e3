#pragma once

class ProjectFileWriter;
class TBuilding;
class TElement;
class TGlassElementOld;
class TGlassElementV98;

// Writers of the fabric element and opening records of the dwelling sections of the project
// file, in the current format version.

// One element with the records of the openings in its glazing list, each by its own class. The
// U-value written is getUvalue (0 for the kinds that lose no heat).
void WriteElementRecord(ProjectFileWriter& File, const TElement& Element);

// The number of the dwelling's elements and their records, in the order of its element list.
void WriteElementRecords(ProjectFileWriter& File, const TBuilding& Dwelling);

// One opening of a SAP 2005 or SAP 2009/2012 dwelling. The gap's own text is written only for
// an "other" gap.
void WriteGlassElementV98Record(ProjectFileWriter& File, const TGlassElementV98& Opening);

// One opening of a SAP 9.70 dwelling.
void WriteGlassElementOldRecord(ProjectFileWriter& File, const TGlassElementOld& Opening);
