#pragma once
// The bibs given to students while bibs are being assigned.

#include <QString>

#include <vector>

struct TDossard {
    QString eleve_numec;
    int dossard = 0;
};

class TDossards {
public:
    int getDossard(const QString &eleveNumec) const; // 0 when the student has none
    void addDossard(const QString &eleveNumec, int dossard);
    // Only a real bib (not 0) for a student who has none yet.
    void addDossardIfNotExist(const QString &eleveNumec, int dossard);
    int count() const { return int(FItems.size()); }
    const TDossard &at(int i) const { return FItems.at(size_t(i)); }

private:
    std::vector<TDossard> FItems;
};
