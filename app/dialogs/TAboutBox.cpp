/*
 * Builds the About window, but fills in its texts when it is shown rather than when it is
 * constructed. The constructor creates the labels empty. showEvent then runs FormShow, which puts
 * the product title into a hidden label, copies it from there to the three stacked heading labels
 * and sets the version line. The web button opens an address held in the global model, and OK
 * accepts the dialog.
 */
#include "app/dialogs/TAboutBox.h"

#include "core/Common.h"
#include "sapmodel/SapModelGlobals.h"
#include "sapmodel/products/ProductDatabaseLoader.h"
#include "uvalueui/material/DialogParts.h"

#include <QColor>
#include <QFont>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPalette>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// The program's version, build and the SAP versions it calculates.
constexpr const char* kProgramVersion = "6.05.074";
// A literal of its own, not taken from kProgramVersion, whose last group it repeats: changing one
// leaves the other as it was.
constexpr const char* kProgramBuild = "074";
// VersionText picks the four entries by index, so a further version also needs a place in its
// format and an argument there.
constexpr const char* kSapVersions[] = {"9.80", "9.81", "9.90", "9.92"};

// A heading label of the shadowed title: its colour and its offset from the others.
QLabel* HeadingLabel(const QString& Name, const QColor& Colour, QWidget* Parent) {
    QLabel* label = NamedLabel(QString(), Name, Parent);
    QFont font = label->font();
    font.setPointSize(18);
    font.setBold(true);
    label->setFont(font);
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, Colour);
    label->setPalette(palette);
    label->setAttribute(Qt::WA_TransparentForMouseEvents);
    return label;
}

} // namespace

TAboutBox::TAboutBox(QWidget* Parent) : TfrmKivoBase<CalvixDialog>(Parent) {
    setObjectName(QStringLiteral("TAboutBox"));
    setWindowTitle(QStringLiteral("About"));
    ProductName = NamedLabel(QString(), QStringLiteral("ProductName"), this);
    // Only holds the title for FormShow to copy. It is in no layout, so if visible it would lie
    // over the dialog's top left corner.
    ProductName->hide();
    // Gray lowest, white over it and black on top, each a pixel up and left: a raised title.
    auto* heading = new QWidget(this);
    heading->setObjectName(QStringLiteral("HeadingPanel"));
    heading->setMinimumHeight(44);
    // Creation order is stacking order here: a later sibling lies above an earlier one, so black
    // has to be made last.
    ProductNameGray = HeadingLabel(QStringLiteral("ProductNameGray"), Qt::gray, heading);
    ProductNameWhite = HeadingLabel(QStringLiteral("ProductNameWhite"), Qt::white, heading);
    ProductNameBlack = HeadingLabel(QStringLiteral("ProductNameBlack"), Qt::black, heading);
    auto* stack = new QGridLayout(heading);
    stack->setContentsMargins(8, 4, 8, 4);
    stack->addWidget(ProductNameGray, 0, 0);
    stack->addWidget(ProductNameWhite, 0, 0);
    stack->addWidget(ProductNameBlack, 0, 0);
    // The labels share one grid cell and the margins do the shifting. Left plus right is 2 for
    // each label, as is top plus bottom, so the text areas are equally large and only their
    // origins differ: (2, 2), (1, 1) and (0, 0).
    ProductNameGray->setContentsMargins(2, 2, 0, 0);
    ProductNameWhite->setContentsMargins(1, 1, 1, 1);
    ProductNameBlack->setContentsMargins(0, 0, 2, 2);

    Version = NamedLabel(QString(), QStringLiteral("Version"), this);
    Version->setWordWrap(true);
    WebBtn = NamedPushButton(QStringLiteral("Visit our web site"), QStringLiteral("WebBtn"));
    OKButton = NamedPushButton(QStringLiteral("OK"), QStringLiteral("OKButton"));
    OKButton->setDefault(true);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(heading);
    layout->addWidget(Version);
    layout->addStretch(1);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(WebBtn);
    buttons->addStretch(1);
    buttons->addWidget(OKButton);
    layout->addLayout(buttons);
    setMinimumWidth(420);

    connect(WebBtn, &QPushButton::clicked, this, &TAboutBox::WebButtonClick);
    connect(OKButton, &QPushButton::clicked, this, &QDialog::accept);
}

QString TAboutBox::VersionText() {
    // With the constants above this gives "Version 6.05.074 Build 074, SAP Version 9.80, 9.81,
    // 9.90 & 9.92".
    return QStringLiteral("Version %1 Build %2, SAP Version %3, %4, %5 & %6")
        .arg(QLatin1String(kProgramVersion), QLatin1String(kProgramBuild),
             QLatin1String(kSapVersions[0]), QLatin1String(kSapVersions[1]),
             QLatin1String(kSapVersions[2]), QLatin1String(kSapVersions[3]));
}

void TAboutBox::FormShow() {
    ProductName->setText(ProductTitle());
    // A label shows the text as it stands: the "&" needs no doubling here.
    Version->setText(VersionText());
    for (QLabel* label : {ProductNameBlack, ProductNameWhite, ProductNameGray})
        label->setText(ProductName->text());
}

void TAboutBox::showEvent(QShowEvent* Event) {
    FormShow();
    TfrmKivoBase<CalvixDialog>::showEvent(Event);
}

void TAboutBox::WebButtonClick() {
    // The address is read at the click, so a value set after the dialog was built is still used.
    OpenWebAddress(gSapModel.HelpSiteAddress);
}
