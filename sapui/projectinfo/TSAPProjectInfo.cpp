/*
 * Edits addresses, client, contacts and options of a project in one dialog. The constructor makes
 * the controls group by group, lays them out, and only then installs the key filter and applies
 * the country rules, which need those controls. Each showing fits the country list to the selected
 * dwelling and refills the pick lists from lists held by pointer; a command whose list is null
 * does nothing. Picking a saved entry splits its "|" separated fields into plain edits. On
 * closing, closeFacts feeds the close checks, and an accepted dialog may append a journal record.
 */
#include "sapui/projectinfo/TSAPProjectInfo.h"

#include "core/CoreGlobals.h"
#include "core/files/IniFile.h"
#include "core/seams/UserInteraction.h"
#include "corewidgets/ControlHelpers.h"
#include "corewidgets/dialogs/CloseCheckWalker.h"
#include "corewidgets/dialogs/CodedLists.h"
#include "corewidgets/dialogs/DialogRules.h"
#include "corewidgets/dialogs/ModalRunner.h"
#include "sapmodel/SapCountryLookups.h"
#include "sapmodel/project/ProjectFinders.h"
#include "sapmodel/project/TUvalueAndSAPProject.h"
#include "sapmodel/tables/SapVersionSet.h"
#include "sapmodel/texts/SapElementVocabulary.h"
#include "sapui/SapDialogParts.h"
#include "sapui/projectinfo/TEditClientsForm.h"
#include "sapui/projectinfo/TEditStaffDlg.h"
#include "uvalue/UvalueGlobals.h"
#include "uvalueui/material/DialogParts.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include <QLoggingCategory>

namespace {

Q_LOGGING_CATEGORY(lcJournal, "calvix.journal")

// Edits of addresses, client and reference hold at most 255 characters.
constexpr int kTextLength = 255;

// The limit holds for setText as well as for typing, so a longer text from a saved list or a
// look-up is cut to its first 255 characters.
QLineEdit* TextEdit(const QString& Name) {
    QLineEdit* edit = NamedEdit(Name);
    edit->setMaxLength(kTextLength);
    return edit;
}

// Hands back the pointer it was given, with its own type, so a control can be made, named and
// stored in one expression. Ownership does not change.
template <class Widget> Widget* Named(Widget* W, const QString& Name) {
    W->setObjectName(Name);
    return W;
}

// Letters a to z typed into the edit become capitals.
void UpperCaseLetters(QLineEdit* Edit) {
    QString text = Edit->text();
    bool changed = false;
    // Only a to z are touched; accented letters stay as typed. For 'b' the sum is 98 - 97 + 65 =
    // 66, which is 'B', so "ab1 2cd" becomes "AB1 2CD" at the same length.
    for (QChar& c : text)
        if (c >= QLatin1Char('a') && c <= QLatin1Char('z')) {
            c = QChar(c.unicode() - 'a' + 'A');
            changed = true;
        }
    // Writing back only after a change ends the chain: this runs as the edit's change rule, and a
    // run set off by its own setText finds nothing left to raise. setText moves the cursor to the
    // end, so its place is kept and put back; it still fits because the length is the same.
    if (changed) {
        const int cursor = Edit->cursorPosition();
        Edit->setText(text);
        Edit->setCursorPosition(cursor);
    }
}

// A country list draws its items as they are; a SAP 2012 dwelling's "England or Wales" reads
// "England" (the item keeps its text, which the caller reads back).
QString WholeText(const QString& Item) {
    return Item;
}
// Has the same signature as WholeText, because setCountryList chooses between the two by address.
// Only the drawing differs: findText and CountryFromName go on working with "England or Wales".
QString Sap2012CountryText(const QString& Item) {
    return Item == QLatin1String("England or Wales") ? QStringLiteral("England") : Item;
}

} // namespace

