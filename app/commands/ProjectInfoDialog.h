#pragma once

#include "app/commands/ProjectInfoRequest.h"

class TSAPProjectInfo;

// The request put into the "Project Information & Options" dialog and the answer read from its
// controls. Loading sets FromTheBack while it fills, runs the dialog's country rules
// (LocationCBChange) and shows and enables the controls of the layout; reading starts from the
// request's values, so the fields without a control (the representative's product and quantity)
// keep theirs.
void LoadProjectInfoDialog(TSAPProjectInfo& Dialog, const ProjectInfoRequest& Request);
ProjectInfoValues ReadProjectInfoDialog(const TSAPProjectInfo& Dialog,
                                        const ProjectInfoRequest& Request);

// The program's dialog: made for one use with the program's user lists, journal and settings,
// loaded, shown modally and read back on OK. True on OK.
bool RunProjectInfoDialog(const ProjectInfoRequest& Request, ProjectInfoValues& Answer);
