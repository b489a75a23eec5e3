/*
 * Collects the register request settings from the two global objects and the clock, forms
 * universal time stamps and writes the identification and configuration of a request.
 */
#include "epc/xml/LodgementRequestFrame.h"

#include "core/seams/Clock.h"
#include "epc/EpcSettings.h"
#include "sapmodel/SapModelGlobals.h"

LodgementRequestSettings LodgementRequestSettings::FromProgramState() {
    LodgementRequestSettings settings;
    settings.CRRegisterLiveHost = gEpc.CRRegisterLiveHost;
    settings.CRRegisterTestHost = gEpc.CRRegisterTestHost;
    settings.EWRegisterLiveHost = gEpc.EWRegisterLiveHost;
    settings.EWRegisterTestHost = gEpc.EWRegisterTestHost;
    settings.NIRegisterLiveHost = gEpc.NIRegisterLiveHost;
    settings.ScotlandNamespaceHost = gEpc.ScotlandNamespaceHost;
    settings.ScotlandSchemaHost = gEpc.ScotlandSchemaHost;
    settings.PcdbRevision2005 = gSapModel.PCDBRevision2005;
    settings.PcdbRevision2009 = gSapModel.PCDBRevision2009;
    settings.ExternalDefinitionsRevision = gEpc.ExternalDefinitionsRevision;
    // The leading colons are needed: inside this struct a plain Now names the data member, not the
    // clock function.
    settings.Now = ::Now();
    return settings;
}

QString XMLDateTimeUtc(const QDateTime& Moment) {
    // The conversion must come before the formatting, since the Z claims universal time: 10:05:07
    // at one hour ahead becomes 09:05:07.0Z. Milliseconds are dropped and the fraction is a fixed
    // 0.
    return Moment.toUTC().toString(QStringLiteral("yyyy-MM-ddTHH:mm:ss")) + QStringLiteral(".0Z");
}

QString XMLDateTimeNowUtc() {
    return XMLDateTimeUtc(Now());
}

void WriteRequestIdentificationAndConfiguration(XmlWritingIo& Frame, const QDateTime& Now) {
    // A second io on the same writer, so prefixed children and unprefixed wrappers go into one
    // stream in call order.
    XmlWritingIo cs(Frame.writer(), QStringLiteral("CS:"));
    RequestIdentificationFields identification;
    identification.Timestamp = XMLDateTimeUtc(Now);
    TransferRequestIdentification(Frame, cs, identification);
    RequestConfigurationFields configuration;
    TransferRequestConfiguration(Frame, cs, configuration);
}
