#pragma once
// The bibs given while bibs are being assigned: one bib per key (a student's
// numec, or a team identifier in decimal when bibs belong to teams).

#include <QHash>
#include <QString>

class TDossards {
public:
    int getDossard(const QString &sKey) const { return FItems.value(sKey, 0); } // 0 when the key has none
    // Registers without checking; a key registered twice keeps its first bib.
    void addDossard(const QString &sKey, int dossard);
    // Only a real bib (not 0) for a key that has none yet.
    void addDossardIfNotExist(const QString &sKey, int dossard);
    int count() const { return FCount; } // registrations made
    void clear()
    {
        FItems.clear();
        FCount = 0;
    }

private:
    QHash<QString, int> FItems;
    int FCount = 0;
};
