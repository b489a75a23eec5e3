#pragma once

#include "corewidgets/dialogs/CalvixDialog.h"

class CodedComboBox;
class QComboBox;
class QLabel;
class QLineEdit;

// "Junction": one junction of a SAP 2009/2012 dwelling's junction list. It never reads or writes
// the list: the junction list form fills it, runs it and takes its values on OK. The type list
// holds "code|description" items under two headings ("-1|..."), the SAP 2012 junctions only for
// the version in the version label.
class TNewJunctionForm final : public CalvixDialog {
public:
    explicit TNewJunctionForm(QWidget* parent = nullptr);

    // The type list for the version shown in zSAPVersionStr, the chosen position kept.
    void FillTypeList();
    // The chosen type or source changed: the psi of the code into the psi edit (the default
    // column for "Default", else the table column) and the edit enabled for the accredited and
    // not-accredited sources only.
    void TypeOrSourceChanged();
    // The psi edit enabled for the accredited and not-accredited sources only.
    void EnablePsiForSource();

    // The code of the chosen type item (empty without a choice).
    QString chosenCode() const;

    CodedComboBox* JunctionTypeCB;
    QComboBox* SourceOfValueCB;
    QLineEdit* AchievedEC;
    QLineEdit* LengthEC;
    QLineEdit* DescriptionEC;
    QLabel* zSAPVersionStr;

protected:
    void showEvent(QShowEvent* event) override;
    bool canClose(int result) override;
};
