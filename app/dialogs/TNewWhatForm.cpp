/*
 * Builds the start dialogue, moves a NewWhatResult into and out of its controls, and keeps the
 * template panel in step with the checked choice. The button ids in Choices equal the
 * NewWhatChoice values, so a choice is carried by a plain cast. Picking a category lists its
 * templates from AllTemplatesCB, and loadFrom does the same by hand before it selects a template.
 * On closing, canClose turns the state of the controls into facts and leaves the decision to the
 * shared close checks.
 */
#include "app/dialogs/TNewWhatForm.h"

#include "app/dialogs/ShellDialogChecks.h"
#include "app/dialogs/TemplateCatalogue.h"
#include "app/dialogs/TemplateComboBoxes.h"
#include "corewidgets/ControlHelpers.h"
#include "corewidgets/dialogs/CloseCheckWalker.h"
#include "corewidgets/dialogs/DialogRules.h"
#include "uvalueui/material/DialogParts.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QRadioButton>
#include <QVBoxLayout>

namespace {

// The button is made without a parent; the dialog's layout adopts it when it is added there.
QRadioButton* NamedRadio(const QString& Caption, const QString& Name) {
    auto* button = new QRadioButton(Caption);
    button->setObjectName(Name);
    return button;
}

} // namespace

TNewWhatForm::TNewWhatForm(QWidget* parent) : CalvixDialog(parent) {
    setObjectName(QStringLiteral("TNewWhatForm"));
    setWindowTitle(QStringLiteral("New"));

    OpenProjectRB =
        NamedRadio(QStringLiteral("Open an existing project..."), QStringLiteral("OpenProjectRB"));
    NewUvalueRB =
        NamedRadio(QStringLiteral("Add a new U-value calculation to the current project..."),
                   QStringLiteral("NewUvalueRB"));
    NewSAPV992RB =
        NamedRadio(QStringLiteral("Add a new SAP 2012 V9.92 calculation to the current project..."),
                   QStringLiteral("NewSAPV992RB"));
    NewSAPV990RB =
        NamedRadio(QStringLiteral("Add a new SAP 2009 V9.90 calculation to the current project..."),
                   QStringLiteral("NewSAPV990RB"));
    NewProjectRB =
        NamedRadio(QStringLiteral("Create a new project..."), QStringLiteral("NewProjectRB"));
    // The group makes the five buttons exclusive and is the only place that knows their ids.
    Choices = new QButtonGroup(this);
    QRadioButton* const order[] = {OpenProjectRB, NewUvalueRB, NewSAPV992RB, NewSAPV990RB,
                                   NewProjectRB};
    // The size is read before the button joins, so the ids run 0 to 4 in this order: NewUvalueRB
    // gets 1, which is NewWhatChoice::NewUvalue. Reordering the array without the enum would make
    // loadFrom and saveTo report the wrong choice.
    for (QRadioButton* button : order)
        Choices->addButton(button, Choices->buttons().size());

    // This box is in no layout. It has the dialog as parent so that it is owned, and is hidden
    // because a child widget would otherwise appear together with the dialog.
    AllTemplatesCB = new QComboBox(this);
    AllTemplatesCB->setObjectName(QStringLiteral("AllTemplatesCB"));
    AllTemplatesCB->hide();
    UvalueTemplatesMakersCB = new TemplateComboBox(TemplateComboBox::Shows::Category);
    UvalueTemplatesMakersCB->setObjectName(QStringLiteral("UvalueTemplatesMakersCB"));
    UvalueTemplatesCB = new TemplateComboBox(TemplateComboBox::Shows::Template);
    UvalueTemplatesCB->setObjectName(QStringLiteral("UvalueTemplatesCB"));

    UvalueTemplatePanel = new QWidget;
    UvalueTemplatePanel->setObjectName(QStringLiteral("UvalueTemplatePanel"));
    auto* panel = new QVBoxLayout(UvalueTemplatePanel);
    // The left margin of 20 sets the panel in under the radio button it belongs to.
    panel->setContentsMargins(20, 4, 0, 4);
    auto* intro = new QLabel(QStringLiteral("You can optionally create your U-value calculation "
                                            "from one of the following templates:-"));
    intro->setWordWrap(true);
    panel->addWidget(intro);
    auto* boxes = new QFormLayout;
    boxes->addRow(QStringLiteral("Category"), UvalueTemplatesMakersCB);
    boxes->addRow(QStringLiteral("Templates"), UvalueTemplatesCB);
    panel->addLayout(boxes);

    DontShowOnStartupCB = new QCheckBox(QStringLiteral("Don't show this dialogue on start-up"));
    DontShowOnStartupCB->setObjectName(QStringLiteral("DontShowOnStartupCB"));

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(QStringLiteral("What would you like to do:-")));
    layout->addWidget(OpenProjectRB);
    layout->addWidget(NewUvalueRB);
    layout->addWidget(UvalueTemplatePanel);
    layout->addWidget(NewSAPV992RB);
    layout->addWidget(NewSAPV990RB);
    layout->addWidget(NewProjectRB);
    layout->addSpacing(8);
    layout->addWidget(DontShowOnStartupCB);
    layout->addStretch();
    layout->addWidget(OkCancelButtons(this));
    setMinimumWidth(480);

    // The lists are filled before the rule on the category box is connected.
    FillUvalueTemplateLists(*AllTemplatesCB, *UvalueTemplatesMakersCB);
    ConnectChoiceRule(UvalueTemplatesMakersCB, this, [this] {
        ShowTemplatesOfCategory(*AllTemplatesCB, *UvalueTemplatesMakersCB, *UvalueTemplatesCB);
    });
    ConnectClickRule(Choices, this, [this] { ShowTemplatePanel(); });
    // No choice is checked yet, so this hides the panel.
    ShowTemplatePanel();
}

