#pragma once

#include <functional>

// The answers of the help-choice window ("Which help would you like to view?").
enum class HelpChoice { AssessorsGuide, ProgramHelp, Cancel };

// Opens a help document of the maker's web site (gSapModel.HelpSiteAddress) in the browser.
// With Ask, the person chooses first: the assessors' guide ("/downloads/SAP2005_9-83.pdf"), the
// program's help ("/downloads/Manual.pdf", also without Ask) or cancel. The address goes through
// OpenWebAddress (http and https only); once it was handed over, an information box says "The
// help you requested should appear in your browser in a few seconds. (%d)" with 1.
void OpenHelp(bool Ask);

// The help-choice window the GUI installs; without one the program's help is chosen.
using HelpChooser = std::function<HelpChoice()>;
void SetHelpChooser(HelpChooser Chooser);
