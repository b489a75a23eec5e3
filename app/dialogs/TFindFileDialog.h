#pragma once

#include "app/dialogs/ProjectFileSearch.h"
#include "corewidgets/dialogs/CalvixDialog.h"

#include <memory>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTableWidget;
class QTimer;

// What "Find File" is asked and what it hands back.
struct FindFileRequest {
    QString SearchText;
    QString Folder;
    bool SearchSubFolders = false;
    // The full name of the file of the selected result row (after OK: the file to open).
    QString SelectedFile;
    bool operator==(const FindFileRequest&) const = default;
};

// "Find File": searches a folder (and its sub-folders when asked) for project files whose header
// mentions a text (ProjectFileSearch.h) and lists them with their header data, one row each and
// one empty row below the last. The walk runs in steps on the UI thread, so the window stays
// responsive; "Search" while a search runs does nothing. "Open selected file..." closes with OK.
class TFindFileDialog final : public CalvixDialog {
public:
    explicit TFindFileDialog(QWidget* parent = nullptr);
    ~TFindFileDialog() override;

    void loadFrom(const FindFileRequest& Value);
    void saveTo(FindFileRequest& Value) const;

    // Starts a search (nothing while one runs).
    void StartSearch();
    bool Searching() const { return m_search != nullptr; }

    QLineEdit* SearchStrEC;
    QCheckBox* SearchSubFoldersCB;
    QLineEdit* FolderEC;
    QPushButton* SelectFolderBT;
    QPushButton* FindFilesBT;
    QLabel* FoundFilesST;
    QTableWidget* FilesSG;
    QLabel* SelectedFileST;

protected:
    // A search still running ends with the dialog.
    void closing(int result) override;

private:
    void SearchSteps();
    void FinishSearch();
    void ShowSelectedFile();
    void ChooseFolder();

    std::unique_ptr<ProjectFileSearch> m_search;
    QTimer* m_steps;
    int m_shownRows = 0;
};
