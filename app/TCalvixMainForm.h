#pragma once

#include "core/TSingleton.h"
#include "core/support/TKivoSingle.h"
#include "core/support/TOCSystemInformation.h"
#include "uvalueui/TfrmKivoBase.h"

#include <QElapsedTimer>
#include <QMainWindow>
#include <array>

class QAction;
class QComboBox;
class TemplateComboBox;
class QLabel;
class QMenu;
class QPushButton;
class QStackedWidget;
class QTableWidget;
class QTimer;
class QTreeWidget;
class QuorvImportServices;

// The program's main window: the first window made and the last to go. Its creation runs the
// start-up data steps (app/startup/StartupData.h) and places itself; its destruction writes the
// settings back and saves the user files.
class TCalvixMainForm : public TfrmKivoBase<QMainWindow> {
    Q_OBJECT
public:
    // Arguments: the program's parameters, its name first (the program's own when empty).
    explicit TCalvixMainForm(QWidget* parent = nullptr, const QStringList& Arguments = {});
    ~TCalvixMainForm() override;

    // "View Support Information": the System Information window, modal.
    void ViewSupportInformation();

    // A building-model file handed over by another instance: raises and activates this window,
    // then imports the file into the open project (app/startup/QuorvHandOverImport.h).
    void WMCopyData(const QString& Path);
    // The services that import uses (the open project's Quorv readers unless set; not owned).
    void SetQuorvImportServices(QuorvImportServices* Services) { m_quorvServices = Services; }

    // Asks "This calculation has changed, do you want to save your changes?" when the open
    // project has changed (not in the automation or multi-calc client run modes): Yes saves it to
    // its file (false without one, or when the save failed), No goes on, Cancel gives false.
    bool QuerySaveChanges();
    // "E&xit" and "Exit Programme": closes the window when QuerySaveChanges allows it (the close
    // does not ask again).
    void FileExitClick();
    // "E&xit" of the multi-U-value menu: closes the window (the close asks).
    void Exit1Click();
    // "Main screen font...": the font dialog; on OK the project tree takes the font and is
    // rebuilt.
    void Mainscreenfont1Click();

    // Completed by the project tree, modes and recent-file commands: here they rebuild nothing.
    void UpdateProjectManagerTreeView();
    void SetupMenus();
    void RebuildRecentFilesMenu();
    void ProjectManagerBTClick();

    // Never shown: raises "Test Exception", for trying the crash reports.
    QPushButton* btnRaiseException = nullptr;
    // What the button does: raises "Test Exception".
    [[noreturn]] void RaiseTestException();

    // The date and currency conventions of the window.
    const QString DateSeparator = QStringLiteral("/");
    const QString ShortDateFormat = QStringLiteral("dd/MM/yyyy");
    const QString LongDateFormat = QStringLiteral("dd/MM/yyyy");
    const QString CurrencyString = QStringLiteral("£");

    // Placement: the least height (500; 0 in automation mode), the top and left after placement
    // (the first showing moves the window back there), the size and state after placement.
    int MinHeight = 0;
    int SavedTop = 0;
    int SavedLeft = 0;
    int GlobalSavedHeight = 0;
    int GlobalSavedWidth = 0;
    Qt::WindowStates GlobalStoredWindowState = Qt::WindowNoState;

    // True from the creation until the first paint.
    bool FormShowing = false;
    bool ShowSectionTitle = true;
    // The recent project files menu's lines.
    QStringList RecentFilesList;

    // The U-value grids' column widths in logical pixels (Qt scales them to the screen); the
    // U-value mode applies them.
    static constexpr std::array<int, 10> UvalueSGColWidths{20, 0, 60, 70, 75, 70, 70, 35, 100, 30};
    static constexpr std::array<int, 8> UvalueVarLayerSGColWidths{20, 0, 55, 65, 75, 55, 55, 45};

    // Controls the creation sets up.
    QStackedWidget* MainPages = nullptr;
    QWidget* ManagerPanel = nullptr;
    QWidget* MainBottomPannel = nullptr;
    QTreeWidget* ProjectManagerTreeView = nullptr;
    QLabel* LogoImage = nullptr;
    QWidget* SAPPanel = nullptr;
    QWidget* SAP_V98_SAPPanel = nullptr;
    QWidget* UvaluePanel = nullptr;
    QLabel* SmokyStatementST = nullptr;
    // The template catalogue on the project manager: every line (hidden), "Category" and
    // "Templates".
    QComboBox* AllTemplatesCB = nullptr;
    QLabel* UvalueTemplatesMakersLB = nullptr;
    TemplateComboBox* UvalueTemplatesMakersCB = nullptr;
    QLabel* UvalueTemplatesLB = nullptr;
    TemplateComboBox* UvalueTemplatesCB = nullptr;
    QTableWidget* UvalueSG = nullptr;
    QTableWidget* UvalueVarLayerSG = nullptr;
    QAction* SapToClipboard = nullptr;
    QAction* DERtoclipboard1 = nullptr;
    QAction* EditDatabase = nullptr;
    QAction* FileNew = nullptr;
    QAction* FileExit = nullptr;
    QAction* Exit1 = nullptr;
    QAction* Mainscreenfont1 = nullptr;
    QMenu* MultiUvalueMenu = nullptr;
    QMenu* RecentFilesMenu = nullptr;
    QTimer* aUvalueFileWatchTimer = nullptr;
    // The temporary PDF of the multi-U-value mode; removed when the window closes.
    QString MultiUvaluePdfFile;

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void BuildControls();
    void PlaceWindow();
    void SetUvalueLabelCaptions();
    void LoadLogo();
    // The project manager's layout: the tree at left 4, as wide as the window less 20, as high
    // as the panel less the bottom panel and 67 pixels.
    void PlaceProjectManager();
    // The closing steps, once the close is allowed.
    void FormClose();
    // "New...": opens the "New" start dialog.
    void FileNewClick();

    // Started just before the support facts are collected (the member below).
    struct StartedClock : QElapsedTimer {
        StartedClock() { start(); }
    } m_factsClock;
    // The support facts, collected as the window is made and kept for its life.
    SingletonRef<TOCSystemInformation> m_systemInformation;
    SingletonRef<TKivoSingle> m_kivoSingle;
    QuorvImportServices* m_quorvServices = nullptr;
    // FileExitClick has asked already.
    bool m_closeAsked = false;
};
