/*
 * Moves the option values between the program-wide settings and the copy a dialog edits, and turns
 * the company identities into clipboard text and back. A setting is reached by its key: the
 * settings table gives a function that returns a reference to the real value, which is then read
 * or assigned. The two clipboard functions walk the same field list, so its order is the text
 * format: reordering it would put older texts into the wrong fields.
 */
#include "app/dialogs/ProgramOptions.h"

#include "app/settings/SettingsKeys.h"
#include "sapmodel/project/TUvalueAndSAPProject.h"

#include <QRegularExpression>
#include <QStringList>
#include <type_traits>

namespace {

const char* const kStoredOnAnyClose[] = {
    "SetAllToZero",
    "GlobalRoundDownThermalResistance",
    "PrintUvalueConstructionTotalThickness",
    "ShowGenericProductDataForAllRegions",
};

using Record = CompanyDetailsForPrintRecord;
using IdentityField = std::variant<QString Record::*, int Record::*>;
// The 13 fields of an identity in their clipboard order.
const IdentityField kClipboardFields[] = {
    &Record::CompanyName,          &Record::CompanyAddress, &Record::CompanyAddress2,
    &Record::CompanyTown,          &Record::CompanyNumbers, &Record::zCompanyemail,
    &Record::CompanyOtherDetails,  &Record::LogoFileName,   &Record::mmLogoTop,
    &Record::mmLogoLeft,           &Record::mmLogoWidth,    &Record::DisclaimerSAPText,
    &Record::DisclaimerUvalueText,
};

// Where asserts are compiled out, an unknown key gets the static entry below, so the returned
// reference stays valid and no real setting is touched.
const SettingKey& KeyOf(const QString& Key) {
    const SettingKey* key = FindSettingKey(Key);
    Q_ASSERT_X(key != nullptr, "ProgramOptions", qPrintable(Key));
    static const SettingKey none{"",
                                 SettingPlace::SettingsFile,
                                 SettingType::Boolean,
                                 "",
                                 SettingDefault::Fixed,
                                 0,
                                 SettingTarget(+[]() -> bool& {
                                     static bool unused = false;
                                     return unused;
                                 })};
    return key != nullptr ? *key : none;
}

} // namespace

SettingValue ProgramSettingValue(const QString& Key) {
    return std::visit([](auto target) { return SettingValue(target()); }, KeyOf(Key).Target);
}

void SetProgramSettingValue(const QString& Key, const SettingValue& Value) {
    std::visit(
        [&Value](auto target) {
            using T = std::remove_reference_t<decltype(target())>;
            // Only a value of exactly the setting's type is stored, since nothing is converted. An
            // int 1 given for a bool setting is ignored without a message.
            if (const T* value = std::get_if<T>(&Value))
                target() = *value;
        },
        KeyOf(Key).Target);
}

ProgramOptions ProgramOptions::FromProgramState(std::span<const char* const> Keys) {
    ProgramOptions options;
    for (const char* key : Keys)
        options.Settings[QString::fromLatin1(key)] = ProgramSettingValue(QString::fromLatin1(key));
    options.Identities = gCore.GlobalCompanyDetails;
    return options;
}

std::span<const char* const> OptionsStoredOnAnyClose() {
    return kStoredOnAnyClose;
}

bool StoredOnAnyClose(const QString& Key) {
    for (const char* key : kStoredOnAnyClose)
        if (Key == QLatin1String(key))
            return true;
    return false;
}

void StoreProgramOptions(const ProgramOptions& Options, OptionsClose Close) {
    // Keys missing from Options.Settings keep their program-wide value. After Cancel,
    // "SetAllToZero" is still stored, while a key outside the list is passed over.
    for (const auto& [key, value] : Options.Settings)
        if (Close == OptionsClose::Ok || StoredOnAnyClose(key))
            SetProgramSettingValue(key, value);
    if (Close != OptionsClose::Ok)
        return;
    gCore.GlobalCompanyDetails = Options.Identities;
    GlobalProject().zEPCRecommendationsxmlLoaded = false;
}

QString IdentitiesClipboardText(const CompanyIdentities& Identities) {
    // CR LF comes first in the pattern so that it matches as one break: "A\r\nB" becomes "A B",
    // with one blank and not two.
    static const QRegularExpression lineBreaks(QStringLiteral("\r\n|\r|\n"));
    QString text;
    for (const Record& identity : Identities)
        for (const IdentityField& field : kClipboardFields) {
            text += std::visit(
                [&identity](auto member) {
                    // The lambda is compiled for both member types, and if constexpr drops the
                    // branch that would not fit. Both branches yield a QString, as std::visit
                    // needs one result type.
                    if constexpr (std::is_same_v<decltype(member), int Record::*>)
                        return QString::number(identity.*member);
                    else
                        return QString(identity.*member).replace(lineBreaks, QStringLiteral(" "));
                },
                field);
            text += QStringLiteral("\r\n");
        }
    return text;
}

CompanyIdentities IdentitiesFromClipboardText(const QString& Text) {
    // Were CR LF split as two breaks, an empty line would follow each field and shift all later
    // ones.
    static const QRegularExpression lineEnds(QStringLiteral("\r\n|\r|\n"));
    const QStringList lines = Text.split(lineEnds);
    CompanyIdentities identities;
    qsizetype next = 0;
    for (Record& identity : identities)
        for (const IdentityField& field : kClipboardFields) {
            // A short text leaves the remaining fields empty. A full text splits into 261 pieces,
            // because of its final line end, and the last one is not read.
            const QString line = next < lines.size() ? lines.at(next) : QString();
            ++next;
            std::visit(
                [&identity, &line](auto member) {
                    if constexpr (std::is_same_v<decltype(member), int Record::*>)
                        identity.*member = line.trimmed().toInt();
                    else
                        identity.*member = line;
                },
                field);
        }
    return identities;
}
