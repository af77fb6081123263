/*
 * Moves settings between an IniFile and SettingsValues by walking settingsSchema, each entry
 * naming its section, key, kind and where its default comes from. readSettings sets values in
 * schema order, so a default built from another setting sees only entries before it; writeSettings
 * clears the file and sets every entry again. saveSettingsFile picks the path, records it in the
 * values and writes over the existing file.
 */
#include "core/settings/SettingsFile.h"

#include "core/settings/IniFile.h"
#include "core/text/AppTexts.h"

#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QLocale>

#include <algorithm>
#include <optional>

namespace {

std::optional<int> integerOf(const std::optional<QString>& text) {
    if (!text)
        return std::nullopt;
    bool ok = false;
    // Base 10 only: an empty value or text like "12px" counts as missing.
    const int value = text->toInt(&ok, 10);
    return ok ? std::optional<int>(value) : std::nullopt;
}

int defaultOf(const SettingEntry& entry, const SettingsValues& read, const SettingsBasis& basis) {
    const auto fromMap = [](const std::map<Setting, int>& map, Setting setting) {
        const auto found = map.find(setting);
        // A setting absent from the map has a default of 0.
        return found == map.end() ? 0 : found->second;
    };
    switch (entry.from) {
    case SettingDefault::Window:
        return fromMap(basis.window, entry.setting);
    case SettingDefault::WorkAreaWidthFifth:
        return basis.workArea.width() / 5;
    case SettingDefault::WorkAreaHeightFifth:
        return basis.workArea.height() / 5;
    case SettingDefault::FourTimesBasis:
        // In 32 bits, as the stored values are.
        return int(quint32(read.number(entry.basis)) * 4u);
    case SettingDefault::ListWidthShare:
        // Here entry.value is the divisor: a client width of 800 with value 4 gives 200.
        return fromMap(basis.listClientWidth, entry.setting) / entry.value;
    case SettingDefault::Fixed:
    case SettingDefault::NeverRead:
        break;
    }
    return entry.value;
}

// A width or height read from the file within 1 and the screen's, a zero one widened to 1; a
// negative or larger one, from a broken or hostile file, is the default: a list millions of
// pixels wide would take the start with it.
std::optional<int> onScreen(std::optional<int> value, int screenSize) {
    // With no value, or no known screen size, the value passes unchanged.
    if (!value || screenSize <= 0)
        return value;
    if (*value < 0 || *value > screenSize)
        return std::nullopt;
    // On a screen 1080 high, 0 becomes 1 and 1080 stays, while 1081 or -5 falls back to the
    // default.
    return std::max(*value, 1);
}

// A text that would break its line, and so the lines after it, is not kept.
QString oneLine(const QString& text) {
    return text.contains(u'\n') || text.contains(u'\r') ? QString() : text;
}

} // namespace

SettingsValues readSettings(const IniFile& file, const SettingsBasis& basis) {
    SettingsValues values;
    for (const SettingEntry& entry : settingsSchema) {
        if (entry.from == SettingDefault::NeverRead)
            continue;
        const QLatin1StringView section = sectionName(entry.section);
        switch (entry.kind) {
        case SettingKind::Text:
            values.setText(entry.setting, file.value(section, entry.key).value_or(QString()));
            break;
        case SettingKind::Integer: {
            std::optional<int> read = integerOf(file.value(section, entry.key));
            // Height0 is the only single integer bounded by the screen; other integers are taken
            // as read.
            if (entry.setting == Setting::Height0)
                read = onScreen(read, basis.workArea.height());
            values.setNumber(entry.setting, read.value_or(defaultOf(entry, values, basis)));
            break;
        }
        case SettingKind::Boolean:
            values.setNumber(entry.setting,
                             integerOf(file.value(section, entry.key))
                                     .value_or(defaultOf(entry, values, basis)) != 0);
            break;
        case SettingKind::Widths: {
            QList<int> widths;
            // entry.value counts the columns: for key W and three columns the keys are W0, W1 and
            // W2, each bounded by the screen's width.
            for (int column = 0; column < entry.value; ++column)
                widths.append(
                    onScreen(integerOf(file.value(section, entry.key + QString::number(column))),
                             basis.workArea.width())
                        .value_or(defaultOf(entry, values, basis)));
            values.setWidths(entry.setting, widths);
            break;
        }
        }
    }
    return values;
}

void writeSettings(IniFile& file, const SettingsValues& values, SettingsSave save) {
    file.clear();
    for (const SettingEntry& entry : settingsSchema) {
        // The file was cleared, so with ProgramOnly every other section is dropped from it, not
        // kept as it was.
        if (save == SettingsSave::ProgramOnly && entry.section != SettingsSection::Program)
            continue;
        const QLatin1StringView section = sectionName(entry.section);
        switch (entry.kind) {
        case SettingKind::Text:
            file.setValue(section, entry.key, oneLine(values.text(entry.setting)));
            break;
        case SettingKind::Integer:
            file.setValue(section, entry.key, QString::number(values.number(entry.setting)));
            break;
        case SettingKind::Boolean:
            file.setValue(section, entry.key,
                          values.flag(entry.setting) ? QStringLiteral("1") : QStringLiteral("0"));
            break;
        case SettingKind::Widths: {
            const QList<int>& widths = values.widths(entry.setting);
            // As many columns are written as the list holds, whatever the schema's count.
            for (qsizetype column = 0; column < widths.size(); ++column)
                file.setValue(section, entry.key + QString::number(column),
                              QString::number(widths[column]));
            break;
        }
        }
    }
}

QByteArray settingsBytes(const SettingsValues& values) {
    IniFile file;
    writeSettings(file, values, SettingsSave::Full);
    return file.toBytes();
}

Result<QString> saveSettingsFile(const QString& path, const QString& fallbackPath,
                                 SettingsValues values, SettingsSave save) {
    // No path, or a folder that cannot be made, sends the write to the fallback beside the
    // program.
    const bool folderMade = !path.isEmpty() && QDir().mkpath(QFileInfo(path).path());
    const QString written = folderMade ? path : fallbackPath;
    // The path actually used is stored in the settings themselves.
    values.setText(Setting::IniFile, written);
    // An existing file keeps its encoding; one too large to be read is replaced whole.
    Result<IniFile> read = IniFile::read(written);
    // A read that fails, as for a file too large, starts from an empty file in plain UTF-8.
    IniFile file = read ? std::move(read).value() : IniFile();
    writeSettings(file, values, save);
    if (const Result<void> done = file.write(written); !done) {
        const QString lineBreak = QStringLiteral("\r\n");
        return Failure{AppTexts::settingsNotSaved + lineBreak + written + lineBreak + done.error()};
    }
    return written;
}

void recordProgram(SettingsValues& values, const QString& programPath, const QDateTime& closedAt,
                   const QLocale& locale) {
    const QFileInfo program(programPath);
    values.setText(Setting::Name, program.fileName());
    values.setText(Setting::Path, program.path());
    values.setText(Setting::Version, AppTexts::version);
    values.setText(Setting::LastClose,
                   locale.toString(closedAt, locale.dateFormat(QLocale::ShortFormat) + u' ' +
                                                 locale.timeFormat(QLocale::LongFormat)));
}
