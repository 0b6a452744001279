#pragma once

class QStatusBar;

namespace zarvel {

class Session;
class StatusPanel;

// The status bar tells what the session's jobs report (a message box
// what MAME answered when it failed): MAME's questions
// and the ROM check with their progress, the exit save's wait for another
// program, a game's start and what it counted, Auto Scan's summary, and why
// MAME's facts are missing.
void ShowSessionWork(Session& session, StatusPanel* status, QStatusBar* bar);

} // namespace zarvel
