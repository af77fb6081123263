#pragma once

// The program with its window, loaded by the executable when it is not run headless.
extern "C" int quillmark_run_window(int argc, char** argv);

// Qt's own texts in Japanese, as the rest of the window: the buttons of message boxes and the
// file dialog. Without the translations installed they stay English.
void installQtJapaneseTranslations();