TSAPProjectInfo::TSAPProjectInfo(QWidget* parent) : TfrmKivoBase<CalvixDialog>(parent) {
    setObjectName(QStringLiteral("TSAPProjectInfo"));
    setWindowTitle(QStringLiteral("Project Information & Options"));
    // Read once, when the dialog is made. With an empty name no setting is kept: ChooseAdvisor and
    // writeSetting both leave out the save.
    SettingsFileName = gCore.GlobalIniSaveFileName;

    // These calls make the controls that the layouts below arrange, so they come first. The group
    // boxes have no parent yet at this point.
    buildProjectGroup();
    buildClientGroup();
    buildDetailsGroups();
    buildContactsGroup();
    buildOptions();

    InherateFromProjectBT =
        NamedButton(QStringLiteral("Inherit"), QStringLiteral("InherateFromProjectBT"));
    SetHint(InherateFromProjectBT,
            QStringLiteral("Inherit the project information of the parent project"));
    PassDownBT = NamedButton(QStringLiteral("Pass down..."), QStringLiteral("PassDownBT"));
    SetHint(PassDownBT,
            QStringLiteral("Copy this project information to all objects in this project"));
    OKBtn = NamedButton(QStringLiteral("&OK"), QStringLiteral("OKBtn"));
    OKBtn->setDefault(true);
    CancelBtn = NamedButton(QStringLiteral("Cancel"), QStringLiteral("CancelBtn"));
    connect(OKBtn, &QPushButton::clicked, this, &QDialog::accept);
    connect(CancelBtn, &QPushButton::clicked, this, &QDialog::reject);
    connect(InherateFromProjectBT, &QPushButton::clicked, this, [this] { Inherit(); });
    connect(PassDownBT, &QPushButton::clicked, this, [this] { PassDown(); });

    auto* options = new QVBoxLayout;
    for (QCheckBox* box : {EnterGrossAreasCB, SoftLowECB, IsNewBuildingCB, CondensingBoilerExemptCB,
                           PreApril1st2005CB, SAP981CB, RelaxCountryCheckCB})
        options->addWidget(box);

    auto* left = new QVBoxLayout;
    left->addWidget(ProjectInfoBV);
    left->addWidget(ClientGB);
    left->addWidget(RedAndDateGB);
    left->addStretch(1);
    auto* right = new QVBoxLayout;
    right->addWidget(BuildingDetailsGB);
    right->addWidget(BuildingTypeGB);
    right->addWidget(MarrickUvalueDetails);
    right->addWidget(BuildingRepAndProductDataPanel);
    right->addLayout(options);
    right->addStretch(1);
    auto* columns = new QHBoxLayout;
    columns->addLayout(left, 1);
    columns->addLayout(right, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(InherateFromProjectBT);
    buttons->addWidget(PassDownBT);
    buttons->addStretch(1);
    buttons->addWidget(OKBtn);
    buttons->addWidget(CancelBtn);
    // Being set on the dialog itself, this layout makes the group boxes and check boxes of the
    // nested layouts children of the dialog. The findChildren call below finds the edits only
    // because that has happened.
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(columns);
    layout->addLayout(buttons);

    // The form sees the keys first: Enter in an edit moves to the next control.
    for (QLineEdit* edit : findChildren<QLineEdit*>())
        edit->installEventFilter(this);
    // Changing a list from code does not emit activated, so the country rules are applied by hand
    // once the list is filled. LocationCBChange touches controls from several groups and also
    // gives the house type list its first items.
    setCountryList(ProjectCountryList::Default);
    LocationCBChange();
}

void TSAPProjectInfo::buildProjectGroup() {
    ProjectInfoBV =
        Named(new QGroupBox(QStringLiteral(" &Project address ")), QStringLiteral("ProjectInfoBV"));
    auto* form = new QFormLayout(ProjectInfoBV);
    // All six edits are made here, but the loop gives a row only to indexes 0 to 4. Index 5 is the
    // post code, which shares a row with the look-up button further down. The caption "Address:"
    // stands beside index 0 alone.
    for (int i = 0; i < 6; ++i) {
        Project[static_cast<std::size_t>(i)] = TextEdit(QStringLiteral("Project%1").arg(i + 1));
        if (i < 5)
            form->addRow(i == 0 ? QStringLiteral("Address:") : QString(),
                         Project[static_cast<std::size_t>(i)]);
    }
    QLineEdit* postcode = Project[5];
    SetHint(postcode, QStringLiteral("Enter a post code and double click or press Enter to start "
                                     "QuickAddress."));
    UPRNEC = NamedEdit(QStringLiteral("UPRNEC"));
    // Not open for typing, since GetUprn fills it. Its text also decides in enableAddressEdits
    // whether the address can be edited.
    UPRNEC->setEnabled(false);
    UPRNBT = NamedButton(QStringLiteral("get UPRN"), QStringLiteral("UPRNBT"));
    // Stays off until setAddressLookUp hands over a function that can be called.
    UPRNBT->setEnabled(false);
    ClearUPRNBT = NamedButton(QStringLiteral("clear UPRN"), QStringLiteral("ClearUPRNBT"));
    auto* postcodeRow = new QHBoxLayout;
    postcodeRow->addWidget(postcode, 1);
    postcodeRow->addWidget(UPRNBT);
    form->addRow(QStringLiteral("Post Code:"), postcodeRow);
    auto* uprnRow = new QHBoxLayout;
    uprnRow->addWidget(UPRNEC, 1);
    uprnRow->addWidget(ClearUPRNBT);
    form->addRow(NamedLabel(QStringLiteral("UPRN"), QStringLiteral("UPRNST")), uprnRow);

    UvalueCountryCB = Named(new CodedComboBox, QStringLiteral("UvalueCountryCB"));
    UvalueCountryCB->addItems(UvalueRegionItems());
    UvalueCountryST = NamedLabel(QStringLiteral("Region"), QStringLiteral("UvalueCountryST"));
    SetAsDefaultRegionBT =
        NamedButton(QStringLiteral("Set as default"), QStringLiteral("SetAsDefaultRegionBT"));
    auto* regionRow = new QHBoxLayout;
    regionRow->addWidget(UvalueCountryCB, 1);
    regionRow->addWidget(SetAsDefaultRegionBT);
    form->addRow(UvalueCountryST, regionRow);
    // List, label and button start hidden together. A hidden list keeps its selection, so Inherit
    // can still set the region in it.
    UvalueCountryCB->hide();
    UvalueCountryST->hide();
    SetAsDefaultRegionBT->hide();

    // The post code edit: capitals, and "get UPRN" the default button while it has the focus.
    ConnectChangeRule(postcode, this, [postcode] { UpperCaseLetters(postcode); });
    connect(UPRNBT, &QPushButton::clicked, this, [this] { GetUprn(); });
    connect(ClearUPRNBT, &QPushButton::clicked, this, [this] { ClearUprn(); });
    connect(SetAsDefaultRegionBT, &QPushButton::clicked, this, [this] { SetAsDefaultRegion(); });
}

void TSAPProjectInfo::buildClientGroup() {
    ClientGB = Named(new QGroupBox(QStringLiteral(" &Client name && address ")),
                     QStringLiteral("ClientGB"));
    auto* form = new QFormLayout(ClientGB);
    // Each item holds a client's whole entry, although the delegate draws the name alone.
    // ChooseClient takes the other fields from the item text, so the items must not be shortened
    // to what is drawn.
    ClientsCB = Named(new CodedComboBox, QStringLiteral("ClientsCB"));
    ClientsCB->setMaxVisibleItems(30);
    // A saved client's list line shows its name.
    ClientsCB->setItemDelegate(
        new CodedItemDelegate(ClientsCB, [](const QString& Item) { return CodedItemCode(Item); }));
    AddClientBT = NamedButton(QStringLiteral("Add to clients"), QStringLiteral("AddClientBT"));
    EditClientsBT =
        NamedButton(QStringLiteral("Edit clients list..."), QStringLiteral("EditClientsBT"));
    Button1 = NamedButton(QStringLiteral("Paste"), QStringLiteral("Button1"));
    form->addRow(QStringLiteral("Saved:"), ClientsCB);
    auto* listButtons = new QHBoxLayout;
    listButtons->addWidget(AddClientBT);
    listButtons->addWidget(EditClientsBT);
    listButtons->addWidget(Button1);
    listButtons->addStretch(1);
    form->addRow(QString(), listButtons);
    const QStringList names = {QStringLiteral("Client1z"), QStringLiteral("Client2"),
                               QStringLiteral("Client3"),  QStringLiteral("Client4"),
                               QStringLiteral("Client5"),  QStringLiteral("Client6")};
    // Index 0 is the name, 1 to 4 are address lines and 5 is the post code. AddClient joins the
    // fields in this order and ChooseClient splits them in it, so the three must change together.
    for (int i = 0; i < 6; ++i) {
        Client[static_cast<std::size_t>(i)] = TextEdit(names[i]);
        const QString label = i == 0   ? QStringLiteral("Name:")
                              : i == 1 ? QStringLiteral("Address:")
                              : i == 5 ? QStringLiteral("Post Code:")
                                       : QString();
        form->addRow(label, Client[static_cast<std::size_t>(i)]);
    }
    ClientPhoneEC = TextEdit(QStringLiteral("ClientPhoneEC"));
    ClientFaxEC = TextEdit(QStringLiteral("ClientFaxEC"));
    ClientEmailEC = TextEdit(QStringLiteral("ClientEmailEC"));
    form->addRow(QStringLiteral("Phone"), ClientPhoneEC);
    form->addRow(QStringLiteral("Fax"), ClientFaxEC);
    form->addRow(QStringLiteral("Email"), ClientEmailEC);

    // activated comes from a pick by the user, not from index changes made in code, so refilling
    // the list never overwrites the client edits.
    connect(ClientsCB, qOverload<int>(&QComboBox::activated), this,
            [this](int index) { ChooseClient(index); });
    connect(AddClientBT, &QPushButton::clicked, this, [this] { AddClient(); });
    connect(EditClientsBT, &QPushButton::clicked, this, [this] { EditClients(); });
    connect(Button1, &QPushButton::clicked, this,
            [this] { PasteClientAddress(QApplication::clipboard()->text()); });

    RedAndDateGB = Named(new QGroupBox, QStringLiteral("RedAndDateGB"));
    auto* refForm = new QFormLayout(RedAndDateGB);
    CertEC = TextEdit(QStringLiteral("CertEC"));
    DateEdit = NamedEdit(QStringLiteral("DateEdit"));
    refForm->addRow(QStringLiteral("&Reference / certificate"), CertEC);
    refForm->addRow(QStringLiteral("&Date"), DateEdit);
}

void TSAPProjectInfo::buildDetailsGroups() {
    BuildingDetailsGB = Named(new QGroupBox, QStringLiteral("BuildingDetailsGB"));
    auto* form = new QFormLayout(BuildingDetailsGB);
    HouseTypeCB = NamedList(QStringLiteral("HouseTypeCB"), {}, true);
    PlotNumEC = TextEdit(QStringLiteral("PlotNumEC"));
    LocationCB = NamedCodedList(QStringLiteral("LocationCB"));
    LocationCB->setDrawnText(&WholeText);
    LocationInCountryCB = NamedList(QStringLiteral("LocationInCountryCB"), LocationItems());
    LocationInCountryCB->setMaxVisibleItems(20);
    LookupLocationBT =
        NamedButton(QStringLiteral("Look-up..."), QStringLiteral("LookupLocationBT"));
    ProjectTypeCB = NamedList(QStringLiteral("ProjectTypeCB"), ProjectTypeItems());
    EPCLanguageCB = NamedList(QStringLiteral("EPCLanguageCB"),
                              {QStringLiteral("English"), QStringLiteral("Welsh")});
    EPCLanguageST = NamedLabel(QStringLiteral("EPC Language"), QStringLiteral("EPCLanguageST"));
    AssessorCompanyRelatedPartDisclosureCB =
        Named(new CodedComboBox, QStringLiteral("AssessorCompanyRelatedPartDisclosureCB"));
    rsSAPTranasctionTypeCB = NamedList(QStringLiteral("rsSAPTranasctionTypeCB"));
    rsSAPTranasctionTypeST =
        NamedLabel(QStringLiteral("Transaction type"), QStringLiteral("rsSAPTranasctionTypeST"));
    BuildingFormCB = NamedList(QStringLiteral("BuildingFormCB"), BuildingFormItems());
    BuildingFormST = NamedLabel(QStringLiteral("Building Form"), QStringLiteral("BuildingFormST"));
    PropertyTypeCB = NamedList(QStringLiteral("PropertyTypeCB"), PropertyTypeItems());
    PropertyTypeST = NamedLabel(QStringLiteral("Property Type"), QStringLiteral("PropertyTypeST"));

    form->addRow(QStringLiteral("&Building type"), HouseTypeCB);
    form->addRow(QStringLiteral("Plot/drawing #"), PlotNumEC);
    form->addRow(QStringLiteral("Country"), LocationCB);
    auto* locationRow = new QHBoxLayout;
    locationRow->addWidget(LocationInCountryCB, 1);
    locationRow->addWidget(LookupLocationBT);
    form->addRow(QStringLiteral("Location"), locationRow);
    form->addRow(QStringLiteral("Project type"), ProjectTypeCB);
    form->addRow(EPCLanguageST, EPCLanguageCB);
    form->addRow(QStringLiteral("Related party disclosure"),
                 AssessorCompanyRelatedPartDisclosureCB);
    form->addRow(rsSAPTranasctionTypeST, rsSAPTranasctionTypeCB);
    form->addRow(BuildingFormST, BuildingFormCB);
    form->addRow(PropertyTypeST, PropertyTypeCB);
    // The labels are hidden along with their lists, or captions would be left standing in the
    // form. closeFacts reports whether the transaction type is shown, so a hidden list can be told
    // from one left without a choice.
    for (QWidget* hidden : std::initializer_list<QWidget*>{
             rsSAPTranasctionTypeCB, rsSAPTranasctionTypeST, BuildingFormCB, BuildingFormST,
             PropertyTypeCB, PropertyTypeST})
        hidden->hide();

    BuildingTypeGB =
        Named(new QGroupBox(QStringLiteral(" Building type ")), QStringLiteral("BuildingTypeGB"));
    ResidentialBuildingRB = Named(new QRadioButton(QStringLiteral("Residential building")),
                                  QStringLiteral("ResidentialBuildingRB"));
    PlaceOfAssemblyRB = Named(new QRadioButton(QStringLiteral("Place of assembly")),
                              QStringLiteral("PlaceOfAssemblyRB"));
    IndustrialRB = Named(new QRadioButton(QStringLiteral("Industrial and storage")),
                         QStringLiteral("IndustrialRB"));
    // Radio buttons with the same parent exclude each other, and this layout puts all three into
    // one group box. None is checked to begin with, which closeFacts reports as no building type.
    auto* types = new QHBoxLayout(BuildingTypeGB);
    types->addWidget(ResidentialBuildingRB);
    types->addWidget(PlaceOfAssemblyRB);
    types->addWidget(IndustrialRB);

    // The index is dropped because LocationCBChange reads the list itself. That is why the
    // constructor can call it too, without a pick.
    connect(LocationCB, qOverload<int>(&QComboBox::activated), this,
            [this] { LocationCBChange(); });
    connect(LookupLocationBT, &QPushButton::clicked, this, [this] { LookupLocation(); });
}

void TSAPProjectInfo::buildContactsGroup() {
    MarrickUvalueDetails = Named(new QGroupBox(QStringLiteral("Company contacts")),
                                 QStringLiteral("MarrickUvalueDetails"));
    auto* grid = new QGridLayout(MarrickUvalueDetails);
    TechAdvisorsCB = Named(new CodedComboBox, QStringLiteral("TechAdvisorsCB"));
    EditTechAdvisorsBT =
        NamedButton(QStringLiteral("Edit..."), QStringLiteral("EditTechAdvisorsBT"));
    TechAdvisorPrefixEC = TextEdit(QStringLiteral("TechAdvisorPrefixEC"));
    TechAdvisorNameEC = TextEdit(QStringLiteral("TechAdvisorNameEC"));
    TechAdvisorPhoneEC = TextEdit(QStringLiteral("TechAdvisorPhoneEC"));
    TechAdvisorFaxEC = TextEdit(QStringLiteral("TechAdvisorFaxEC"));
    TechAdvisorEmailEC = TextEdit(QStringLiteral("TechAdvisorEmailEC"));
    LocalRepsCB = Named(new CodedComboBox, QStringLiteral("LocalRepsCB"));
    // A representative's list line shows the name, field 1.
    LocalRepsCB->setItemDelegate(new CodedItemDelegate(
        LocalRepsCB, [](const QString& Item) { return CodedItemCode(Item); }));
    EditLocalRepsBT = NamedButton(QStringLiteral("Edit..."), QStringLiteral("EditLocalRepsBT"));
    // The order is the field order of a representative's entry: name, title, four address lines,
    // post code, phone, fax, mobile, email. ChooseRepresentative fills the edits by this index,
    // and the grid in TEditStaffDlg has its columns in the same order.
    const QStringList repNames = {
        QStringLiteral("LocalRepNameEC"),     QStringLiteral("LocalRepTitleEC"),
        QStringLiteral("LocalRepAdd1EC"),     QStringLiteral("LocalRepAdd2EC"),
        QStringLiteral("LocalRepAdd3EC"),     QStringLiteral("LocalRepAdd4EC"),
        QStringLiteral("LocalRepPostCodeEC"), QStringLiteral("LocalRepPhoneEC"),
        QStringLiteral("LocalRepFaxEC"),      QStringLiteral("LocalRepMobileEC"),
        QStringLiteral("LocalRepEmailEC")};
    for (int i = 0; i < 11; ++i)
        LocalRep[static_cast<std::size_t>(i)] = TextEdit(repNames[i]);

    // The last widget of each line passes row++, so the line is complete before the counter moves
    // on. The adviser takes rows 0 to 3, and the representative starts at row 4 and ends with the
    // email in row 10. A widget added after the row++ of its line would land one row too low.
    int row = 0;
    grid->addWidget(NamedLabel(QStringLiteral("Technical Advisor")), row, 0);
    grid->addWidget(TechAdvisorsCB, row, 1, 1, 2);
    grid->addWidget(EditTechAdvisorsBT, row++, 3);
    grid->addWidget(NamedLabel(QStringLiteral("Prefix")), row, 0);
    grid->addWidget(TechAdvisorPrefixEC, row, 1);
    grid->addWidget(NamedLabel(QStringLiteral("Name")), row, 2);
    grid->addWidget(TechAdvisorNameEC, row++, 3);
    grid->addWidget(NamedLabel(QStringLiteral("Phone")), row, 0);
    grid->addWidget(TechAdvisorPhoneEC, row, 1);
    grid->addWidget(NamedLabel(QStringLiteral("Fax")), row, 2);
    grid->addWidget(TechAdvisorFaxEC, row++, 3);
    grid->addWidget(NamedLabel(QStringLiteral("Email")), row, 0);
    grid->addWidget(TechAdvisorEmailEC, row++, 1, 1, 3);
    grid->addWidget(NamedLabel(QStringLiteral("Local Representative")), row, 0);
    grid->addWidget(LocalRepsCB, row, 1, 1, 2);
    grid->addWidget(EditLocalRepsBT, row++, 3);
    grid->addWidget(NamedLabel(QStringLiteral("Name")), row, 0);
    grid->addWidget(LocalRep[0], row, 1);
    grid->addWidget(NamedLabel(QStringLiteral("Title")), row, 2);
    grid->addWidget(LocalRep[1], row++, 3);
    grid->addWidget(NamedLabel(QStringLiteral("Address")), row, 0);
    grid->addWidget(LocalRep[2], row, 1);
    grid->addWidget(LocalRep[3], row++, 3);
    grid->addWidget(LocalRep[4], row, 1);
    grid->addWidget(LocalRep[5], row++, 3);
    grid->addWidget(NamedLabel(QStringLiteral("P.Code")), row, 0);
    grid->addWidget(LocalRep[6], row, 1);
    grid->addWidget(NamedLabel(QStringLiteral("Phone")), row, 2);
    grid->addWidget(LocalRep[7], row++, 3);
    grid->addWidget(NamedLabel(QStringLiteral("Fax")), row, 0);
    grid->addWidget(LocalRep[8], row, 1);
    grid->addWidget(NamedLabel(QStringLiteral("Mobile")), row, 2);
    grid->addWidget(LocalRep[9], row++, 3);
    grid->addWidget(NamedLabel(QStringLiteral("Email")), row, 0);
    grid->addWidget(LocalRep[10], row++, 1, 1, 3);
    grid->setColumnStretch(1, 1);
    grid->setColumnStretch(3, 1);

    connect(TechAdvisorsCB, qOverload<int>(&QComboBox::activated), this,
            [this](int index) { ChooseAdvisor(index); });
    connect(LocalRepsCB, qOverload<int>(&QComboBox::activated), this,
            [this](int index) { ChooseRepresentative(index); });
    // Both Edit buttons open the same dialog, as it edits advisers and representatives together.
    connect(EditTechAdvisorsBT, &QPushButton::clicked, this, [this] { EditStaff(); });
    connect(EditLocalRepsBT, &QPushButton::clicked, this, [this] { EditStaff(); });

    BuildingRepAndProductDataPanel =
        Named(new QWidget, QStringLiteral("BuildingRepAndProductDataPanel"));
    auto* panel = new QFormLayout(BuildingRepAndProductDataPanel);
    panel->setContentsMargins(0, 0, 0, 0);
    BuildingRepAndProductData1EC =
        NamedList(QStringLiteral("BuildingRepAndProductData1EC"), {}, true);
    BuildingRepAndProductData2EC = TextEdit(QStringLiteral("BuildingRepAndProductData2EC"));
    BuildingRepAndProductData3EC =
        NamedList(QStringLiteral("BuildingRepAndProductData3EC"), {}, true);
    BuildingRepAndProductData6EC = TextEdit(QStringLiteral("BuildingRepAndProductData6EC"));
    BuildingRepAndProductData4EC = TextEdit(QStringLiteral("BuildingRepAndProductData4EC"));
    // No form row takes this edit, so it is given its parent by hand below. Without one, nothing
    // would delete it with the dialog, and showing it would open a window of its own.
    BuildingRepAndProductData5EC = TextEdit(QStringLiteral("BuildingRepAndProductData5EC"));
    panel->addRow(QStringLiteral("Sales rep."), BuildingRepAndProductData1EC);
    panel->addRow(QStringLiteral("email"), BuildingRepAndProductData2EC);
    panel->addRow(QStringLiteral("Products"), BuildingRepAndProductData3EC);
    panel->addRow(QStringLiteral("Comments"), BuildingRepAndProductData6EC);
    panel->addRow(QStringLiteral("Measure"), BuildingRepAndProductData4EC);
    // The area is kept but not shown.
    BuildingRepAndProductData5EC->setParent(BuildingRepAndProductDataPanel);
    BuildingRepAndProductData5EC->hide();
    // Sent when the user picks a name, not when showEvent fills the list, so filling does not
    // replace the email.
    connect(BuildingRepAndProductData1EC, &QComboBox::textActivated, this,
            [this](const QString& name) { ChooseProjectRep(name); });
}

void TSAPProjectInfo::buildOptions() {
    auto box = [](const QString& Caption, const QString& Name) {
        return Named(new QCheckBox(Caption), Name);
    };
    EnterGrossAreasCB = box(QStringLiteral("En&ter gross opaque element areas"),
                            QStringLiteral("EnterGrossAreasCB"));
    SetHint(EnterGrossAreasCB,
            QStringLiteral("The programme can calculate net opaque element areas based on "
                           "transparent element areas if you chose this option."));
    SoftLowECB =
        box(QStringLiteral("Treat low-E glass coating as \"soft\""), QStringLiteral("SoftLowECB"));
    SetHint(SoftLowECB, QStringLiteral("Soft coatings allow more solar flux through glass. This "
                                       "option applies to all low-E glass in this project."));
    IsNewBuildingCB = box(QStringLiteral("New building or Extension to existing building (ie NOT "
                                         "Alteration or Change of Use)"),
                          QStringLiteral("IsNewBuildingCB"));
    CondensingBoilerExemptCB =
        box(QStringLiteral("Boiler comes under the exception procedure allowed in Part L"),
            QStringLiteral("CondensingBoilerExemptCB"));
    PreApril1st2005CB = box(QStringLiteral("Ignore April 1st 2005 amendments to ADL 2002"),
                            QStringLiteral("PreApril1st2005CB"));
    SAP981CB = box(QStringLiteral("SAP 9.81 (post April 1st, 2008)"), QStringLiteral("SAP981CB"));
    RelaxCountryCheckCB =
        box(QStringLiteral("Relax country check"), QStringLiteral("RelaxCountryCheckCB"));
    SetHint(RelaxCountryCheckCB, QStringLiteral("Cross-border post code: relax country check"));
    // A click only asks about the default for later projects; the box itself keeps its new state
    // whatever the answer.
    ConnectClickRule(EnterGrossAreasCB, this, [this] { grossAreasClicked(); });
}

// ---- Lists and showing ----

void TSAPProjectInfo::setAddressLookUp(UprnAddressLookUp LookUp) {
    // An empty function is accepted too: it takes the look-up away again and turns the button off.
    m_addressLookUp = std::move(LookUp);
    UPRNBT->setEnabled(static_cast<bool>(m_addressLookUp));
}

void TSAPProjectInfo::setCountryList(ProjectCountryList Kind) {
    // clear() drops the selection, so the text is read first and looked up again in the new list.
    // The index cannot be kept instead, since the same country may stand elsewhere in another
    // list.
    const QString chosen = LocationCB->currentText();
    LocationCB->clear();
    LocationCB->addItems(CountryItems(Kind));
    const bool sap2012 =
        Kind == ProjectCountryList::Sap2012 || Kind == ProjectCountryList::Sap2012WithWales;
    LocationCB->setDrawnText(sap2012 ? &Sap2012CountryText : &WholeText);
    // A country the new list lacks gives findText -1, which leaves no country chosen. No activated
    // signal follows, so LocationCBChange does not run from here; code that needs the dependent
    // controls brought up to date must call it.
    LocationCB->setCurrentIndex(LocationCB->findText(chosen));
}

void TSAPProjectInfo::LocationCBChange() {
    const Countries country = CountryFromName(LocationCB->currentText());
    // Tested beside the country, because CountryFromName yields a value even for the empty text of
    // a list without a choice. With index -1 neither the Irish nor the Scottish rule applies.
    const bool chosen = LocationCB->currentIndex() >= 0;
    IsNewBuildingCB->setVisible(chosen && country == Countries::id_SoutherIreland);
    // Clearing an editable list wipes its typed text too, so that is saved first. A text found
    // among the new items is selected again; one that is not found gives -1 and returns as free
    // text through setEditText.
    const QString houseType = HouseTypeCB->currentText();
    HouseTypeCB->clear();
    HouseTypeCB->addItems(HouseTypeItems());
    const int again = HouseTypeCB->findText(houseType);
    HouseTypeCB->setCurrentIndex(again);
    if (again < 0)
        HouseTypeCB->setEditText(houseType);
    const bool scotland = chosen && country == Countries::id_Scotland;
    EPCLanguageCB->setVisible(!scotland);
    EPCLanguageST->setVisible(!scotland);
    // The language list is out of sight for Scotland, so it is put on index 0, English, rather
    // than keeping a choice nobody can see. Changing to another country later shows the list with
    // English still selected.
    if (scotland)
        EPCLanguageCB->setCurrentIndex(0);
}

void TSAPProjectInfo::refillUserLists() {
    // A null list simply leaves its box empty. Filling an empty combo box makes Qt select the
    // first item, so the index is set back to -1; otherwise the box would show an entry whose
    // fields were never copied into the edits.
    auto fill = [](CodedComboBox* Box, const StringList<>* List) {
        Box->clear();
        if (List)
            Box->addItems(List->keys());
        Box->setCurrentIndex(-1);
    };
    fill(TechAdvisorsCB, Advisors);
    fill(LocalRepsCB, Representatives);
    fill(ClientsCB, Clients);
}

void TSAPProjectInfo::showEvent(QShowEvent* event) {
    // The country list of the dwelling selected in the project tree.
    {
        // The guard lasts to the end of this block, so messages are held back only while the
        // selected dwelling is looked up, not for the rest of the showing.
        const SuppressMessagesGuard quiet;
        // The first match decides. A V99 dwelling gets one of two lists according to its version,
        // and with neither kind selected the present list stays. setCountryList keeps the chosen
        // country where the new list has it, so a choice made before showing can survive.
        if (SelectedV98Dwelling(0))
            setCountryList(ProjectCountryList::Sap2005);
        else if (SelectedV99Dwelling(0))
            setCountryList(IsSap2012OrLater(SelectedSAPDwellingVersion())
                               ? ProjectCountryList::Sap2012WithWales
                               : ProjectCountryList::Sap2012);
    }
    // With a region table at hand the location follows from the post code, so the list is closed
    // to the user and LookupLocation sets it. A missing or empty table leaves the choice to the
    // user.
    const bool noRegions = !PostcodeRegions || PostcodeRegions->isEmpty();
    LocationInCountryCB->setEnabled(noRegions);
    LookupLocationBT->setEnabled(LocationInCountryCB->count() > 0);
    enableAddressEdits();
    // The test for an empty box keeps a second showing from adding the same names again.
    if (BuildingRepAndProductData1EC->count() == 0 && ProjectReps) {
        for (int i = 0; i < ProjectReps->count(); ++i)
            BuildingRepAndProductData1EC->addItem(ProjectRepName(ProjectReps->key(i)));
        BuildingRepAndProductData1EC->setCurrentIndex(-1);
    }
    if (BuildingRepAndProductData3EC->count() == 0 && ProjectProducts) {
        // Adding items to an empty box selects the first one and puts it into the edit, which
        // would replace a product already there. The text is therefore kept and written back
        // afterwards.
        const QString typed = BuildingRepAndProductData3EC->currentText();
        BuildingRepAndProductData3EC->addItems(ProjectProducts->keys());
        BuildingRepAndProductData3EC->setEditText(typed);
    }
    refillUserLists();
    TfrmKivoBase<CalvixDialog>::showEvent(event);
}

void TSAPProjectInfo::enableAddressEdits() {
    // A UPRN of spaces counts as none. Any other text closes all six address edits, post code
    // included, so the address cannot drift away from its UPRN.
    const bool free = UPRNEC->text().trimmed().isEmpty();
    for (QLineEdit* edit : Project)
        edit->setEnabled(free);
}

bool TSAPProjectInfo::eventFilter(QObject* watched, QEvent* event) {
    // Gives null for a watched object that is not a line edit, and each test below then fails,
    // leaving the event to the base class.
    auto* edit = qobject_cast<QLineEdit*>(watched);
    if (edit && event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        // Key_Return is the main key and Key_Enter the one on the number pad; both have to be
        // tested.
        if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
            focusNextChild();
            // Returning true swallows the key. If it went on, the dialog would take Enter as a
            // press of its default button.
            return true;
        }
    }
    // The focus events are only watched here and still go on to the base class, because the edit
    // needs them itself.
    if (edit == Project[5] && event->type() == QEvent::FocusIn) {
        OKBtn->setDefault(false);
        UPRNBT->setDefault(true);
    } else if (edit == Project[5] && event->type() == QEvent::FocusOut) {
        UPRNBT->setDefault(false);
        OKBtn->setDefault(true);
    }
    return TfrmKivoBase<CalvixDialog>::eventFilter(watched, event);
}

