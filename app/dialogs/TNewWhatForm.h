#pragma once

#include "corewidgets/dialogs/CalvixDialog.h"

class QButtonGroup;
class QCheckBox;
class QComboBox;
class QRadioButton;
class QWidget;
class TemplateComboBox;

// What the "New" dialog hands to the File > New command.
enum class NewWhatChoice : int {
    None = -1,
    OpenProject = 0,
    NewUvalue = 1,
    NewSAPV992 = 2,
    NewSAPV990 = 3,
    NewProject = 4,
};

struct NewWhatResult {
    int ModalResult = 0; // QDialog::Accepted or Rejected, set by the command from the run
    NewWhatChoice Choice = NewWhatChoice::None;
    int CategoryIndex = -1; // of the "Category" box; -1 none
    int TemplateIndex = -1; // of the "Templates" box; -1 none
    bool DontShowOnStartup = false;
    bool operator==(const NewWhatResult&) const = default;
};

// "New": the start dialogue of File > New. Five choices (none checked at first), the template
// panel shown exactly while "Add a new U-value calculation to the current project..." is
// checked, with the catalogue's boxes (built when the dialog is made), and "Don't show this
// dialogue on start-up". OK with a category but no template is refused while the panel shows.
class TNewWhatForm final : public CalvixDialog {
public:
    explicit TNewWhatForm(QWidget* parent = nullptr);

    // The choice, the box and the indexes (a category's templates are listed before its
    // template is chosen); the modal result is not the dialog's.
    void loadFrom(const NewWhatResult& Value);
    void saveTo(NewWhatResult& Value) const;

    QButtonGroup* Choices;
    QRadioButton* OpenProjectRB;
    QRadioButton* NewUvalueRB;
    QRadioButton* NewSAPV992RB;
    QRadioButton* NewSAPV990RB;
    QRadioButton* NewProjectRB;
    QCheckBox* DontShowOnStartupCB;
    QWidget* UvalueTemplatePanel;
    QComboBox* AllTemplatesCB;
    TemplateComboBox* UvalueTemplatesMakersCB;
    TemplateComboBox* UvalueTemplatesCB;

protected:
    bool canClose(int result) override;
    void showEvent(QShowEvent* event) override;

private:
    void ShowTemplatePanel();
};