void TNewWhatForm::loadFrom(const NewWhatResult& Value) {
    // NewWhatChoice::None is -1, an id no button has, so the lookup gives null and the buttons are
    // cleared.
    if (QAbstractButton* button = Choices->button(static_cast<int>(Value.Choice)))
        button->setChecked(true);
    else
        UncheckAllButtons(Choices);
    DontShowOnStartupCB->setChecked(Value.DontShowOnStartup);
    // An index past the end of the box selects nothing: 5 with three categories becomes -1. A
    // stored -1 passes the test and also selects nothing.
    UvalueTemplatesMakersCB->setCurrentIndex(
        Value.CategoryIndex < UvalueTemplatesMakersCB->count() ? Value.CategoryIndex : -1);
    // The templates box must hold this category's list before TemplateIndex is compared with its
    // count; with an empty box every index would turn into -1.
    ShowTemplatesOfCategory(*AllTemplatesCB, *UvalueTemplatesMakersCB, *UvalueTemplatesCB);
    UvalueTemplatesCB->setCurrentIndex(
        Value.TemplateIndex < UvalueTemplatesCB->count() ? Value.TemplateIndex : -1);
    // setChecked() emits no click, so the panel is matched to the loaded choice here.
    ShowTemplatePanel();
}

void TNewWhatForm::saveTo(NewWhatResult& Value) const {
    // checkedId() is -1 when no button is checked, which is NewWhatChoice::None. The two indexes
    // below are stored whatever the choice is, so they count only together with NewUvalue.
    Value.Choice = static_cast<NewWhatChoice>(Choices->checkedId());
    Value.CategoryIndex = UvalueTemplatesMakersCB->currentIndex();
    Value.TemplateIndex = UvalueTemplatesCB->currentIndex();
    Value.DontShowOnStartup = DontShowOnStartupCB->isChecked();
}

void TNewWhatForm::ShowTemplatePanel() {
    UvalueTemplatePanel->setVisible(NewUvalueRB->isChecked());
}

void TNewWhatForm::showEvent(QShowEvent* event) {
    // Done before the base class handles the event, so the panel is already right when the dialog
    // appears.
    ShowTemplatePanel();
    CalvixDialog::showEvent(event);
}

bool TNewWhatForm::canClose(int result) {
    // The facts are positional: cancelled, panel shown, category chosen, template chosen. OK with
    // a category but no template while the panel shows gives false, true, true, false.
    const NewWhatCloseFacts facts{result == QDialog::Rejected, ShownOnPage(UvalueTemplatePanel),
                                  UvalueTemplatesMakersCB->currentIndex() >= 0,
                                  UvalueTemplatesCB->currentIndex() >= 0};
    return WalkCloseChecks(*this, nullptr, NewWhatCloseChecks(facts));
}
