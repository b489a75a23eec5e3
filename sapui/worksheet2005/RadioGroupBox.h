#pragma once

#include <QGroupBox>
#include <QStringList>

#include <functional>

class QButtonGroup;
class QRadioButton;

// A radio group of the SAP 2005 worksheet dialog: a group box holding one radio button an item,
// in a column, with no item chosen at first. Choosing an item from code runs its click rule as a
// person's click does (when the choice changes); choosing none runs nothing.
class RadioGroupBox final : public QGroupBox {
public:
    RadioGroupBox(const QString& Name, const QString& Caption, const QStringList& Items,
                  QWidget* Parent = nullptr);

    // The item chosen, -1 for none; choosing -1 (or an index that is no item) chooses none.
    int itemIndex() const;
    void setItemIndex(int Item);
    // Stored value = item + 1, 0 for no item; value 0 chooses none.
    int value() const { return itemIndex() + 1; }
    void setValue(int Value) { setItemIndex(Value - 1); }
    QRadioButton* button(int Item) const;
    int count() const;
    // The click rule: runs when an item becomes chosen.
    void onClick(QObject* Context, std::function<void()> Rule);

private:
    QButtonGroup* m_group;
};
