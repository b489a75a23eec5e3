#pragma once

// The desktop programs the print commands hand their files to, installed by the GUI for its run:
// the opener of written files and folders (core/files/FileOpener.h, the desktop's program for the
// file) and the mail program (MailHandOver.h, xdg-email run with an argument list). Tests install
// neither, so no test starts another program.
void InstallDesktopPrograms();
void RemoveDesktopPrograms();