// ---- Texts ----

ProjectInfoTexts TSAPProjectInfo::texts() const {
    // Reads the edits as they stand, disabled ones included, whether or not OK has been pressed.
    // PassDown and the journal both take their texts from here.
    ProjectInfoTexts t;
    for (std::size_t i = 0; i < 6; ++i) {
        t.client[i] = Client[i]->text();
        t.project[i] = Project[i]->text();
    }
    t.date = DateEdit->text();
    t.reference = CertEC->text();
    t.phone = ClientPhoneEC->text();
    t.fax = ClientFaxEC->text();
    t.email = ClientEmailEC->text();
    return t;
}

void TSAPProjectInfo::setTexts(const ProjectInfoTexts& Texts) {
    // Writes the address lines even while a UPRN keeps them disabled, which Inherit does not do.
    // The UPRN is not part of these texts, and the enabled state of the edits stays as it was.
    for (std::size_t i = 0; i < 6; ++i) {
        Client[i]->setText(Texts.client[i]);
        Project[i]->setText(Texts.project[i]);
    }
    DateEdit->setText(Texts.date);
    CertEC->setText(Texts.reference);
    ClientPhoneEC->setText(Texts.phone);
    ClientFaxEC->setText(Texts.fax);
    ClientEmailEC->setText(Texts.email);
}

