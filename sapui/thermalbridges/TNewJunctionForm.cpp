/*
 * Builds the dialog for one junction and keeps its type list, source list and psi edit in step.
 * The version label drives the type list, so its text has to be set before the form is shown:
 * showEvent refills the list from it. A type or source picked by the user then looks up the psi
 * value and decides whether it may be edited. On OK, canClose gathers the state of the controls as
 * plain facts and leaves the verdict to the close checks.
 */
#include "sapui/thermalbridges/TNewJunctionForm.h"

#include "core/text/NumberFormat.h"
#include "corewidgets/dialogs/CloseCheckWalker.h"
#include "corewidgets/dialogs/CodedLists.h"
#include "sapmodel/lookups/SapJunctionLookups.h"
#include "sapui/ItemTextDelegate.h"
#include "sapui/thermalbridges/JunctionEntries.h"
#include "uvalueui/material/DialogParts.h"
#include "uvalueui/material/MaterialEditorRules.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QShowEvent>
#include <QVBoxLayout>

namespace {

// The type list's texts: a heading shows its text, a junction three blanks, its code, a blank
// and its description.
QString JunctionItemDrawnText(const QString& Item) {
    if (CodedItemCode(Item) == QStringLiteral("-1"))
        return CodedItemDrawnText(Item);
    // The two-argument arg fills both places in one pass, so a "%1" inside a description is not
    // taken for a placeholder.
    return QStringLiteral("   %1 %2").arg(CodedItemCode(Item), CodedItemDrawnText(Item));
}

// Draws the type list's items, headings in bold.
class JunctionItemDelegate final : public ItemTextDelegate {
public:
    using ItemTextDelegate::ItemTextDelegate;
    // Keeps the base height but measures the width from the text as drawn, not from the raw
    // "code|description" item, with 12 pixels added.
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override {
        QSize size = ItemTextDelegate::sizeHint(option, index);
        size.setWidth(
            option.fontMetrics.horizontalAdvance(JunctionItemDrawnText(index.data().toString())) +
            12);
        return size;
    }

protected:
    void layOutText(const QStyleOptionViewItem&, const QModelIndex&,
                    TextLayout& Layout) const override {
        // The bold test has to come first: the next line replaces the raw item by its drawn text,
        // and the "-1" code is gone from it.
        Layout.font.setBold(CodedItemCode(Layout.text) == QStringLiteral("-1"));
        Layout.text = JunctionItemDrawnText(Layout.text);
    }
};

// Word wrap lets the long notes follow the width of the dialog instead of forcing it wide.
QLabel* Footnote(const QString& Text, QWidget* Parent) {
    auto* label = new QLabel(Text, Parent);
    label->setWordWrap(true);
    return label;
}

} // namespace

