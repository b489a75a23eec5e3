#pragma once

#include "core/seams/CloseCheckMessage.h"

class QTabWidget;
class QWidget;

// Shows a dialog's close-check messages in order through the UserInteraction
// seam and answers whether the dialog may close. For each message: the page
// named becomes current on Pages (when given), the message is shown (a
// question asks Yes or No); a message that keeps the dialog open (an
// information, plain or error box, or a question answered No; not a reminder) puts
// the focus on the control named (found by object name under Dialog), drops
// its list open when asked, and ends the walk when it stops the walk.
bool WalkCloseChecks(QWidget& Dialog, QTabWidget* Pages, const CloseCheckMessages& Messages);