// ---- Commands ----

void TSAPProjectInfo::LookupLocation() {
    if (!PostcodeRegions)
        return;
    // Location numbers start at 1 and list indexes at 0, so location 3 selects index 2. A number
    // below 1 or beyond the end of the list leaves the present choice alone.
    const int location = LocationFromPostcode(Project[5]->text(), *PostcodeRegions);
    if (location >= 1 && location <= LocationInCountryCB->count())
        LocationInCountryCB->setCurrentIndex(location - 1);
}

void TSAPProjectInfo::GetUprn() {
    if (!m_addressLookUp)
        return;
    UprnAddress address;
    // The address is used only when the look-up reports success; on false neither the edits nor
    // the UPRN change.
    if (!m_addressLookUp(Project[5]->text(), LocationCB->currentText(), address))
        return;
    // The look-up gives four lines for five address edits. The fifth is cleared below, or a line
    // of the former address would stay under the new one.
    for (std::size_t i = 0; i < 4; ++i)
        Project[i]->setText(address.lines[i]);
    Project[4]->clear();
    Project[5]->setText(address.postcode);
    UPRNEC->setText(address.uprn);
    // The address now belongs to the UPRN, so all six edits are closed until ClearUprn opens them
    // again.
    for (QLineEdit* edit : Project)
        edit->setEnabled(false);
}

