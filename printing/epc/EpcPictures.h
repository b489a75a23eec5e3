#pragma once

#include <QImage>
#include <QString>

// The pictures of the certificate pages: a holder, not a window. Each picture is read the first
// time a page asks for it, from "epc/<name>.png" in the user data folder when there, else in the
// program's data folder, and kept for the run; a missing or unreadable file gives a null
// picture, which the pages leave out. The program-wide reset forgets them.
class TGlobalImagesDlg {
public:
    // The coloured band scale of the certificate's rating charts.
    const QImage& EnergyRatingCertColourBandIM();
    // The flag of Europe of the charts' country strips.
    const QImage& EULogoImage();
    // The energy saving mark of the recommendations.
    const QImage& EnergySavingLogo();
    // The emblem of the Scottish certificate.
    const QImage& SAPCrownLogo();
    // A white (empty) and a black (filled) star of the feature ratings.
    const QImage& WhiteStartImage();
    const QImage& BlackStartImage();

    // The file of the named picture ("EULogo"), empty when neither folder has it.
    static QString PictureFile(const QString& Name);

private:
    struct Picture {
        QImage Image;
        bool Loaded = false;
    };
    const QImage& load(Picture& Slot, const char* Name);

    Picture m_colourBand;
    Picture m_euLogo;
    Picture m_energySaving;
    Picture m_crown;
    Picture m_whiteStar;
    Picture m_blackStar;
};

// The one holder.
TGlobalImagesDlg& GlobalImagesDlg();
