// The main window's showing: the fade-in, the first showing's steps (the command line's project
// or building-model export, the U-value products database), the version checks and the offers
// after the fade, the download and About commands.
#include "app/TCalvixMainForm.h"

#include "app/dialogs/TAboutBox.h"
#include "app/downloads/DownloadGlobals.h"
#include "app/downloads/TDownloadBoilerDatabaseForm.h"
#include "app/downloads/TDownloadUvalueDatabaseForm.h"
#include "app/downloads/VersionChecks.h"
#include "app/mainwindow/ProjectTreeModel.h"
#include "app/settings/ShellGlobals.h"
#include "app/startup/ProgramDialogs.h"
#include "app/startup/QuorvHandOverImport.h"
#include "app/startup/QuorvImportDialogs.h"
#include "app/startup/StartupGlobals.h"
#include "app/startup/TNewSplashForm.h"
#include "core/Common.h"
#include "core/CoreGlobals.h"
#include "core/print/PrintState.h"
#include "core/seams/UserInteraction.h"
#include "corewidgets/dialogs/ModalRunner.h"
#include "sapmodel/SapModelGlobals.h"
#include "sapmodel/lookups/SapLookupGlobals.h"
#include "sapmodel/products/ProductDatabaseLoader.h"
#include "uvalue/products/UvalueDatabase.h"
#include "uvalue/texts/UvalueVocabulary.h"

#include <QAction>
#include <QFileInfo>
#include <QLabel>
#include <QPrinter>
#include <QPrinterInfo>
#include <QShowEvent>
#include <QTimer>
#include <array>

namespace {

// Added at each tick of FadeTimer: from 0 to 255 in steps of 15 the fade takes 17 ticks.
constexpr int kFadeStep = 15;
constexpr int kOpaque = 255;

// The run modes' names, as the support information shows them.
constexpr std::array<const char*, 8> kRunModeNames = {
    "idDefaultMode", "id_DesignerMode", "id_UvalueMode", "id_SAPMode",
    "id_RavelinSAP", "id_StennetSAP",   "id_ComObject",  "id_MultiCalcClient",
};

// Relies on the order of the enumeration: the modes declared after id_SAPMode don't count as
// interactive.
bool InteractiveRunMode(RunningAsModes Mode) {
    return Mode <= RunningAsModes::id_SAPMode;
}

// The text of Path from its last dot (in the file name), upper-cased.
QString UpperExtension(const QString& Path) {
    // Only the file name is searched, so a dot in a folder's name is no extension:
    // "jobs/house.v2.mit" gives ".MIT", "jobs.v2/house" gives an empty text.
    const QString name = QFileInfo(Path).fileName();
    const qsizetype dot = name.lastIndexOf(u'.');
    return dot < 0 ? QString() : name.mid(dot).toUpper();
}

// Path with its extension (from the last dot of the file name) replaced by ".CXP", made full.
QString WithProjectExtension(const QString& Path) {
    // A dot before the last slash belongs to a folder and stays: "jobs.v2/house" becomes
    // "jobs.v2/house.CXP", "jobs/house.mit" becomes "jobs/house.CXP". With neither character both
    // positions are -1 and the whole text is the stem.
    const qsizetype slash = Path.lastIndexOf(u'/');
    const qsizetype dot = Path.lastIndexOf(u'.');
    const QString stem = dot > slash ? Path.left(dot) : Path;
    return QFileInfo(stem + QStringLiteral(".CXP")).absoluteFilePath();
}

} // namespace

// A spontaneous show event, such as the return from the minimised state, doesn't start FormShow.
// One caused by the program does, again at a later showing, so FormShow itself has to guard its
// once-only steps.
void TCalvixMainForm::showEvent(QShowEvent* event) {
    QMainWindow::showEvent(event);
    if (!gCore.GlobalMainFormShown)
        gCore.GlobalMainFormShown = true;
    // The show handler runs once the window system shows the window (not for a child's show).
    if (!event->spontaneous())
        QTimer::singleShot(0, this, &TCalvixMainForm::FormShow);
}

