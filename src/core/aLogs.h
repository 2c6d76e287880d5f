#pragma once
// LOGS: one dated line per notable event.

#include "core/uDateTime.h"

#include <QString>
#include <QVector>

constexpr int LOGS_DESCRIPTION_MAX = 250;

// Writes the current date and time and the description (trimmed, cut to 250
// characters). Database errors propagate.
void addLogs(const QString &description);

struct recLogLine {
    TDateTime date_heure;
    QString description;
};
// Every line, newest first. Database errors propagate.
QVector<recLogLine> getLogs();
