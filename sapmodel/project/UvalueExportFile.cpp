#include "sapmodel/project/UvalueExportFile.h"

#include "core/Common.h"
#include "core/files/IniFile.h"
#include "core/seams/UserInteraction.h"

#include <QFileInfo>

namespace {

constexpr int kExportValueLength = 511;

} // namespace

bool ReadUvalueExportFile(const QString& FileName, QString& Description, double& Uvalue,
                          double& TotalRatePerSquare) {
    Description.clear();
    Uvalue = 0;
    TotalRatePerSquare = 0;
    if (!QFileInfo(FileName).isFile()) {
        ShowError(QStringLiteral("File not found."));
        return false;
    }
    const IniFile file(FileName);
    const QString section = QStringLiteral("Exports");
    const auto value = [&](const char* key) {
        return file.readString(section, QString::fromLatin1(key), QString(), kExportValueLength);
    };
    const QString uvalueText = value("~Uvlaue~");
    const double combined = StrToReal(value("~UvlaueCombinedMethod~"));
    Uvalue = StrToReal(uvalueText);
    TotalRatePerSquare = StrToReal(value("~TotalRatePerSquare~"));
    Description = value("~Description~");
    if (combined > 0 && combined != Uvalue &&
        AskConfirmation(QStringLiteral("Do you want to use the Combined Method U-value?")) ==
            MessageResult::Yes)
        Uvalue = combined;
    if (uvalueText.isEmpty()) {
        ShowError(
            QStringLiteral("This file contains no Uvalue, make sure your Uvalue programme is upto "
                           "date."));
        return false;
    }
    return true;
}
