/*
 * Decides whether a lodgement request may go ahead. Each of the two entry points runs the checks
 * of its own kind of dwelling first and then hands over to CheckCommonSteps, which ends with the
 * charge question. A failed check returns at once, so the person sees one refusal at a time, in
 * the order of the code. The checks take the clock, the settings and the project flags from the
 * LodgementCheckState passed in, not from the globals, so one request is judged against one fixed
 * moment.
 */
#include "epc/lodgement/LodgementRequestChecks.h"

#include "core/seams/Clock.h"
#include "epc/EpcSettings.h"
#include "sap2012/TSAP_V99_Dwelling.h"
#include "sap2012/WorksheetValueNumbers.h"
#include "sapmodel/lookups/SapDescriptiveLookups.h"
#include "sapmodel/lookups/SapLookupGlobals.h"
#include "sapmodel/project/TUvalueAndSAPProject.h"

#include <algorithm>
#include <cmath>

namespace {

// From this day on a lodgement should be XML version 15 or later.
const QDateTime kVersion15From(QDate(2011, 4, 17), QTime(0, 0));
// The start is midnight local time and belongs to the period: a request at 00:00 on 18 October
// 2009 already counts as after it.
const QDateTime kVersion14From(QDate(2009, 10, 18), QTime(0, 0));
const char16_t* const kVersion15Question =
    u"After April 17th 2011, XML should be version 15 or higher. Set the XML version from "
    u"\"Options\" in the Project Manager. Your Lodgement may fail. Are you sure you want to "
    u"proceed?";
const char16_t* const kVersion14Question =
    u"After October 18th 2009, XML should be version 14 or higher. Set the XML version from "
    u"\"Options\" in the Project Manager. Your Lodgement may fail. Are you sure you want to "
    u"proceed?";
constexpr double kDaysPerYear = 365.25;

LodgementCheckResult Refuse(const QString& Message, MessageKind Kind = MessageKind::Plain) {
    return {false, Message, Kind};
}

// True for Yes alone: No and Cancel both count as declining, and No is the preset answer.
bool Asks(const QString& Text, unsigned Buttons, MessageKind Kind) {
    MessageRequest request;
    request.kind = Kind;
    request.text = Text;
    request.buttons = Buttons;
    request.defaultResult = MessageResult::No;
    return ShowMessage(request) == MessageResult::Yes;
}

// From From on the XML version should be at least Version: asked whether to go on all the same.
bool AcceptsXmlVersion(const LodgementCheckState& State, const QDateTime& From, int Version,
                       const char16_t* Question) {
    // The order of the conditions decides whether the person is asked: before the date, or with a
    // high enough version, the question is skipped. With version 14 in 2012 and Version 15, both
    // conditions fail and the question appears.
    return State.Now < From || State.XmlVersion >= Version ||
           Asks(QString::fromUtf16(Question), MessageButtons::YesNoCancel,
                MessageKind::Information);
}

// The checks every request ends with, from the application date to the charge question.
// CountryRefused: the dwelling's country is one without submissions.
LodgementCheckResult CheckCommonSteps(const TSAP_V98_Dwelling& d, const LodgementCheckState& State,
                                      bool CountryRefused) {
    if (d.ApplicationDate > State.Now)
        return Refuse(QStringLiteral("The application date cannot be in the future."));
    // The age in days, with fractions: 86400000 milliseconds make one day. A future date has been
    // refused above, so the age is not negative here.
    const double days = static_cast<double>(d.ApplicationDate.msecsTo(State.Now)) / 86400000.0;
    // msecsTo gives 0 for an invalid date, which would pass as brand new, so validity is tested
    // separately. Two years are 730.5 days: an age of 730 days gives 1.9986 and passes, 731 days
    // gives 2.0014 and is refused.
    if (!d.ApplicationDate.isValid() || std::fabs(days) / kDaysPerYear >= 2.0)
        return Refuse(QStringLiteral("The application date cannot be more than 2 years ago."));
    if (d.Country == Countries::id_SoutherIreland || d.Country == Countries::id_Jersey ||
        CountryRefused)
        return Refuse(
            QStringLiteral("EPC submissions are not available for your selected country."));
    if (d.XMLSAPDataTypeInt == 1)
        return Refuse(QStringLiteral("Lodgements cannot be made for \"New dwelling as designed\"; "
                                     "change the Project Type in the Project Information "
                                     "dialogue."));
    if (const QString orientation = OrientationRefusal(d); !orientation.isEmpty())
        return Refuse(orientation);
    if (State.HasAnomalies)
        return Refuse(AnomalyRefusal());
    if (State.ProjectDirty)
        return Refuse(QStringLiteral("You need to save the project before requesting an EPC."),
                      MessageKind::Information);
    // Asked last, so that nobody agrees to a charge for a request that another check would still
    // stop. Declining returns an empty message, since the person already knows why it stopped.
    if (!Asks(QStringLiteral("Submitting a request for an EPC will cause your account to be "
                             "charged. Are you sure you want to continue?"),
              MessageButtons::YesNo, MessageKind::Confirmation))
        return Refuse({});
    return {true, {}, MessageKind::Plain};
}

} // namespace

