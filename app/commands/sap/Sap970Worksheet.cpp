#include "app/commands/sap/Sap970Worksheet.h"

#include "app/commands/CommandServices.h"
#include "core/seams/UserInteraction.h"

std::optional<int> ProjectCommandServices::RunSap970Worksheet(TDwelling&,
                                                              const Sap970WorksheetRequest&) {
    ShowInformation(QString::fromLatin1(Sap970WorksheetNotAvailable));
    return std::nullopt;
}
