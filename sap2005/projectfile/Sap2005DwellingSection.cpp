/*
 * Reads and writes the section through one field list, TransferSap2005Section, which a record
 * reader or a record writer drives in the same order. Product records travel as plain text lines
 * in Sap2005SectionRecordLines: writing takes them from the dwelling before the transfer, and
 * reading builds the records from them afterwards. Reading also corrects the values, but only once
 * the whole section has arrived without failure.
 */
#include "sap2005/projectfile/Sap2005DwellingSection.h"

#include "core/Common.h"
#include "core/seams/Clock.h"
#include "core/text/NumberFormat.h"
#include "sap2005/projectfile/Sap2005SectionFields.h"
#include "sapmodel/SapModelGlobals.h"
#include "sapmodel/SapModelLogging.h"
#include "sapmodel/lookups/SapTextLookups.h"
#include "uvalue/projectfile/ProjectFileReader.h"
#include "uvalue/projectfile/ProjectFileWriter.h"

#include <QDate>

#include <array>

namespace {

// The main type's older wording "Xxx (including combis) yyy": "Xxx combi yyy" for a combination
// boiler, else "Xxx yyy".
void FixIncludingCombis(TSAP_V98_Dwelling& d) {
    const QString marker = QStringLiteral("(including combis)");
    const qsizetype at = d.PrimeTypeName.indexOf(marker);
    // Leaves the name alone both when the marker is missing (-1) and when nothing stands before it
    // (0).
    if (at < 1)
        return;
    const QString before = d.PrimeTypeName.left(at);
    // The extra 1 skips the blank after the marker, while the blank before it stays in the first
    // part. "Gas boiler (including combis) 1998" gives "Gas boiler " and "1998", so the result is
    // "Gas boiler combi 1998" or "Gas boiler 1998".
    const QString rest = d.PrimeTypeName.mid(at + marker.size() + 1);
    d.PrimeTypeName = d.HotWaterSource == HotWaterSources::id_HotWaterCombiBoiler
                          ? before + QStringLiteral("combi ") + rest
                          : before + rest;
}

// The product records made from their lines, each replacing the one the dwelling had.
void MakeRecords(TSAP_V98_Dwelling& d, const Sap2005SectionRecordLines& lines, bool Ventilation) {
    // Both boiler records are made even from empty lines, so neither pointer is null after a
    // successful read.
    d.Boiler = std::make_unique<TBoiler2005>(lines.BoilerHeader, lines.Boiler);
    d.BoilerMaker = std::make_unique<TBoilerMaker2005>(lines.BoilerMaker);
    if (!Ventilation)
        return;
    // Files before version 24 carry no ventilation lines, so the dwelling then keeps the
    // ventilation records it had.
    d.MechVentMaker = std::make_unique<TBoilerMaker2005>(lines.MechVentMaker);
    d.CentralMEV_MVHR = std::make_unique<TCentralMEV_MVHR>(
        Sap2005CentralVentilationHeader.toString(), lines.CentralMEV_MVHR);
    d.DeCentralMEV = std::make_unique<TDeCentralMEV>(lines.DeCentralMEV);
}

// What older files and program versions left, put right.
void Correct(TSAP_V98_Dwelling& d, bool From24) {
    FixIncludingCombis(d);
    FixTariffSpelling(d.PrimeFuelName);
    FixTariffSpelling(d.SecondFuelName);
    if (d.ProjectAssessorCompanyRelatedPartDisclosure.trimmed().isEmpty())
        d.ProjectAssessorCompanyRelatedPartDisclosure =
            gSapModel.AssessorCompanyRelatedPartDisclosure;
    if (d.Solar_Panel_Collector_Data_Source < 1)
        d.Solar_Panel_Collector_Data_Source = 2;
    if (d.Boiler1HeatFraction == 0)
        d.Boiler1HeatFraction = 1;
    // Older files do not hold these fields, so what the dwelling was created with stays untouched
    // for them.
    if (From24) {
        if (d.XMLSAPDataTypeInt < 1)
            d.XMLSAPDataTypeInt = 1;
        // A y-value of 0 counts as unset only while the flag for entering one is off; an entered 0
        // is kept.
        if (!d.EnterThermalBridgingYvalue && d.ThermalBridgingYvalue == 0)
            d.ThermalBridgingYvalue =
                d.AllDetailsAreRobust == AllDetailsAreRobustType::id_AllDetailsAreRobust ? 0.08
                                                                                         : 0.15;
    }
    // A hot-water-only community scheme has no cylinder volume unless the cylinder is in the
    // dwelling (the flag of the SAP 2009/2012 dwelling is another).
    const bool cylinderInDwelling = d.asSap2012Dwelling()
                                        ? d.ComunityHeatHotWaterCylInHousez
                                        : d.DHWOnlyComunityHeatHotWaterCylInHousez;
    if (d.HotWaterSource == HotWaterSources::id_HotWaterCommunityDHWOnly && !cylinderInDwelling)
        d.TankVolumeRealUserEntered = 0;
}

} // namespace

