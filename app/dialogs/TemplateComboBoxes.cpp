// The template boxes and the catalogue's filling of them.

#include "app/dialogs/TemplateComboBoxes.h"

#include "app/dialogs/TemplateCatalogue.h"
#include "core/CoreGlobals.h"
#include "corewidgets/dialogs/CodedLists.h"

#include <QAbstractItemView>
#include <QStylePainter>

namespace {

constexpr int kItemsPerDropDown = 30;
constexpr int kTemplatesDropDownWidth = 800;

} // namespace

TemplateComboBox::TemplateComboBox(Shows What, QWidget* parent)
    : QComboBox(parent),
      m_shown(What == Shows::Category ? &ShownCategoryText : &ShownTemplateText) {
    // The drop-down list and shownText use the same function, so an entry reads alike in the open
    // list and in the closed box.
    setItemDelegate(new CodedItemDelegate(this, m_shown));
    setMaxVisibleItems(kItemsPerDropDown);
    // The width follows the 20 characters set below, not the stored texts; catalogue lines carry
    // full file names and would stretch the box.
    setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    setMinimumContentsLength(20);
    if (What == Shows::Template)
        view()->setMinimumWidth(kTemplatesDropDownWidth);
}

// With nothing chosen the index is -1 and the text is empty.
QString TemplateComboBox::shownText(int Index) const {
    return Index >= 0 && Index < count() ? m_shown(itemText(Index)) : QString();
}

void TemplateComboBox::paintEvent(QPaintEvent*) {
    QStylePainter painter(this);
    QStyleOptionComboBox option;
    initStyleOption(&option);
    // initStyleOption has put in the stored text, which for a template is the whole catalogue
    // line, so it is replaced before the label is drawn.
    option.currentText = shownText(currentIndex());
    painter.drawComplexControl(QStyle::CC_ComboBox, option);
    painter.drawControl(QStyle::CE_ComboBoxLabel, option);
}

void FillUvalueTemplateLists(QComboBox& AllTemplatesCB, QComboBox& UvalueTemplatesMakersCB) {
    // Reading handles events between files, so the boxes keep their old entries until the new
    // lists are complete.
    const TemplateCatalogue catalogue = ReadTemplateCatalogue(gCore.GlobalUserDataFolder);
    AllTemplatesCB.clear();
    AllTemplatesCB.addItems(catalogue.Lines);
    // Adding entries to an empty combo box selects the first one; this undoes it.
    AllTemplatesCB.setCurrentIndex(-1);
    UvalueTemplatesMakersCB.clear();
    UvalueTemplatesMakersCB.addItems(catalogue.Categories);
    UvalueTemplatesMakersCB.setCurrentIndex(-1);
}

void ShowTemplatesOfCategory(const QComboBox& AllTemplatesCB,
                             const QComboBox& UvalueTemplatesMakersCB,
                             QComboBox& UvalueTemplatesCB) {
    QStringList lines;
    lines.reserve(AllTemplatesCB.count());
    for (int i = 0; i < AllTemplatesCB.count(); ++i)
        lines.append(AllTemplatesCB.itemText(i));
    UvalueTemplatesCB.clear();
    // Without a chosen category the current text is empty and would match lines whose project has
    // no description.
    if (UvalueTemplatesMakersCB.currentIndex() >= 0)
        UvalueTemplatesCB.addItems(
            TemplatesOfCategory(lines, UvalueTemplatesMakersCB.currentText()));
    UvalueTemplatesCB.setCurrentIndex(-1);
}
