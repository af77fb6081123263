#pragma once

#include <QStringList>
#include <QStringView>

#include <vector>

// Splits one line into comma-separated fields with the double quote as quote character,
// strictly: blanks are ordinary characters and nothing is skipped.
class CsvFieldSplitter {
public:
    // The views stay valid until the next call or until the line they point into goes away.
    const std::vector<QStringView>& split(QStringView line);

private:
    std::vector<QStringView> m_fields;
    QString m_unquoted; // fields that held doubled quotes, written out once
};

QStringList splitCsvFields(QStringView line);