void TCalvixMainForm::FormShow() {
    const RunningAsModes mode = gCore.GlobalRunningAsMode;
    const bool automation = IsAutomationMode();
    // 1: the fade, from transparent.
    if (mode != RunningAsModes::id_ComObject) {
        // The later ticks count up from here. In id_ComObject mode the timer isn't started, so no
        // end of a fade leads to the startup offers.
        FadeOpacity = 0;
        setWindowOpacity(0.0);
        FadeTimer->start();
    }
    // 2 and 3: the layout and the splash count.
    FormResize();
    const bool splashMode =
        mode != RunningAsModes::id_RavelinSAP && mode != RunningAsModes::id_StennetSAP &&
        mode != RunningAsModes::id_ComObject && mode != RunningAsModes::id_MultiCalcClient;
    // A start with any parameter gives 0, and so no splash, even in a mode that could show it.
    gStartup.GlobalSplashSeconds = CommandLineParameters.isEmpty() && splashMode ? 1 : 0;

    // 4: the first showing.
    if (!gCore.GlobalStartupComplete) {
        // The splash is closed by the last tick of the fade. That tick is sure to come, because
        // the modes that allow a splash also start FadeTimer.
        if (gStartup.GlobalSplashSeconds > 0) {
            m_splash = new TNewSplashForm(this);
            m_splash->show();
        }
        // Opened before the import because loading replaces the open project: with "house.mit" as
        // the parameter and "house.CXP" beside it, the project is loaded first and the import then
        // runs with it open.
        OpenCommandLineProject();
        const QString& line = gSapLookups.GlobalCommandLine;
        if (InteractiveRunMode(mode) && !line.isEmpty() &&
            UpperExtension(line) == QLatin1String(".MIT"))
            ImportCommandLineQuorvExport(
                line, m_quorvServices ? *m_quorvServices : DefaultQuorvImportServices(),
                ProgramDialog<TQuorvImportOptionsDlg>(),
                [this] { UpdateProjectManagerTreeView(); });
        if (!automation)
            LoadUvalueProductsDatabase();
        // Later showings skip the block above, so the command line's files aren't loaded a second
        // time.
        gCore.GlobalStartupComplete = true;
    }

    // 5 and 6: the U-value and multi-calc client run modes.
    if (mode == RunningAsModes::id_UvalueMode) {
        // Comes after the first showing's steps, so outside automation the U-value products are
        // already loaded when the calculation is made.
        PrivateInsertNewUvalueCalculation(InsertSender::None, true);
        ProjectTreeSelected->SelectAbsolute(1);
        ShowUvalueCalculation();
    }
    if (mode == RunningAsModes::id_MultiCalcClient) {
        // Set first, so that it already holds while the calculation is inserted and the
        // multi-U-value mode starts.
        gCore.GlobalSuppressMessages = true;
        PrivateInsertNewUvalueCalculation(InsertSender::None, true);
        StartMultiUvalueMode();
    }
    // 7 and 8: the printer's offsets, the saved place.
    if (!automation)
        ReadDefaultPrinterOffsets();
    move(SavedLeft, SavedTop);
    // 9: the version checks answer while the window fades in.
    if (!automation)
        StartVersionChecks();
    // 10 and 11.
    if (!automation && gShell.ShowStartupDialogue2014)
        QTimer::singleShot(0, this, &TCalvixMainForm::FileNewClick);
    // kRunModeNames is indexed by the mode's number and must keep the enumeration's order; a
    // number past its end shows a blank name.
    const auto modeIndex = static_cast<std::size_t>(mode);
    m_systemInformation->AddItem(
        std::make_unique<TOCSystemInf>(
            QStringLiteral("Running As"),
            QLatin1String(modeIndex < kRunModeNames.size() ? kRunModeNames[modeIndex] : "")),
        true);
}

void TCalvixMainForm::OpenCommandLineProject() {
    const QString& line = gSapLookups.GlobalCommandLine;
    QString file;
    // The whole command line is taken as a path only when it is an existing ".CXP" file; otherwise
    // the single parameters are tried.
    if (InteractiveRunMode(gCore.GlobalRunningAsMode) && !line.isEmpty() &&
        UpperExtension(line) == QLatin1String(".CXP") && QFileInfo::exists(line))
        file = line;
    // The first parameter with a project file beside it wins, whatever its own extension:
    // "house.mit" opens "house.CXP" when that exists. Unlike the test above, this search doesn't
    // depend on the run mode.
    for (int i = 0; file.isEmpty() && i < CommandLineParameters.size(); ++i) {
        const QString candidate = WithProjectExtension(CommandLineParameters.at(i));
        if (QFileInfo::exists(candidate))
            file = candidate;
    }
    if (!file.isEmpty())
        LoadAndUpdate(file);
}

void TCalvixMainForm::LoadUvalueProductsDatabase() {
    // The maker's entries beside the user's, loaded with the window.
    const QString folder = DatabaseFolder();
    LoadCategoriesFile(folder + UvalueFiles::Categories, false, false);
    LoadProductsFile(folder + UvalueFiles::Products, false, false);
    // The program's environmental conditions, then the user's, and the user's notes.
    LoadEnvironmentalConditionsFile(UvalueFiles::SystemEnvironmentalConditions, QString());
    // The folder as it was at start is used, the same one the user files are written to at exit,
    // even if the setting has changed since.
    LoadEnvironmentalConditionsFile(UvalueFiles::UserEnvironmentalConditions,
                                    gStartup.GlobalStartUserDataFolder);
    LoadUvalueNotesFile(UvalueFiles::UvalueNotes, gStartup.GlobalStartUserDataFolder);
}

void TCalvixMainForm::ReadDefaultPrinterOffsets() {
    // Without a printer the offsets stay as they are (0).
    const QPrinterInfo info = QPrinterInfo::defaultPrinter();
    if (info.isNull())
        return;
    QPrinter printer(info, QPrinter::HighResolution);
    const QRect paper = printer.paperRect(QPrinter::DevicePixel).toRect();
    const QRect page = printer.pageRect(QPrinter::DevicePixel).toRect();
    // The unprintable margin in device pixels at the printer's resolution: a margin of 5 mm at 600
    // dpi gives about 118.
    gPrint.GlobalPrinterOffsetX = page.left() - paper.left();
    gPrint.GlobalPrinterOffsetY = page.top() - paper.top();
}

