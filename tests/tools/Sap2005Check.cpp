// sap2005_check: calculates SAP 2005 dwellings headless and prints their results, one "name value"
// line each, so that two runs (before and after a change) compare with diff.
//
//   sap2005_check [variant]          a variant of the shared test house ("heated" when none)
//   sap2005_check --list             the names of the variants
//   sap2005_check FILE [DATAFOLDER]  the SAP 2005 dwellings of a project file, with the heating
//                                    tables of DATAFOLDER (the program's data folder when none)
//
// For the dwelling and its target and ratings dwellings it prints every box, H box and ZC box
// that is not 0, then the SAP value and rating, DER, TER, EI and the failed requirements.

#include "core/CoreGlobals.h"
#include "sap2005/TSAP_V98_Dwelling.h"
#include "sap2005/projectfile/Sap2005BuildingKinds.h"
#include "sapmodel/project/TUvalueAndSAPProject.h"
#include "sapmodel/tables/HeatingTablesReader.h"
#include "tests/sap2005/support/Sap2005HouseVariants.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QTextStream>

#include <cstdio>

namespace {

QTextStream& Out() {
    static QTextStream out(stdout);
    return out;
}

QString Number(double Value) {
    return QString::number(Value, 'f', 6);
}

template <class Boxes>
void PrintBoxes(const QString& Prefix, const char* Name, const Boxes& b, int First, int Last) {
    for (int n = First; n <= Last; ++n)
        if (b[n] != 0)
            Out() << Prefix << Name << '[' << n << "] " << Number(b[n]) << '\n';
}

// The lines of one dwelling of a run, its name before each.
void PrintDwelling(const QString& Prefix, TSAP_V98_Dwelling& d) {
    PrintBoxes(Prefix, "Box", d.Box, 7, 409);
    PrintBoxes(Prefix, "HBoxes", d.HBoxes, 1, 20);
    PrintBoxes(Prefix, "ZCBoxes", d.ZCBoxes, 1, 8);
    Out() << Prefix << "SAPValue " << Number(d.getV98SAPvalue()) << '\n';
    Out() << Prefix << "SAPRating " << d.getV98SAPrating() << '\n';
    Out() << Prefix << "DER " << Number(d.getDCER()) << '\n';
    Out() << Prefix << "TER " << Number(d.getTCER()) << '\n';
    Out() << Prefix << "EI " << Number(d.getEIValue()) << '\n';

    Out() << Prefix << "OverallCompliance " << d.getOverallCompliance() << '\n';
}

// Calculates the actual dwelling as a display refresh does and prints it with its target and
// ratings dwellings.
void CalculateAndPrint(const QString& Name, TSAP_V98_Dwelling& Actual) {
    Actual.RecalcV98(true, false, false);
    PrintDwelling(Name + QLatin1Char('.'), Actual);
    if (Actual.TargetSAP_V98_Dwelling2)
        PrintDwelling(Name + QStringLiteral(".target."), *Actual.TargetSAP_V98_Dwelling2);
    if (Actual.RattingsSAP_V98_Dwelling)
        PrintDwelling(Name + QStringLiteral(".ratings."), *Actual.RattingsSAP_V98_Dwelling);
}

int Variant(const QString& Name) {
    for (const NamedVariantName& variant : NamedVariantNames) {
        if (Name != QLatin1String(variant.Name))
            continue;
        const auto house = MakeNamedVariant(variant.Variant);
        CalculateAndPrint(Name, *house);
        return 0;
    }
    std::fprintf(stderr, "No variant named %s (--list names them).\n", qPrintable(Name));
    return 2;
}

int ProjectFile(const QString& File, const QString& DataFolder) {
    if (!LoadHeatingTables(DataFolder).ok())
        std::fprintf(stderr, "The heating tables were not all read.\n");
    RegisterSap2005BuildingKinds();
    TUvalueAndSAPProject& project = GlobalProject();
    if (const int error = project.loadProjectFile(File, false, QString(), false)) {
        std::fprintf(stderr, "Error %d reading %s.\n", error, qPrintable(File));
        return 1;
    }
    const BuildingList& buildings = *project.Buildings;
    for (int i = 0; i < buildings.count(); ++i) {
        TSAP_V98_Dwelling* dwelling = buildings.object(i)->asSap2005Dwelling();
        // The SAP 2005 generation only (the SAP 2009/2012 dwelling derives from it).
        if (dwelling && dwelling->getSAPVersion() < 990 &&
            dwelling->V98SAPType == V98SAPTypes::ActualDER_V98SAPTypes)
            CalculateAndPrint(buildings.key(i), *dwelling);
    }
    return 0;
}

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments().mid(1);
    gCore.GlobalSuppressMessages = true;

    int result = 0;
    if (args.value(0) == QLatin1String("--list")) {
        for (const NamedVariantName& variant : NamedVariantNames)
            Out() << variant.Name << '\n';
    } else if (args.isEmpty()) {
        result = Variant(QStringLiteral("heated"));
    } else if (QFileInfo(args[0]).isFile()) {
        result = ProjectFile(args[0], args.value(1));
    } else {
        result = Variant(args[0]);
    }
    Out().flush();
    return result;
}
