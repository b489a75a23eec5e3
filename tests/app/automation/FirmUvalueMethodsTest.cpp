// The firm U-value methods on small template projects written from the firms' layer names: the
// target search, the report to PDF with "&sup2;", the Fennick key and its variable layers, where
// the templates are looked up and where the firm texts come from.

#include "app/automation/object/AutomationMethods.h"
#include "app/automation/object/FirmTexts.h"
#include "app/settings/ShellGlobals.h"
#include "core/CoreGlobals.h"
#include "printing/Printing.h"
#include "sap2005/projectfile/Sap2005BuildingKinds.h"
#include "sap2012/projectfile/Sap2012BuildingKinds.h"
#include "sapmodel/project/BuildingKindRegistry.h"
#include "sapmodel/project/TUvalueAndSAPProject.h"
#include "uvalue/UvalueGlobals.h"
#include "uvalue/model/TConstruction.h"
#include "uvalue/model/TLayer.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// Thickness is in millimetres. Type has a default, so only a variable layer has to name its kind.
struct LayerSpec {
    const char* Name;
    double Thickness;
    double Conductivity;
    LayerTypes Type = LayerTypes::id_Normal;
};

std::unique_ptr<TConstruction> MakeConstruction(const QString& Name,
                                                std::initializer_list<LayerSpec> Layers) {
    auto construction = std::make_unique<TConstruction>(Name, QString());
    for (const LayerSpec& spec : Layers) {
        const TLayer layer(TLayerCreationArgs{.NewName = QString::fromLatin1(spec.Name),
                                              .NewThickness = spec.Thickness,
                                              .Newlambda = spec.Conductivity,
                                              .NewLayerType = spec.Type,
                                              .NewMoistSens = 1});
        // The position is worked out anew from the current count, so the layers keep the order of
        // the list. The Fennick test relies on this: its second layer, the insulation, is read
        // back as Layer(2). The false puts the layer among the construction's own layers, not its
        // variable ones.
        construction->AddLayer(construction->LayerCount() - 1, false, layer);
    }
    return construction;
}

// Takes over the constructions and writes them through a project of its own, so the global project
// the methods work on is not touched. It returns void because ASSERT_EQ needs that; a failed save
// ends this function but not the test that called it.
void SaveTemplate(const QString& File, std::vector<std::unique_ptr<TConstruction>> Constructions) {
    TUvalueAndSAPProject project;
    for (auto& construction : Constructions) {
        // The name is copied first because the construction is given away in the same call that
        // needs the name.
        const QString name = construction->ConstructionName;
        project.UvalueObjectsList.add(name, std::move(construction));
    }
    ASSERT_EQ(project.saveProjectFile(File), 0) << File.toStdString();
}

// The Wexlow template: a cavity wall (element 8) and a warm flat roof (element 4).
void SaveWexlowTemplate(const QString& Folder) {
    std::vector<std::unique_ptr<TConstruction>> constructions;
    // The number before the bar is the element plus one: element 8 is stored as "9", and element 4
    // below as "5". The text after the bar is the description under which the finished
    // construction is found.
    constructions.push_back(MakeConstruction(
        QStringLiteral("9|Cavity wall"), {{"Brick - outer leaf (BRE)", 102, 0.77},
                                          {"Clear cavity, unvented (wall)", 50, 0.28},
                                          {"Tarnell Cavity", 50, 0.034},
                                          {"Blockwork, lightweight (no data) (BS5250)", 100, 0.15},
                                          {"Plaster, gypsum (BS5250)", 13, 0.57}}));
    constructions.push_back(
        MakeConstruction(QStringLiteral("5|Warm flat roof"),
                         {{"Polymeric Single Ply", 1.5, 0.2},
                          {"Caldura DravDeck", 100, 0.022},
                          {"Profiled metal deck with unsealed lapped joints (BS6229)", 1, 50}}));
    SaveTemplate(Folder + QStringLiteral("/WexlowUvalues.CXP"), std::move(constructions));
}

