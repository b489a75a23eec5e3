/*
 * Draws the construction editor, the note phrase dialog and the environmental dialogs with sample
 * data, and fails when TakeScreenshot reports a problem with the picture or a listed control.
 * Construction() builds one three-layer sample, which each test adjusts and then lends to a dialog
 * as a raw pointer, so the sample has to outlive the dialog. Phrases and presets go into the lists
 * of the global gUvalueDatabase, which both tests share, before the dialogs that use them are
 * created. One dialog may be drawn several times, with another page chosen between the pictures.
 */
#include "core/TSingleton.h"
#include "corewidgets/dialogs/CodedLists.h"
#include "tests/support/Screenshot.h"
#include "uvalue/TUvalueSingle.h"
#include "uvalue/model/TConstruction.h"
#include "uvalue/products/UvalueDatabase.h"
#include "uvalueui/construction/TStandardUvalueNotesPhraseDlg.h"
#include "uvalueui/construction/TzEditConstructionDlg.h"
#include "uvalueui/environment/TEditEnvironmentalConditionsDlg.h"
#include "uvalueui/environment/TzEnvironmentalDlg.h"

#include <QCheckBox>
#include <QComboBox>
#include <QPlainTextEdit>
#include <QTabWidget>
#include <gtest/gtest.h>
#include <memory>

namespace {

// Uses EXPECT_TRUE, so a bad picture is reported and the remaining windows are still drawn. The
// failure text carries the picture's name and the problems joined by "; ". Hiding the window at
// the end keeps it off the screen while the next one is drawn.
void ExpectDrawn(QWidget& Window, const QString& Name, const QStringList& Controls) {
    const ScreenshotCheck check = TakeScreenshot(Window, Name, Controls);
    EXPECT_TRUE(check.ok()) << Name.toStdString() << ": "
                            << check.problems.join("; ").toStdString();
    Window.hide();
}

// The resistance is derived, so that it agrees with thickness and conductivity: millimetres become
// metres and are divided by Lambda. For 180 mm at 0.04 this is 0.18 / 0.04 = 4.5. Lambda must not
// be zero.
TLayer Layer(const QString& Name, double mm, double Lambda) {
    return TLayer(TLayerCreationArgs{.NewName = Name,
                                     .NewThickness = mm,
                                     .Newlambda = Lambda,
                                     .NewResistance = mm / 1000 / Lambda,
                                     .NewLayerType = LayerTypes::id_Normal});
}

// The caller owns the result and must keep it alive as long as a dialog points at it. Layers are
// added with numbers from 1, in ascending order. Only the element type varies; tests set further
// fields on the returned object.
std::unique_ptr<TConstruction> Construction(UElementTypes Element) {
    auto c = std::make_unique<TConstruction>(QStringLiteral("Construction"), QString());
    c->ConstructionProjectRegion = UValueRegions::id_UK_UvalueRegion;
    c->ConstructionElement = Element;
    c->AddLayer(1, false, Layer(QStringLiteral("Steel liner sheet"), 0.7, 50));
    c->AddLayer(2, false, Layer(QStringLiteral("Mineral wool quilt"), 180, 0.04));
    c->AddLayer(3, false, Layer(QStringLiteral("Plasterboard"), 12.5, 0.21));
    c->ConstructionDescription = QStringLiteral("Timber framed wall");
    c->UvalueReportNotes = QStringLiteral("Calculated to BS EN ISO 6946.|Values from the maker.");
    return c;
}

// Joins 29 fields with bars: three leading fields, twelve pairs of numbers and two closing fields.
// The first number of a pair climbs for six months and then starts again, while the second falls
// by one each month. With 3 and 88 the first pair is 3|88, the sixth 8|83, the seventh 3|82 and
// the last 8|77. A bar inside Name would shift the fields after it; commas do no harm.
QString Preset(const QString& Kind, const QString& Name, int T0, int H0, int Region) {
    QStringList fields{Kind, QStringLiteral("1"), Name};
    for (int m = 0; m < 12; ++m)
        fields << QString::number(T0 + m % 6) << QString::number(H0 - m);
    fields << QString::number(Region) << QStringLiteral("0");
    return fields.join(u'|');
}

// Places are added under kind "1" and building uses under "0". The environmental test looks up
// "Manchester" with kind "1", so that name and kind must stay as they are here.
void AddPresets() {
    auto& list = gUvalueDatabase.EnvironmentalConditionsList;
    list.add(Preset("1", "Manchester", 3, 88, 0));
    list.add(Preset("1", "Aberdeen", 1, 90, 0));
    list.add(Preset("0", "Office, heated", 20, 45, 0));
    list.add(Preset("0", "Dwelling, high occupancy", 20, 60, 0));
}

} // namespace

