/*
 * Calculates a clicked project object and turns its figures into short texts for the tree.
 * SummarizeProjectObject picks the branch for the object's type, and buildings are divided further
 * by building type, each with its own summarizing function. Those functions recalculate the
 * dwelling or mark it for recalculation, then read the figures and fill the parts of the summary
 * that apply, leaving the rest empty. The two newer SAP generations share SapFigures and
 * SapResults, so their results lines have the same layout. ProjectTreeSummaryLine finally joins
 * the parts behind the row's text.
 */
#include "app/mainwindow/ProjectTreeSummary.h"

#include "core/CoreGlobals.h"
#include "sap2005/TSAP_V98_Dwelling.h"
#include "sap2005/sap970/TDwelling.h"
#include "sap2012/TSAP_V99_Dwelling.h"
#include "sapmodel/project/TMultipleDwelling.h"
#include "sapmodel/psi/TPsivalueCalculation.h"
#include "uvalue/engine/UvalueCalculation.h"
#include "uvalue/model/TConstruction.h"
#include "uvalue/model/TLayer.h"
#include "uvalue/texts/UvalueResultTexts.h"

#include <QLoggingCategory>

Q_DECLARE_LOGGING_CATEGORY(lcMainWindow)

namespace {

QString BoilerEfficiencyText(SourceOfBoilerEffs Source) {
    switch (Source) {
    case SourceOfBoilerEffs::id_SourceOfBoilerEffsDefault:
        return QStringLiteral("default eff.");
    case SourceOfBoilerEffs::id_SourceOfBoilerEffsSEDBUK:
        return QStringLiteral("SEDBUK eff.");
    case SourceOfBoilerEffs::id_FromDatabaseSourceOfBoilerEffs:
        return QStringLiteral("Database eff.");
    default:
        // A source without a text of its own gives an empty string, and the summary line then
        // simply has nothing between its separators.
        return {};
    }
}

QString VersionKind(const TSAP_V98_Dwelling& Dwelling) {
    // The version is held in hundredths, so 981 becomes "SAP V9.81 calculation".
    return QString::asprintf("SAP V%0.2f calculation", Dwelling.getSAPVersion() / 100.0);
}

// The results line of a SAP 2005 or 2009/2012 dwelling. The rating is read first: its getters
// run the worksheet of a dwelling marked for it, whose results the other figures then read.
struct SapFigures {
    QString Rating;
    double SapValue = 0;
    double EiValue = 0;
    QString Ter;
    QString Der;
    double Hlp = 0;
};

// The figures arrive already chosen, because which dwelling supplies each one differs by
// generation and country. Only the reduction and level texts are read here, from the dwelling
// itself.
QString SapResults(TSAP_V98_Dwelling& Dwelling, const SapFigures& F) {
    return QString::asprintf(" SAP = %s (%0.2f) TER = %s DER = %s", qUtf8Printable(F.Rating),
                             F.SapValue, qUtf8Printable(F.Ter), qUtf8Printable(F.Der)) +
           QString::asprintf(" EI value = %0.2f  HLP = %0.2f", F.EiValue, F.Hlp) +
           QString::asprintf("  Reduction : %s %s",
                             qUtf8Printable(Dwelling.getCSHReductionStr(false)),
                             qUtf8Printable(Dwelling.getCSHLevelStr()));
}

// In Scotland the rating and EI value come from the ratings dwelling and TER and DER from the
// dwelling; elsewhere all but the DER (the ratings dwelling's) from the dwelling. HLP is box
// (38) of the SAP 2005 worksheet.
void SummarizeSap2005(TSAP_V98_Dwelling& Dwelling, ProjectTreeSummary& Summary) {
    // The mark makes the rating getters below run the worksheet afresh instead of returning the
    // figures of an earlier run.
    Dwelling.NeedsRecalc = true;
    Summary.Kind = VersionKind(Dwelling);
    TSAP_V98_Dwelling* ratings = Dwelling.RattingsSAP_V98_Dwelling.get();
    // Without a ratings dwelling both references name the dwelling itself, and the choice by
    // country then makes no difference.
    TSAP_V98_Dwelling& fromRatings = ratings ? *ratings : Dwelling;
    const bool scotland = Dwelling.Country == Countries::id_Scotland;
    TSAP_V98_Dwelling& rated = scotland ? fromRatings : Dwelling;
    // The dwelling's own run calculates its sub-dwellings too; a sub-dwelling read first would
    // be calculated alone.
    (void)Dwelling.getV98SAPvalue();
    SapFigures figures;
    figures.Rating = rated.getV98SAPratingAsStr(true);
    figures.SapValue = rated.getV98SAPvalue();
    figures.EiValue = rated.getEIValue();
    figures.Ter = Dwelling.getTCERAsStr();
    figures.Der = scotland ? Dwelling.getDCERAsStr() : fromRatings.getDCERAsStr();
    // The box is a plain read that starts no calculation, so it has to stay after the rating
    // calls.
    figures.Hlp = Dwelling.Box[38];
    Summary.Results = SapResults(Dwelling, figures);
    Summary.BoilerEfficiency = BoilerEfficiencyText(Dwelling.SourceOfBoilerEff);
}

void SummarizeSap2012(TSAP_V99_Dwelling& Dwelling, ProjectTreeSummary& Summary) {
    qCDebug(lcMainWindow) << "ProjectManagerTreeViewClick - 1.03";
    // The worksheet runs here at once, so everything read below is already up to date and no
    // recalculation mark is needed. The first argument is false because a click in the tree is not
    // a first run.
    Dwelling.RecalcV99(false, false, false, false, false, false, 0);
    qCDebug(lcMainWindow) << "ProjectManagerTreeViewClick - 1.06";
    Summary.Kind = VersionKind(Dwelling);
    TSAP_V99_Dwelling* ratings = Dwelling.RattingsSAP_V99_Dwelling.get();
    // The rating and EI value come from the ratings dwelling, when there is one, in every country.
    // TER, DER and HLP stay with the dwelling itself, unlike the SAP 2005 summary, where the
    // country decides.
    TSAP_V99_Dwelling& rated = ratings ? *ratings : Dwelling;
    SapFigures figures;
    figures.Rating = rated.getV99SAPratingAsStr(true);
    figures.SapValue = rated.getV99SAPvalue();
    figures.EiValue = rated.getEIValue();
    figures.Ter = Dwelling.getTCERAsStr();
    figures.Der = Dwelling.getDCERAsStr();
    // Box (40) of the SAP 2009/2012 worksheet.
    figures.Hlp = Dwelling.Box[40];
    Summary.Results = SapResults(Dwelling, figures);
    Summary.BoilerEfficiency = BoilerEfficiencyText(Dwelling.SourceOfBoilerEff);
}

void SummarizeSap970(TDwelling& Dwelling, ProjectTreeSummary& Summary) {
    Dwelling.NeedsRecalc = true;
    Summary.Kind = QStringLiteral("SAP calculation");
    // The rating is read before the country is tested, so the marked worksheet has run before
    // either form of the results is built.
    const QString rating = Dwelling.getSAPratingAsStr();
    if (Dwelling.Country == Countries::id_SoutherIreland)
        Summary.Results = QStringLiteral("HER = ") + rating;
    else
        Summary.Results = QString::asprintf(" - SAP = %s (%0.2f) CI = %s", qUtf8Printable(rating),
                                            Dwelling.getSAPvalue(),
                                            qUtf8Printable(Dwelling.getCarbonIndexRatingAsStr()));
}

void SummarizeBuilding(TBuilding& Building, ProjectTreeSummary& Summary) {
    // Set ahead of the switch, so a building gets this hint whatever its type, even when no
    // dwelling is found for it below.
    Summary.Hint = BuildingHint;
    switch (Building.BuildingType) {
    case BuildingTypes::id_Dwelling:
        // The type field and the object's class are checked separately. When they disagree the
        // pointer is null, and the kind and results stay empty.
        if (TDwelling* dwelling = Building.asSap970Dwelling())
            SummarizeSap970(*dwelling, Summary);
        break;
    case BuildingTypes::id_NonDwelling:
        Summary.Kind = QStringLiteral("Non Dwelling calculation");
        break;
    case BuildingTypes::id_SAP_V98_Dwellingz:
        if (TSAP_V98_Dwelling* dwelling = Building.asSap2005Dwelling())
            SummarizeSap2005(*dwelling, Summary);
        break;
    case BuildingTypes::id_MultipleDwellingBuilding:
        Summary.Kind = QStringLiteral("Multiple Dwellings Building");
        // The kind is already set at this point, so a building that is not a TMultipleDwelling
        // keeps its kind and just lacks the averages.
        if (auto* group = dynamic_cast<TMultipleDwelling*>(&Building))
            Summary.Results = QString::asprintf(" - Average TER = %0.2f Avergar DER  = %0.2f %s",
                                                group->getAverageTER(), group->getAverageDER(),
                                                qUtf8Printable(group->getDERPassFail()));
        break;
    case BuildingTypes::id_SAP_V99_Dwelling:
        if (TSAP_V99_Dwelling* dwelling = Building.asSap2012Dwelling())
            SummarizeSap2012(*dwelling, Summary);
        break;
    }
}

} // namespace

