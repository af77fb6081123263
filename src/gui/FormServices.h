#pragma once

class Clock;
class Dialogs;
class Environment;
class ProcessExit;
class Shell;

// The desktop services the main window and its parts use.
struct FormServices {
    Dialogs& dialogs;
    ProcessExit& exit;
    Clock& clock;
    Environment& environment;
    Shell& shell;
};