TEST(ConstructionDialogScreenshot, UkWallBre443RoofAndP312Wall) {
    // Declared first, so it is destroyed last, after the constructions and dialogs of this test.
    const SingletonRef<TUvalueSingle> single;
    // Added before the first dialog exists, so the phrase is in the list whenever a dialog reads
    // it.
    gUvalueDatabase.UvalueNotesList.add(
        QStringLiteral("U-value calculated by the combined method."));
    // Controls expected on the first page for wall, roof and rail system alike. Each block appends
    // the ones its own case adds, while the pictures of the other pages list only their own
    // controls.
    const QStringList common{"ElementTypeCB",
                             "ConstructionDescriptionCB",
                             "InternalSurfaceGB",
                             "ExternalSurfaceGB",
                             "MechanicalFastenersGB",
                             "MechanicalFastenerCorrectionCB",
                             "AlphaEC",
                             "SteelFrameGB",
                             "SCI_P312GB",
                             "OKBtn",
                             "CancelBtn"};
    {
        // The dialog gets only a raw pointer to the wall. As locals are destroyed in reverse
        // order, declaring the wall first makes the dialog go before it.
        auto wall = Construction(UElementTypes::id_UWall);
        TzEditConstructionDlg dlg;
        dlg.Construction = wall.get();
        ExpectDrawn(dlg, QStringLiteral("TzEditConstructionDlg-UkWall"),
                    common + QStringList{"WindpostsCB", "RainscreenCladdingCB",
                                         "InternalSurfaceResistanceEC",
                                         "ExternalSurfaceResistanceEC"});
        // Page indexes count from 0, so this is the second page. The page is switched before the
        // picture because a tab widget shows only its current page.
        dlg.PageControl->setCurrentIndex(1);
        ExpectDrawn(dlg, QStringLiteral("TzEditConstructionDlg-UnheatedSpaces"),
                    {"AiECz", "VentilationRateEC", "VolumeOfUnheatedSpaceEC", "ExternalElementsSG",
                     "Use6946Pre2007CB", "AeEC"});
        dlg.PageControl->setCurrentIndex(2);
        ExpectDrawn(dlg, QStringLiteral("TzEditConstructionDlg-ReportNotes"),
                    {"UvalueReportNotesMemo", "StandardUvaluePhrasesCB", "EditUvalueNoteBT",
                     "NewUvalueNoteBT"});
    }
    {
        auto roof = Construction(UElementTypes::id_BRE443PitchedRoofInsulationAtCeilingz);
        // The roof fields are set before the dialog gets the pointer, so it finds them whenever it
        // reads the construction.
        roof->RoofConstruction = RoofConstructionTypes::id_SheetedRoofOverUnderlay;
        roof->LoftHatchInsulation = LoftHatchInsulationTypes::id_25mmLoftHatchInsulation;
        TzEditConstructionDlg dlg;
        dlg.Construction = roof.get();
        ExpectDrawn(dlg, QStringLiteral("TzEditConstructionDlg-BRE443PitchedRoof"),
                    common + QStringList{"RoofConstructionCB", "LoftHatchInsulationCB"});
    }
    {
        auto wall = Construction(UElementTypes::id_UWall);
        wall->isSCI_P312 = true;
        wall->isInsulationCompressed = true;
        wall->P312_mm_RailSpacing_s = 1500;
        wall->P312_mm_RailDepth_d = 30;
        // This Layer is the member of TConstruction, not the helper function above, and returns a
        // layer that can be changed in place.
        wall->Layer(2)->SteelFrameAndRailLayerType = SteelFrameAndRailLayerTypes::id_BridgedByRail;
        TzEditConstructionDlg dlg;
        dlg.Construction = wall.get();
        ExpectDrawn(dlg, QStringLiteral("TzEditConstructionDlg-SCIP312Wall"),
                    common + QStringList{"CompositeCladdingGB", "P312_mm_RailSpacing_sEC",
                                         "LayerBridgedByRailCB", "CompressedInsulationGB",
                                         "SecondCompressedLayerCB"});
    }
    TStandardUvalueNotesPhraseDlg phrase;
    phrase.loadFrom(QStringLiteral("Thermal bridging at junctions is not included."));
    ExpectDrawn(phrase, QStringLiteral("TStandardUvalueNotesPhraseDlg"),
                {"StandardPhraseMemo", "OKBtn", "CancelBtn"});
}

