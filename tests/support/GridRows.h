#pragma once
// A grid's rows as its rules filled them, with the pointers its actions take, and what a results test reads of
// them: a row by its student, the place cell of each row holding a mark.

#include "rules/rgListHeaderInput.h"

#include <QString>

#include <functional>
#include <map>
#include <stdexcept>
#include <vector>

struct TGridRows {
    std::vector<rInscriptionInput> rows;
    TRgListHeaderInput::TRows ptrs;

    void set(std::vector<rInscriptionInput> filled)
    {
        rows = std::move(filled);
        ptrs.clear();
        for (auto &r : rows)
            ptrs.append(&r);
    }
    rInscriptionInput &row(const QString &numec)
    {
        for (auto &r : rows)
            if (r.eleve.numec == numec)
                return r;
        throw std::runtime_error("no row");
    }
    // "surname first name" -> the place cell the grid gives, for the rows with a mark and no state
    std::map<QString, QString> places(const std::function<QString(const rInscriptionInput &)> &placeCell) const
    {
        std::map<QString, QString> out;
        for (const auto &r : rows)
            if (r.tour.performance > 0 && r.tour.etat == ETAT_AUCUN)
                out[r.eleve.nom + QLatin1Char(' ') + r.eleve.prenom] = placeCell(r);
        return out;
    }
};