void TSAPProjectInfo::ClearUprn() {
    // The address goes together with the UPRN, since it may have come from the look-up. The edits
    // are opened here directly, so there is no need to call enableAddressEdits.
    for (QLineEdit* edit : Project) {
        edit->clear();
        edit->setEnabled(true);
    }
    UPRNEC->clear();
}

void TSAPProjectInfo::PasteClientAddress(const QString& Text) {
    // Only lines marked as filled are written. If the clipboard gives indexes 0, 1 and 5, the
    // client's edits 2 to 4 keep their text.
    const PastedClientAddress pasted = ClientAddressFromClipboard(Text);
    for (std::size_t i = 0; i < 6; ++i)
        if (pasted.filled[i])
            Client[i]->setText(pasted.lines[i]);
}

void TSAPProjectInfo::Inherit() {
    if (!OpenProject)
        return;
    // The client lines are always taken over, even when empty in the project, so an empty project
    // field clears its edit.
    const ProjectInfoTexts from = ProjectTextsOf(*OpenProject);
    for (std::size_t i = 0; i < 6; ++i)
        Client[i]->setText(from.client[i]);
    // An address of a UPRN stays as the look-up gave it.
    if (Project[0]->isEnabled())
        for (std::size_t i = 0; i < 6; ++i)
            Project[i]->setText(from.project[i]);
    DateEdit->setText(from.date);
    CertEC->setText(from.reference);
    ClientPhoneEC->setText(from.phone);
    ClientFaxEC->setText(from.fax);
    ClientEmailEC->setText(from.email);
    // The texts have been taken over by now; the flag leaves out only the question and with it the
    // change of region.
    if (SuppressInheritRegionQuestion)
        return;
    // On Yes the region's enum value is turned into digits, because the list selects by code.
    // SetAsDefaultRegion reads the same code back as a number.
    if (AskConfirmation(QStringLiteral("Do you want to inherit the project region?")) ==
        MessageResult::Yes)
        UvalueCountryCB->selectCode(QString::number(static_cast<int>(OpenProject->ProjectRegion)));
}

