#pragma once

class QWidget;

// The program's hint pauses: how long the pointer rests on a control before its hint shows (the
// hint pause) and how long a hint then stays (the hint hide pause), in milliseconds; -1 for the
// style's own. Setting one puts the application's hint style in place (once): the wake-up delay
// of every widget's hint is the hint pause, and a widget's hint without a duration of its own
// stays for the hide pause. The program-wide reset sets both back to -1.
// Puts the hint style in place now: before the window's controls are made, so that the change of
// the application's style does not polish them all again.
void InstallHintStyle();
void SetHintPause(int Milliseconds);
void SetHintHidePause(int Milliseconds);
int HintPause();
int HintHidePause();
