#pragma once

#include "app/commands/CommandServices.h"
#include "app/commands/ProjectInfoRequest.h"
#include "sap2012/TSAP_V99_Dwelling.h"
#include "sap2012/WorksheetValueNumbers.h"

#include <QStringList>
#include <deque>
#include <functional>
#include <vector>

// The commands' services for tests: file choosers answered from a queue (none queued: cancelled)
// and recorded, and readers that record the files they were given.
class ScriptedCommandServices final : public ProjectCommandServices {
public:
    std::vector<FileChoiceRequest> requests;
    std::vector<bool> multiple;
    std::deque<QStringList> answers;
    QStringList xmlFiles;
    QStringList larkwayFiles;
    // What the SAP XML reader says and the report type it reads.
    QString xmlMessage;
    int xmlReportType = 3;
    // What the Larkway reader answers.
    int larkwayResult = 0;

    void queue(QStringList Files) { answers.push_back(std::move(Files)); }
    QStringList ChooseFiles(const FileChoiceRequest& Request, bool Multiple) override {
        requests.push_back(Request);
        multiple.push_back(Multiple);
        if (answers.empty())
            return {};
        QStringList files = answers.front();
        answers.pop_front();
        return files;
    }
    QString ImportSapXml(const QString& FileName, TSAP_V99_Dwelling& Dwelling) override {
        xmlFiles << FileName;
        Dwelling.SetAI(IntValue::XMLReportType, xmlReportType);
        return xmlMessage;
    }
    int ImportLarkway(const QString& FileName, TSAP_V99_Dwelling&) override {
        larkwayFiles << FileName;
        return larkwayResult;
    }
    // The project information dialog: each request recorded; answered by the queued change of
    // the request's values (OK), none queued: Cancel.
    using InfoAnswer = std::function<void(ProjectInfoValues&)>;
    std::vector<ProjectInfoRequest> infoRequests;
    std::deque<InfoAnswer> infoAnswers;
    int accreditationDialogs = 0;
    bool RunProjectInformation(const ProjectInfoRequest& Request,
                               ProjectInfoValues& Answer) override {
        infoRequests.push_back(Request);
        if (infoAnswers.empty())
            return false;
        Answer = Request.Values;
        infoAnswers.front()(Answer);
        infoAnswers.pop_front();
        return true;
    }
    void RunAccreditationDetails() override { ++accreditationDialogs; }
};