QString ApplicationDateLine(const QDateTime& Date) {
    // The time of day is not stored, so a date reads back as midnight. The empty line of an
    // invalid date reads back as the current date and time.
    return Date.isValid() ? Date.date().toString(QStringLiteral("dd/MM/yyyy")) : QString();
}

QDateTime ApplicationDateOfLine(const QString& Line) {
    const QString text = Line.trimmed();
    if (text.isEmpty())
        return Now();
    // The first format that fits wins, and the day comes before the month: 03/04/2010 is 3 April.
    for (const QString& format :
         {QStringLiteral("dd/MM/yyyy"), QStringLiteral("d/M/yyyy"), QStringLiteral("yyyy-MM-dd")}) {
        const QDate date = QDate::fromString(text, format);
        if (date.isValid())
            return QDateTime(date, QTime(0, 0));
    }
    // A bad date is only logged and does not fail the read of the section.
    qCWarning(lcProjectFile).noquote()
        << "The application date" << Line << "is no date; the current date is taken.";
    return Now();
}

QString FanDataLine(const TSAP_V98_DwellingInputs& d) {
    QString line;
    // The order of these twelve values is the line's format, and ApplyFanDataLine must list them
    // alike. Powers of 0.3 and 0.25 start the line as "0.300|0.250|"; decimals past the third are
    // lost.
    for (double spf : {d.Kit_Room_SPF, d.Kit_Duct_SPF, d.Kit_Wall_SPF, d.Other_Room_SPF,
                       d.Other_Duct_SPF, d.Other_Wall_SPF})
        line += FormatFixed(spf, 3) + u'|';
    for (int number : {d.Kit_Room_Num, d.Kit_Duct_Num, d.Kit_Wall_Num, d.Other_Room_Num,
                       d.Other_Duct_Num, d.Other_Wall_Num})
        line += QString::number(number) + u'|';
    return line;
}

void ApplyFanDataLine(QString Line, TSAP_V98_DwellingInputs& d) {
    // Line is the function's own copy and is used up field by field, so the caller's text stays
    // whole.
    for (double* spf : {&d.Kit_Room_SPF, &d.Kit_Duct_SPF, &d.Kit_Wall_SPF, &d.Other_Room_SPF,
                        &d.Other_Duct_SPF, &d.Other_Wall_SPF})
        *spf = ExtractNextFieldAsReal(Line, u"|", false);
    for (int* number : {&d.Kit_Room_Num, &d.Kit_Duct_Num, &d.Kit_Wall_Num, &d.Other_Room_Num,
                        &d.Other_Duct_Num, &d.Other_Wall_Num})
        *number = ExtractNextFieldAsInt(Line, u"|", false);
}

Sap2005SectionRecordLines RecordLinesOf(const TSAP_V98_Dwelling& d) {
    // A missing record gives an empty line, which keeps its place in the file so that the lines
    // after it still match their fields.
    return {
        .Boiler = d.Boiler ? d.Boiler->OriginalStr.toString() : QString(),
        .BoilerHeader = d.Boiler ? d.Boiler->TableStr : QString(),
        .BoilerMaker = d.BoilerMaker ? d.BoilerMaker->OriginalStr.toString() : QString(),
        .MechVentMaker = d.MechVentMaker ? d.MechVentMaker->OriginalStr.toString() : QString(),
        .CentralMEV_MVHR =
            d.CentralMEV_MVHR ? d.CentralMEV_MVHR->OriginalStr.toString() : QString(),
        .DeCentralMEV = d.DeCentralMEV ? d.DeCentralMEV->OriginalStr.toString() : QString(),
    };
}

bool ReadSap2005DwellingSection(ProjectFileReader& File, TSAP_V98_Dwelling& Dwelling) {
    ProjectRecordReader io(File);
    Sap2005SectionRecordLines records;
    TransferSap2005Section(io, Dwelling, records);
    // Stops before the corrections and the product records, so neither works on values from a
    // section that broke off.
    if (File.failed())
        return false;
    Correct(Dwelling, File.from(24));
    MakeRecords(Dwelling, records, File.from(24));
    return true;
}

void WriteSap2005DwellingSection(ProjectFileWriter& File, const TSAP_V98_Dwelling& Dwelling) {
    ProjectRecordWriter io(File);
    // The transfer takes the lines by a changeable reference because reading fills them, hence
    // this local set. The dwelling itself can stay const, as the steps that assign to it are
    // compiled only for reading.
    Sap2005SectionRecordLines records = RecordLinesOf(Dwelling);
    TransferSap2005Section(io, Dwelling, records);
}