void TCalvixMainForm::StartVersionChecks() {
    // Deleting the earlier checks also drops their connection, so only the new ones can lead to
    // the offers.
    delete m_versionChecks;
    m_versionChecks = new VersionChecks(this);
    // Connected before the start, so that an early end isn't missed. If the checks end during the
    // fade, nothing happens here and the last tick makes the offers instead.
    connect(m_versionChecks, &VersionChecks::finished, this, [this] {
        if (m_fadeEnded)
            MakeStartupOffers();
    });
    m_versionChecks->start(VersionChecks::Inputs::FromProgramState());
}

void TCalvixMainForm::FadeTimerTimer() {
    if (FadeOpacity < kOpaque) {
        FadeOpacity = std::min(kOpaque, FadeOpacity + kFadeStep);
        // The division has to be in floating point: the first tick gives 15 / 255, about 0.06,
        // where whole numbers would give 0 until the end.
        setWindowOpacity(FadeOpacity / double(kOpaque));
        update();
    }
    if (FadeOpacity < kOpaque)
        return;
    // Stopped before the offers, whose dialogs run their own event loop: a running timer would
    // call this handler again from inside them.
    FadeTimer->stop();
    setWindowOpacity(1.0);
    if (m_splash) {
        m_splash->close();
        delete m_splash;
        m_splash = nullptr;
        activateWindow();
    }
    // Set before the test below, so that checks still running find it when they end. Where no
    // checks were started there is nothing to wait for.
    m_fadeEnded = true;
    // The offers wait for the checks' answers (the checks' end makes them then).
    if (!m_versionChecks || m_versionChecks->isFinished())
        MakeStartupOffers();
}

void TCalvixMainForm::MakeStartupOffers() {
    if (m_offersMade)
        return;
    // Set before the first question, because the checks or another fade may end while a dialog is
    // open and call this again.
    m_offersMade = true;
    // Each offer is a question whose answer, when nobody can be asked, is No.
    const auto offer = [](MessageKind Kind, const QString& Text) {
        MessageRequest question;
        question.kind = Kind;
        question.text = Text;
        question.buttons = MessageButtons::YesNo;
        question.defaultResult = MessageResult::No;
        return ShowMessage(question) == MessageResult::Yes;
    };
    // The questions come one after another, each once the previous dialog or download has closed.
    // Only this one can be turned off by a setting tested here.
    if (!gStartup.GlobalPCDBUpToDate && gShell.CheckPCDBDate &&
        offer(MessageKind::Confirmation,
              QStringLiteral("The Product Characteristics Database on your computer is out of "
                             "date. Would you like to download the latest version?")))
        RunModal(ProgramDialog<TDownloadBoilerDatabaseForm>());
    if (gDownloads.GlobalNewerVersionAvailable &&
        offer(MessageKind::Information,
              QStringLiteral("A newer version of the programme is available. Would you like to "
                             "visit the website now?")))
        OpenWebAddress(gSapModel.HelpSiteAddress);
    if (gDownloads.GlobalUvalueDBOutOfDate &&
        offer(MessageKind::Confirmation,
              QStringLiteral("The U-value Products Database on your computer is out of date. "
                             "Would you like to download the latest version?")))
        RunModal(ProgramDialog<TDownloadUvalueDatabaseForm>());
}

void TCalvixMainForm::DownloadandreloadProductCharacteristicsDataFile1Click() {
    RunModal(ProgramDialog<TDownloadBoilerDatabaseForm>());
}

void TCalvixMainForm::FileAboutClick() {
    TAboutBox about(this);
    about.ProductName->setText(ProductTitle());
    RunModal(about);
}

void TCalvixMainForm::ConnectShowCommands() {
    // FormShow starts this timer, so these connections must be made before the window is first
    // shown.
    FadeTimer = new QTimer(this);
    FadeTimer->setObjectName(QStringLiteral("FadeTimer"));
    FadeTimer->setInterval(1);
    connect(FadeTimer, &QTimer::timeout, this, &TCalvixMainForm::FadeTimerTimer);
    // This timer isn't created here and must already exist.
    connect(aUvalueFileWatchTimer, &QTimer::timeout, this,
            &TCalvixMainForm::aUvalueFileWatchTimerTimer);
    // A menu bar without an "About1" item yields null and is passed over.
    for (const MenuItems& bar : m_menuBars)
        if (QAction* item = bar.Actions.value(QStringLiteral("About1")))
            Connect(item, &TCalvixMainForm::FileAboutClick);
    Connect(MenuBarItems(MenuBars::MainMenu).action("DownloadPCDF1"),
            &TCalvixMainForm::DownloadandreloadProductCharacteristicsDataFile1Click);
}
