/*
 * Names and writes the XML export files of a project's dwellings. ExportAllDwellingsXml checks a
 * dwelling, has Build make its document, then hands the name from XmlExportFileName and the bytes
 * to WriteXmlExportFile. A refused orientation or a failed write stops the loop with Error set,
 * while Written still lists the files made before it; a failed Build only adds to Skipped.
 */
#include "app/commands/epc/XmlExportFiles.h"

#include "app/commands/epc/EpcLodgement.h"
#include "app/commands/print/ReportPdfNames.h"
#include "core/files/AtomicFileSave.h"
#include "epc/lodgement/LodgementRequestChecks.h"
#include "sap2012/TSAP_V99_Dwelling.h"

QString XmlExportFileName(const QString& Description) {
    QString name = Description;
    name.remove(QLatin1Char('\\')).remove(QLatin1Char('/'));
    // One prefix and one zero go, in this order: "TEST 0012" gives "012.XML", but "0TEST 12" gives
    // "TEST 12.XML".
    if (name.startsWith(QStringLiteral("TEST "), Qt::CaseInsensitive))
        name.remove(0, 5);
    if (name.startsWith(QLatin1Char('0')))
        name.remove(0, 1);
    return name + QStringLiteral(".XML");
}

QString WriteXmlExportFile(const QString& Path, const QByteArray& Document, bool AsWritten) {
    AtomicFileSave file(Path);
    // The commit is tried only after a successful write, so a failed write never replaces the file
    // at Path.
    if (!file.write(AsWritten ? Document : ReformatLodgementXml(Document)) || !file.commit())
        return QStringLiteral("Error %1 writing %2: %3")
            .arg(file.error())
            .arg(Path, file.errorString());
    return {};
}

XmlExportRun ExportAllDwellingsXml(const BuildingList& Buildings, const QString& Folder,
                                   const XmlExportBuilder& Build) {
    XmlExportRun run;
    for (int i = 0; i < Buildings.count(); ++i) {
        TBuilding* building = Buildings.object(i);
        if (!building || building->BuildingType != BuildingTypes::id_SAP_V99_Dwelling)
            continue;
        TSAP_V99_Dwelling* dwelling = building->asSap2012Dwelling();
        if (!dwelling)
            continue;
        run.Error = OrientationRefusal(*dwelling);
        if (!run.Error.isEmpty())
            return run;
        // Must be set before Build, which runs the worksheet.
        dwelling->NeedsRecalc = true;
        const LodgementXmlResult xml = Build(*dwelling);
        if (!xml.ok()) {
            run.Skipped << dwelling->BuildingDescription + QStringLiteral(": ") + xml.Error;
            continue;
        }
        // Read after Build, because the worksheet run decides it; such a dwelling appears in
        // neither Written nor Skipped.
        if (dwelling->HeatPumpPlantSizeRatioTooLarge)
            continue;
        const QString path = InFolder(Folder, XmlExportFileName(dwelling->BuildingDescription));
        run.Error =
            WriteXmlExportFile(path, xml.Document, dwelling->Country == Countries::id_Scotland);
        if (!run.Error.isEmpty())
            return run;
        run.Written << path;
    }
    return run;
}