// The Fennick template: "01A" (product 1 on substrate A, insulation 0) with alternatives of 60
// and 80 mm for its variable layer, and another system.
void SaveFennickTemplate(const QString& Folder) {
    std::vector<std::unique_ptr<TConstruction>> constructions;
    // The key stands at the front of the name. Its first digit is the product less one: product 1
    // gives "01A", and product 3, asked for in the test below, gives "21A".
    auto system = MakeConstruction(QStringLiteral("01A - render on brick|Render on brick"),
                                   {{"Brick", 215, 0.77},
                                    {"Render insulation", 50, 0.031, LayerTypes::id_VariableLayer},
                                    {"Render (BS5250)", 10, 0.8}});
    // The stored layer of 50 mm is not repeated among the alternatives, so the thickness read back
    // tells which of the three was used.
    for (const double mm : {60.0, 80.0}) {
        const TLayer alternative(TLayerCreationArgs{.NewName = QStringLiteral("Render insulation"),
                                                    .NewThickness = mm,
                                                    .Newlambda = 0.031,
                                                    .NewLayerType = LayerTypes::id_Normal,
                                                    .NewMoistSens = -1});
        // The true puts the layer into VarLayerCollection, and its count as position appends it,
        // so 60 mm comes before 80 mm.
        system->AddLayer(system->VarLayerCollection.count(), true, alternative);
    }
    constructions.push_back(std::move(system));
    // This second system makes the key matter, and being the last one it is also the name part
    // quoted when no key fits.
    constructions.push_back(
        MakeConstruction(QStringLiteral("12B - render on block|Other"), {{"Block", 100, 0.5}}));
    SaveTemplate(Folder + QStringLiteral("/FennickUvalues.CXP"), std::move(constructions));
}

// Gives each test two empty folders, one for the user's data and one for the program's, and a file
// of firm texts in the latter. Templates are left to the tests, as where they lie is part of what
// is tested.
class FirmMethods : public ::testing::Test {
protected:
    void SetUp() override {
        // SetUp runs before each test, so these registrations must bear being repeated within one
        // process.
        RegisterSapModelBuildingKinds();
        RegisterSap2005BuildingKinds();
        RegisterSap2012BuildingKinds();
        RegisterPrinting();
        gCore.GlobalRunningAsMode = RunningAsModes::id_ComObject;
        gCore.GlobalUserDataFolder = user.path();
        // The old value has to be read before the next line replaces it; TearDown puts it back.
        programData = qgetenv("CALVIX_DATA_DIR");
        qputenv("CALVIX_DATA_DIR", QFile::encodeName(data.path()));
        // The file is flushed and closed when this object goes out of scope at the end of SetUp,
        // before a test calls a method that reads it.
        QFile texts(data.filePath(QString::fromLatin1(FirmTextsFileName)));
        ASSERT_TRUE(texts.open(QIODevice::WriteOnly));
        texts.write("[Wexlow]\nDisclaimer=Wexlow test disclaimer\n"
                    "[Fennick]\nDisclaimer=Fennick test disclaimer\nName=Fennick Test Ltd\n"
                    "Telephone=01632 960000\n");
    }
    void TearDown() override {
        // An unset and an empty variable both read as empty, and both end up unset. The settings
        // in gCore are not put back; the next SetUp sets the mode and the user folder anew.
        if (programData.isEmpty())
            qunsetenv("CALVIX_DATA_DIR");
        else
            qputenv("CALVIX_DATA_DIR", programData);
    }

    // The method found is dereferenced without a check, so Method must be a name the automation
    // table knows.
    AutomationCallResult Run(const char* Method, QHash<QString, QVariant> Arguments) {
        return CallAutomationMethod(object, *FindAutomationMethod(QString::fromLatin1(Method)),
                                    AutomationArguments(std::move(Arguments)));
    }
    // A name that is not among the outputs also gives an empty text, so an expected empty text
    // does not show that the output was there.
    static QString Output(const AutomationCallResult& Result, const char* Name) {
        for (const auto& [name, value] : Result.Outputs)
            if (name == QLatin1String(Name))
                return value.toString();
        return {};
    }
    // The cavity wall with the insulation in the cavity of 150 mm, and these arguments.
    AutomationCallResult Wall(QHash<QString, QVariant> More) {
        QHash<QString, QVariant> arguments = {
            {"Element", 8},
            {"InsulationLayer1CB", QStringLiteral("0^50")},
            {"InsulationLayer2CB", QStringLiteral("0^0")},
            {"WallCavityDepthmmEC", 150},
            {"InnerLeafCB", QStringLiteral("0.15")},
            {"InnerLeafThicknessEC", 100},
            {"OuterLeafThicknessEC", 102},
            {"OutputFileName", pdf()},
            {"ProjectInfoStr", QStringLiteral("Client 1|Client 2|||||01632 1|Project 1")}};
        // insert() replaces the values of keys already there, so what a test passes wins over the
        // defaults above.
        arguments.insert(More);
        return Run("DontUseWexlowUvalue", arguments);
    }
    // The folder is new for each test, so a report found here was written by that test's own
    // calls.
    QString pdf() const { return user.filePath(QStringLiteral("report.pdf")); }