QString ConstructionHint(const TConstruction& Construction) {
    QString hint = Construction.ConstructionDescription;
    if (!hint.isEmpty())
        hint += QLatin1Char('\n');
    // The first and the last layer are the two surfaces.
    for (int i = 1; i + 1 < Construction.LayerCount(); ++i) {
        // With five layers the loop visits 1, 2 and 3. With two or fewer it visits none, and the
        // hint is the description alone.
        const TLayer& layer = *Construction.Layer(i);
        hint += layer.GetmmThicknessStr() + QStringLiteral("mm ") + layer.LayerName +
                QLatin1Char(' ') +
                layer.GetResistanceStrWithUnits(AustralianHeatflowInOutTypes::id_ReturnUK);
        if (layer.IsInsulationLayer())
            hint += QStringLiteral(" (insulation)");
        hint += QLatin1Char('\n');
    }
    return hint;
}

ProjectTreeSummary SummarizeProjectObject(const ProjectObject& Object, bool CheckCondensation) {
    ProjectTreeSummary summary;
    // The guard suppresses messages from here until the function returns, so it must be created
    // before any of the calculations below.
    const SuppressMessagesGuard quiet;
    // The variant holds pointers, so get_if returns a pointer to a pointer, hence the double
    // dereference. The held pointer is not tested and must point to an object. An alternative that
    // matches no branch gives an empty summary.
    if (auto* const* psi = std::get_if<TPsivalueCalculation*>(&Object)) {
        // The psi value itself serves as the kind. Results stay empty and Hint stays unset, which
        // tells the caller to leave the tree's hint as it is.
        summary.Kind = (*psi)->getPsiValueAsStr();
    } else if (auto* const* construction = std::get_if<TConstruction*>(&Object)) {
        summary.Hint = ConstructionHint(**construction);
        summary.Kind = QStringLiteral("U-value calculation");
        // The calculation must come before the U-value text, which is read from its outcome.
        CalculateUvalue(**construction, CheckCondensation);
        summary.Results = QStringLiteral(" - ") +
                          getCombinedUvalueStr(**construction, false, false, false,
                                               AustralianHeatflowInOutTypes::id_ReturnUK, false);
    } else if (auto* const* building = std::get_if<TBuilding*>(&Object)) {
        SummarizeBuilding(**building, summary);
    }
    return summary;
}

QString ProjectTreeSummaryLine(const QString& RowText, const ProjectTreeSummary& Summary) {
    // Empty parts keep their separators: row text "Wall" with kind "K" and nothing else gives
    // "Wall - K" followed by two spaces.
    return RowText + QStringLiteral(" - ") + Summary.Kind + QLatin1Char(' ') +
           Summary.BoilerEfficiency + QLatin1Char(' ') + Summary.Results;
}
