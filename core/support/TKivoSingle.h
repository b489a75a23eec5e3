#pragma once

#include "core/TSingleton.h"

#include <QString>

// The maker's shared program-data folder: the machine-wide application-data
// folder joined with "Kivo/Calvix". Held by the main window, the About box and
// the crash-report attachment.
class TKivoSingle final : public TSingleton {
public:
    const QString& KivoProgramDataDirectory() const { return FKivoProgramDataDirectory; }
    // Nothing in the program sets it, so it stays empty.
    const QString& KivoUserProgramDataDirectory() const { return FKivoUserProgramDataDirectory; }
    void SetKivoUserProgramDataDirectory(const QString& folder) {
        FKivoUserProgramDataDirectory = folder;
    }

protected:
    void InitSingleton() override;

private:
    friend class TSingleton;
    TKivoSingle() = default;

    QString FKivoProgramDataDirectory;
    QString FKivoUserProgramDataDirectory;
};
