#pragma once

#include <QComboBox>

// The two visible boxes of the template catalogue (TemplateCatalogue.h): each item keeps its
// whole text (a category, or a catalogue line, which currentText() and itemText() read back),
// and the box draws the text a person reads, 2 pixels from the left: the category itself, or
// field 3 of the line, without a leading "$". Fixed item height, 30 items per drop-down.

class TemplateComboBox final : public QComboBox {
public:
    enum class Shows { Category, Template };
    // A "Templates" box's drop-down list is 800 pixels wide.
    TemplateComboBox(Shows What, QWidget* parent = nullptr);
    // The text drawn for an item.
    QString shownText(int Index) const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString (*m_shown)(const QString& Item);
};
