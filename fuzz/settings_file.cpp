// The whole settings read: the input is the all-users settings file (and, as its second half, the
// maker's registry file); the file is chosen and every key read as at the program's start, then
// the reduced read of the automation mode. Every value must lie within its type and rules: the
// margins at least 1, the schema version 13 to 15, the Quorv consolidation 0, the disclaimers at
// most 2001 characters, at most ten recent files, none empty or with blanks around it.

#include "app/settings/SettingsFile.h"
#include "app/settings/ShellGlobals.h"
#include "core/CoreGlobals.h"
#include "core/ProgramState.h"
#include "core/seams/SecretStore.h"
#include "epc/EpcSettings.h"
#include "fuzz/support/FuzzSupport.h"
#include "sap2012/Sap2012Globals.h"

#include <QDir>
#include <QFileInfo>
#include <cmath>

namespace {

// Normal: the whole read (the reduced read leaves the dates unread).
void CheckValues(bool normal) {
    for (int margin : {gCore.GlobalMarginLmm, gCore.GlobalMarginRmm, gCore.GlobalMarginTmm,
                       gCore.GlobalMarginTPage2mm, gCore.GlobalMarginBmm})
        FUZZ_CHECK(margin >= 1);
    FUZZ_CHECK(gEpc.GlobalLandmarkXMLVersion == 15); // the clock is past 17/4/2011
    FUZZ_CHECK(gShell.QuorvElementConsolid == 0);
    FUZZ_CHECK(gShell.EPCDatabasePath.endsWith(u'/') || gShell.EPCDatabasePath.endsWith(u'\\'));
    for (const CompanyDetailsForPrintRecord& set : gCore.GlobalCompanyDetails) {
        FUZZ_CHECK(set.DisclaimerSAPText.size() <= 2001);
        FUZZ_CHECK(set.DisclaimerUvalueText.size() <= 2001);
    }
    FUZZ_CHECK(gShell.RecentFilesList.size() <= 10);
    for (const QString& file : gShell.RecentFilesList)
        FUZZ_CHECK(!file.isEmpty() && file == file.trimmed());
    FUZZ_CHECK(gEpc.AssessorSchemeName.trimmed() != u"EPC Solutions");
    FUZZ_CHECK(!normal || gShell.AssessorInsurancePolicyEffectiveDate.isValid());
    FUZZ_CHECK(!normal || gShell.AssessorInsurancePolicyExpiryDate.isValid());
    FUZZ_CHECK(std::isfinite(gSap2012.Default_r_RPI));
    FUZZ_CHECK(std::isfinite(gSap2012.Default_r_EnergyFactorSaved));
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    FuzzStart();
    // The application-data folders of the run, below its input folder.
    const QString base = QFileInfo(FuzzInputFile({}, QStringLiteral("base"))).path();
    QDir().mkpath(base + QStringLiteral("/all/Kivo"));
    QDir().mkpath(base + QStringLiteral("/user/Kivoworks"));
    qputenv("XDG_DATA_HOME", QFile::encodeName(base + QStringLiteral("/all")));
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(base + QStringLiteral("/user")));
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    ProgramState::resetAll();
    InMemorySecretStore store;
    SetSecretStore(&store);
    const QByteArrayView bytes = FuzzBytes(data, size);
    const QString settings =
        FuzzInputFile(bytes.first(size / 2 + size % 2), QStringLiteral("all/Kivo/brinmore.ini"));
    FuzzInputFile(bytes.sliced(size / 2 + size % 2), QStringLiteral("user/Kivoworks/Designer.ini"));

    StartSettings({QStringLiteral("calvix")});
    ReadSettings();
    CheckValues(true);

    ProgramState::resetAll();
    gCore.GlobalRunningAsMode = RunningAsModes::id_ComObject;
    gCore.GlobalIniFileName = settings;
    ReadAutomationSettings();
    CheckValues(false);
    SetSecretStore(nullptr);
    return 0;
}