    // Members are destroyed in reverse order, so the object goes before the folders it worked in
    // are deleted.
    QTemporaryDir user;
    QTemporaryDir data;
    QByteArray programData;
    TCalvixObject object;
};

TEST_F(FirmMethods, WexlowTargetSearchKeepsCandidatesMeetingTheTargetInOrderWithoutReport) {
    SaveWexlowTemplate(user.path());
    // 120 mm lies above the cavity's bound (150 - 50 mm); 30 mm does not meet 0.30.
    const AutomationCallResult result =
        Wall({{"TargetUvalueEC", QStringLiteral("0.30")},
              {"AllInsulationsEC", QStringLiteral("3^90^Ninety|1^30^Thirty|2^120^Too thick|"
                                                  "4^100^Hundred mm|5^85^Eighty-five")}});
    ASSERT_TRUE(result.Ok) << result.Message.toStdString();
    EXPECT_EQ(Output(result, "ErrorStr"), QString());
    const QStringList entries = Output(result, "UvalueResult").split(u'|');
    QStringList ids;
    for (const QString& entry : entries) {
        // An entry has four fields parted by "^": the id comes first, the name third and the
        // U-value last.
        const QStringList fields = entry.split(u'^');
        ASSERT_EQ(fields.size(), 4) << entry.toStdString();
        EXPECT_LE(fields.at(3).toDouble(), 0.30);
        // Turning the number back into text must give the same text, which holds only with exactly
        // two decimals: "0.3" would fail where "0.30" passes.
        EXPECT_EQ(fields.at(3), QString::number(fields.at(3).toDouble(), 'f', 2));
        ids << fields.at(0);
    }
    // The survivors of 90, 100 and 85 mm keep their places in the input and are not sorted by
    // thickness. The 100 mm equals the bound and stays, so the bound itself is allowed.
    EXPECT_EQ(ids, (QStringList{"3", "4", "5"}));
    EXPECT_EQ(entries.at(1).section(u'^', 2, 2), QStringLiteral("Hundred mm"));
    // A search with a target writes no report, even though an output file was named.
    EXPECT_FALSE(QFileInfo::exists(pdf()));
}

TEST_F(FirmMethods, WexlowFlatRoofWithMembraneTwoTriesOnlyIdsZeroAndOne) {
    SaveWexlowTemplate(user.path());
    // The six candidates are all 100 mm thick, and a target of 5 is far above what such a roof
    // reaches. Thickness and target therefore drop none of them, and the id alone decides.
    const AutomationCallResult result = Run(
        "DontUseWexlowUvalue",
        {{"Element", 4},
         {"InsulationLayer1CB", QStringLiteral("0^100")},
         {"InsulationLayer2CB", QStringLiteral("0^0")},
         {"WaterproofMembraneCB", 2},
         {"DeckCB", 2},
         {"CeilingCB", 1},
         {"TargetUvalueEC", 5},
         {"AllInsulationsEC", QStringLiteral("0^100^a|1^100^b|2^100^c|3^100^d|4^100^e|9^100^f")}});
    ASSERT_TRUE(result.Ok) << result.Message.toStdString();
    QStringList ids;
    for (const QString& entry : Output(result, "UvalueResult").split(u'|'))
        ids << entry.section(u'^', 0, 0);
    EXPECT_EQ(ids, (QStringList{"0", "1"}));
}

