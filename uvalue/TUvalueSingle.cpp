/*
 * Builds the shared U-value lists, an empty project and the report font when the singleton starts,
 * and frees them when it ends. The fastener corrections come from a file in the given folder, else
 * from the program's data folder, else from the built-in table. A read that fails part way sets
 * MechFastCorrReadFailed, and the save then leaves the file alone. Clearing, loading and saving go
 * straight through the shared pointers, so the singleton must have been started.
 */
#include "uvalue/TUvalueSingle.h"

#include "core/Common.h"
#include "core/CoreGlobals.h"
#include "core/files/TextFileReader.h"
#include "core/files/TextFileWriter.h"
#include "core/print/PrintFont.h"
#include "core/seams/UserInteraction.h"
#include "platform/ProgramFolders.h"
#include "uvalue/UvalueLogging.h"
#include "uvalue/model/TUvalueProject.h"
#include "uvalue/products/TUvalueCategory.h"
#include "uvalue/products/TUvalueProduct.h"
#include "uvalue/products/UvalueDatabase.h"

#include <QFileInfo>

namespace {

// The fastener corrections used when no "MechFastCorr.txt" is found: the
// description and five values (alpha, fastener conductivity W/mK, fasteners
// per m², cross-section mm², recess), each followed by "|".
constexpr const char* kBuiltInMechFastCorr[] = {
    "Clear cavity walls|||||",
    "Wall with cavity fill, SS double triangle ties, 900 x 450 cntrs - walls upto 15m with "
    ">=90mm leaves|0.8|17|2.5|12.5||",
    "Wall with cavity fill, SS vertical twist ties, 900 x 450 cntrs - walls upto 15m with "
    ">=90mm leaves|0.8|17|2.5|80||",
    "Wall with cavity fill, mild steel double triangle ties, 900 x 450 cntrs - walls upto 15m "
    "with >=90mm leaves|0.8|60|2.5|12.5||",
    "Wall with cavity fill, mild steel twist ties, 900 x 450 cntrs - walls upto 15m with >=90mm "
    "leaves|0.8|60|2.5|80||",
    "Warm pitched roof - insulation over rafters|0.8|17|6.7|7.45||",
    "Conventional warm flat roof - roof membrane secured with mechanical fasteners|0.8|17|5|18.1||",
};

} // namespace

void TUvalueSingle::InitSingleton() {
    TSingleton::InitSingleton();
    GlobalPrintFont = std::make_unique<QFont>(QStringLiteral("Arial"), 10);
    gUvalueShared.CurrentUvalueProject = std::make_unique<TUvalueProject>();
    gUvalueShared.UvalueProductList =
        std::make_unique<UvalueProductStringList>(true, StringListDuplicates::Error);
    gUvalueShared.UvalueCategoryList =
        std::make_unique<UvalueCategoryStringList>(true, StringListDuplicates::Error);
    gUvalueShared.CorrectionNoteLines =
        std::make_unique<StringList<>>(false, StringListDuplicates::Accept);
    gUvalueShared.CorrectionFormulaLines =
        std::make_unique<StringList<>>(false, StringListDuplicates::Accept);
    // Unsorted, so the corrections stay in the order of the file and are saved in that order.
    gUvalueShared.MechFastCorrList =
        std::make_unique<StringList<>>(false, StringListDuplicates::Ignore);
    gUvalueShared.MechFastCorrReadFailed = false;
    gUvalueShared.GlobalUserStandardBridgeList =
        std::make_unique<StringList<>>(true, StringListDuplicates::Ignore);
}

// Undoes InitSingleton, with the base class last instead of first. The pointers are null again
// afterwards, which the database loads and saves test for. The disclaimer text is cleared as well,
// although it lives in the core state.
void TUvalueSingle::DoneSingleton() {
    GlobalPrintFont.reset();
    gUvalueShared.CurrentUvalueProject.reset();
    gUvalueShared.UvalueProductList.reset();
    gUvalueShared.UvalueCategoryList.reset();
    gUvalueShared.CorrectionNoteLines.reset();
    gUvalueShared.CorrectionFormulaLines.reset();
    gUvalueShared.MechFastCorrList.reset();
    gUvalueShared.MechFastCorrReadFailed = false;
    gUvalueShared.GlobalUserStandardBridgeList.reset();
    gCore.GlobalCompanyDetails[0].DisclaimerUvalueText.clear();
    TSingleton::DoneSingleton();
}

