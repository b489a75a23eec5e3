#pragma once

// The Walls, roofs & floors and Openings tabs of the SAP 2009/2012 worksheet dialog on the shared
// house: the dialog shown, its elements and openings found by what the house names them, and the
// editors answered as a person fills them.

#include "corewidgets/StringGrid.h"
#include "corewidgets/dialogs/CodedLists.h"
#include "corewidgets/dialogs/ModalRunner.h"
#include "sapmodel/fabric/TElement.h"
#include "sapmodel/openings/TGlassElementV98.h"
#include "sapmodel/project/TUvalueAndSAPProject.h"
#include "sapui/elements/TEditGlassElementV98Dlg.h"
#include "sapui/elements/TEditOpaqueElementDlg.h"
#include "tests/sapui/worksheet2012/WorksheetDialogFixtures.h"
#include "tests/support/ScriptedUserInteraction.h"

#include <QPushButton>
#include <QTableWidget>

namespace fabric_fixtures {

using namespace worksheet_fixtures;

// The dialog of a dwelling (the shared house unless given), shown.
struct ShownDialog {
    OpenDialog dialog;
    explicit ShownDialog(std::unique_ptr<TSAP_V99_Dwelling> Dwelling = ClosableHouse())
        : dialog(std::move(Dwelling)) {
        dialog->show();
    }
    TSAP_V99_Dwelling& dwelling() const { return *dialog.dwelling; }
    ElementList& elements() const { return *dwelling().ElementCollection; }
    // The element's position in the list, -1 when it is not there.
    int positionOf(const char* Guid) const {
        for (int i = 0; i < elements().count(); ++i)
            if (elements().object(i)->GUID == QLatin1String(Guid))
                return i;
        return -1;
    }
    TElement& element(const char* Guid) const { return *elements().object(positionOf(Guid)); }
    // The grid row of the opening whose description is Description; -1 for none.
    int openingRow(const QString& Description) const {
        const QTableWidget* grid = dialog->GlassElementsSG;
        for (int row = 2; row < grid->rowCount(); ++row)
            if (!GridCell(grid, 0, row).isEmpty() && GridCell(grid, 1, row).endsWith(Description))
                return row;
        return -1;
    }
    // What a person sees of the handlers' effect: Cancel offered, the project marked changed.
    bool cancelEnabled() const { return dialog->CancelBtn->isEnabled(); }
    bool dirty() const { return GlobalProject().getDirtyBit(); }
};

// An opaque element editor answer: the editor filled as Source's editor would be (a complete
// element), Change applied, then OK.
inline ScriptedModalRunner::Answer
ElementLike(const TElement& Source, std::function<void(TEditOpaqueElementDlg&)> Change = {}) {
    return [&Source, Change](QDialog& Dialog) {
        auto& editor = static_cast<TEditOpaqueElementDlg&>(Dialog);
        editor.DropElemetList = false;
        editor.loadFrom(Source);
        if (Change)
            Change(editor);
        return int(QDialog::Accepted);
    };
}

// An opening editor answer: filled as Source's editor would be, within element Owner, then OK.
inline ScriptedModalRunner::Answer OpeningLike(const TGlassElementV98& Source, int Owner) {
    return [&Source, Owner](QDialog& Dialog) {
        auto& editor = static_cast<TEditGlassElementV98Dlg&>(Dialog);
        editor.DropElemetList = false;
        editor.OwnerElementPosition = Owner;
        editor.loadFrom(Source);
        return int(QDialog::Accepted);
    };
}

inline int Cancelled(QDialog&) {
    return QDialog::Rejected;
}

} // namespace fabric_fixtures
