#pragma once

#include <QString>
#include <QStringView>

// The form in which texts are searched and grouped: Unicode NFKC, then full case folding, so that
// letter width, case and kana forms do not tell texts apart ("ＡＭＡＺＯＮ" is "amazon",
// "ｱﾏｿﾞﾝ" is "アマゾン"). Blanks stay ordinary characters.
QString foldedText(QStringView text);