void TSAPProjectInfo::PassDown() {
    if (!OpenProject)
        return;
    MessageRequest request;
    request.text = QStringLiteral("Are you sure you want to copy this project information to all "
                                  "the SAP & U-value calculations in the current project?");
    request.kind = MessageKind::Information;
    request.buttons = MessageButtons::YesNo;
    // No is the default answer, so pressing Enter without reading does not copy over the other
    // calculations.
    request.defaultResult = MessageResult::No;
    if (ShowMessage(request) != MessageResult::Yes)
        return;
    // Hands over what the edits hold now, before any OK. Nothing in closing takes this back if the
    // dialog is cancelled afterwards.
    PassDownProjectTexts(*OpenProject, texts());
    ShowInformation(QStringLiteral("All done."));
}

void TSAPProjectInfo::SetAsDefaultRegion() {
    // Without a choice there is no code to read, and toInt on an empty text would make the default
    // region 0.
    if (UvalueCountryCB->currentIndex() < 0)
        return;
    // Changes the value in memory; no settings file is written here.
    gUvalue.DefaultUvalueRegionID = UvalueCountryCB->currentCode().toInt();
    ShowInformation(QStringLiteral("Default region set to \"%1\"")
                        .arg(CodedItemDrawnText(UvalueCountryCB->currentText())));
}