TEST(EnvironmentalDialogScreenshot, BothFacesAndThePresetDialogs) {
    // Must come before the dialogs, since one selects a location by its text and the preset is
    // later looked up by name.
    AddPresets();
    auto c = Construction(UElementTypes::id_UWall);
    // Picks the monthly variant for the first dialog; the second block clears the flag on the same
    // construction to get the two-season one.
    c->Use2003CondensationMethod = true;
    c->CalcIntBasedOnExt = true;
    c->UseInternalDesignData = false;
    c->EnvironmentalClimat = 0;
    c->ISOInternalTemperature = 20;
    c->NewBuildingUse = QStringLiteral("3 - Dwellings with high occupancy and other buildings with "
                                       "unknown occupancy");
    {
        TzEnvironmentalDlg dlg;
        dlg.Construction = c.get();
        // Called by hand because the location is chosen before ExpectDrawn draws the window.
        dlg.FormShow();
        // findText returns -1 for a text that is not in the box, and that index would clear the
        // selection instead of choosing a place.
        dlg.NewBuildingLocationCB->setCurrentIndex(
            dlg.NewBuildingLocationCB->findText("Manchester"));
        // Setting an index in code does not emit the combo box's activated signal, so the direct
        // call runs the handler however it is connected.
        dlg.LocationChosen();
        ExpectDrawn(dlg, QStringLiteral("TzEnvironmentalDlg-Monthly"),
                    {"Use2003CondensationMethodCB", "ConditionsSG", "NewBuildingUseCB",
                     "ISOInternalTemperatureEC", "ClimateGB", "SourceGB", "NewBuildingLocationCB",
                     "RiskLevelCB", "GoogleMapsLB", "ManagePresetsBT", "OKBtn", "CancelBtn"});
    }
    {
        c->Use2003CondensationMethod = false;
        TzEnvironmentalDlg dlg;
        dlg.Construction = c.get();
        ExpectDrawn(dlg, QStringLiteral("TzEnvironmentalDlg-TwoSeason"),
                    {"Use2003CondensationMethodCB", "IntSummerTempEC", "IntWinterRHEC",
                     "BuildingUseCB", "ExtSummerTempEC", "ExtWinterRHEC", "BuildUpPeriodEC",
                     "DefaultBT", "ManagePresetsBT", "OKBtn", "CancelBtn"});
    }
    TEditEnvironmentalConditionsDlg manager;
    manager.FillList();
    ExpectDrawn(manager, QStringLiteral("TEditEnvironmentalConditionsDlg"),
                {"ConditionsLB", "NewBT", "EditBT", "DeleteBT", "OKBtn"});
    EnvironmentalPresetRecord record;
    // ASSERT ends the test here if the preset is not found, because without a record the editor
    // would have nothing meaningful to show.
    ASSERT_TRUE(FindEnvironmentalPreset(gUvalueDatabase.EnvironmentalConditionsList,
                                        QStringLiteral("Manchester"), QStringLiteral("1"), record));
    // The editor is reached through the manager, so the manager has to stay in scope, although its
    // own window is already hidden.
    manager.Editor->loadFrom(record);
    ExpectDrawn(*manager.Editor, QStringLiteral("TEditEnvironmentalConditionDlg"),
                {"NameEC", "InternalRB", "ExternalRB", "MaritimeRB", "ContinentalRB", "RegionCB",
                 "ConditionsSG", "OKBtn", "CancelBtn"});
}
