#pragma once

#include "core/CommonTypes.h"
#include "sapmodel/SapEnumerations.h"

#include <QChar>
#include <QString>

// Descriptive look-ups of dwellings, ratings, elements, glazing and orientations. Names are
// compared as written (letter case counts); an unknown name or code gives -1, 0, the empty
// text or the input, as each says.

// The years of an age band A to K in a country ("before 1900", "1983-1990", ...): England and
// Wales share a column, Scotland and Northern Ireland have their own; "Error" for any other
// band or country.
QString AgeBandToYears(QChar Band, Countries Country);

// Position 0 to 15 of Name among the dwelling types; "Park home" (the 17th) and any other name
// give -1.
int DwellingTypeIndex(const QString& Name);
// The Welsh name of a dwelling type ("Park home" included); Name itself when it is none.
QString DwellingTypeToWelsh(const QString& Name);
// The property type of a dwelling type: 1 bungalow, 2 flat, 3 maisonette, any other 0 (house).
int DwellingTypeToPropertyType(const QString& Name);
// The level of a flat or maisonette: 1 ground, 2 mid, 3 top, any other -1.
int DwellingTypeToFlatLevel(const QString& Name);
// The built form of a house or bungalow: 1 detached, 2 semi-detached, 3 end-terrace,
// 4 mid-terrace; any other -1.
int DwellingTypeToBuiltForm(const QString& Name);
// The dwelling type of a property type (0 house, 1 bungalow, 2 flat, 3 maisonette) and a built
// form (1 to 4 as DwellingTypeToBuiltForm gives them; a flat is a ground-floor flat and a
// maisonette a ground-floor maisonette whatever the built form); "Error %d %d" of the two
// numbers otherwise.
QString DwellingTypeName(int PropertyType, int BuiltForm);
// Text in upper case contains "HOUSE" or "BUNGALOW".
bool IsHouseOrBungalow(const QString& Text);

// Position 0 to 21 of Name in the alphabetical location list; -1 if none.
int SAPRegionIndex(const QString& Name);
// Position 0 to 5 of Text among "-", "Very Poor", "Poor", "Average", "Good", "Very Good"; -1 if
// none.
int EfficiencyRatingIndex(const QString& Text);
// "Compliant" for "Very Poor" and "Poor", else Text.
QString RatingTextOrCompliant(const QString& Text);
// 1 to 5 for the one- to five-star texts; -1 for any other.
int StarsTextToNumber(const QString& Text);
// 0 for "-" and for the figure dash, 1 to 5 for the star texts; -1 for any other.
int StarRatingIndex(const QString& Text);
// 1 for the name of the accreditation scheme, else 0.
int AccreditationSchemeIndex(const QString& Text);

// Likelihood of summer overheating at the threshold temperature T: 1 below 20.5 (and for
// not-a-number), 2 below 22, 3 below 23.5, else 4.
int getOverheatingLikelihood(double T);
// "Not significant" ("Not sig." when Short), "Slight", "Medium" or "High" for the likelihood at T.
QString getOverheatingLikelihoodStr(bool Short, double T);

// The report category of an element kind: "Roofs", "Walls", "Ground floors" and so on; empty for
// the kinds 4, 5 and 11 and for any kind that has none.
QString ElementKindToCategory(int Kind);
// False for the party and internal kinds 15 to 19, true otherwise.
bool ElementKindLosesHeat(int Kind);
// 7 to 10 give 1 (roof), 12 gives 2 (wall), 13 gives 3 (ground floor), any other unchanged.
int ElementKindToBasicKind(int Kind);
// The element kind of rows 1 to 9 of the elemental U-value compliance table; -1 for any other.
int ComplianceRowElementKind(int Row);

// The glazing type and opening kind of a glazing code 1 to 13 of the old single-dwelling SAP
// file (LowESoft: the file's soft-coat low-E switch); undefined type and kind for any other.
void ConvertOldGlazingType(int Code, bool LowESoft, GlassElementTypesNew& GlassType,
                           WindowRooflightDoorElements& OpeningKind);

// North to north-west give 0, 45, ... 315 degrees; east/west 90; undefined and horizontal 0.
int OrientationToAzimuth(Orientations Orientation);
// The compass orientation of a side (Relative; its front is the direction of Front): with both
// in front..front-left and north..north-west, Front turned clockwise by Relative; otherwise
// horizontal for the top when Front is not east/west, else east/west.
Orientations CompassOrientation(NewBuildingOrientations Relative, Orientations Front);
// The last side front..front-left whose compass orientation with Front is Compass; undefined
// when none.
NewBuildingOrientations RelativeOrientation(Orientations Compass, Orientations Front);

// The message about a product's status in the product database (1 illustrative, 2 under
// investigation, 3 not valid, 4 methodology under review, named by the table key).
QString ProductStatusMessage(int Status, const QString& TableKey);
