/*
 * Finds the certificate pictures by name in the data folders and serves them from a cache with one
 * slot for each picture. The accessors all go through load, so a file is read on the first request
 * and the pages share the result through GlobalImagesDlg.
 */
#include "printing/epc/EpcPictures.h"

#include "core/ProgramState.h"
#include "core/print/PageFurniture.h"

QString TGlobalImagesDlg::PictureFile(const QString& Name) {
    return FindInDataFolders(QStringLiteral("epc/%1.png").arg(Name));
}

const QImage& TGlobalImagesDlg::load(Picture& Slot, const char* Name) {
    // Loaded marks the attempt, not its success, so a missing file is not looked for again on each
    // page.
    if (!Slot.Loaded) {
        const QString file = PictureFile(QString::fromLatin1(Name));
        Slot.Image = file.isEmpty() ? QImage() : QImage(file);
        Slot.Loaded = true;
    }
    return Slot.Image;
}

const QImage& TGlobalImagesDlg::EnergyRatingCertColourBandIM() {
    return load(m_colourBand, "EnergyRatingCertColourBand");
}
const QImage& TGlobalImagesDlg::EULogoImage() {
    return load(m_euLogo, "EULogo");
}
const QImage& TGlobalImagesDlg::EnergySavingLogo() {
    return load(m_energySaving, "EnergySavingLogo");
}
const QImage& TGlobalImagesDlg::SAPCrownLogo() {
    return load(m_crown, "SAPCrownLogo");
}
const QImage& TGlobalImagesDlg::WhiteStartImage() {
    return load(m_whiteStar, "WhiteStar");
}
const QImage& TGlobalImagesDlg::BlackStartImage() {
    return load(m_blackStar, "BlackStar");
}

TGlobalImagesDlg& GlobalImagesDlg() {
    static TGlobalImagesDlg* holder = [] {
        static TGlobalImagesDlg instance;
        // The reset assigns into the same object, so references to the holder stay valid and only
        // the cached pictures go.
        ProgramState::registerReset([] { instance = TGlobalImagesDlg{}; });
        return &instance;
    }();
    return *holder;
}