// Takes the snapshot when a request starts; later changes to the settings or the project do not
// reach it.
LodgementCheckState LodgementCheckState::FromProgramState() {
    LodgementCheckState state;
    state.XmlVersion = gEpc.GlobalLandmarkXMLVersion;
    state.SchemeIndex = AccreditationSchemeIndex(gEpc.AssessorSchemeName);
    state.ProjectDirty = GlobalProject().getDirtyBit();
    state.HasAnomalies = gSapLookups.GlobalAnomalyList.count() > 0;
    // The leading colons are needed: inside this struct the plain name Now means the member, which
    // hides the clock function.
    state.Now = ::Now();
    return state;
}

QString OrientationRefusal(const TSAP_V98_Dwelling& Dwelling) {
    // Two dwelling orientations are accepted beside glazing that is unknown throughout: the
    // undefined one and id_EW. Glazing with at least one known orientation is not checked here.
    if (Dwelling.AllGlazingOrientationIsUnknown() &&
        Dwelling.BuildingFaces != Orientations::id_UndefinedOrientation &&
        Dwelling.BuildingFaces != Orientations::id_EW)
        return QStringLiteral("When all windows have \"unknown\" orientation, dwelling "
                              "orientation must also be \"unknown\".");
    return {};
}

QString AnomalyRefusal() {
    return QStringLiteral("There is one or more anomaly, which need to be corrected before "
                          "submission.");
}

QString UnsuitableJunctionCodes(const QString& JunctionList) {
    // The separator is the character "¬"; empty parts, such as the one after a trailing separator,
    // are dropped.
    QStringList entries = JunctionList.split(QChar(0x00AC), Qt::SkipEmptyParts);
    std::sort(entries.begin(), entries.end());
    QStringList codes;
    for (const QString& entry : entries) {
        // The whole entries were sorted, so the codes come out in order without a second sort. For
        // "P1-a|0.2¬E5|0.1¬E-3|0.4" the loop sees E-3, E5 and P1-a and the result is "E-3, P1-a".
        const QString code = entry.section(QLatin1Char('|'), 0, 0);
        if (code.contains(QLatin1Char('-')))
            codes << code;
    }
    return codes.join(QStringLiteral(", "));
}

LodgementCheckResult CheckLodgementRequest(const TSAP_V99_Dwelling* Dwelling, LodgementItem Item,
                                           const LodgementCheckState& State) {
    // Has to come first, since everything after it reads the dwelling through the reference.
    if (Dwelling == nullptr)
        return Refuse(QStringLiteral("This is not a SAP 9.90 dwelling."));
    const TSAP_V99_Dwelling& d = *Dwelling;
    const bool scotland = d.Country == Countries::id_Scotland;
    const int version = d.getSAPVersion();
    // Together with the next check this leaves a Scottish dwelling one way on: the schema 17 item
    // with SAP version 992 or later.
    if (scotland && Item == LodgementItem::Schema15)
        return Refuse(QStringLiteral("Scottish lodgements should be XML V17 from 20 March 2016."));
    if (scotland && Item == LodgementItem::Schema17 && version < 992)
        return Refuse(QStringLiteral("Scottish lodgements should be SAP 9.92 from 20 March 2016."));
    if (version < 992) {
        // The junctions come as one text separated by "|", which the message shows separated by
        // commas. The replacement works on a copy because replace changes the string it is called
        // on.
        const QString junctions = d.get992Junctions();
        if (!junctions.trimmed().isEmpty())
            return Refuse(
                QStringLiteral("Please remove these SAP 9.92 thermal bridge elements from "
                               "this SAP 9.90 dwelling : ") +
                QString(junctions).replace(QLatin1Char('|'), QStringLiteral(", ")));
    }
    const QString codes = UnsuitableJunctionCodes(d.getAS(StringValue::JunctionList));
    if (!codes.isEmpty())
        return Refuse(
            QStringLiteral("The following junction types are not suitable for SAP2012 : ") + codes);
    // Version 14 on or after 17 April 2011 brings up the question, version 15 does not. Declining
    // ends the request without a message.
    if (State.Now >= kVersion15From && State.XmlVersion < 15 &&
        !Asks(
            QStringLiteral("After April 17th 2011, XML should be version 15 or higher. Set the XML "
                           "version from \"Options\" in the Project Manager. Your Lodgement may "
                           "fail. Are you sure you want to proceed?"),
            MessageButtons::YesNoCancel, MessageKind::Information))
        return Refuse({});
    // Scotland is let through for the scheme at index 1 and refused for the others; the common
    // checks turn this flag into the country message.
    return CheckCommonSteps(d, State, scotland && State.SchemeIndex != 1);
}

LodgementCheckResult CheckSchema14Request(const TSAP_V98_Dwelling* Dwelling,
                                          const LodgementCheckState& State) {
    // The null test stands first, so the SAP_981 flag is not read from a missing dwelling.
    if (Dwelling == nullptr || !Dwelling->SAP_981)
        return Refuse(QStringLiteral("This is not a SAP 9.81 dwelling."));
    // Version 13 today brings up both questions, one after the other, and version 14 only the
    // first. When the first is declined, the second is not shown.
    if (!AcceptsXmlVersion(State, kVersion15From, 15, kVersion15Question) ||
        !AcceptsXmlVersion(State, kVersion14From, 14, kVersion14Question))
        return Refuse({});
    // Unlike CheckLodgementRequest, this path refuses Scotland whatever the assessor's scheme.
    return CheckCommonSteps(*Dwelling, State, Dwelling->Country == Countries::id_Scotland);
}
