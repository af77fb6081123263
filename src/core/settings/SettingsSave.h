#pragma once

// What closing the window saves of the settings.
enum class SettingsSave {
    ProgramOnly, // the program section alone; the state sections are dropped
    Full,
};