TEST_F(FirmMethods, WexlowWithoutTargetWritesA4PdfAndMarksUpTheSquare) {
    SaveWexlowTemplate(user.path());
    // A target of 0 means no search: the method calculates the one construction and writes the
    // report.
    const AutomationCallResult result = Wall({{"TargetUvalueEC", 0}});
    ASSERT_TRUE(result.Ok) << result.Message.toStdString();
    const QString text = Output(result, "UvalueResult");
    EXPECT_TRUE(text.contains(QStringLiteral("&sup2;"))) << text.toStdString();
    EXPECT_FALSE(text.contains(QStringLiteral("²")));
    ASSERT_TRUE(QFileInfo::exists(pdf()));
    QProcess info;
    // pdfinfo is an outside tool that may not be installed. The skip leaves the test at this
    // point, so nothing below it is checked on such a machine.
    info.start(QStringLiteral("pdfinfo"), {pdf()});
    if (!info.waitForFinished(20000) || info.exitCode() != 0)
        GTEST_SKIP() << "pdfinfo did not run";
    const QString facts = QString::fromUtf8(info.readAllStandardOutput());
    // A4 in points of 1/72 inch: 210 mm / 25.4 * 72 is about 595, and 297 mm gives about 842.
    EXPECT_TRUE(facts.contains(QStringLiteral("595 x 842 pts"))) << facts.toStdString();
    // The page carries the construction and the disclaimer of the firm texts' file.
    QProcess toText;
    // The "-" sends the text to standard output instead of a file.
    toText.start(QStringLiteral("pdftotext"), {pdf(), QStringLiteral("-")});
    ASSERT_TRUE(toText.waitForFinished(20000));
    const QString page = QString::fromUtf8(toText.readAllStandardOutput());
    EXPECT_TRUE(page.contains(QStringLiteral("Cavity wall")));
    EXPECT_TRUE(page.contains(QStringLiteral("Wexlow test disclaimer")));
    // The construction is named by its description, filled from the project texts, selected.
    TConstruction* wall = GlobalProject().UvalueObjectsList.objectOf(QStringLiteral("Cavity wall"));
    ASSERT_NE(wall, nullptr);
    // The project texts are split at the bars, counted from 0: field 1 is the second client line,
    // field 6 the telephone and field 7 the first project line.
    EXPECT_EQ(wall->ConstructionClient[1], QStringLiteral("Client 2"));
    EXPECT_EQ(wall->ClientTel, QStringLiteral("01632 1"));
    EXPECT_EQ(wall->ConstructionProjectStrs[0], QStringLiteral("Project 1"));
    // The settings the report leaves, the firm's disclaimer from the program data folder.
    EXPECT_EQ(gCore.GlobalCompanyDetails[0].DisclaimerUvalueText,
              QStringLiteral("Wexlow test disclaimer"));
    EXPECT_EQ(gCore.GlobalCompanyDetails[0].LogoFileName, QStringLiteral("Wexlow.bmp"));
    // This firm leaves rounding down off, whereas the Fennick method turns it on. The setting is
    // global, so each method has to set it for itself.
    EXPECT_FALSE(gUvalue.GlobalRoundDownThermalResistance);
    EXPECT_FALSE(gShell.PrintUvalueConstructionTotalThickness);
    EXPECT_TRUE(gCore.GlobalSuppressMessages);
}

TEST_F(FirmMethods, TemplatesComeFromTheDataFoldersNeverTheCurrentFolder) {
    struct Row {
        const char* Method;
        const char* File;
    };
    // The current folder belongs to the whole process, so it is kept to be put back after each
    // call.
    const QString current = QDir::currentPath();
    for (const Row& row : {Row{"DontUseWexlowUvalue", "WexlowUvalues.CXP"},
                           Row{"DontUseFennickUvalue", "FennickUvalues.CXP"}}) {
        SCOPED_TRACE(row.Method);
        // Only in the current folder: not found.
        QTemporaryDir work;
        if (QLatin1String(row.Method) == QLatin1String("DontUseWexlowUvalue"))
            SaveWexlowTemplate(work.path());
        else
            SaveFennickTemplate(work.path());
        ASSERT_TRUE(QDir::setCurrent(work.path()));
        // One set of arguments serves both methods; the inputs meant for the other method do no
        // harm.
        const AutomationCallResult missing =
            Run(row.Method, {{"Element", 8}, {"FennickProductCB", 1}, {"SubstrateCB", 1}});
        // Put back before any check, so that no failure can leave the process in a folder that is
        // deleted at the end of this round.
        QDir::setCurrent(current);
        EXPECT_EQ(Output(missing, "ErrorStr"), QStringLiteral("File not found"));
        // In the program data folder: found and read.
        ASSERT_TRUE(QFile::copy(work.filePath(QString::fromLatin1(row.File)),
                                data.filePath(QString::fromLatin1(row.File))));
        // No template has element 98 or product 9. The answer "Element not found" instead of "File
        // not found" thus shows that the file was found and read.
        const AutomationCallResult found =
            Run(row.Method, {{"Element", 98}, {"FennickProductCB", 9}, {"SubstrateCB", 1}});
        EXPECT_TRUE(Output(found, "ErrorStr").startsWith(QStringLiteral("Element not found (")))
            << Output(found, "ErrorStr").toStdString();
    }
}

