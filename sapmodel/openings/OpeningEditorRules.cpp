/*
 * Works out what the opening editors list, propose and refuse, from plain values and without
 * keeping state. For the default U-value, the checked gap button goes through DefaultUvalueAirGap,
 * and the resulting gap goes into DefaultOpeningUvalue, which asks IndicativeWindowUvalue unless a
 * choice rules out a default. Both close checks run the shared OpeningListChecks first and then
 * their own tests, stopping at the first failure. The order of the tests therefore decides which
 * message the user sees.
 */
#include "sapmodel/openings/OpeningEditorRules.h"

#include "sapmodel/TBuilding.h"
#include "sapmodel/formulas/GlazingFormulas.h"
#include "sapmodel/openings/GlazingTables.h"
#include "sapmodel/texts/SapFabricLists.h"

namespace {

QString ElementListName(const TElement& Element) {
    QString name = Element.getElementName();
    if (!Element.Description.isEmpty())
        name += QStringLiteral(", ") + Element.Description;
    return name;
}

// Filters the elements for OpeningWithinItems. A kind without a case here falls to the default and
// gets an empty list, so a new opening kind must be added to one of the groups.
bool OpeningCanLieIn(WindowRooflightDoorElements Kind, ElementTypes Type) {
    switch (Kind) {
    case WindowRooflightDoorElements::id_Window:
    case WindowRooflightDoorElements::id_SolidDoor:
    case WindowRooflightDoorElements::id_HalfGlazedDoor:
    case WindowRooflightDoorElements::id_FullGlazedDoor:
        return Type == ElementTypes::id_ExposedWall;
    case WindowRooflightDoorElements::id_RLightDblUnder70:
    case WindowRooflightDoorElements::id_RLightDblOver70:
        return Type == ElementTypes::id_PitchedRoofsInsuBetweenJoist ||
               Type == ElementTypes::id_Skillingzz || Type == ElementTypes::id_FlatRoofz ||
               Type == ElementTypes::id_PitchedRoofsIntegratedInsulation ||
               Type == ElementTypes::id_PitchedRoofsInsuBetweenRafters;
    default:
        return false;
    }
}

// Wraps one message as a list, since the callers take a non-empty list as failure and an empty one
// as success.
CloseCheckMessages FirstFailure(const CloseCheckMessage& Message) {
    return {Message};
}

// The first four checks of both opening editors: element, opening type, glazing, air gap.
CloseCheckMessages OpeningListChecks(bool ElementChosen, bool KindChosen, bool GlazingShown,
                                     bool GlazingChosen, bool AirGapShown, bool AirGapChosen) {
    using Message = CloseCheckMessage;
    if (!ElementChosen)
        return FirstFailure(Message::Information(QStringLiteral("Select an \"Opening within\""))
                                .focus(QStringLiteral("BelongsToCB"))
                                .droppingDown());
    if (!KindChosen)
        return FirstFailure(Message::Information(QStringLiteral("Select an \"Opening type\"."))
                                .focus(QStringLiteral("GlazingElementTypeCB"))
                                .droppingDown());
    // A choice is demanded only while its control is shown; otherwise the user would be asked for
    // something that cannot be picked.
    if (GlazingShown && !GlazingChosen)
        return FirstFailure(Message::Information(QStringLiteral("Select a \"Glazing\"."))
                                .focus(QStringLiteral("GlazingTypeCB"))
                                .droppingDown());
    // The gap check also needs the glazing to be shown: with the glazing hidden, a visible gap
    // choice may stay open.
    if (AirGapShown && !AirGapChosen && GlazingShown)
        return FirstFailure(Message::Information(QStringLiteral("Select double-glazing air gap.")));
    return {};
}

} // namespace

QStringList OpeningWithinItems(const TBuilding& Building, WindowRooflightDoorElements Kind) {
    QStringList items;
    if (!Building.ElementCollection)
        return items;
    const ElementList& elements = *Building.ElementCollection;
    // The number before the bar is the position in ElementCollection, not in the returned list. If
    // only elements 0 and 3 fit, the items begin with "0|" and "3|", so the caller can find the
    // element despite the gaps.
    for (int i = 0; i < elements.count(); ++i)
        if (const TElement* element = elements.object(i);
            element != nullptr && OpeningCanLieIn(Kind, element->ElementType))
            items << QStringLiteral("%1|%2").arg(i).arg(ElementListName(*element));
    return items;
}