// Empties the lists but keeps the list objects, the project and the MechFastCorrReadFailed flag.
void TUvalueSingle::Clear() {
    gUvalueShared.UvalueProductList->clear();
    gUvalueShared.UvalueCategoryList->clear();
    gUvalueShared.CorrectionNoteLines->clear();
    gUvalueShared.CorrectionFormulaLines->clear();
    gUvalueShared.MechFastCorrList->clear();
    gUvalueShared.GlobalUserStandardBridgeList->clear();
}

QStringList TUvalueSingle::BuiltInMechFastCorrEntries() {
    QStringList entries;
    // The warm pitched roof entry, for instance, gives alpha 0.8, 17 W/mK, 6.7 fasteners per m²,
    // 7.45 mm² and an empty recess.
    for (const char* entry : kBuiltInMechFastCorr)
        entries << QString::fromUtf8(entry);
    return entries;
}

void TUvalueSingle::LoadMechFastCorr(const QString& aSourceFolder) {
    StringList<>& list = *gUvalueShared.MechFastCorrList;
    // List and flag both start afresh, so a new load replaces the entries and the outcome of the
    // one before.
    list.clear();
    gUvalueShared.MechFastCorrReadFailed = false;

    QString fileName = UvalueDataFilePath(aSourceFolder, QLatin1String(MechFastCorrFileName));
    // With a blank aSourceFolder both paths are the same, and a missing file leads straight to the
    // built-in entries.
    if (!QFileInfo::exists(fileName))
        fileName = UvalueDataFilePath(ProgramFolders::ProgramDataFolder(),
                                      QLatin1String(MechFastCorrFileName));
    if (!QFileInfo::exists(fileName)) {
        // Having no file is not a failure: the flag stays false, so a later save can write these
        // entries out as a file.
        for (const QString& entry : BuiltInMechFastCorrEntries())
            list.add(entry);
        return;
    }

    TextFileReader reader(fileName);
    while (!reader.atEnd()) {
        const QString line = reader.readLine().trimmed();
        // A blank line or one with an empty field 1 is left out; the others are stored whole, as
        // the key of an entry.
        if (!line.isEmpty() && !GetDelimitedField(line, u"|", 1).isEmpty())
            list.add(line);
    }
    // Looked at after the loop, so the lines read before the error stay in the list.
    if (reader.error() != 0) {
        gUvalueShared.MechFastCorrReadFailed = true;
        qCWarning(lcUvalue).noquote() << "Reading" << fileName << "failed:" << reader.errorString()
                                      << "- the corrections will not be saved back over it";
        // As a COM object the program shows no message; the log entry is written either way.
        if (gCore.GlobalRunningAsMode != RunningAsModes::id_ComObject)
            ShowError(
                QStringLiteral("Error %1 loading mechanical fastener corrections file from disk.")
                    .arg(reader.error()));
    }
}

int TUvalueSingle::SaveMechFastCorr(const QString& aTargetFolder) {
    const QString fileName = UvalueDataFilePath(aTargetFolder, QLatin1String(MechFastCorrFileName));
    if (gUvalueShared.MechFastCorrReadFailed) {
        qCWarning(lcUvalue).noquote()
            << "Not saving" << fileName << "because it could not be read whole";
        // A skipped save returns 0 just as a completed one does; the log entry tells them apart.
        return 0;
    }
    TextFileWriter writer(fileName);
    const StringList<>& list = *gUvalueShared.MechFastCorrList;
    for (int i = 0; i < list.count(); ++i)
        writer.writeLine(list.key(i));
    // The single writes are not checked; the outcome of the whole save is tested here.
    if (!writer.commit()) {
        ShowError(QStringLiteral("Error %1 saving mechanical fastener corrections file to disk.")
                      .arg(writer.error()));
        return writer.error();
    }
    return 0;
}