void TSAPProjectInfo::AddClient() {
    if (!Clients)
        return;
    // Builds an entry of nine fields, the six client lines followed by phone, fax and email, which
    // gives eight bars once joined. A name typed as "A|B" is stored as "A B", so the fields after
    // it keep their positions.
    QStringList fields;
    for (QLineEdit* edit : Client)
        fields.append(edit->text());
    fields << ClientPhoneEC->text() << ClientFaxEC->text() << ClientEmailEC->text();
    // A "|" would split the entry when the list is read again.
    for (QString& field : fields)
        field.replace(QLatin1Char('|'), QLatin1Char(' '));
    Clients->add(fields.join(QLatin1Char('|')));
    // The box holds copies of the entries, so it has to be filled again before the new client can
    // be picked.
    refillUserLists();
}

void TSAPProjectInfo::EditClients() {
    if (!Clients)
        return;
    // The form works on its own copy in a grid. Any result other than Accepted skips saveTo and
    // leaves the list as it was.
    TEditClientsForm form(this);
    form.loadFrom(*Clients);
    if (RunModal(form) == QDialog::Accepted) {
        form.saveTo(*Clients);
        refillUserLists();
    }
}

void TSAPProjectInfo::EditStaff() {
    // The dialog loads and saves both lists in one go, so both are required even when only one
    // kind is to be edited.
    if (!Advisors || !Representatives)
        return;
    TEditStaffDlg dialog(this);
    dialog.loadFrom(*Advisors, *Representatives);
    if (RunModal(dialog) == QDialog::Accepted) {
        dialog.saveTo(*Advisors, *Representatives);
        refillUserLists();
    }
}

void TSAPProjectInfo::ChooseClient(int Index) {
    if (Index < 0)
        return;
    // Takes the whole entry, not the name that is drawn. In "Client A|1 High St||||AB1
    // 2CD|01|02|x" field 0 is the name, fields 2 to 4 are empty, 5 is the post code, 6 the phone,
    // 7 the fax and 8 the email.
    const QString entry = ClientsCB->itemText(Index);
    for (std::size_t i = 0; i < 6; ++i)
        Client[i]->setText(UserListField(entry, static_cast<int>(i)));
    ClientPhoneEC->setText(UserListField(entry, 6));
    ClientFaxEC->setText(UserListField(entry, 7));
    ClientEmailEC->setText(UserListField(entry, 8));
}

void TSAPProjectInfo::ChooseAdvisor(int Index) {
    if (Index < 0)
        return;
    const QString entry = TechAdvisorsCB->itemText(Index);
    // Edits and keys run in step with the entry's fields: prefix, name, phone, fax, email.
    // Inserting one in the middle of either array would store values under the wrong keys.
    const std::array<QLineEdit*, 5> edits = {TechAdvisorPrefixEC, TechAdvisorNameEC,
                                             TechAdvisorPhoneEC, TechAdvisorFaxEC,
                                             TechAdvisorEmailEC};
    // These names are what the settings file holds. The first has no "Tech" in front, unlike the
    // other four, and changing it would leave values already stored under the old key.
    static const std::array<const char*, 5> keys = {"AdvisorPrefix", "TechAdvisorName",
                                                    "TechAdvisorPhone", "TechAdvisorFax",
                                                    "TechAdvisorEmail"};
    IniFile settings(SettingsFileName);
    for (std::size_t i = 0; i < edits.size(); ++i) {
        edits[i]->setText(UserListField(entry, static_cast<int>(i)));
        // Stores the text as the edit holds it, after the cut to 255 characters, so file and
        // dialog agree. The choice is kept at once and remains even if the dialog is cancelled.
        settings.writeString(QStringLiteral("SAP_2"), QLatin1String(keys[i]), edits[i]->text());
    }
    // One save after the loop covers all five values. With no file name the edits are still filled
    // and only the save is left out; a failed save is logged without stopping the user.
    if (!SettingsFileName.isEmpty() && !settings.save())
        qCWarning(lcJournal) << "The adviser could not be kept in" << SettingsFileName << ":"
                             << settings.errorString();
}