QStringList Sap970OpeningWithinItems(const TBuilding& Building) {
    QStringList items;
    if (!Building.ElementCollection)
        return items;
    const ElementList& elements = *Building.ElementCollection;
    // These items carry no position. A row number equals the element's position only while the
    // collection holds no null entry, because null entries are skipped.
    for (int i = 0; i < elements.count(); ++i)
        if (const TElement* element = elements.object(i))
            items << ElementListName(*element);
    return items;
}

QStringList StandardWindowSizeItems() {
    // The empty item shifts the sizes by one: item 1 is StandardWindowSizes[0].
    QStringList items{QString()};
    for (const WindowSize& size : StandardWindowSizes)
        items << QStringLiteral("%1 x %2").arg(size.Width).arg(size.Height);
    return items;
}

double WindowAreaOfSize(int mmWidth, int mmHeight) {
    // Both factors become double before the product, as an int product would overflow for large
    // sizes such as 50000 x 50000. 1200 x 1050 gives 1.26.
    return static_cast<double>(mmWidth) * static_cast<double>(mmHeight) / 1000000.0;
}

// The opening type is tested first, so 0 wins when both choices are missing, and -1 means that
// only the glazing is. Double air-filled glazing gives 0.76.
double DefaultOpeningGValue(bool OpeningTypeChosen, GlassElementTypesNew Glazing) {
    if (!OpeningTypeChosen)
        return 0;
    if (Glazing == GlassElementTypesNew::id_NewzUndefinedGlassElementType)
        return -1;
    return GlazingTypeRowOf(Glazing).SolarTransmittance;
}

// Gives the code to store, whatever the country; DefaultUvalueAirGap adds the country rule for the
// U-value lookup. The switch has no default, so a compiler can warn when a new button lacks a
// case.
GlassSpaces AirGapCodeOfButton(AirGapButton Checked) {
    switch (Checked) {
    case AirGapButton::mm6:
        return GlassSpaces::id_6mm;
    case AirGapButton::mm12:
        return GlassSpaces::id_12mm;
    case AirGapButton::mm16:
        return GlassSpaces::id_16mm;
    case AirGapButton::Other:
        return GlassSpaces::id_OtherGlassSpace;
    case AirGapButton::None:
        break;
    }
    return GlassSpaces::id_UndefinedGlasSpace;
}

// With "Other" checked in Southern Ireland the gap stays "other" and DefaultOpeningUvalue then
// returns 0. Elsewhere it becomes undefined, which DefaultOpeningUvalue lets through to the
// indicative lookup.
GlassSpaces DefaultUvalueAirGap(AirGapButton Checked, Countries Country) {
    if (Checked == AirGapButton::Other && Country != Countries::id_SoutherIreland)
        return GlassSpaces::id_UndefinedGlasSpace;
    return AirGapCodeOfButton(Checked);
}

double DefaultOpeningUvalue(WindowRooflightDoorElements Kind, GlassElementTypesNew Glazing,
                            NewSAPWindowFrames Frame, GlassSpaces Gap, Countries Country) {
    // Undefined glazing or an undefined gap does not stop here; both are passed on to
    // IndicativeWindowUvalue.
    if (Kind == WindowRooflightDoorElements::id_UndefinedWindowRooflightDoorElement ||
        Frame == NewSAPWindowFrames::id_UndefinedWindowFrame ||
        Gap == GlassSpaces::id_OtherGlassSpace)
        return 0;
    return IndicativeWindowUvalue(Kind, Glazing, Frame, Gap, Country);
}

