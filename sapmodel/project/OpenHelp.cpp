/*
 * Opens one of two help documents in the browser, picked by an installable chooser function. The
 * chooser is shared program-wide state: SetHelpChooser replaces it, and a program reset removes
 * it.
 */
#include "sapmodel/project/OpenHelp.h"

#include "core/ProgramState.h"
#include "core/seams/UserInteraction.h"
#include "sapmodel/SapModelGlobals.h"
#include "sapmodel/products/ProductDatabaseLoader.h"

#include <QString>

namespace {

HelpChooser& InstalledChooser() {
    static HelpChooser chooser;
    return chooser;
}

const ProgramState::ResetRegistrar helpChooserReset([] { InstalledChooser() = nullptr; });

QString JoinAddress(QString Base, const QString& Path) {
    // Every trailing slash goes, so a base ending in "//" and a path starting with "/" join with a
    // single slash.
    while (Base.endsWith(u'/'))
        Base.chop(1);
    return Base + Path;
}

} // namespace

void SetHelpChooser(HelpChooser Chooser) {
    InstalledChooser() = std::move(Chooser);
}

void OpenHelp(bool Ask) {
    // This default stands both without Ask and when no chooser is installed, as calling an empty
    // std::function would throw.
    HelpChoice choice = HelpChoice::ProgramHelp;
    if (Ask && InstalledChooser())
        choice = InstalledChooser()();
    if (choice == HelpChoice::Cancel)
        return;
    const QString document = choice == HelpChoice::AssessorsGuide
                                 ? QStringLiteral("/downloads/SAP2005_9-83.pdf")
                                 : QStringLiteral("/downloads/Manual.pdf");
    if (!OpenWebAddress(JoinAddress(gSapModel.HelpSiteAddress, document)))
        return;
    ShowInformation(QStringLiteral("The help you requested should appear in your browser in a few "
                                   "seconds. (%1)")
                        .arg(1));
}
