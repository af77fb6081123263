#pragma once

#include <QString>
#include <QStringList>

#include <optional>

// What a batch that ran to its end leaves to say in the status bar.
struct BatchOutcome {
    QStringList paths; // as the batch was given them
    bool fromDialog = false;
    QString lastFile; // the file opened last
    QStringList resavedNames;
    QStringList samePayDateNames;
};

// The status text after the batch; none for a batch of no files.
std::optional<QString> batchStatusText(const BatchOutcome& outcome);
