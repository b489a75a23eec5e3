#pragma once

#include "corewidgets/dialogs/CalvixDialog.h"

#include <QList>
#include <QStringList>

class QListWidget;

// The objects of another project offered for import, and the rows chosen.
struct ObjectChoice {
    QStringList Objects;
    QList<int> Selected;
    bool operator==(const ObjectChoice&) const = default;
};

// "Import Object from Project": the caller fills the list and says whether one or several
// entries may be chosen; unless Cancel is pressed, an entry must be selected.
class TSelectObjectFormFileForm final : public CalvixDialog {
public:
    explicit TSelectObjectFormFileForm(QWidget* parent = nullptr);

    void setMultipleSelection(bool Multiple);
    void loadFrom(const ObjectChoice& Value);
    void saveTo(ObjectChoice& Value) const;

    QListWidget* ObjectsLB;

protected:
    bool canClose(int result) override;
};