CloseCheckMessages OpeningV98CloseChecks(const OpeningV98CloseFacts& Facts) {
    using Message = CloseCheckMessage;
    // Source holds the table value by default even before a choice, so it counts only together
    // with SourceChosen. A declared U-value brings the extra demands for a g-value and a
    // description below.
    const bool declared =
        Facts.SourceChosen &&
        (Facts.Source == SourcesOfGlassUvalue::id_ManufactureDeclaired_SourceOfGlassUvalue ||
         Facts.Source == SourcesOfGlassUvalue::id_BFRC_SourceOfGlassUvalue);
    if (CloseCheckMessages lists = OpeningListChecks(
            Facts.ElementChosen,
            Facts.Kind != WindowRooflightDoorElements::id_UndefinedWindowRooflightDoorElement,
            Facts.GlazingShown, Facts.GlazingChosen, Facts.AirGapShown, Facts.AirGapChosen);
        !lists.empty())
        return lists;
    if (!Facts.SourceChosen)
        return FirstFailure(
            Message::Information(QStringLiteral("Select a \"Source of U-value\".")));
    if (Facts.FrameShown && !Facts.FrameChosen)
        return FirstFailure(Message::Information(QStringLiteral("Select frame type.")));
    // A text that is no number reads as 0 and fails here too. The edit gets the focus only when
    // enabled, because a disabled Qt widget cannot take it.
    if (Facts.Uvalue <= 0)
        return FirstFailure(
            Message::Information(QStringLiteral("Enter a U-value for the glazing."))
                .focus(Facts.UvalueEnabled ? QStringLiteral("ElementUvalueEC") : QString()));
    if (Facts.Area <= 0)
        return FirstFailure(Message::Information(QStringLiteral("Enter an area for the glazing."))
                                .focus(QStringLiteral("ElementAreaEC")));
    if (!Facts.OrientationChosen)
        return FirstFailure(
            Message::Information(QStringLiteral("Select an \"Opening Orientation\".")));
    // Only the solid door is excused; a half glazed door with a declared U-value still needs a
    // g-value above 0. The -1 of DefaultOpeningGValue fails as well.
    if (declared && Facts.GValue <= 0 && Facts.Kind != WindowRooflightDoorElements::id_SolidDoor)
        return FirstFailure(
            Message::Information(QStringLiteral("Enter a g-window value for the glazing."))
                .focus(QStringLiteral("BFRC_GWindowEC")));
    // Trimming makes a description of spaces alone count as empty.
    if (declared && Facts.Description.trimmed().isEmpty())
        return FirstFailure(
            Message::Information(QStringLiteral("For Manufacturer and BFRC U-values, you must "
                                                "enter a description of the glazing."))
                .focus(QStringLiteral("DescriptionMemo")));
    // Zero passes as no overhang and also skips the window size tests below. A depth of 0.5 with a
    // window height of 0 passes here but fails at the height.
    if (Facts.OverhangDepth < 0)
        return FirstFailure(Message::Information(QStringLiteral("Enter an overhang depth."))
                                .focus(QStringLiteral("OverhangDepthEC")));
    if (Facts.OverhangWidth < 0)
        return FirstFailure(Message::Information(QStringLiteral("Enter an overhang width."))
                                .focus(QStringLiteral("OverhangWidthEC")));
    if (Facts.OverhangDepth > 0 && Facts.WindowHeight <= 0)
        return FirstFailure(Message::Information(QStringLiteral("Enter a window height."))
                                .focus(QStringLiteral("WindowHeightEC")));
    if (Facts.OverhangDepth > 0 && Facts.WindowWidth <= 0)
        return FirstFailure(Message::Information(QStringLiteral("Enter an window width."))
                                .focus(QStringLiteral("WindowWidthEC")));
    if (!Facts.BlindsChosen)
        return FirstFailure(
            Message::Information(
                QStringLiteral("Select a \"Blinds, curtains & external shutters\"."))
                .focus(QStringLiteral("BlindsCurtainsAndShuttersCB")));
    // Zero is a valid fraction, unlike the U-value and the area, where zero fails.
    if (Facts.FractionClosed < 0)
        return FirstFailure(
            Message::Information(QStringLiteral("Enter a \"Fraction of daylight hours closed\"."))
                .focus(QStringLiteral("FractionOfDaylightHoursClosedEC")));
    return {};
}

// The opening type arrives as a plain flag, since no test here depends on which kind was chosen.
// There is no source of U-value either, so the value must be above 0 whatever its origin.
CloseCheckMessages OpeningV97CloseChecks(const OpeningV97CloseFacts& Facts) {
    using Message = CloseCheckMessage;
    if (CloseCheckMessages lists =
            OpeningListChecks(Facts.ElementChosen, Facts.OpeningTypeChosen, Facts.GlazingShown,
                              Facts.GlazingChosen, Facts.AirGapShown, Facts.AirGapChosen);
        !lists.empty())
        return lists;
    if (Facts.FrameShown && !Facts.FrameChosen)
        return FirstFailure(Message::Information(QStringLiteral("Select frame type.")));
    if (Facts.Uvalue <= 0)
        return FirstFailure(
            Message::Information(QStringLiteral("Enter a U-value for the glazing.")));
    return {};
}
