// The U-value file watch: the linked U-value files of the open SAP dwelling's elements looked
// at on each tick of the main window's 10-second timer.
#include "app/TCalvixMainForm.h"

#include "core/CoreGlobals.h"
#include "core/seams/UserInteraction.h"
#include "sap2005/TSAP_V98_Dwelling.h"
#include "sap2012/TSAP_V99_Dwelling.h"
#include "sapmodel/fabric/TElement.h"
#include "sapmodel/project/ProjectFinders.h"
#include "sapmodel/project/TUvalueAndSAPProject.h"
#include "sapmodel/project/UvalueExportFile.h"

#include <QFileInfo>

void TCalvixMainForm::aUvalueFileWatchTimerTimer() {
    // A tick while an earlier tick's question is open does nothing: that tick goes on with the
    // next element itself.
    if (m_fileWatchRunning)
        return;
    TSAP_V98_Dwelling* dwelling = SelectedSAPDwelling(0);
    if (!dwelling || !dwelling->ElementCollection)
        return;
    m_fileWatchRunning = true;
    bool changed = false;
    ElementList& elements = *dwelling->ElementCollection;
    for (int i = 0; i < elements.count(); ++i) {
        TElement* element = elements.object(i);
        if (!element || element->UvalueFileName.isEmpty() ||
            !QFileInfo::exists(element->UvalueFileName))
            continue;
        const int stamp = UvalueFileDateStamp(element->UvalueFileName);
        if (stamp == element->zDateStamp)
            continue;
        // Kept before the question, so that this version of the file is asked about once.
        element->zDateStamp = stamp;
        MessageRequest question;
        question.kind = MessageKind::Information;
        question.text = QStringLiteral("Uvalue file %1 has changed, do you want to re-read it?")
                            .arg(element->UvalueFileName);
        question.buttons = MessageButtons::YesNo;
        question.defaultResult = MessageResult::No;
        if (ShowMessage(question) != MessageResult::Yes)
            continue;
        QString description;
        double uvalue = 0;
        double ratePerSquare = 0;
        if (!ReadUvalueExportFile(element->UvalueFileName, description, uvalue, ratePerSquare))
            continue;
        element->SetUvalue(uvalue);
        element->CostPer = ratePerSquare;
        if (element->Description.isEmpty())
            element->Description = description;
        GlobalProject().SetDirtyBit(true);
        changed = true;
    }
    if (changed) {
        GlobalProject().SetDirtyBit(true);
        const SuppressMessagesGuard quiet;
        if (TSAP_V99_Dwelling* v99 = dwelling->asSap2012Dwelling()) {
            v99->RecalcV99(false, false, false, false, false, false, 0);
            UpdateSAP_V99_Display(PanelSender::Other);
        } else {
            dwelling->RecalcV98(false, false, false);
            UpdateSAP_V98_Display(PanelSender::Other);
        }
    }
    m_fileWatchRunning = false;
}
