/*
 * Decides whether the window may close and how much of the settings to save, and overwrites a
 * print page with question marks before it is deleted.
 */
#include "core/session/CloseProcedure.h"

#include <QStringDecoder>
#include <QStringEncoder>

CloseDecision decideClose(bool& queryEndSession, const DisplayOptions& options,
                          const std::function<bool()>& userAgrees) {
    // A session ending closes without asking, and clearing the flag lets a later close be judged
    // by the options again.
    if (queryEndSession) {
        queryEndSession = false;
    } else if (options.cbCloseQuery1 && !userAgrees()) {
        return {false, SettingsSave::ProgramOnly};
    }
    return {true, options.cbSaveStatus1 ? SettingsSave::Full : SettingsSave::ProgramOnly};
}

// The page is read back as lines in the encoding it was written with, and each line becomes as
// many "?" as it has characters.
QByteArray wipedPage(const QByteArray& bytes) {
    // Only a UTF-8 byte-order mark selects UTF-8; any other page is decoded and written back as
    // windows-31j.
    const bool utf8 = bytes.startsWith("\xEF\xBB\xBF");
    QString text =
        utf8 ? QString::fromUtf8(bytes.sliced(3))
             : QStringDecoder("windows-31j", QStringDecoder::Flag::Stateless).decode(bytes);
    QString wiped;
    wiped.reserve(text.size() + 2);
    const qsizetype n = text.size();
    qsizetype lineLength = 0;
    bool openLine = false;
    for (qsizetype i = 0; i < n; ++i) {
        const QChar c = text[i];
        if (c == u'\r' || c == u'\n') {
            wiped.append(QString(lineLength, u'?')).append(u"\r\n");
            // CR LF counts as one line end and a lone CR or LF as another, each written back as CR
            // LF.
            if (c == u'\r' && i + 1 < n && text[i + 1] == u'\n')
                ++i;
            lineLength = 0;
            openLine = false;
        } else {
            ++lineLength;
            openLine = true;
        }
    }
    if (openLine)
        wiped.append(QString(lineLength, u'?')).append(u"\r\n");
    if (utf8)
        return "\xEF\xBB\xBF" + wiped.toUtf8();
    return QStringEncoder("windows-31j").encode(wiped);
}