TEST_F(FirmMethods, FennickKeyChoosesTheSystemAndTheVariableLayerByThickness) {
    SaveFennickTemplate(user.path());
    QHash<QString, QVariant> arguments = {
        {"FennickProductCB", 1},
        {"SubstrateCB", 1},
        {"InsulationCB", 0},
        {"InsulationThicknessCB", 80},
        {"OutputFileName", pdf()},
        {"ProjectInfoStr", QStringLiteral("c1||||||t|e|120|p1||||||ref")}};
    // The 80 mm asked for is one of the two alternatives, so it should take the place of the
    // stored 50 mm layer.
    const AutomationCallResult found = Run("DontUseFennickUvalue", arguments);
    ASSERT_TRUE(found.Ok) << found.Message.toStdString();
    EXPECT_EQ(Output(found, "ErrorStr"), QString());
    TConstruction* system =
        GlobalProject().UvalueObjectsList.objectOf(QStringLiteral("Render on brick"));
    ASSERT_NE(system, nullptr);
    EXPECT_EQ(system->Layer(2)->GetmmThickness(), 80);
    // The template was saved with two alternatives; one is left once the other has been chosen.
    EXPECT_EQ(system->VarLayerCollection.count(), 1);
    // Here the texts have more fields than for Wexlow: field 8, "120", goes to ClientFax, the
    // project lines start at field 9 instead of 7, and "ref" is field 15.
    EXPECT_EQ(system->ClientFax, QStringLiteral("120"));
    EXPECT_EQ(system->ConstructionProjectRef, QStringLiteral("ref"));
    EXPECT_TRUE(QFileInfo::exists(pdf()));
    EXPECT_TRUE(gShell.GlobalFaxFieldIsProjectSize);
    EXPECT_TRUE(gUvalue.GlobalRoundDownThermalResistance);
    EXPECT_EQ(gCore.GlobalCompanyDetails[0].CompanyName, QStringLiteral("Fennick Test Ltd"));
    EXPECT_EQ(gCore.GlobalCompanyDetails[0].CompanyNumbers, QStringLiteral("01632 960000"));
    EXPECT_EQ(gCore.GlobalMarginBmm, 45);

    // A thickness no alternative has: the stored layer is calculated, and the text says so.
    arguments.insert(QStringLiteral("InsulationThicknessCB"), 70);
    const AutomationCallResult missing = Run("DontUseFennickUvalue", arguments);
    // The call still counts as done. A caller learns of the missing layer only from ErrorStr,
    // whose numbers are product, substrate, insulation and thickness.
    ASSERT_TRUE(missing.Ok);
    EXPECT_EQ(Output(missing, "ErrorStr"), QStringLiteral("Variable layer not found 1 1 0 70"));
    // Looked up again, because the second call may have put another object under the same name and
    // the old pointer must not be relied on.
    system = GlobalProject().UvalueObjectsList.objectOf(QStringLiteral("Render on brick"));
    ASSERT_NE(system, nullptr);
    EXPECT_EQ(system->Layer(2)->GetmmThickness(), 50);
    EXPECT_FALSE(Output(missing, "UvalueResult").isEmpty());

    // Another key: the text names it and the last name part looked at.
    arguments.insert(QStringLiteral("FennickProductCB"), 3);
    const AutomationCallResult none = Run("DontUseFennickUvalue", arguments);
    EXPECT_EQ(Output(none, "ErrorStr"), QStringLiteral("Element not found (21A) 12B"));
}

} // namespace