void TSAPProjectInfo::ChooseRepresentative(int Index) {
    if (Index < 0)
        return;
    const QString entry = LocalRepsCB->itemText(Index);
    // Runs over all eleven edits, so a field that is empty in the entry also clears what the
    // former representative left there.
    for (std::size_t i = 0; i < LocalRep.size(); ++i)
        LocalRep[i]->setText(UserListField(entry, static_cast<int>(i)));
}

void TSAPProjectInfo::ChooseProjectRep(const QString& Name) {
    if (!ProjectReps)
        return;
    // An empty result, as for a representative without an email, leaves the present address in the
    // edit instead of clearing it.
    const QString email = ProjectRepEmail(*ProjectReps, Name);
    if (!email.isEmpty())
        BuildingRepAndProductData2EC->setText(email);
}

void TSAPProjectInfo::grossAreasClicked() {
    // Keeps the question from appearing while the flag is set.
    if (FromTheBack)
        return;
    if (AskConfirmation(QStringLiteral("Do you want to use this setting for gross areas on all "
                                       "future new projects?")) != MessageResult::Yes)
        return;
    // The box has already changed when the click arrives, so this stores the new state, "1" for
    // checked. After any answer but Yes the stored default stays as it was.
    writeSetting(QStringLiteral("NewElementAreasAreGross"),
                 EnterGrossAreasCB->isChecked() ? QStringLiteral("1") : QStringLiteral("0"));
}

void TSAPProjectInfo::writeSetting(const QString& Key, const QString& Value) const {
    if (SettingsFileName.isEmpty())
        return;
    // The file is opened for each setting, so values already stored in it are carried along when
    // the whole is saved.
    IniFile settings(SettingsFileName);
    settings.writeString(QStringLiteral("SAP_2"), Key, Value);
    if (!settings.save())
        qCWarning(lcJournal) << "The setting" << Key << "could not be kept in" << SettingsFileName
                             << ":" << settings.errorString();
}

// ---- Closing ----

ProjectInfoCloseFacts TSAPProjectInfo::closeFacts() const {
    ProjectInfoCloseFacts f;
    // Several facts come in pairs, one for whether the control is shown and one for whether it has
    // a choice, so the checks can tell a question never put from one left open. This method only
    // gathers; it changes nothing in the dialog.
    f.buildingDetailsShown = ShownOnPage(BuildingDetailsGB);
    f.countryChosen = LocationCB->currentIndex() >= 0;
    f.locationChosen = LocationInCountryCB->currentIndex() >= 0;
    f.projectTypeShown = ShownOnPage(ProjectTypeCB);
    f.projectTypeChosen = ProjectTypeCB->currentIndex() >= 0;
    f.buildingTypeShown = ShownOnPage(BuildingTypeGB);
    f.buildingTypeChecked = ResidentialBuildingRB->isChecked() || PlaceOfAssemblyRB->isChecked() ||
                            IndustrialRB->isChecked();
    f.houseTypeShown = ShownOnPage(HouseTypeCB);
    // The house type can be typed freely, so the text is compared with the standard items, and
    // capitals count. A type typed by hand gives false even though it stays in the edit.
    f.houseTypeInList = HouseTypeItems().contains(HouseTypeCB->currentText());
    f.sap981Checked = SAP981CB->isChecked();
    f.transactionTypeShown = ShownOnPage(rsSAPTranasctionTypeCB);
    f.transactionTypeChosen = rsSAPTranasctionTypeCB->currentIndex() >= 0;
    f.relaxCountryCheck = RelaxCountryCheckCB->isChecked();
    {
        // As in showEvent, messages are held back only while the selected dwelling is looked up,
        // so that collecting facts does not open a message of its own.
        const SuppressMessagesGuard quiet;
        f.sap992OrLaterDwelling =
            SelectedV99Dwelling(0) != nullptr && IsSap2012OrLater(SelectedSAPDwellingVersion());
    }
    // The country is worked out twice, from the list and from the post code, and both go to the
    // checks for comparison. relaxCountryCheck travels with them for addresses near a border.
    f.chosenCountry = CountryFromName(LocationCB->currentText());
    f.postcodeCountry = CountryFromPostcode(OutwardCode(Project[5]->text()));
    return f;
}

bool TSAPProjectInfo::canClose(int) {
    // Facts are collected anew at each attempt to close, so corrections made after a refusal count
    // at the next one. The result passed in is not used.
    return WalkCloseChecks(*this, nullptr, ProjectInfoCloseChecks(closeFacts()));
}

void TSAPProjectInfo::closing(int result) {
    // A product typed in joins the project products, however the dialog closes.
    const QString product = BuildingRepAndProductData3EC->currentText();
    // The test for an existing entry keeps a product picked from the list, or typed a second time,
    // from being added again.
    if (ProjectProducts && !product.isEmpty() && !ProjectProducts->contains(product))
        ProjectProducts->add(product);
    // Unlike the product above, the journal is written only when the dialog was accepted.
    if (result == QDialog::Accepted)
        writeJournal();
}

void TSAPProjectInfo::writeJournal() const {
    // No file name or a command line that turns the journal off ends this before any edit is read.
    if (JournalFile.isEmpty() || JournalTurnedOff(CommandLine))
        return;
    // The dialog's own edits (not the edit parts of its lists).
    const QList<QLineEdit*> edits = findChildren<QLineEdit*>();
    // The date alone does not count as content, so a dialog with nothing else filled in leaves no
    // record. The edit inside an editable list has the combo box as its parent, which is how it is
    // left out. Hidden and disabled edits do count.
    const bool anyText = std::any_of(edits.begin(), edits.end(), [this](const QLineEdit* edit) {
        return edit != DateEdit && !qobject_cast<const QComboBox*>(edit->parent()) &&
               !edit->text().isEmpty();
    });
    if (!anyText)
        return;
    // An empty error text means success. A failure is only logged, as the dialog has been accepted
    // and its data does not depend on the journal.
    const QString error = AppendJournalRecord(JournalFile, JournalRecord(texts()));
    if (!error.isEmpty())
        qCWarning(lcJournal) << "The journal record could not be written to" << JournalFile << ":"
                             << error;
}