TNewJunctionForm::TNewJunctionForm(QWidget* parent) : CalvixDialog(parent) {
    setObjectName(QStringLiteral("TNewJunctionForm"));
    setWindowTitle(QStringLiteral("Junction"));
    JunctionTypeCB = new CodedComboBox(this);
    JunctionTypeCB->setObjectName(QStringLiteral("JunctionTypeCB"));
    // Combo box and delegate share one text function, so a change of the format reaches both.
    JunctionTypeCB->setDrawnText(&JunctionItemDrawnText);
    JunctionTypeCB->setItemDelegate(new JunctionItemDelegate(JunctionTypeCB));
    JunctionTypeCB->setMaxVisibleItems(30);
    JunctionTypeCB->setMinimumWidth(520);
    SourceOfValueCB = new QComboBox(this);
    SourceOfValueCB->setObjectName(QStringLiteral("SourceOfValueCB"));
    SourceOfValueCB->addItems({QStringLiteral("Table K1"), QStringLiteral("Accredited detail"),
                               QStringLiteral("Not accredited detail"), QStringLiteral("Default")});
    // Filling an empty combo box selects its first item; -1 undoes that, as canClose counts a
    // position of 0 or more as a choice made.
    SourceOfValueCB->setCurrentIndex(-1);
    AchievedEC = NamedEdit(QStringLiteral("AchievedEC"), this);
    LengthEC = NamedEdit(QStringLiteral("LengthEC"), this);
    DescriptionEC = NamedEdit(QStringLiteral("DescriptionEC"), this);
    for (QLineEdit* edit : {AchievedEC, LengthEC})
        edit->setFixedWidth(90);
    zSAPVersionStr = NamedLabel(QString(), QStringLiteral("zSAPVersionStr"), this);

    auto* form = new QFormLayout;
    form->addRow(QStringLiteral("Junction type"), JunctionTypeCB);
    form->addRow(QStringLiteral("Source of value"), SourceOfValueCB);
    form->addRow(QStringLiteral("Achieved linear thermal transmittance (W/mK)"), AchievedEC);
    form->addRow(QStringLiteral("Detail length (m)"), LengthEC);
    form->addRow(QStringLiteral("Description"), DescriptionEC);
    form->addRow(QStringLiteral("SAP Version:"), zSAPVersionStr);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    for (const QString& note :
         {QStringLiteral("\u00B2 This is an externally supported balcony (the balcony slab is not "
                         "a continuation of the floor slab) where the wall insulation is "
                         "continuous and not bridged by the balcony slab."),
          QStringLiteral("\u00B9 For these junctions, half the value of linear thermal "
                         "transmittance is applied to each dwelling."),
          QStringLiteral("\u00B3 Value is applied to each dwelling")})
        layout->addWidget(Footnote(note, this));
    layout->addWidget(OkCancelButtons(this));

    // The activated signal comes from user choices only. Code that fills the form can set both
    // lists without losing the psi value it put in, but has to call EnablePsiForSource itself.
    connect(JunctionTypeCB, &QComboBox::activated, this, [this] { TypeOrSourceChanged(); });
    connect(SourceOfValueCB, &QComboBox::activated, this, [this] { TypeOrSourceChanged(); });
    EnablePsiForSource();
}

// The position is read before clear(), which resets it to -1. It is the position that carries
// over, not the code: position 40 in a new list of 30 items becomes no choice, while a position
// still in range stays even if another junction stands there now. No activated signal follows, so
// the psi edit is left alone.
void TNewJunctionForm::FillTypeList() {
    const int kept = JunctionTypeCB->currentIndex();
    JunctionTypeCB->clear();
    JunctionTypeCB->addItems(JunctionTypeItems(EditorReal(zSAPVersionStr->text())));
    JunctionTypeCB->setCurrentIndex(kept < JunctionTypeCB->count() ? kept : -1);
}

// Replaces whatever stands in the psi edit, typed values included, by the looked-up value with
// three decimals. For the two editable sources that value is a start the user can overwrite.
void TNewJunctionForm::TypeOrSourceChanged() {
    const bool byDefault = SourceOfValueCB->currentIndex() == DefaultSource + 1;
    AchievedEC->setText(FormatFixed(JunctionPsiByCode(chosenCode(), byDefault ? 2 : 1), 3));
    EnablePsiForSource();
}

void TNewJunctionForm::EnablePsiForSource() {
    // List positions lie one above the source constants: "Table K1" at 0 gives -1, "Default" at 3
    // gives 2, and no choice gives -2.
    const int source = SourceOfValueCB->currentIndex() - 1;
    AchievedEC->setEnabled(source == AccreditedSource || source == NotAccreditedSource);
}

QString TNewJunctionForm::chosenCode() const {
    return JunctionTypeCB->currentCode();
}

// Spontaneous show events come from the window system, for example on restoring a minimized
// window, and need no refill. A caller that preselects a type has to call FillTypeList first,
// since an empty list has no position to keep.
void TNewJunctionForm::showEvent(QShowEvent* event) {
    if (!event->spontaneous())
        FillTypeList();
    CalvixDialog::showEvent(event);
}

// Cancel passes without checks, so an incomplete form can always be left.
bool TNewJunctionForm::canClose(int result) {
    if (result == QDialog::Rejected)
        return true;
    JunctionFormFacts facts;
    facts.SourceChosen = SourceOfValueCB->currentIndex() >= 0;
    facts.Length = EditorReal(LengthEC->text());
    facts.TypeChosen = JunctionTypeCB->currentIndex() >= 0;
    // Headings can be picked like junctions, so they are told apart by their code: "-1" reads as a
    // negative number. This relies on EditorReal giving no negative number for a junction code.
    facts.TypeIsHeading = facts.TypeChosen && EditorReal(chosenCode()) < 0;
    return WalkCloseChecks(*this, nullptr, JunctionFormCloseChecks(facts));
}
