#pragma once

// Qt's own texts in Japanese, as the rest of the window, whatever the desktop's language: the
// buttons of message boxes, the file dialogs' captions, file types, sizes and dates. Without
// Qt's translations installed its captions stay English.
void installQtJapaneseTranslations();
